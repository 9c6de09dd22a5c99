/*
 * Gives the core tests a single object that implements the ports through which the core reaches
 * the layers above it, and a fixture that wires it to each of them. A test sets fields such as
 * downloaded or loggedIn before it acts, and afterwards compares the noted calls. The wiring has
 * to be renewed after a relaunch, which CoreTest::Relaunch takes care of.
 */
#pragma once

#include "core/Ports.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

#include <map>

namespace core {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using TextFiles = std::map<std::string, std::string>;

// A missing name gives nullopt and an empty file gives "", a difference that the choice between
// downloaded and built-in files depends on.
inline std::optional<std::string> FindIn(const TextFiles& files, const std::string& name) {
    return files.contains(name) ? std::optional(files.at(name)) : std::nullopt;
}

// Everything above the core: it serves the files that a test gives it and notes the calls that it gets.
struct Surroundings : AnalyticsReports,
                      DownloadedConfig,
                      BundleTexts,
                      CloudSession,
                      SocialSession,
                      ProgressKeepers,
                      TimedGoods,
                      MessageBoxes {
    // The arguments become one line with single spaces between them, so Note("AddCoin", 100,
    // "GiftBag") is compared as "AddCoin 100 GiftBag".
    template <class... Args>
    void Note(const Args&... args) {
        calls.push_back(fmt::format("{}", fmt::join(std::tuple(fmt::to_string(args)...), " ")));
    }

    // Emptying the list on the way out lets the next check see only what happened since. Reading
    // calls directly leaves the lines in place.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    void LoginEvent(const std::string& name) override { Note(name); }
    void Error(const std::string& text) override { Note(text); }
    // The three unnamed texts are left out of the note, so tests cannot check them here.
    void AddCoin(int count, const std::string& type, const std::string&, const std::string&,
                 const std::string&) override {
        Note("AddCoin", count, type);
    }
    void TD_OnReward(float count, const std::string&) override { Note("TD_OnReward", count); }
    void VersionUpdate(const std::string& from, const std::string& to) override { Note("VersionUpdate", from, to); }
    void DebugLevelABTestFailed(const std::string& name) override { Note("DebugLevelABTestFailed", name); }
    void AddHighValueUserScore(const std::string& reason) override { Note(reason); }

    std::optional<std::string> Find(const std::string& name) override { return FindIn(downloaded, name); }
    std::optional<std::string> Find(const std::string& name, bool) override { return FindIn(bundled, name); }

    bool AcceptsUpload() override { return loggedIn; }
    // Success is signalled before the call returns and failure never is; a test gets a refusal by
    // leaving loggedIn false.
    void UploadUserData(engine::Action onSuccess, engine::Action) override {
        Note("Upload");
        onSuccess();
    }
    void LoginAndUpload() override { Note("LoginAndUpload"); }
    void ClearUserData(std::function<void(bool)> done) override { done(loggedIn); }
    std::optional<std::string> LoginId() override { return socialId; }
    void CancelLogin() override { Note("CancelLogin"); }

    void SaveToRecord() override { Note("SaveToRecord"); }
    void MarkNewVersion(int previous) override { Note("MarkNewVersion", previous); }
    void StartFreeHeart(PurchasedItem item, int count) override { Note("FreeHeart", engine::ToInt(item), count); }
    void ExtendBooster(PurchasedItem item) override { Note("ExtendBooster", engine::ToInt(item)); }
    int SecondsUntilHeartsFull() override { return heartSeconds; }

    // The question is only kept. The test answers it by calling one of its actions, and a later
    // question replaces it.
    void Ask(const Question& asked) override { question = asked; }
    void Tell(const std::string&, const std::string& text) override { Note(text); }
    void Close() override { Note("Close"); }

    std::vector<std::string> calls;
    TextFiles downloaded;
    TextFiles bundled;
    bool loggedIn = false;
    std::optional<std::string> socialId;
    int heartSeconds = 0;
    std::optional<Question> question;
};

class CoreTest : public test::EngineTest {
protected:
    // The member above is declared further down but is initialised before this body runs, so Wire
    // has an object to hand over.
    CoreTest() { Wire(); }

    void Relaunch() {
        // The same Surroundings object is wired again, so its files, settings and noted calls
        // carry over from before the relaunch.
        EngineTest::Relaunch();
        Wire();
    }

    // The least that loads, after the given lines.
    static std::string GameConfigWith(const std::string& lines) {
        // The given lines come first because the first line of a key wins, which lets a caller
        // replace any of these values. The line break in front ends the caller's last line.
        return lines + "\nBombEffectParam 1,1,1\nHoneyCreatorArea 0,1\nBombExplodeArea1 0,1\nBombExplodeArea2 0,1\n"
                       "BombExplodeArea3 0,1\nBombExplodeArea4 0,1\n";
    }

    const std::shared_ptr<Surroundings> above = std::make_shared<Surroundings>();

private:
    void Wire() {
        AnalyticsReports::Wire(above);
        DownloadedConfig::Wire(above);
        BundleTexts::Wire(above);
        CloudSession::Wire(above);
        SocialSession::Wire(above);
        ProgressKeepers::Wire(above);
        TimedGoods::Wire(above);
        MessageBoxes::Wire(above);
    }
};

} // namespace core
