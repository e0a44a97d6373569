/*
 * Builds the engine's services, hands them out and drives each step in a fixed sequence. `current`
 * lets the free functions at the end reach the one director. Objects given to `keepForThisStep`
 * are held in a list that `step` empties after the scene has updated. Work given to `atShutdown`
 * waits for the destructor, which runs it after the scene has gone but before the services are
 * destroyed.
 */
#include "engine/core/director.h"

#include <cassert>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/files/asset_paths.h"
#include "engine/files/settings.h"
#include "engine/input/input.h"
#include "engine/layout/layout_library.h"
#include "engine/net/http_client.h"
#include "engine/particles/particle_definition.h"
#include "engine/platform/heap.h"
#include "engine/platform/host.h"
#include "engine/render/background_work.h"
#include "engine/render/display.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Director* current = nullptr;

}  // namespace

// In the order of need: what is listed later may use what is listed earlier while it goes.
struct Director::Services {
    explicit Services(const DirectorConfig& config)
        : assets(config.assetFolder),
          settings(config.settingsFile),
          http(std::make_unique<HttpClient>(config.assetFolder, config.serverAddress)) {}

    AssetPaths assets;
    Settings settings;
    Host noHost;
    SilentAudio silence;
    std::unique_ptr<Display> offscreenDisplay;
    TextureCache textures;
    BackgroundWork background{textures};
    Input input;
    std::unique_ptr<HttpClient> http;
    Ref<Node> scene;
    std::vector<Ref<Counted>> keptForThisStep;
    std::vector<std::function<void()>> shutdownWork;
};

Director::Director(DirectorConfig config) : config_(std::move(config)) {
    assert(!current);
    // Set before the services are built, so their constructors can reach `director()`. `services_`
    // is still null at that point, so they must not ask it for another service.
    current = this;
    services_ = std::make_unique<Services>(config_);
}

Director::~Director() {
    runScene(nullptr);
    // Goes before the shutdown work, which therefore must not call `http()`.
    services_->http.reset();
    releaseKeptObjects();
    for (auto& work = services_->shutdownWork; !work.empty();) {
        // The entry is moved out and popped before it runs, because a clean-up may add more work
        // to this vector. The loop then picks that up too. Whatever the function captured, such as
        // a singleton's `Ref`, is let go at the end of each pass.
        const std::function<void()> cleanUp = std::move(work.back());
        work.pop_back();
        cleanUp();
    }
    releaseKeptObjects();
    settings().flushBeforeQuit();
    services_.reset();
    // Cleared last, so that destructors run by the reset above can still reach `director()`.
    current = nullptr;
}

Node* Director::runningScene() const {
    return services_->scene;
}

void Director::runScene(Node* scene) {
    if (Node* old = runningScene()) {
        old->exitScene();
        old->removeFromParent();
    }
    // The old scene may be freed here, so its exit calls come first. The new one is held before
    // `enterScene` runs.
    services_->scene = scene;
    if (scene) scene->enterScene();
}

void Director::step() {
    input().deliver();
    http().deliver();
    background().deliver();
    if (Node* scene = runningScene()) scene->stepSubtree();
    settings().flush();
    // Objects kept during the deliveries and the scene's updates stay valid until this point.
    releaseKeptObjects();
    textures().step();
}

void Director::releaseKeptObjects() {
    // What goes may let go of more.
    while (!services_->keptForThisStep.empty()) std::exchange(services_->keptForThisStep, {});
}

void Director::purgeCaches() {
    LayoutLibrary::getInstance()->purge();
    ParticleLibrary::getInstance()->purge();
    textures().purge();
    // With `MixerAudio` this only queues an order; the chunks are freed later, on its own thread.
    audio().purge();
    trimHeap();
}

std::time_t Director::now() const {
    return fixedMoment_.value_or(std::time(nullptr));
}

std::tm Director::localTime() const {
    const std::time_t moment = now();
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

unsigned Director::randomSeed() const {
    // Follows a fixed calendar: after `setCalendar(1000)`, with no configured seed, each call
    // gives 1000.
    return config_.randomSeed.value_or(static_cast<unsigned>(now()));
}

AssetPaths& Director::assets() const {
    return services_->assets;
}
Audio& Director::audio() const {
    return config_.audio ? *config_.audio : services_->silence;
}
Host& Director::host() const {
    return config_.host ? *config_.host : services_->noHost;
}
BackgroundWork& Director::background() const {
    return services_->background;
}
HttpClient& Director::http() const {
    return *services_->http;
}
Input& Director::input() const {
    return services_->input;
}
Settings& Director::settings() const {
    return services_->settings;
}
TextureCache& Director::textures() const {
    return services_->textures;
}

Display& Director::display() {
    if (config_.display) return *config_.display;
    if (!services_->offscreenDisplay) services_->offscreenDisplay = Display::openOffscreen(windowSize());
    return *services_->offscreenDisplay;
}

Director& director() {
    // Valid only while a `Director` exists.
    return *current;
}

void keepForThisStep(Counted* object) {
    // The list entry is a `Ref`. An object with no holders goes from 0 to 1 here, and is deleted
    // when the list is emptied unless something else has taken hold of it.
    current->services_->keptForThisStep.emplace_back(object);
}

void atShutdown(std::function<void()> cleanUp) {
    current->services_->shutdownWork.push_back(std::move(cleanUp));
}

}  // namespace engine
