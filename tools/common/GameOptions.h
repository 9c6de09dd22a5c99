/*
 * Fills the runtime options from the command line and turns a parse that ends the run into an exit
 * code. AddGameOptions has to come first: it registers callbacks that write into the options, and
 * they run when ParseCommandLine parses.
 */
#pragma once

#include "engine/platform/Runtime.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace tools {

// The options that the game and the harness share.
inline void AddGameOptions(CLI::App& command, engine::RuntimeOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        constexpr int Largest = 8192;
        int width = 0;
        int height = 0;
        char extra = 0;
        // The trailing %c catches leftovers: 1280x720 converts two fields, 1280x720p three and
        // 1280 one. At most five characters a number keep each within an int.
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || width <= 0 || height <= 0)
            throw CLI::ValidationError("--size", "expected a size in pixels such as 1280x720");
        if (width < height)
            throw CLI::ValidationError("--size", "expected a landscape size such as 1280x720");
        // A window is never made smaller than this, so a smaller size could not be what is shown.
        const engine::Vec2Int least = engine::SmallestWindowSize;
        if (width < least.x || height < least.y)
            throw CLI::ValidationError("--size",
                                       fmt::format("{} is too small: the least size is {}x{}", text, least.x, least.y));
        // The height needs no such check, being at most the width by now.
        if (width > Largest)
            throw CLI::ValidationError("--size", fmt::format("{} is too wide: the most is {} pixels", text, Largest));
        options.size = {width, height};
    };
    // This and setSize hold a reference to the options, which must therefore outlive the parse;
    // the lambdas themselves are copied into the callbacks.
    const auto set = [&options](const std::string& assignment) { options.settings.push_back(assignment); };

    command.add_option("--profile", options.profile, "The folder that holds the saved game")->type_name("DIR");
    command.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    command.add_flag_callback(
        "--fullscreen", [&options] { options.display = engine::Display::Fullscreen; }, "Fill the screen");
    command.add_flag_callback(
        "--offline", [set] { set("OffLineMode=true"); }, "Never contact a server");
    command
        .add_option_function<std::string>(
            "--server", [set](const std::string& url) { set("ServerUrl=" + url); },
            "Use this backend instead of the built-in one")
        ->type_name("URL");
    // Triggering on parse runs the callback for each --set as it is met, so the option may be
    // repeated and every assignment is kept, in order.
    command.add_option_function<std::string>("--set", set, "Override a setting of settings.conf")
        ->type_name("KEY=VALUE")
        ->trigger_on_parse();
}

// The exit code when the command line itself settles the run: help, the version, or a mistake, told in one line.
inline std::optional<int> ParseCommandLine(CLI::App& command, int argc, char** argv) {
    command.set_version_flag("--version", command.get_name() + " " QUESSEL_VERSION);
    command.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (see --help)\n";
    });
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help and the version arrive as errors too, with code 0. Any other code, such as 105 for
        // a failed validation, becomes 2.
        return command.exit(error) == 0 ? 0 : 2;
    }
}

} // namespace tools
