#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/text/label.h"

namespace kit {

/// The typewriter: types one label at a time, fifteen characters a second. The label is `kInert` while it
/// types and `kActive` once it is complete, when the current screen is told "game_duihua_over".
class DuiHuaHelp final : public engine::Singleton<DuiHuaHelp> {
public:
    /// The skip button, which is a sibling of the label's box.
    static constexpr const char* kSkipButtonName = "skip_sprite";

    /// Starts to type the text that the label has now.
    void onRun(engine::Label* text, bool withSkip);
    /// Leaves the text as far as it has come.
    static void stop();

    static std::vector<std::string> parseUTF8(const std::string& text);
    /// The characters `from` up to `to` of the text being typed; `whole` when `to` is beyond its end.
    std::string subUTF8(const std::string& whole, int from, int to) const;

private:
    void updateStr();

    int typedCount_ = 0;
    std::vector<std::string> characters_;
    std::string fullText_;
    engine::Weak<engine::Label> label_;
};

}  // namespace kit
