/*
 * Reveals the text of one label bit by bit, driven by a repeating timer on the running scene.
 * Starting a text splits it into UTF-8 characters, and each tick shows one character more until
 * the label is marked complete and the screen is told. There is one label and one timer tag, so a
 * new text takes over from the one before.
 */
#include "kit/dialogue/typewriter.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "frame/main_layer.h"
#include "frame/screen_manager.h"
#include "kit/opacity.h"

using namespace engine;
using namespace frame;

namespace kit {
namespace {

constexpr Seconds kTimePerCharacter = 1.0 / 15;
constexpr float kSkipPulse = 1.05f;

// A lead byte starts with as many ones as its character has bytes.
std::size_t characterLength(unsigned char leadByte) {
    // The lead byte 0xE4 is 11100100 in binary, so its character has three bytes. A stray
    // continuation byte has a single leading one and counts as 2. The result is never 0, so the
    // loop in `parseUTF8` always advances.
    return leadByte < 0x80 ? 1 : std::clamp(std::countl_one(leadByte), 2, 7);
}

void addSkipButton(const Node* box) {
    auto* skip = create<Sprite>("skip.png");
    skip->setName(DuiHuaHelp::kSkipButtonName);
    skip->setAnchor({1.05f, -0.05f});
    skip->setPosition(box->position() + box->size().at(Vec2{1, 0} - box->anchor()));
    skip->setScale(0);
    skip->run(sequence(wait(0.5_s), scaleTo(0.5_s, 1),
                       forever(scaleBy(0.75_s, kSkipPulse), scaleBy(0.75_s, 1 / kSkipPulse))));

    // The old button has to go before the new one is added, since both have the same name.
    box->parent()->removeChild(DuiHuaHelp::kSkipButtonName);
    box->parent()->addChild(skip);
}

}  // namespace

void DuiHuaHelp::onRun(Label* text, bool withSkip) {
    label_ = text;
    typedCount_ = 0;
    fullText_ = text->text();
    characters_ = parseUTF8(fullText_);
    text->setOpacity(kInert);
    text->setTypedText({}, fullText_);

    stop();
    // The timer sits on the scene and not on the label, so it can outlive the label; `updateStr`
    // then finds the weak pointer empty and stops it.
    director().runningScene()->run(forever(after(kTimePerCharacter, [this] { updateStr(); })),
                                   DUIHUA_ACTION_TAG);
    if (withSkip) addSkipButton(text->parent());
}

void DuiHuaHelp::stop() {
    if (Node* scene = director().runningScene()) scene->stopAction(DUIHUA_ACTION_TAG);
}

void DuiHuaHelp::updateStr() {
    if (!label_) {
        stop();
    } else if (typedCount_ > std::ssize(characters_)) {
        // Stopping comes before the message, so that a screen which starts another text at once
        // does not lose its new timer.
        stop();
        label_->setOpacity(kActive);
        MainLayer::getInstance()->tellScreen("game_duihua_over");
    } else {
        label_->setTypedText(subUTF8(fullText_, 0, ++typedCount_), fullText_);
        label_->setVisible(true);
    }
}

std::vector<std::string> DuiHuaHelp::parseUTF8(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t start = 0; start < text.size(); start += characters.back().size()) {
        characters.push_back(text.substr(start, characterLength(text[start])));
    }
    return characters;
}

// Cuts from the characters stored by the last `onRun`, not from `whole`, so the two must belong to
// the same text. `to` is exclusive.
std::string DuiHuaHelp::subUTF8(const std::string& whole, int from, int to) const {
    if (from > to) return {};
    if (to > std::ssize(characters_)) return whole;
    return std::accumulate(characters_.begin() + from, characters_.begin() + to, std::string());
}

}  // namespace kit
