#include "frame/language_manager.h"

#include "engine/files/property_list.h"
#include "engine/layout/layouts.h"
#include "engine/text/label.h"
#include "frame/bridge/sdk_manager.h"
#include "frame/local_manager.h"

using namespace engine;

namespace frame {

LanguageManager::LanguageManager() {
    setLayoutTextSource([this](const std::string& key) { return getInfo(key); });
}

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    if (language == LANGUAGE_TYPE::Device) return askTheDevice();
    // Any other number would leave every text and every face empty, in this run and in the next.
    if (!languageNumbered(static_cast<int>(language))) return;
    language_ = language;
    readLanguage();
    LocalManager::getInstance()->writeLocal_Language();
}

void LanguageManager::askTheDevice() {
    SDKManager::getInstance()->getLanguage();
    // Nothing is stored, so that the next run asks again.
    if (!hasTable_) {
        language_ = LANGUAGE_TYPE::English;
        readLanguage();
    }
}

void LanguageManager::readLanguage() {
    hasTable_ = true;
    const LanguageNames names = namesOf(language_);
    Label::setLanguage(std::string(names.code));
    texts_.clear();
    for (const Dictionary& entry : readDictionaries(names.tableFile())) {
        if (entry.contains("id") && entry.contains("info"))
            texts_.try_emplace(entry.at("id"), entry.at("info"));
    }
}

std::string LanguageManager::getInfo(const std::string& id) const {
    const auto text = texts_.find(id);
    return text == texts_.end() ? std::string() : text->second;
}

}  // namespace frame
