/*
 * Reads commands from standard input, passes each to a single running game and prints the answer.
 * The command line is parsed into Options first, because the game is built from them before the
 * first line is read. The game lives until the input ends, so each command acts on the state left
 * by the earlier ones.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "puppet/puppet.h"
#include "puppet/script.h"

int main(int argc, char** argv) {
    constexpr int kLongestSide = 8192;
    puppet::Options options;
    std::vector<int> size;
    // Parsed as a plain number and cast back below. It starts from the option's own default, so
    // leaving the flag out changes nothing.
    int language = static_cast<int>(options.language);
    std::optional<int> scene;

    CLI::App app("Luna's Workshop without a display. Each line of input gets one line of JSON.", "puppet");
    app.footer("Lines: step SECONDS | down F X Y | move F X Y | up F X Y | back | tree | events | shot FILE");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("puppet: ") + error.what() + "\n";
    });
    app.add_option("--size", size, "The window, by default 1024x680")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, kLongestSide))
        ->option_text("WxH");
    app.add_option("--seed", options.seed, "Seeds the game's random numbers, by default with 1")
        ->option_text("N");
    app.add_option("--home", options.home, "Stands in for the home folder, by default a fresh one")
        ->option_text("DIR");
    app.add_option("--server", options.server, "The game's server, by default the bundled site")
        ->option_text("URL");
    app.add_option("--language", language, "The host's answer, 1 to 13, by default 2 (English)")
        ->option_text("N");
    app.add_option(
           "--scene", scene,
           "Skips the consent and opens this screen: 1 logo, 2 home, 3 map, 4 trophies, 6 to 11 levels")
        ->check(CLI::Range(0, static_cast<int>(frame::CURRENTSCENE::Level6)))
        ->option_text("ID");
    // The macro returns from main on a bad option and also after --help, so no game is started
    // then.
    CLI11_PARSE(app, argc, argv);

    if (!size.empty()) options.size = {static_cast<float>(size[0]), static_cast<float>(size[1])};
    options.language = static_cast<frame::LANGUAGE_TYPE>(language);
    if (scene) options.scene = static_cast<frame::CURRENTSCENE>(*scene);

    puppet::Puppet game(options);
    // std::endl flushes every answer, so a program on the other end of a pipe can read it before
    // sending its next line.
    for (std::string line; std::getline(std::cin, line);) std::cout << puppet::obey(game, line) << std::endl;
    return 0;
}
