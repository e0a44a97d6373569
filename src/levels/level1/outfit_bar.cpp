/*
 * Opens the list that belongs to the clicked tool, found by the clicked node's name.
 */
#include "levels/level1/outfit_bar.h"

#include <array>

#include "levels/level1/outfit_list.h"
#include "levels/storyboard.h"

namespace levels {
namespace {

struct Tool {
    std::string_view name;
    ZUPAGAMEGK1_LIST list;
};

// The names have to match those of the clickable nodes; a click on a node not named here opens no
// list.
constexpr std::array<Tool, 4> kTools{
    {{"zhuangshi", GK1_DECORATION}, {"yaodai", GK1_BELT}, {"pijian", GK1_SHAWL}, {"xie", GK1_SHOES}}};

}  // namespace

void ZUPAGK1ToolView::onRun() {
    loadUI("uhy_csb/1_ui.csb", ALIGNTYPE::Bottom, SCALETYPE::Width);
    setPageEnabled(false);
}

void ZUPAGK1ToolView::onToolClick(const Touch&) {
    sounds().playClickTool();
    initTool();
    onToolClickShake();

    const auto tool = std::ranges::find(kTools, getClickNode()->name(), &Tool::name);
    if (tool == kTools.end()) return;
    // The cast is unchecked, so the bar has to be a direct child of a `LevelScene`.
    auto* scene = static_cast<LevelScene*>(parent());
    scene->addList(tool->list);
    scene->scaleBig(false);
    // The tools would hide her feet.
    if (tool->list == GK1_SHOES) run(after(0.05_s, [this] { setToolEnable(false, true); }));
}

}  // namespace levels
