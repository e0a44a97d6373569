/*
 * Passes a level's brush settings to the shared painter and adds the brush's sound. A stroke is
 * one `beginStroke` followed by `paint` calls.
 */
#include "kit/paint/canvas.h"

#include "frame/base_view.h"
#include "frame/sound_manager.h"
#include "kit/game_helper.h"
#include "kit/paint/draw_manager.h"

using namespace engine;

namespace kit {
namespace {

constexpr Seconds kSoundInterval = 0.3;

}  // namespace

void Canvas::beginStroke(Vec2 windowPoint) {
    DrawManager::getInstance()->onDrawBegan(windowPoint);
}

bool Canvas::paint(Sprite* sprite, Vec2 windowPoint, const std::string& targetFile) const {
    DrawManager::getInstance()->drawImage(sprite, windowPoint, file, targetFile, type, radius);
    // Tested apart from the painting, because a brush of radius 30 whose centre is 10 pixels
    // outside the picture still colours pixels inside it.
    const bool onSprite = frame::BaseView::getIsClickNode(sprite, windowPoint);
    if (onSprite && sound) frame::sounds().playTimeEffect(sound, kSoundInterval);
    return onSprite;
}

float Canvas::percentOf(const std::string& targetFile) const {
    return GameHelper::getDrawColorPercent(file, targetFile);
}

void Canvas::complete(Sprite* sprite, const std::string& targetFile) const {
    // This resets only the painter's pixels; the sprite gets its finished picture from the next
    // line.
    DrawManager::getInstance()->clearDrawImage(file);
    sprite->setPicture(targetFile);
}

}  // namespace kit
