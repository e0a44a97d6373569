#include "screens/service/service_panel.h"

#include "engine/core/director.h"
#include "engine/files/settings.h"
#include "engine/text/label.h"
#include "frame/language_manager.h"

using namespace engine;
using namespace frame;

namespace screens {
namespace {

constexpr std::string_view kSettingsFileMark = "{settings_file}";

/// How to start afresh depends on where this run keeps its settings, if anywhere.
std::string afreshAnswer() {
    const std::string& file = director().settings().file();
    LanguageManager& texts = *LanguageManager::getInstance();
    if (file.empty()) return texts.getInfo("service_afresh_nothing_kept");
    std::string answer = texts.getInfo("service_afresh");
    // A parent may copy the path by hand, and take a hyphen at the end of a line for a break.
    if (const auto mark = answer.find(kSettingsFileMark); mark != answer.npos)
        answer.replace(mark, kSettingsFileMark.size(), Label::breakingOnlyAfter(file, '/'));
    return answer;
}

}  // namespace

void KeFuView::onRun() {
    addGrayLayer();
    loadUI("kefu/kefu_heng.csb");
    ui<Label>("panel/help_afresh")->setText(afreshAnswer());
}

bool KeFuView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({ui("close")}, touch.location));
    return true;
}

void KeFuView::onTouchEnded(const Touch&) {
    if (getClickNode()) removeSUINode(this);
}

}  // namespace screens
