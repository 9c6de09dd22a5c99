#include "app/Launch.h"
#include "common/GameOptions.h"

#include <iostream>

namespace {

void Play(const engine::RuntimeOptions& options) {
    engine::Runtime runtime(options);
    app::Launch();
    runtime.Run();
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

    try {
        Play(options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quessel: " << error.what() << '\n';
        return 1;
    }
}
