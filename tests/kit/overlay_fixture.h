#pragma once

#include <algorithm>

#include "engine/core/director.h"
#include "frame/base_view.h"
#include "support/game_fixture.h"

/// A furnished screen, built like a level, that notes its events and the touches that reach it.
class Stage final : public frame::BaseView {
public:
    std::vector<std::string> events;
    int touches = 0;

    void callback(const std::string& event) override {
        if (event != "game_duihua_over") events.push_back(event);
    }
    bool onTouchBegan(const engine::Touch&) override {
        ++touches;
        return false;
    }

private:
    void onRun() override {
        loadBackground("uhy_csb/1_bj.csb");
        loadUI("uhy_csb/1.csb")->removeChild("dhk_root");
    }
};

/// Opens overlays on a `Stage`, in windows of several shapes.
class OverlayFixture : public support::GameFixture, public testing::WithParamInterface<engine::Size> {
public:
    static auto windows() {
        return testing::Values(engine::Size{1024, 680}, engine::Size{1920, 864}, engine::Size{1332, 1000});
    }
    static std::string nameOf(const testing::TestParamInfo<engine::Size>& window) {
        return label(window.param);
    }

protected:
    OverlayFixture() {
        launch({.scene = frame::CURRENTSCENE::AdsOnly, .size = GetParam()});
        stage_ = engine::create<Stage>();
        frame::MainLayer::getInstance()->addUINode(stage_);
        audio().takeSounds();
    }

    template <class T>
    engine::Ref<T> open() {
        T* overlay = engine::create<T>();
        stage_->addChild(overlay);
        return overlay;
    }

    /// Passes that time. The stage must hear of this event, and of no other, at its very end.
    void expectEventAfter(engine::Seconds time, const std::string& event) {
        constexpr engine::Seconds kSlack = 2.0 / 60;
        pass(time - kSlack);
        EXPECT_THAT(stage_->events, testing::IsEmpty());
        pass(kSlack);
        EXPECT_THAT(std::exchange(stage_->events, {}), testing::ElementsAre(event));
    }

    void expectGoneForGood(const engine::Node* overlay) {
        EXPECT_EQ(overlay->parent(), nullptr);
        pass(3);
        EXPECT_THAT(stage_->events, testing::IsEmpty());
    }

    /// How often that sound has started since the last asking.
    long timesPlayed(const std::string& file) {
        return std::ranges::count_if(audio().takeSounds(),
                                     [&](const auto& sound) { return sound.ends_with(file); });
    }

    static bool isInsideWindow(const engine::Node* node) {
        const engine::Rect box = node->boxInWindow();
        const engine::Size window = engine::windowSize();
        return box.left() >= -1 && box.bottom() >= -1 && box.right() <= window.width + 1 &&
               box.top() <= window.height + 1;
    }

    void picture(const std::string& name) { screenshot(name + "_" + label(GetParam())); }

    engine::Weak<Stage> stage_;

private:
    static std::string label(engine::Size size) {
        return std::to_string(static_cast<int>(size.width)) + "x" +
               std::to_string(static_cast<int>(size.height));
    }
};
