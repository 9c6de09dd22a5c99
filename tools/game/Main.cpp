/*
 * Runs the game in a window and turns an exception into a line on the error stream and exit code
 * 1. The command line is parsed into the options first, and may end the run with the parser's own
 * code; Play then builds the runtime, launches the app and runs it.
 */
#include "app/Launch.h"
#include "common/GameOptions.h"
#include "engine/platform/Profile.h"
#include "engine/platform/Window.h"
#include "engine/util/Log.h"

#include <iostream>

namespace {

void Play(engine::RuntimeOptions options) {
    options.readAhead = app::FirstWindows;
    engine::Runtime runtime(options);
    app::Launch();
    runtime.Run();
    // A failure that the runtime kept is thrown here, so that main reports it like any other
    // exception.
    if (runtime.Failure())
        throw std::runtime_error(*runtime.Failure());
}

} // namespace

int main(int argc, char** argv) {
    engine::RuntimeOptions options{.display = engine::Display::Window};
    CLI::App command("Match three, and bring an old eatery and its town back to life.", "quessel");
    tools::AddGameOptions(command, options);
    if (const std::optional<int> exitCode = tools::ParseCommandLine(command, argc, argv))
        return *exitCode;

    // Plain lines are for developers, who switch them on in the store; warnings and errors always show.
    engine::Log::ShowInformation(false);
    try {
        Play(options);
        return 0;
    } catch (const engine::ProfileInUse& error) {
        std::cerr << "quessel: " << error.what() << '\n';
        engine::Window::ShowError(error.what());
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "quessel: " << error.what() << '\n';
        return 1;
    }
}
