#include "dev/Bot.h"

#include "core/text/Localization.h"
#include "dev/Compose.h"
#include "dev/Fork.h"
#include "dev/GameRun.h"
#include "dev/drive/Commands.h"
#include "engine/assets/LoadedAssets.h"
#include "engine/assets/PackageResolver.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Host.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/storage/Sealer.h"
#include "engine/util/Checked.h"
#include "engine/util/Codec.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <thread>
#include <unordered_set>

namespace dev {

using namespace engine;

namespace {

// What bot_speed plays.
constexpr const char* SpeedLevels = "1-20";
constexpr int SpeedSeeds = 2;

enum class Outcome : int { Pending, Won, Lost, Stalled, Failed };

// What a play's process leaves for the bot, in memory that they share.
struct Slot {
    Outcome outcome = Outcome::Pending;
    int movesLeft = 0;
    // Played in the whole launch, from the login on.
    double gameSeconds = 0;
    char detail[8192] = {};
    // What the play decoded that no play before it had; see Learned.
    size_t learnedLength = 0;
    char learned[4096] = {};
};

struct Play {
    std::string level;
    int seed = 0;
};

std::vector<std::string> ParseLevels(const std::string& text) {
    std::vector<std::string> levels;
    for (const std::string& part : Split(text, ',')) {
        const size_t dash = part.find('-');
        const std::optional<int> first = TryParseInt(part.substr(0, dash));
        const std::optional<int> last = dash == std::string::npos ? first : TryParseInt(part.substr(dash + 1));
        if (!first || !last || *first < 1 || *last < *first)
            throw std::runtime_error("expected levels such as 1-120 or 3,5,9-12, not " + text);
        for (int level = *first; level <= *last; ++level)
            levels.push_back(std::to_string(level));
    }
    return levels;
}

// Each line holds a family and its level, a number or a level file; `#` starts a comment. A level that serves several
// families is played once.
std::vector<std::string> ReadList(const std::string& file) {
    const std::optional<std::string> text = TryReadFile(file);
    if (!text)
        throw std::runtime_error("there is no level list " + file);
    std::vector<std::string> levels;
    int number = 0;
    for (const std::string& line : Split(*text, '\n')) {
        ++number;
        const std::vector<std::string> words =
            SplitAny(std::string_view(line).substr(0, line.find('#')), " \t", EmptyParts::Drop);
        if (words.empty())
            continue;
        if (words.size() != 2)
            throw std::runtime_error(fmt::format("{}:{}: expected a family and its level, not {}", file, number, line));
        const std::string& level = words[1];
        if (!TryParseInt(level) && !std::filesystem::is_regular_file(level))
            throw std::runtime_error(fmt::format("{}:{}: there is no level file {}", file, number, level));
        if (!Contains(levels, level))
            levels.push_back(level);
    }
    if (levels.empty())
        throw std::runtime_error("the level list " + file + " names no level");
    return levels;
}

void Write(Slot& slot, Outcome outcome, std::string_view detail, int movesLeft = 0) {
    const size_t length = std::min(detail.size(), sizeof(slot.detail) - 1);
    std::memcpy(slot.detail, detail.data(), length);
    slot.detail[length] = 0;
    slot.movesLeft = movesLeft;
    slot.outcome = outcome;
}

std::filesystem::path ProfileOf(const Play& play, const RuntimeOptions& options) {
    return options.profile / fmt::format("{}-{}", std::filesystem::path(play.level).filename().string(), play.seed);
}

// In the play's own process: a fresh profile, the level, and the bot's moves to its end.
void RunPlay(const Play& play, RuntimeOptions options, Slot& slot) {
    options.seed = static_cast<uint64_t>(play.seed);
    options.profile = ProfileOf(play, options);
    try {
        GameRun game(options);
        EnterLevel(game, play.level);
        try {
            const PlayResult result = PlayToTheEnd(game);
            slot.gameSeconds = static_cast<double>(game.Frames()) * Runtime::FrameSeconds;
            game.Quit();
            Write(slot, result.won ? Outcome::Won : Outcome::Lost, "", result.movesLeft);
        } catch (const Stall& stall) {
            Write(slot, Outcome::Stalled, std::string(stall.what()) + "\n" + DescribeBoard());
        }
    } catch (const std::exception& error) {
        Write(slot, Outcome::Failed, error.what());
    }
}

struct Tally {
    int plays = 0;
    int wins = 0;
    int stalls = 0;
    int errors = 0;
    int movesLeftOnWins = 0;
};

// Writes the composed levels as files, so that a play that went wrong can be played again by itself.
std::vector<std::string> ComposeLevels(const BotOptions& bot, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::string> files;
    for (int seed = 1; seed <= bot.compose; ++seed) {
        const std::filesystem::path file = folder / fmt::format("composed-{}.level.txt", seed);
        WriteFile(file, ComposeLevel(static_cast<uint32_t>(seed), bot.families));
        files.push_back(file.string());
    }
    return files;
}

// What the first play decoded of the kinds that no play changes once decoded, a key a line. Later plays decode far
// less, and tell it in their slots.
struct Learned {
    size_t length = 0;
    char keys[1 << 18] = {};
};

void Learn(std::span<char> keys, size_t& length, std::string_view kind, const std::string& key) {
    static constexpr std::array Shared = {Template::Kind, SpriteAtlas::Kind, Texture::Kind, AudioClip::Kind,
                                          TextAsset::Kind};
    if (!Contains(Shared, kind) || length + key.size() + 1 > keys.size())
        return;
    std::memcpy(keys.data() + length, key.data(), key.size());
    keys[length + key.size()] = '\n';
    length += key.size() + 1;
}

// Plays each in a process of its own, on a fresh profile below the options' one, so many at once, and hands each
// play's slot to `settled` as it ends, then deletes its profile unless it is to be kept. The first play goes alone, and
// what it parsed of the bundles is parsed here once more, for every later play to inherit, as are the table of texts
// and the catalogue; so is what each later play had to parse itself, for the plays that start after it.
void RunPlays(const std::vector<Play>& plays, int jobs, const RuntimeOptions& options, bool keepProfiles,
              const std::function<void(size_t, const Slot&)>& settled) {
    const size_t bytes = sizeof(Slot) * plays.size() + sizeof(Learned);
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::bad_alloc();
    const std::unique_ptr<void, std::function<void(void*)>> unmap(shared,
                                                                  [bytes](void* mapped) { munmap(mapped, bytes); });
    Slot* slots = new (shared) Slot[plays.size()];
    Learned* learned = new (slots + plays.size()) Learned;
    // Every play seals its profile's secrets, and its backend hashes ids and the seed; what the cipher library sets up
    // for those, it sets up here once.
    Sealer::LoadAhead();
    Sha256Hex({});
    // The bundles are checked through here, once, so that the first play opens them as the later ones do.
    const std::filesystem::path package = options.package.empty() ? Host::DefaultPackageFolder() : options.package;
    LoadedAssets::DecodeAhead(package, {});

    std::map<pid_t, size_t> running;
    size_t next = 0;
    bool learning = true;
    while (next < plays.size() || !running.empty()) {
        while (next < plays.size() && static_cast<int>(running.size()) < (learning ? 1 : jobs)) {
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t child = ForkGame("cannot start a play");
            if (child == 0) {
                Slot& slot = slots[next];
                const std::span<char> keys = learning ? std::span<char>(learned->keys) : std::span<char>(slot.learned);
                size_t& length = learning ? learned->length : slot.learnedLength;
                LoadedAssets::WatchDecodes(
                    [keys, &length](std::string_view kind, const std::string& key) { Learn(keys, length, kind, key); });
                RunPlay(plays[next], options, slot);
                std::_Exit(0);
            }
            running[child] = next++;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0)
            throw std::system_error(errno, std::generic_category(), "lost a play");
        const auto found = running.find(ended);
        if (found == running.end())
            continue;
        const size_t index = found->second;
        running.erase(found);
        Slot& slot = slots[index];
        if (slot.outcome == Outcome::Pending) {
            Write(slot, Outcome::Failed,
                  WIFSIGNALED(status) ? fmt::format("the game died: {}", strsignal(WTERMSIG(status)))
                                      : "the play ended without a result");
        }
        const std::string_view told = std::exchange(learning, false)
                                          ? std::string_view(learned->keys, learned->length)
                                          : std::string_view(slot.learned, slot.learnedLength);
        if (!told.empty()) {
            std::unordered_set<std::string> keys;
            for (const std::string& key : Split(told, '\n', EmptyParts::Drop))
                keys.insert(key);
            LoadedAssets::DecodeAhead(package, keys);
            core::Localization::ReadTableAhead();
            PackageResolver::ReadCatalogueAhead();
        }
        settled(index, slot);
        if (!keepProfiles) {
            std::error_code ignored;
            std::filesystem::remove_all(ProfileOf(plays[index], options), ignored);
        }
    }
}

} // namespace

int Bot(const BotOptions& bot, RuntimeOptions options) {
    const TemporaryFolder scratch;
    std::vector<std::string> levels;
    if (bot.compose > 0)
        levels = ComposeLevels(bot, bot.keep.empty() ? scratch.Path() : std::filesystem::path(bot.keep));
    else if (!bot.families.empty())
        throw std::runtime_error("--family is for composed levels; give --compose too");
    else if (!bot.list.empty())
        levels = ReadList(bot.list);
    else
        levels = bot.files.empty() ? ParseLevels(bot.levels) : bot.files;
    if (bot.seeds < 1)
        throw std::runtime_error("--seeds must be 1 or more");
    std::vector<Play> plays;
    for (const std::string& level : levels) {
        for (int seed = 1; seed <= bot.seeds; ++seed)
            plays.push_back({level, seed});
    }
    const int jobs = bot.jobs > 0 ? bot.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::map<std::string, Tally> tallies;
    size_t printed = 0;
    bool clean = true;
    // A level's line comes once all its plays are in, in the order asked for.
    const auto printReady = [&] {
        while (printed < levels.size()) {
            const Tally& tally = tallies[levels[printed]];
            if (tally.plays < bot.seeds)
                return;
            nlohmann::ordered_json line;
            const std::optional<int> number = TryParseInt(levels[printed]);
            line["level"] = number ? nlohmann::ordered_json(*number) : nlohmann::ordered_json(levels[printed]);
            line["plays"] = tally.plays;
            line["wins"] = tally.wins;
            line["stalls"] = tally.stalls;
            line["errors"] = tally.errors;
            // The mean over the wins.
            line["moves_left"] = tally.wins ? std::round(10.0 * tally.movesLeftOnWins / tally.wins) / 10 : 0.0;
            fmt::print("{}\n", line.dump());
            std::fflush(stdout);
            ++printed;
        }
    };
    const auto settle = [&](size_t index, const Slot& slot) {
        Tally& tally = tallies[plays[index].level];
        ++tally.plays;
        if (slot.outcome == Outcome::Won) {
            ++tally.wins;
            tally.movesLeftOnWins += slot.movesLeft;
        } else if (slot.outcome == Outcome::Stalled || slot.outcome == Outcome::Failed) {
            ++(slot.outcome == Outcome::Stalled ? tally.stalls : tally.errors);
            clean = false;
            fmt::print(stderr, "level {}, seed {}: {}: {}\n", plays[index].level, plays[index].seed,
                       slot.outcome == Outcome::Stalled ? "stall" : "error", slot.detail);
        }
        printReady();
    };
    RunPlays(plays, jobs, options, bot.keepProfiles, settle);
    return clean ? 0 : 1;
}

double BotSpeed(RuntimeOptions options) {
    // In a process of its own: a large process takes longer to fork for each play, and what the plays parse ahead
    // stays out of the caller's.
    struct Measured {
        double speed = 0;
        char error[8192] = {};
    };
    void* shared = mmap(nullptr, sizeof(Measured), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::bad_alloc();
    const std::unique_ptr<void, std::function<void(void*)>> unmap(
        shared, [](void* mapped) { munmap(mapped, sizeof(Measured)); });
    Measured& measured = *new (shared) Measured;
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ForkGame("cannot start the bot");
    if (child == 0) {
        try {
            options.profile /= "bot-speed";
            std::vector<Play> plays;
            for (const std::string& level : ParseLevels(SpeedLevels)) {
                for (int seed = 1; seed <= SpeedSeeds; ++seed)
                    plays.push_back({level, seed});
            }
            double gameSeconds = 0;
            const auto start = std::chrono::steady_clock::now();
            RunPlays(plays, 1, options, false, [&](size_t index, const Slot& slot) {
                if (slot.outcome != Outcome::Won && slot.outcome != Outcome::Lost)
                    throw std::runtime_error(
                        fmt::format("level {}, seed {}: {}", plays[index].level, plays[index].seed, slot.detail));
                gameSeconds += slot.gameSeconds;
            });
            measured.speed =
                gameSeconds / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } catch (const std::exception& error) {
            std::strncpy(measured.error, error.what(), sizeof(measured.error) - 1);
        }
        std::_Exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0)
        throw std::system_error(errno, std::generic_category(), "lost the bot");
    if (measured.error[0] != 0)
        throw std::runtime_error(measured.error);
    if (!WIFEXITED(status) || measured.speed <= 0)
        throw std::runtime_error("the bot ended without a result");
    return measured.speed;
}

} // namespace dev
