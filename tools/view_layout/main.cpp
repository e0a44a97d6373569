// Draws baked layouts and particle effects into a PNG, to look at them without the game.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>

#include "engine/core/director.h"
#include "engine/files/asset_paths.h"
#include "engine/files/property_list.h"
#include "engine/layout/layout_document.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/layouts.h"
#include "engine/particles/particle_system.h"
#include "engine/render/display.h"
#include "engine/text/label.h"
#include "frame/languages.h"
#include "frame/window_fit.h"

namespace {

using namespace engine;
using frame::kDesignSize;

constexpr Color kBackdrop{0x8f, 0x9d, 0xb8};

struct Options {
    std::pair<int, int> size{1024, 680};
    Seconds time = 0;
    std::string animation;
    std::string language = "en";
    std::string output;
    std::vector<std::string> files;
};

std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (const frame::LanguageNames& language : frame::kLanguages) codes.emplace_back(language.code);
    return codes;
}

// The code must be one from kLanguages, since the result of the lookup is dereferenced; main
// checks that. The text source keeps its own copy of the words, because it can be called after
// this function has returned, and it gives back a key that is not in the table unchanged. If an id
// occurs twice, the last entry wins.
void useLanguage(const std::string& language) {
    std::map<std::string, std::string> words;
    for (Dictionary& entry : readDictionaries(frame::languageWithCode(language)->tableFile())) {
        words[entry["id"]] = entry["info"];
    }
    Label::setLanguage(language);
    setLayoutTextSource(
        [words](const std::string& key) { return words.contains(key) ? words.at(key) : key; });
}

// The stage grows to hold the largest layout. One that does not place itself goes in the middle.
void addLayouts(Node& stage, const std::vector<std::string>& files, const std::string& animation) {
    for (const std::string& file : files) {
        Node* root = loadLayout(file);
        stage.addChild(root);
        stage.setSize({std::max(stage.size().width, root->size().width),
                       std::max(stage.size().height, root->size().height)});
        const auto document = LayoutLibrary::getInstance()->get(file);
        if (document && document->animation(animation)) root->run(layoutAnimation(file, {.name = animation}));
    }
    // A second loop, because the stage has its final size only once every layout is in. With a
    // stage center of (512, 340) and a box center of (100, 50), the layout moves to (412, 290).
    for (Node* root : stage.children()) {
        if (root->position() == Vec2{}) root->setPosition(stage.size().center() - root->box().center());
    }
}

void addEffects(Node& stage, const std::vector<std::string>& files) {
    const auto count = static_cast<float>(files.size());
    // Starts at half a place, so each effect sits in the middle of its own equal strip: four files
    // land at 0.125, 0.375, 0.625 and 0.875 of the width.
    float place = 0.5f;
    for (const std::string& file : files) {
        Node* effect = create<ParticleSystem>(file);
        effect->setPosition(stage.size().at({place++ / count, 0.5f}));
        stage.addChild(effect);
    }
}

Node* buildStage(const Options& options) {
    std::vector<std::string> layouts, effects;
    for (const std::string& file : options.files)
        (file.ends_with(".plist") ? effects : layouts).push_back(file);

    Node* stage = create<Node>();
    stage->setSize(kDesignSize);
    // Layouts go first, because they may enlarge the stage and the effects are placed by fractions
    // of its size.
    addLayouts(*stage, layouts, options.animation);
    addEffects(*stage, effects);
    stage->setAnchor({0.5f, 0.5f});
    stage->setPosition(windowSize().center());
    // The smaller ratio fits the whole stage without distortion: a 2048x680 stage in a 1024x680
    // window gets min(0.5, 1) = 0.5.
    stage->setScale(
        std::min(windowSize().width / stage->size().width, windowSize().height / stage->size().height));
    return stage;
}

bool view(const Options& options) {
    const auto [width, height] = options.size;
    // The assets are looked for beside the executable itself, found through Linux's /proc, so the
    // working directory does not matter.
    Director director({.windowSize = {static_cast<float>(width), static_cast<float>(height)},
                       .assetFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"});
    for (const char* folder : {"common", "sound", "particle"}) director.assets().addSearchPath(folder);
    useLanguage(options.language);

    director.runScene(buildStage(options));
    // At least one step runs, so a time of 0 still gives the scene an update before it is drawn.
    for (long steps = std::max(std::lround(options.time / kStep), 1L); steps > 0; --steps) director.step();
    return director.display().snapshot({director.runningScene()}, kBackdrop).savePng(options.output, false);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws layouts over each other, and particle effects side by side, into a PNG.");
    // Given as 1024x680; the range is checked for each of the two numbers.
    app.add_option("--size", options.size, "The picture's size")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(1, 8192));
    app.add_option("--time", options.time, "Seconds to run before drawing")->check(CLI::NonNegativeNumber);
    app.add_option("--animation", options.animation,
                   "Played by each layout that has it; by default its first");
    app.add_option("--language", options.language, "The language of the texts")
        ->check(CLI::IsMember(languageCodes()));
    app.add_option("output", options.output, "The PNG to write")->required();
    app.add_option("files", options.files, "Baked paths of layouts and of .plist effects")->required();
    // Returns from main on bad arguments and after --help, so view gets only options that passed
    // the checks above.
    CLI11_PARSE(app, argc, argv);

    try {
        // A false result only sets the exit code; an exception is printed too.
        return view(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
