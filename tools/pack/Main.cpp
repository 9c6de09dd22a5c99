/*
 * Turns the command line into one call to build, preview or list, and the outcome into an exit
 * code. Defaults are worked out from the program's own place before the options are declared, and
 * parsing then overwrites them. The chosen command runs on a context that outlives it, so the
 * faults it collected can be printed even when it ended with an exception.
 */
#include "engine/util/Singletons.h"
#include "pack/Commands.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr const char* SharedCacheVariable = "QUESSEL_PACK_CACHE";
// A shared cache means a shared machine.
constexpr int MostJobsWithSharedCache = 3;

struct Options {
    std::string assets = "assets";
    std::string output;
    std::string cache;
    int jobs = 1;
    std::string filter;
    std::string background;
    pack::PreviewOptions preview;
};

fs::path ProgramFile() {
    return fs::read_symlink("/proc/self/exe");
}

std::string ProgramVersion() {
    // The program's modification time serves as its version, so a rebuilt packer passes a
    // different one to the build.
    return std::to_string(fs::last_write_time(ProgramFile()).time_since_epoch().count());
}

Options DefaultOptions() {
    // Two levels up from the program: /b/tools/quessel-pack gives /b.
    const fs::path buildFolder = ProgramFile().parent_path().parent_path();
    Options options;
    options.output = buildFolder / "share/quessel";
    options.cache = buildFolder / "pack-cache";
    // The library may report 0 threads when it cannot tell.
    options.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    // An empty variable counts as unset. The limit holds for the default alone: 16 hardware
    // threads become 3, but "-j 8" still gives 8.
    if (const char* shared = std::getenv(SharedCacheVariable); shared && *shared) {
        options.cache = shared;
        options.jobs = std::min(options.jobs, MostJobsWithSharedCache);
    }
    return options;
}

void DeclareOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", QUESSEL_VERSION);
    // Falling through lets the options declared on the program itself, such as --jobs, also stand
    // after the subcommand.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--assets", options.assets, "The sources")->capture_default_str()->check(CLI::ExistingDirectory);
    app.add_option("--cache", options.cache, "Where results are kept between runs")->capture_default_str();
    app.add_option("-j,--jobs", options.jobs, "Threads to use")->capture_default_str()->check(CLI::PositiveNumber);

    CLI::App* build = app.add_subcommand("build", "Pack and check everything");
    build->add_option("-o,--output", options.output, "The package folder")->capture_default_str();

    CLI::App* preview = app.add_subcommand("preview", "Draw a labelled contact sheet");
    preview->add_option("names", options.preview.patterns, "Atlases, textures or Atlas/Sprite; * is any text")
        ->required();
    preview->add_option("-o,--output", options.preview.file, "The PNG file")->capture_default_str();
    preview->add_option("--background", options.background, "A colour such as #FFF6E0");
    preview->add_option("--largest", options.preview.largest, "Larger sprites are shrunk to this many pixels")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);

    app.add_subcommand("list", "Show each asset and its source")
        ->add_option("text", options.filter, "Only lines that have it");
}

void Run(const CLI::App& app, Options& options, pack::Context& context) {
    if (app.got_subcommand("build")) {
        pack::Build(context, options.output, ProgramVersion());
    } else if (app.got_subcommand("preview")) {
        const auto background = engine::Color::Parse(options.background);
        // An empty text means that no colour was asked for and keeps the preview's default; other
        // text must parse.
        if (!background && !options.background.empty())
            throw std::runtime_error("\"" + options.background + "\" is not a colour");
        options.preview.background = background.value_or(options.preview.background);
        pack::Preview(context, options.preview);
    } else {
        for (const std::string& line : pack::List(context, options.filter))
            fmt::print("{}\n", line);
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Turns the game's asset sources into its package; see docs/assets.md.", "quessel-pack");
    Options options = DefaultOptions();
    DeclareOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    // Declared outside the try block so that the faults can still be read after a failure. It
    // stays empty if its constructor throws.
    std::optional<pack::Context> context;
    std::optional<std::string> failure;
    try {
        Run(app, options, context.emplace(options.assets, options.cache, options.jobs));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Reached after success and failure alike, while the context still exists.
    engine::Singletons::DestroyAll();

    const std::vector<std::string> faults = context ? context->faults.Lines() : std::vector<std::string>();
    for (const std::string& fault : faults)
        fmt::print(stderr, "{}/{}\n", fs::proximate(options.assets).string(), fault);
    // An exception's message takes precedence over the count of faults, but either makes the run
    // fail.
    if (!faults.empty() && !failure)
        failure = fmt::format("{} {}", faults.size(), faults.size() == 1 ? "fault" : "faults");
    if (failure)
        fmt::print(stderr, "quessel-pack: {}\n", *failure);
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}
