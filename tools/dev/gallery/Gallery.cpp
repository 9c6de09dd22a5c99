/*
 * Runs scripted sittings of the game, one forked process for each pair of sitting and language,
 * and sums up what they showed. Gallery lists the pairs as jobs, forks as many as may run at once,
 * and gives each child a slot in memory mapped before the fork. The child writes its sitting's
 * steps to a journey file and plays them; the commands defined here find the sitting's settings
 * and its slot through the global `current`. Pictures and texts go to disk, while names and
 * failures go to the slot, which the parent reads once the child has ended.
 */
#include "dev/gallery/Gallery.h"

#include "board/model/TBlockColor.h"
#include "core/text/Localization.h"
#include "core/text/SystemLanguage.h"
#include "dev/Fork.h"
#include "dev/GameRun.h"
#include "dev/Objects.h"
#include "dev/drive/Commands.h"
#include "dev/gallery/Openers.h"
#include "dev/gallery/Sittings.h"
#include "dev/gallery/Texts.h"
#include "engine/animation/Animator.h"
#include "engine/assets/PackageResolver.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/util/Strings.h"
#include "level/GameLogic.h"
#include "level/stage/Match3GameMain.h"
#include "ui/transitions/UIEffect.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <set>
#include <thread>

namespace dev {

using namespace engine;

namespace {

constexpr float Settle = 1.5F;

// What a sitting's process leaves for the gallery, in memory that they share.
struct Slot {
    // Set last, after the game has quit, so a sitting that throws or dies at whatever point leaves
    // it false. The parent judges by this, not by the exit status.
    bool finished = false;
    // Plain arrays, since a string would keep its longer text on the child's own heap, where the
    // parent cannot read it. All zeros means empty.
    char failure[4096] = {};
    // Names a line each.
    char pictures[4096] = {};
    char windowsSeen[8192] = {};
    char windowsShipped[16384] = {};
    // A sitting that runs `kinds` twice may list a kind twice; the parent's set merges them.
    char kindsSeen[8192] = {};
};

// Adds a line to a zero-terminated list. "ab" put into an empty buffer takes four bytes: the two
// letters, the newline and the zero.
void Append(char* buffer, size_t size, std::string_view line) {
    const size_t used = std::strlen(buffer);
    // The 2 is for the newline and the closing zero. A line that does not fit throws instead of
    // being cut, because half a name would match no window or kind later.
    if (used + line.size() + 2 > size)
        throw std::runtime_error("the gallery's record of a sitting is full");
    std::memcpy(buffer + used, line.data(), line.size());
    buffer[used + line.size()] = '\n';
    buffer[used + line.size() + 1] = 0;
}

// Takes the size from the array's type, so a caller cannot pass a wrong one.
template <size_t Size>
void Append(char (&buffer)[Size], std::string_view line) {
    Append(buffer, Size, line);
}

std::vector<std::string> Lines(const char* buffer) {
    std::vector<std::string> lines = Split(buffer, '\n');
    // Each stored line ends in a newline, so the split leaves an empty piece at the end; an
    // untouched buffer gives no lines at all.
    std::erase(lines, "");
    return lines;
}

// The sitting that runs in this process.
struct Current {
    std::filesystem::path folder;
    std::filesystem::path profile;
    // Where its texts go, a JSON line each.
    std::filesystem::path texts;
    std::string language;
    bool pictures = true;
    bool readsTexts = true;
    Slot* slot = nullptr;
    std::set<std::string> seen;
};
// Global because a command receives just the game and its step. RunSitting fills it in the child
// before the first step runs; in the parent it keeps its defaults and a null slot.
Current current;

// Looks at the template's JSON without instantiating it, and only at the components of the root
// node: a UIEffect further down does not make a template a window.
bool IsWindow(const Template& source) {
    const Json& root = source.Root();
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array())
        return false;
    return std::ranges::any_of(*components,
                               [](const Json& component) { return component.value("type", "") == "UIEffect"; });
}

// Every template that the package ships as a window.
std::vector<std::string> ShippedWindows() {
    const auto catalogue = Resources::Load<TextAsset>(PackageResolver::CataloguePath);
    if (!catalogue)
        throw std::runtime_error("the package has no catalogue");
    std::vector<std::string> windows;
    for (const std::string& line : Split(catalogue->Text(), '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        // A catalogue line holds a kind, a tab and a name. Lines with fewer fields, such as an
        // empty last one, and other kinds are passed over.
        if (fields.size() < 2 || fields[0] != Template::Kind)
            continue;
        // The catalogue's names are in lower case; the window's own name is the one that it shows under.
        if (const auto source = PackageResolver::TryFind<Template>(fields[1]); source && IsWindow(*source))
            windows.push_back(source->Root().value("name", fields[1]));
    }
    return windows;
}

// Called from Picture alone, so a window counts as seen only if it is up when a `picture` step is
// done, not if it merely came and went between two of them.
void NoteWindowsShown() {
    for (const NodeHandle& root : Scene::Roots()) {
        if (!root->IsActiveInHierarchy())
            continue;
        for (const Handle<ui::UIEffect>& effect : root->GetAllInChildren<ui::UIEffect>()) {
            // The set lets each name into the slot once per sitting, however many pictures show
            // it. The name has to equal the one that ShippedWindows gives, as the two lists are
            // compared as text.
            if (current.seen.insert(effect->Owner().Name()).second)
                Append(current.slot->windowsSeen, effect->Owner().Name());
        }
    }
}

// A picture in which every pixel is the same says that nothing was drawn.
bool IsFlat(const Bitmap& picture) {
    const std::span<const uint8_t> bytes = picture.Bytes();
    // Compares each pixel with the first and stops at the first that differs. A picture of one
    // pixel, or of none, counts as flat.
    for (size_t at = Bitmap::BytesPerPixel; at < bytes.size(); at += Bitmap::BytesPerPixel) {
        if (std::memcmp(bytes.data(), bytes.data() + at, Bitmap::BytesPerPixel) != 0)
            return false;
    }
    return true;
}

// `picture NAME [SECONDS]`: waits for things to settle (by default long enough for a window to come in and its numbers
// to count up), and writes what the screen shows.
void Picture(GameRun& game, const Step& step) {
    const std::string& name = step.Word(0);
    // The name becomes a file name in the sitting's folder, so separators and a leading dot are
    // refused before any time is spent on settling.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with('.'))
        throw std::runtime_error(fmt::format("{}: not a picture's name", name));
    game.RunSeconds(step.Number(1, Settle));
    // Without pictures the check for a flat one is left out too, but the settling, the texts and
    // the windows are still done.
    if (current.pictures) {
        const Bitmap picture = Graphics::Screenshot();
        // Thrown before the file is written, so a flat picture leaves no PNG and is not counted.
        if (IsFlat(picture))
            throw std::runtime_error("the picture is one flat colour");
        WriteFile(current.folder / (name + ".png"), picture.EncodePng());
    }
    if (current.readsTexts) {
        std::string lines;
        for (const Json& text : gallery::ReadTexts(name, current.language))
            lines += text.dump() + "\n";
        AppendFile(current.texts, lines);
    }
    // Noted also when nothing is drawn, which is why the summary then speaks of sights.
    Append(current.slot->pictures, name);
    NoteWindowsShown();
}

// `play PATH`: plays the running level by the bot's swipes until the object comes up, for what shows only on the way
// to a level's end.
void PlayUntil(GameRun& game, const Step& step) {
    constexpr int MaxTurns = 400;
    constexpr float TurnSeconds = 10;
    const auto shows = [&step] { return static_cast<bool>(FindActive(step.Word(0))); };
    for (int turn = 0; turn < MaxTurns; ++turn) {
        // A turn can begin when the object is up, or when the board is at rest with no window over
        // it. With no level running, only the object itself ends the wait.
        const auto ready = [&shows] {
            const level::Match3GameMain* running = level::GameLogic::FindGame();
            return shows() || (running && running->IsAtRest() && !ui::UIManager::Instance().HasUI());
        };
        if (!game.RunUntil(ready, TurnSeconds))
            throw std::runtime_error(fmt::format("{} did not come, and the board did not come to rest", step.Word(0)));
        // Checked before the swipe, so an object that is already there costs no move.
        if (shows())
            return;
        // When no swipe was made, the game gets a second to change something before the next try.
        // Such a turn counts towards MaxTurns as well.
        if (!SwipeBestMove(game))
            game.RunSeconds(1);
    }
    throw std::runtime_error(fmt::format("{} did not come in {} moves", step.Word(0), MaxTurns));
}

// `kinds`: notes the kinds of piece on the running level's board.
void NoteKinds(GameRun& game, const Step&) {
    game.Start();
    const level::Match3GameMain* running = level::GameLogic::FindGame();
    if (!running)
        throw std::runtime_error("no level is being played");
    // Gathered in a set first, so a board full of one kind adds a single line to the slot. Cells
    // without a piece give a null pointer and are skipped.
    std::set<std::string> kinds;
    for (int y = 0; y < board::BoardSize; ++y) {
        for (int x = 0; x < board::BoardSize; ++x) {
            if (const board::BlockPtr piece = running->GetBlocks()[board::Position(x, y)])
                kinds.insert(EnumName(piece->color));
        }
    }
    for (const std::string& kind : kinds)
        Append(current.slot->kindsSeen, kind);
}

// `remote NAME VALUE`: a remote value, before the launch, as the profile's stand-in for the remote configuration holds
// them. The value is JSON.
void Remote(GameRun&, const Step& step) {
    const std::filesystem::path file = current.profile / "remote-config.json";
    // Earlier values are read back first, so several `remote` steps add up, and a repeated name
    // takes the last value.
    Json values = std::filesystem::exists(file) ? Json::parse(ReadFile(file)) : Json::object();
    // The rest of the step is parsed as JSON, so 5 is stored as a number and "5", with its quotes,
    // as text.
    values[step.Word(0)] = Json::parse(step.Rest(1));
    WriteFile(file, values.dump(2));
}

// `template NAME`: a page of the widget library, which the game itself never opens, over the screen.
void ShowTemplate(GameRun& game, const Step& step) {
    game.Start();
    const auto source = PackageResolver::TryFind<Template>(step.Word(0));
    if (!source)
        throw std::runtime_error("there is no template " + step.Word(0));
    // Instantiated straight under the UI's parent node instead of being pushed as a window.
    const NodeHandle page = source->Instantiate(ui::UIManager::Instance().GetUGUIParent());
    page->SetActive(true);
    // A page without an animator simply stays as it was instantiated.
    if (const Handle<Animator> animator = page->Get<Animator>())
        animator->SetTrigger("move_in");
}

// `open WINDOW`: a window that play on this build never leads to.
void OpenWindow(GameRun& game, const Step& step) {
    game.Start();
    gallery::Open(step.Word(0));
}

Commands GalleryCommands() {
    return {{"picture", Picture}, {"play", PlayUntil},        {"open", OpenWindow},
            {"remote", Remote},   {"template", ShowTemplate}, {"kinds", NoteKinds}};
}

// Cuts what does not fit, unlike Append: it runs in RunSitting's catch block, where a shortened
// message is better than another exception. A message of 5000 bytes keeps its first 4095 in the
// failure field.
void Write(char* buffer, size_t size, std::string_view text) {
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
}

// A sitting in one language.
struct Job {
    // Points into Gallery's vector of sittings, which must not change once the jobs are made.
    const gallery::Sitting* sitting;
    core::SystemLanguage language;
    std::filesystem::path folder;

    // Carries the language because all jobs share one parent folder for their profiles and step
    // files.
    std::string Name() const { return fmt::format("{}-{}", sitting->name, EnumName(language)); }
    // Needs no language in its name, since with more than one language each has its own folder.
    std::filesystem::path Texts() const { return folder / (sitting->name + ".texts.jsonl"); }
};

// In the sitting's own process.
void RunSitting(const Job& job, RuntimeOptions options, bool pictures, Slot& slot) {
    const gallery::Sitting& sitting = *job.sitting;
    const core::SystemLanguage language = job.language;
    try {
        // Each job gets a profile of its own below the given one, so that sittings running side by
        // side do not write over each other's stored data. `options` is a copy, which leaves the
        // caller's path alone.
        options.profile /= job.Name();
        current = {.folder = job.folder,
                   .profile = options.profile,
                   .texts = job.Texts(),
                   .language = EnumName(language),
                   .pictures = pictures,
                   .readsTexts = sitting.forPlayers,
                   .slot = &slot,
                   .seen = {}};
        // Also creates the parent folder, where the steps file is written next.
        std::filesystem::create_directories(options.profile);
        const std::filesystem::path file = options.profile.parent_path() / (job.Name() + ".steps");
        // The language is stored as the first step, ahead of the sitting's own. `store` does not
        // start the game, so the value is in place before a later step launches it.
        WriteFile(file, fmt::format("store CurLanguage {}\n{}", ToInt(language), sitting.steps));
        GameRun game(options);
        RunSteps(game, ReadJourney(file.string()), GalleryCommands());
        for (const std::string& window : ShippedWindows())
            Append(slot.windowsShipped, window);
        game.Quit();
        // Nothing may fail after this line, or the parent would take a broken sitting for a good
        // one.
        slot.finished = true;
    } catch (const std::exception& error) {
        Write(slot.failure, sizeof(slot.failure), error.what());
    }
}

core::SystemLanguage LanguageOf(const std::string& text) {
    // An enum name such as "German" is tried first, then a tag such as "de". Empty text skips the
    // tag and ends in the error below.
    std::optional<core::SystemLanguage> language = ParseEnum<core::SystemLanguage>(text);
    if (!language && !text.empty())
        language = core::LanguageOfTag(text);
    // The game keeps the simplified script under the plain name.
    if (language == core::SystemLanguage::ChineseSimplified)
        language = core::SystemLanguage::Chinese;
    if (!language || language == core::SystemLanguage::Unknown)
        throw std::runtime_error(fmt::format("--language: {} is no language that the game knows", text));
    return *language;
}

std::vector<core::SystemLanguage> LanguagesOf(const std::vector<std::string>& names) {
    std::vector<core::SystemLanguage> languages;
    for (const std::string& name : names) {
        // The "en" only gives LanguageOf something valid for "all"; the block below replaces it.
        std::vector<core::SystemLanguage> these{LanguageOf(name == "all" ? "en" : name)};
        if (name == "all") {
            these = EnumValues<core::SystemLanguage>();
            // Drops the two values that LanguageOf never returns either, so "all" does not run
            // Chinese twice.
            std::erase_if(these, [](core::SystemLanguage language) {
                return language == core::SystemLanguage::ChineseSimplified || language == core::SystemLanguage::Unknown;
            });
        }
        for (const core::SystemLanguage language : these) {
            // Keeps the order of first mention and drops repeats: "de" and "German" together give
            // one language, so no two jobs share a profile.
            if (std::ranges::find(languages, language) == languages.end())
                languages.push_back(language);
        }
    }
    if (languages.empty())
        throw std::runtime_error("--language: no language");
    return languages;
}

// Joins the sittings' texts into one file, in the order of the sittings, and counts those with a finding.
size_t GatherTexts(const std::vector<Job>& jobs, const std::filesystem::path& file, size_t& texts) {
    std::string all;
    size_t findings = 0;
    texts = 0;
    for (const Job& job : jobs) {
        // A sitting whose texts are not read, or that ended before its first picture, has no such
        // file.
        if (!std::filesystem::exists(job.Texts()))
            continue;
        for (const std::string& line : Lines(ReadFile(job.Texts()).c_str())) {
            ++texts;
            findings += gallery::HasFinding(Json::parse(line)) ? 1 : 0;
            all += line + "\n";
        }
        // Once joined, the sitting's own file goes. Picture appends to it, so one left behind
        // would run into the texts of the next gallery in this folder.
        std::filesystem::remove(job.Texts());
    }
    WriteFile(file, all);
    return findings;
}

} // namespace

int Gallery(const GalleryOptions& gallery, RuntimeOptions options) {
    // Languages are checked before a folder is made or a process started, so a mistyped one leaves
    // nothing behind.
    const std::vector<core::SystemLanguage> languages = LanguagesOf(gallery.languages);
    const std::filesystem::path folder = std::filesystem::absolute(gallery.folder);
    std::filesystem::create_directories(folder);
    std::vector<gallery::Sitting> sittings = gallery::Sittings();
    if (!gallery.only.empty()) {
        for (const std::string& name : gallery.only) {
            if (std::ranges::none_of(sittings, [&name](const gallery::Sitting& s) { return s.name == name; }))
                throw std::runtime_error(fmt::format("--sitting: there is no sitting {}", name));
        }
        // Erasing keeps the sittings in their own order, whatever order `only` names them in.
        std::erase_if(sittings, [&gallery](const gallery::Sitting& s) {
            return std::ranges::find(gallery.only, s.name) == gallery.only.end();
        });
    }

    std::vector<Job> jobs;
    for (const core::SystemLanguage language : languages) {
        const std::filesystem::path place = languages.size() == 1 ? folder : folder / EnumName(language);
        std::filesystem::create_directories(place);
        // The addresses stay valid because `sittings` was cut down above and is not touched again.
        for (const gallery::Sitting& sitting : sittings)
            jobs.push_back({&sitting, language, place});
    }

    const size_t bytes = sizeof(Slot) * jobs.size();
    // Shared and mapped before the first fork, so the children write to the same pages that the
    // parent reads. With a private mapping each child would fill its own copy.
    void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::bad_alloc();
    // Constructs the slots in place, all empty. No lock is needed: a child writes to its own slot
    // alone, and the parent reads a slot only after its child has ended.
    Slot* slots = new (shared) Slot[jobs.size()];
    // hardware_concurrency may return 0 when it cannot tell, hence the minimum of one.
    const int parallel =
        gallery.jobs > 0 ? gallery.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    std::map<pid_t, size_t> running;
    size_t next = 0;
    bool clean = true;
    // Fills the free places, then waits for one child to end, until no job is left and none is
    // running.
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            // Text still in the buffers would be copied into the child and could come out twice.
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t child = ForkGame("cannot start a sitting");
            if (child == 0) {
                RunSitting(jobs[next], options, gallery.pictures, slots[next]);
                // Ends the child here, without exit handlers or the parent's destructors;
                // otherwise it would go on through this loop and fork sittings itself. The status
                // is 0 even after a failure, which the slot tells.
                std::_Exit(0);
            }
            running[child] = next++;
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0)
            throw std::system_error(errno, std::generic_category(), "lost a sitting");
        // A child that is not one of the sittings is ignored.
        const auto found = running.find(ended);
        if (found == running.end())
            continue;
        const Slot& slot = slots[found->second];
        if (!slot.finished) {
            // The sitting's own message comes first, then the signal that killed it; the last text
            // is for a process that ended before either could be noted.
            const std::string reason = slot.failure[0] ? std::string(slot.failure)
                                       : WIFSIGNALED(status)
                                           ? fmt::format("the game died: {}", strsignal(WTERMSIG(status)))
                                           : std::string("it ended without a word");
            const Job& job = jobs[found->second];
            fmt::print(stderr, "{}: {}\n", languages.size() == 1 ? job.sitting->name : job.Name(), reason);
            // One failed sitting does not stop the others; it only turns the final result to 1.
            clean = false;
        }
        running.erase(found);
    }

    std::set<std::string> seen;
    std::set<std::string> shipped;
    std::set<std::string> kinds;
    size_t pictures = 0;
    for (size_t index = 0; index < jobs.size(); ++index) {
        for (const std::string& window : Lines(slots[index].windowsSeen))
            seen.insert(window);
        for (const std::string& window : Lines(slots[index].windowsShipped))
            shipped.insert(window);
        pictures += Lines(slots[index].pictures).size();
        for (const std::string& kind : Lines(slots[index].kindsSeen))
            kinds.insert(kind);
    }
    // Every name has been copied into strings by now, as the slots cannot be read after this.
    munmap(shared, bytes);

    std::vector<std::string> missed;
    // Both sets are sorted, as set_difference requires. Shipped A, B, C and seen B, D leave A and
    // C missed, so the summary says 1 of 3; D, which is not shipped, does not count.
    std::ranges::set_difference(shipped, seen, std::back_inserter(missed));
    // Some sittings alone cannot be expected to open every window.
    if (gallery.only.empty() && !missed.empty()) {
        fmt::print(stderr, "no sitting opened these windows: {}\n", Join(missed, ", "));
        clean = false;
    }
    fmt::print("{} {} in {}, showing {} of the {} windows\n", pictures, gallery.pictures ? "pictures" : "sights",
               folder.string(), shipped.size() - missed.size(), shipped.size());
    size_t texts = 0;
    // Findings are printed but leave the result as it is.
    const size_t findings = GatherTexts(jobs, folder / "texts.jsonl", texts);
    fmt::print("{} texts in texts.jsonl, {} with findings\n", texts, findings);
    // A family counts as drawn when one of its colours is. Some kinds are only the states or the further cells of
    // others, so this is told, not failed.
    const auto family = [](std::string name) {
        // The ending goes before the digits, so that "Box3Rand" becomes "Box3" and then "Box", the
        // same family as "Box1".
        if (name.ends_with("Rand"))
            name.resize(name.size() - 4);
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
            name.pop_back();
        return name;
    };
    std::set<std::string> families;
    for (const std::string& kind : kinds)
        families.insert(family(kind));
    std::set<std::string> unseen;
    for (const board::TBlockColor kind : EnumValues<board::TBlockColor>()) {
        const std::string name = family(EnumName(kind));
        // Leaves out values marked as unused, in both spellings, and those that stand for no
        // piece, since no board could show them.
        const bool unused = HasText(name, "Unuse") || HasText(name, "UnUse") || name == "MaxColor" ||
                            kind == board::TBlockColor::None || kind == board::TBlockColor::MaxCount;
        if (!unused && !families.contains(name))
            unseen.insert(name);
    }
    // Told only if some sitting ran `kinds`; otherwise the list would name every family.
    if (!kinds.empty()) {
        fmt::print("kinds of piece on no board: {}\n",
                   unseen.empty() ? "none" : Join(std::vector(unseen.begin(), unseen.end()), ", "));
    }
    return clean ? 0 : 1;
}

} // namespace dev
