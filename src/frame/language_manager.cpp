#include "frame/language_manager.h"

#include "engine/files/property_list.h"
#include "engine/layout/layouts.h"
#include "engine/text/label.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/local_manager.h"

using namespace engine;

namespace frame {
namespace {

struct LanguageNames {
    /// In the name of its table.
    std::string word;
    /// For shaping and breaking text.
    std::string tag;
};

LanguageNames namesOf(LANGUAGE_TYPE language) {
    switch (language) {
        using enum LANGUAGE_TYPE;
        case Chinese: return {"zhongwen", "zh"};
        case English: return {"yingyu", "en"};
        case Arabic: return {"alaboyu", "ar"};
        case Portuguese: return {"putaoyayu", "pt"};
        case Spanish: return {"xibanyayu", "es"};
        case Vietnamese: return {"yuenanyu", "vi"};
        case Indonesian: return {"yinniyu", "id"};
        case Russian: return {"eyu", "ru"};
        case French: return {"fayu", "fr"};
        case Korean: return {"hanyu", "ko"};
        case Japanese: return {"riyu", "ja"};
        case Thai: return {"taiyu", "th"};
        case German: return {"deyu", "de"};
        default: return {"", "en"};
    }
}

}  // namespace

LanguageManager::LanguageManager() {
    setLayoutTextSource([this](const std::string& key) { return getInfo(key); });
}

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    if (language == LANGUAGE_TYPE::Device) return SDKManager::getInstance()->getLanguage();
    language_ = language;
    readLanguage();
    LocalManager::getInstance()->writeLocal_Language();
}

void LanguageManager::readLanguage() {
    const LanguageNames names = namesOf(language_);
    Label::setLanguage(names.tag);
    texts_.clear();
    for (const Dictionary& entry : readDictionaries("language/language_" + names.word + ".xml")) {
        if (entry.contains("id") && entry.contains("info"))
            texts_.try_emplace(entry.at("id"), entry.at("info"));
    }
}

std::string LanguageManager::getInfo(const std::string& id) const {
    const auto text = texts_.find(id);
    return text == texts_.end() ? std::string() : text->second;
}

}  // namespace frame
