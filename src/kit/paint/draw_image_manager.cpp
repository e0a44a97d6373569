/*
 * Caches canvases and targets by file name and hands out pointers to the cached pixels, so paint
 * on a canvas lasts from one request to the next. `isCleared` links clearing to `purge`, which may
 * drop only what a file can restore.
 */
#include "kit/paint/draw_image_manager.h"

#include "engine/core/log.h"

using namespace engine;

namespace kit {

Image* findOrLoad(std::deque<DrawImageIcon>& cache, const std::string& file) {
    const auto found = std::ranges::find(cache, file, &DrawImageIcon::file);
    DrawImageIcon& icon =
        found != cache.end() ? *found : cache.emplace_back(DrawImageIcon{file, Image::load(file)});
    // Whoever asks may paint on the pixels, so the file may no longer restore them.
    icon.isCleared = false;
    return &icon.image;
}

Image* DrawImageManager::getInitImageIcon(const std::string& file) {
    return findOrLoad(canvases_, file);
}

const Image* DrawImageManager::getDrawImageIcon(const std::string& file) {
    return findOrLoad(targets_, file);
}

void DrawImageManager::drawImageAll(const std::string& canvasFile, const std::string& otherFile) {
    const auto found = std::ranges::find(canvases_, canvasFile, &DrawImageIcon::file);
    if (found == canvases_.end()) return;
    // Assigned into the existing entry, so pointers handed out earlier now see the new pixels.
    found->image = Image::load(otherFile);
    found->isCleared = otherFile == canvasFile;
}

void DrawImageManager::purge() {
    // Both pointers lead into the deques, and erasing can move even the canvases that stay.
    // Pointers from before a purge must not be used after it.
    canvas_ = nullptr;
    target_ = nullptr;
    std::erase_if(canvases_, [](const DrawImageIcon& canvas) { return canvas.isCleared; });
    targets_.clear();
}

// The brush is clipped to the canvas only, and the same coordinates then index the target, so a
// smaller target would be read outside its bounds.
bool checkSameSize(const Image& canvas, const Image& target, const std::string& targetFile) {
    if (canvas.width() == target.width() && canvas.height() == target.height()) return true;
    logWarning("%s is %d x %d pixels, but must be %d x %d", targetFile.c_str(), target.width(),
               target.height(), canvas.width(), canvas.height());
    return false;
}

}  // namespace kit
