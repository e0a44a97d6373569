#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class AssetPaths;
class Audio;
class BackgroundWork;
class Display;
class Host;
class HttpClient;
class Image;
class Input;
class Node;
class Settings;
class TextureCache;

/// What a host decides for the engine.
struct DirectorConfig {
    Size windowSize{1024, 680};
    /// The part of the window that no notch covers; by default all of it.
    std::optional<Rect> safeArea{};
    std::string assetFolder{};
    /// Without a file, settings last for this run only.
    std::string settingsFile{};
    std::string serverAddress = "asset://site";
    /// By default the game seeds its random numbers from the clock.
    std::optional<unsigned> randomSeed{};
    /// These outlive the director. Without a host every host call is skipped; without audio there is silence;
    /// without a display an offscreen one is opened when something is first drawn.
    Host* host = nullptr;
    Audio* audio = nullptr;
    Display* display = nullptr;
};

/// Owns the scene and the engine's services, and moves time. One exists at a time, reached by `director()`.
class Director final {
public:
    explicit Director(DirectorConfig config);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Size windowSize() const { return config_.windowSize; }
    Rect safeArea() const { return config_.safeArea.value_or(Rect{{}, windowSize()}); }

    /// Null until a scene runs.
    Node* runningScene() const;
    void runScene(Node* scene);

    /// One step of game time: input, HTTP completions, work done in the background, actions, per-step
    /// updates; then changed settings are written (while another program writes them, by a later step) and
    /// nodes that nothing holds are freed.
    void step();

    /// Whether the frame loop should step and draw.
    bool isAnimating() const { return animating_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }

    /// Asks the frame loop to end.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// Forgets the pictures, sounds and layouts that nothing on screen uses.
    void purgeCaches();

    std::time_t now() const;
    std::tm localTime() const;
    /// Stops the calendar at this moment.
    void setCalendar(std::time_t moment) { fixedMoment_ = moment; }
    unsigned randomSeed() const;

    AssetPaths& assets() const;
    Audio& audio() const;
    BackgroundWork& background() const;
    Display& display();
    Host& host() const;
    HttpClient& http() const;
    Input& input() const;
    Settings& settings() const;
    TextureCache& textures() const;

private:
    struct Services;
    friend void keepForThisStep(Counted* object);
    friend void atShutdown(std::function<void()> cleanUp);

    void releaseKeptObjects();

    DirectorConfig config_;
    std::unique_ptr<Services> services_;
    std::optional<std::time_t> fixedMoment_;
    bool animating_ = true;
    bool quitting_ = false;
};

Director& director();

inline Size windowSize() {
    return director().windowSize();
}

}  // namespace engine
