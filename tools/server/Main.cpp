/*
 * Runs the backend as a command-line program: main fills the options from defaults and arguments,
 * then ServeUntilStopped keeps the backend alive until SIGINT or SIGTERM arrives.
 */
#include "services/backend/Backend.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>

namespace {

namespace fs = std::filesystem;

// Goes from the running executable, not the working directory: /opt/app/bin/server gives
// /opt/app/share/quessel. It needs Linux's /proc, and read_symlink throws if the link cannot be
// read.
fs::path PackageFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "quessel";
}

void ServeUntilStopped(const services::BackendOptions& options) {
    // Blocked before the backend starts its threads, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const services::Backend backend(options);
    fmt::print("{}\n", backend.Url());
    // Output to a pipe is buffered, and the wait below would keep the address from a program
    // reading it.
    std::fflush(stdout);
    int received = 0;
    // A signal that came earlier is still pending and ends the wait at once. Returning then
    // destroys the backend in the normal way.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) try {
    // The defaults must be set before the options are declared, as capture_default_str copies the
    // current folder into the help.
    auto options = services::BackendOptions::Shipped(PackageFolder(), "quessel-server-data");

    CLI::App app("Quessel's local backend. It prints its address, which the game takes as --server.", "quessel-server");
    app.set_version_flag("--version", QUESSEL_VERSION);
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
    app.add_option("--port", options.port, "The loopback port; by default that of the last run, or any free one")
        ->check(CLI::Range(0, UINT16_MAX));
    app.add_option("--data", options.dataFolder, "Where accounts and objects are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--seed", options.seedFile, "What to publish; by default the shipped seed")->type_name("FILE");
    app.add_option("--content", options.contentFolder, "The downloads to offer; by default the shipped ones")
        ->type_name("DIR");
    // Returns from main by itself on a bad argument, and also after --help or --version.
    CLI11_PARSE(app, argc, argv);

    ServeUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quessel-server: {}\n", error.what());
    return EXIT_FAILURE;
}
