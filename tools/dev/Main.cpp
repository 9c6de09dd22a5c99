#include "common/GameOptions.h"
#include "dev/Bench.h"
#include "dev/Bot.h"
#include "dev/Monkey.h"
#include "dev/Show.h"
#include "dev/drive/Drive.h"
#include "dev/gallery/Gallery.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

// The backend's rounds for the passwords of the profiles that the harness makes: one, as the hash itself is the same
// code whatever its rounds, and each play of the bot makes one for its registration and again for its login.
constexpr int TestRounds = 1;

// The folder of the profiles that the harness makes and throws away, and everything in it, while it lives. For the
// bot's many plays, each of which writes and syncs its profile often, it is in memory where the system keeps a folder
// there; the bot deletes each play's profile as it ends, so little is left should the harness be killed.
class Scratch {
public:
    explicit Scratch(bool inMemory) {
        std::filesystem::path parent = "/dev/shm";
        std::error_code error;
        if (!inMemory || !std::filesystem::is_directory(parent, error) || access(parent.c_str(), W_OK | X_OK) != 0)
            parent = std::filesystem::temp_directory_path();
        std::string pattern = parent / "quessel-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
        m_path = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

void AddRunOptions(CLI::App& command, engine::RuntimeOptions& options) {
    tools::AddGameOptions(command, options);
    const auto setClock = [&options](const std::string& text) {
        options.clock = engine::DateTime::TryParse(text);
        if (!options.clock)
            throw CLI::ValidationError("--clock", "expected a time such as 2026-03-02T09:00:00Z");
    };
    command.add_option("--seed", options.seed, "Decides everything that is left to chance")->type_name("N");
    command.add_option_function<std::string>("--clock", setClock, "Where the virtual clock starts")->type_name("TIME");
}

} // namespace

int main(int argc, char** argv) {
    engine::RuntimeOptions options{.lockstep = true, .seed = 1, .clock = engine::DateTime(2026, 3, 2, 9, 0, 0)};
    CLI::App command("Runs the game without a screen, at a fixed step. See docs/testing.md.", "quessel-dev");
    AddRunOptions(command, options);
    command.require_subcommand(1);
    command.fallthrough();

    // Each subcommand says here what it does once the options are settled.
    std::function<int()> run;

    std::string journey;
    CLI::App* drive = command.add_subcommand("drive", "Run a journey, a command a line");
    drive->add_option("file", journey, "The journey; - for standard input")->required();
    drive->callback([&] { run = [&] { return dev::Drive(journey, options); }; });

    dev::BotOptions botOptions;
    CLI::App* bot = command.add_subcommand("bot", "Play levels by swipes over many seeds; a JSON line a level");
    bot->add_option("--levels", botOptions.levels, "Such as 1-120 or 3,5,9-12")->capture_default_str();
    bot->add_option("--seeds", botOptions.seeds, "Plays of each level, with the seeds 1 to N")->capture_default_str();
    bot->add_option("--file", botOptions.files, "Level files, played in place of the levels");
    bot->add_option("--list", botOptions.list,
                    "A file of element families and their levels, played in place of the levels");
    bot->add_option("--jobs", botOptions.jobs, "Plays at once; 0 for one a core")->capture_default_str();
    bot->add_option("--compose", botOptions.compose,
                    "So many levels of element families mixed at random, played in "
                    "place of the levels");
    bot->add_option("--family", botOptions.families, "A family that every composed level holds; may be repeated");
    bot->add_option("--keep", botOptions.keep, "The folder that the composed levels are written to");
    bot->callback([&] { run = [&] { return dev::Bot(botOptions, options); }; });

    dev::MonkeyOptions monkeyOptions;
    CLI::App* monkey = command.add_subcommand("monkey", "Play at random; fail on an error or a dead end");
    monkey->add_option("--frames", monkeyOptions.frames, "How long to play")->capture_default_str();
    monkey->add_option("--dead-end", monkeyOptions.deadEndSeconds, "Game seconds with nothing to work that fail it")
        ->capture_default_str();
    monkey->add_option("--before", monkeyOptions.before, "A journey's steps that prepare the first launch");
    monkey->add_option("--allow", monkeyOptions.allowed, "Error lines that contain this text do not fail it");
    monkey->callback([&] { run = [&] { return dev::Monkey(monkeyOptions, options); }; });

    dev::GalleryOptions galleryOptions;
    CLI::App* gallery = command.add_subcommand("gallery", "Draw every window and every board element; a PNG each");
    gallery->add_option("folder", galleryOptions.folder, "Where the pictures go")->required();
    gallery
        ->add_option("--language", galleryOptions.languages, "Such as de, zh or ar, or German, or all; may be repeated")
        ->delimiter(',')
        ->capture_default_str();
    gallery->add_flag("!--no-pictures", galleryOptions.pictures, "Read the texts without drawing the pictures");
    gallery->add_option("--jobs", galleryOptions.jobs, "Sittings at once; 0 for one a core")->capture_default_str();
    gallery->add_option("--sitting", galleryOptions.only, "Only this sitting; may be repeated")->type_name("NAME");
    gallery->callback([&] { run = [&] { return dev::Gallery(galleryOptions, options); }; });

    dev::BenchOptions benchOptions;
    CLI::App* bench = command.add_subcommand("bench", "Measure speed and memory; a JSON line a figure");
    bench->add_option("--figures", benchOptions.figures, "Which: all, headless, or window")
        ->check(CLI::IsMember({"all", "headless", "window"}))
        ->capture_default_str();
    bench->add_option("--runs", benchOptions.runs, "Launches in a window, of which each figure is the median")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // The bench's own launches in a window.
    bench->add_option("--sitting", benchOptions.sitting)->group("");
    bench->add_option("--since", benchOptions.since)->group("");
    bench->callback([&] { run = [&] { return dev::Bench(benchOptions, options); }; });

    dev::ShowOptions showOptions;
    CLI::App* show = command.add_subcommand("show", "Draw one window's template by itself");
    show->add_option("template", showOptions.name, "Its name")->required();
    show->add_option("-o,--output", showOptions.output, "The PNG file to write");
    show->add_option("--language", showOptions.language, "Such as German");
    show->add_option("--triggers", showOptions.triggers, "Fired a second apart, in place of move_in");
    show->add_option("--on", showOptions.shown, "Objects to switch on");
    show->add_option("--off", showOptions.hidden, "Objects to switch off");
    show->callback([&] { run = [&] { return dev::Show(showOptions, options); }; });

    if (const std::optional<int> exitCode = tools::ParseCommandLine(command, argc, argv))
        return *exitCode;

    try {
        const Scratch scratch(bot->parsed() || bench->parsed());
        // The bot's plays are many, and nothing of them is looked at afterwards unless the profile was named.
        botOptions.keepProfiles = !options.profile.empty();
        if (options.profile.empty()) {
            options.profile = scratch.Path() / "profile";
            // Nobody logs in to a profile that is thrown away afterwards, so its passwords need no costly hash.
            // A --set given on the command line still decides.
            options.settings.insert(options.settings.begin(), "BackendPasswordRounds=" + std::to_string(TestRounds));
        }
        options.display = engine::Display::None;
        return run();
    } catch (const std::exception& error) {
        std::cerr << "quessel-dev: " << error.what() << '\n';
        return 1;
    }
}
