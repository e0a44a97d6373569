#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "kit/hints/swipe_guide.h"
#include "levels/mini_game.h"

namespace levels {

/// The sewing workshop, in which a crumpled cloth becomes a cushion. Each stage opens the next: ironing and
/// the chalk circle (workshop.cpp), cutting and folding (workshop_cutting.cpp), stuffing and sewing
/// (workshop_sewing.cpp).
class ZUPAGK6ZhiZuoView final : public MiniGame {
public:
    static constexpr const char* kDoneEvent = "zhizuo_over";

    void callback(const std::string& event) override;

private:
    enum class ChalkMode { Circle = 0, Line = 2 };
    enum class ScissorsMode { Circle = 0, Notches = 2 };

    /// A swipe guide, the tag of the mark on which it lies, and what it sends once traced.
    struct Swipe {
        kit::SwipeShape shape;
        int markTag;
        const char* event;
    };
    static constexpr Swipe kFoldSwipe{kit::SwipeShape::Line, 1, "huadong_zhedie"};
    static constexpr Swipe kOpenSwipe{kit::SwipeShape::Line, 4, "huadong_dakai"};
    static constexpr Swipe kRingSwipe{kit::SwipeShape::Circle, 5, "huadong_neiquan"};
    static constexpr Swipe kEdgeSwipe{kit::SwipeShape::Left, 6, "huadong_feng"};

    void onRun() override;
    void onPress(const engine::Touch& touch) override;
    void onDragMoved(engine::Node* tool, engine::Vec2 probe) override;
    void onDragReleased(engine::Node* tool) override;

    void completeChalkCircle();
    void offerSwipe(const Swipe& swipe);
    void bringBack(engine::Node* tool);

    void takeIron(const engine::Touch& touch);
    void ironAt(engine::Vec2 point);
    void finishIroning();
    void offerChalk();
    void takeChalk(const engine::Touch& touch);
    void chalkAt(engine::Vec2 point);
    void chalkCircleAt(engine::Vec2 point);
    void offerScissors();

    void takeScissors(const engine::Touch& touch);
    void cutAt(engine::Vec2 point);
    void cutCircleAt(engine::Vec2 point);
    void fold();
    void chalkLineAt(engine::Vec2 point);
    void cutNotchAt(engine::Vec2 point);
    void cutNotch(engine::Node* notch);
    void finishNotches();
    void unfold();

    void takeCotton(const engine::Touch& touch);
    void stuffAt(engine::Vec2 point);
    void bringMachine();
    void sewInnerRing();
    void sewEdge();
    void putMachineAway();
    /// The cover's action: it makes that move under the running needle, while the seam fades in.
    engine::Action stitch(const std::string& seam, engine::Seconds fadeTime, engine::Seconds time,
                          engine::Action move);

    engine::Node* iron() const { return ui("sy/yundou"); }
    engine::Node* chalk() const { return ui("sy/iju_fenbi"); }
    engine::Node* scissors() const { return ui("sy/iju_jd"); }
    engine::Node* cotton() const { return ui("3/mianhua"); }
    engine::Node* dashedCircle() const { return ui("1/xu_node"); }
    engine::Node* chalkedCircle() const { return ui("1/shi_node"); }
    engine::Node* cover() const { return ui("3/bu"); }
    engine::Node* mark(int tag) const { return ui("tishi_node")->childWithTag(tag); }
    std::array<engine::Node*, 2> notches() const { return {mark(2), mark(3)}; }
    /// Null once the circle is complete.
    engine::Node* nextDash() const { return dashedCircle()->childWithTag(chalkIndex_); }
    engine::Node* spotToStuff() const;

    int ironCount_ = 0;
    engine::EffectId ironSoundId_ = 0;
    int chalkIndex_ = 0;
    ChalkMode chalkMode_ = ChalkMode::Circle;
    ScissorsMode scissorsMode_ = ScissorsMode::Circle;
    int cutCount_ = 0;
    int cottonCount_ = 0;
    /// The number of the last seam "iju_xian" that was sewn.
    int sewCount_ = 0;
};

}  // namespace levels
