#include "kit/paint/canvas.h"

#include "kit/game_helper.h"
#include "kit/paint/draw_manager.h"

using namespace engine;

namespace kit {

void Canvas::beginStroke(Vec2 windowPoint) {
    DrawManager::getInstance()->onDrawBegan(windowPoint);
}

void Canvas::paint(Sprite* sprite, Vec2 windowPoint, const std::string& targetFile) const {
    DrawManager::getInstance()->drawImage(sprite, windowPoint, file, targetFile, type, radius);
}

float Canvas::percentOf(const std::string& targetFile) const {
    return GameHelper::getDrawColorPercent(file, targetFile);
}

void Canvas::complete(Sprite* sprite, const std::string& targetFile) const {
    DrawManager::getInstance()->clearDrawImage(file);
    sprite->setPicture(targetFile);
}

}  // namespace kit
