/*
 * Pins down the behaviour of the core helpers that other code builds on: typed values in stored
 * keys, delayed and main-thread actions, managers, singletons, messages, random numbers and
 * logging. The stored-key tests write through DB and read back, after a relaunch where persistence
 * matters. The timing tests step frames by hand and collect one letter per action, so a single
 * string shows what ran and in which order. The rest take each base class through its first use,
 * its second use and its end.
 */
#include "core/CoreTest.h"
#include "core/StoredKeys.h"
#include "core/base/BaseManager.h"
#include "core/base/ComponentSingleton.h"
#include "core/base/Debug.h"
#include "core/base/MessageCenter.h"
#include "core/base/MyRandom.h"
#include "core/base/PrivateTimer.h"
#include "core/base/ThreadManager.h"
#include "core/base/Timer.h"
#include "core/config/GameEnviroment.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Numbers.h"

#include <future>
#include <thread>

namespace core {
namespace {

using namespace engine;

using DBTest = CoreTest;

TEST_F(DBTest, ArraysAndLongsAreStoredAsText) {
    // Too large for 32 bits, so the value has to go through text whole.
    DB::SetLong(core::KeyName::Unregistered("long"), -9'000'000'000);
    DB::SetBoolArray(core::KeyName::Unregistered("bools"), {true, false});
    DB::SetVector3(core::KeyName::Unregistered("vector"), {1.5f, -2, 0.1f});
    // The texts hold both "|" and "," and one is empty; all three must come back unsplit.
    DB::SetStringArray(core::KeyName::Unregistered("texts"), {"a|b", "", "c,d"});
    Relaunch();

    EXPECT_EQ(DB::GetString(core::KeyName::Unregistered("long")), "-9000000000");
    EXPECT_EQ(DB::GetLong(core::KeyName::Unregistered("long")), -9'000'000'000);
    EXPECT_EQ(DB::GetLong(core::KeyName::Unregistered("absent"), 4), 4);
    EXPECT_EQ(DB::GetString(core::KeyName::Unregistered("bools")), "True|False");
    // Asking for five does not pad a stored bool array, unlike an int array.
    EXPECT_THAT(DB::GetBoolArray(core::KeyName::Unregistered("bools"), true, 5), ElementsAre(true, false));
    EXPECT_EQ(DB::GetVector3(core::KeyName::Unregistered("vector")), Vec3(1.5f, -2, 0.1f));
    EXPECT_THAT(DB::GetStringArray(core::KeyName::Unregistered("texts")), ElementsAre("a|b", "", "c,d"));

    // The empty piece between the bars is an error, not a zero, and a text that is no number is
    // not replaced by the default.
    DB::SetString(core::KeyName::Unregistered("bad"), "1||2");
    EXPECT_THROW(DB::GetIntArray(core::KeyName::Unregistered("bad")), FormatError);
    EXPECT_THROW(DB::GetLong(core::KeyName::Unregistered("bad")), FormatError);
}

// The default fills an absent array, with at least one element even when none is asked for. A
// stored array is padded with zeros instead, so {1, 2} asked for 4 gives 1, 2, 0, 0, and it is
// never cut: asked for 1, it still gives both. Storing an empty array is refused and leaves the
// old one in place.
TEST_F(DBTest, AnIntArrayIsPaddedWithZerosAndNeverEmptied) {
    EXPECT_THAT(DB::GetIntArray(core::KeyName::Unregistered("a"), 7, 0), ElementsAre(7));
    EXPECT_THAT(DB::GetIntArray(core::KeyName::Unregistered("a"), 7, 3), ElementsAre(7, 7, 7));
    DB::SetIntArray(core::KeyName::Unregistered("a"), {1, 2});
    EXPECT_FALSE(DB::SetIntArray(core::KeyName::Unregistered("a"), {}));
    EXPECT_THAT(DB::GetIntArray(core::KeyName::Unregistered("a"), 7, 4), ElementsAre(1, 2, 0, 0));
    EXPECT_THAT(DB::GetIntArray(core::KeyName::Unregistered("a"), 7, 1), ElementsAre(1, 2));
}

TEST_F(DBTest, TheRegistryListsTheKeysOfThisRun) {
    DB::SetInt(core::KeyName::Unregistered("old"), 1);
    Relaunch();
    DB::SetInt(core::KeyName::Unregistered("a"), 1);
    DB::SetString(core::KeyName::Unregistered("b"), "x");
    DB::DeleteKey(core::KeyName::Unregistered("a"));
    // "old" was written before the relaunch and "a" was deleted, so neither is listed. The
    // registry lists its own key as well.
    EXPECT_THAT(DB::GetStringArray(core::keys::Registry, ','), testing::UnorderedElementsAre("b", "_GameKeys"));
    // A key written after one was taken out follows the rest, in the order they were first written.
    DB::SetInt(core::KeyName::Unregistered("c"), 1);
    EXPECT_EQ(DB::GetString(core::keys::Registry), "_GameKeys,b,c");
}

TEST_F(DBTest, TrackedKeysSumTheirChanges) {
    DB::SetInt(core::KeyName::Unregistered("coins"), 10);
    DB::SetIntArray(core::KeyName::Unregistered("items"), {1, 2});
    // Tracking starts after the first writes, so the opening amounts do not count as changes.
    DB::InitCoreResourcesSyncField({"coins", "items"});
    DB::SetInt(core::KeyName::Unregistered("coins"), 25);
    DB::SetInt(core::KeyName::Unregistered("coins"), 20);
    DB::SetIntArray(core::KeyName::Unregistered("items"), {4, 2, 9});
    DB::SetIntArray(core::KeyName::Unregistered("items"), {4});
    // Coins go from 10 to 25 and then to 20: +15 and -5 make 10. For items, {1, 2} to {4, 2, 9} is
    // +3, 0, +9, and on to {4} is 0, -2, -9, as a missing element counts as zero; the sums are 3,
    // -2, 0.
    EXPECT_EQ(DB::GetInt(core::keys::Change.With("coins")), 10);
    EXPECT_THAT(DB::GetIntArray(core::keys::Change.With("items")), ElementsAre(3, -2, 0));
    DB::ClearCoreResourceChange();
    EXPECT_FALSE(DB::HasKey(core::keys::Change.With("coins")));
}

TEST_F(DBTest, TokensAndRealNamesAreSecrets) {
    for (const StoredKey* key :
         {&keys::kiitoken, &keys::savedtoken, &keys::AntiIndulgenceName, &keys::AntiIndulgenceID}) {
        DB::SetString(*key, "x");
        EXPECT_TRUE(Preferences::IsSecret(*key)) << key->name;
    }
}

class TimingTest : public CoreTest {
protected:
    // Completions for the main thread run before timers within each frame. At most one timer
    // action runs per pass, so the count also limits how many can fire.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            ThreadManager::Update();
            Timer::Update();
        }
    }

    // The letters in `ran` show the order of the actions. The action points at the fixture and
    // must not outlive it.
    Action Mark(char letter) {
        return [this, letter] { ran += letter; };
    }

    std::string ran;
};

TEST_F(TimingTest, OneDueActionRunsInAFrameAndLaterConditionsAreNotAsked) {
    EXPECT_EQ(Timer::GetSysTimeSinceStartUp(), 0.2f);
    Timer::AddDelayFunc(0.5f, Mark('z'));
    Timer::AddDelayFunc(0.01f, Mark('a'));
    Timer::AddDelayFunc(0.01f, Mark('b'));
    // True on the second time of asking. It is not asked in the first two frames, where 'a' and
    // 'b' end the pass, so it says no in the third and runs in the fourth.
    Timer::AddDelayFunc([calls = 0]() mutable { return ++calls == 2; }, Mark('c'));
    // A delay of zero runs at once, inside the call; "0" is there before any frame.
    Timer::AddDelayFunc(0, Mark('0'));

    for (const char* expected : {"0", "0a", "0ab", "0ab", "0abc"}) {
        EXPECT_EQ(ran, expected);
        Frames(1);
    }
    Frames(30);
    EXPECT_EQ(ran, "0abcz");
}

TEST_F(TimingTest, AThrowingActionOrCompletionIsNotRepeated) {
    const auto fail = [] { throw std::runtime_error("no"); };
    ThreadManager::RunInMainThread(Mark('a'));
    ThreadManager::RunInMainThread(fail);
    // A negative delay, unlike zero, waits for the next Update, where the exception then comes
    // out.
    Timer::AddDelayFunc(-1, fail);
    EXPECT_THROW(ThreadManager::Update(), std::runtime_error);
    EXPECT_THROW(Timer::Update(), std::runtime_error);
    // The newest completion ran first and threw, leaving 'a' in the queue. This frame runs 'a' and
    // neither of the failed ones, so an action has to leave its queue before it is called.
    Frames(1);
    EXPECT_EQ(ran, "a");
}

TEST_F(TimingTest, CompletionsRunNewestFirstAndNewOnesWaitAFrame) {
    // The completion runs even though the work threw; the exception ends up in the error log.
    ThreadManager::RunAsync([] { throw std::runtime_error("worker"); }, Mark('a'));
    // Added while completions are being run, 'c' must wait for the next frame. Otherwise an action
    // that keeps adding itself would never let the frame end.
    ThreadManager::RunInMainThread([this] { ThreadManager::RunInMainThread(Mark('c')); });
    ThreadManager::RunInMainThread(Mark('b'));
    Frames(1);
    EXPECT_EQ(ran, "ba");
    Frames(1);
    EXPECT_EQ(ran, "bac");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("worker")));
}

TEST_F(TimingTest, ACompletionWaitsForARealWorker) {
    options.lockstep = false;
    Relaunch();
    std::promise<void> release;
    // The work blocks until the test releases it, so the three frames surely pass before it ends.
    // A shared future can be copied along with the lambda, which a plain one cannot.
    ThreadManager::RunAsync([released = release.get_future().share()] { released.wait(); }, Mark('a'));
    Frames(3);
    EXPECT_EQ(ran, "");
    release.set_value();
    for (; ran.empty(); std::this_thread::yield())
        ThreadManager::Update();
}

TEST_F(TimingTest, APrivateTimerFiresOnceAndMayBeReplacedByItsAction) {
    auto timer = std::make_unique<PrivateTimer>();
    *timer = PrivateTimer(0.04f, [&] {
        // Destroys the timer whose Update is still running, and the lambda goes on to use its
        // captures. Update must therefore take the action out before calling it and not touch its
        // own members afterwards.
        timer = std::make_unique<PrivateTimer>(0, Mark('b'));
        ran += 'a';
    });
    RunFrames();
    // Only one frame has run, so the time adds up per Update call, not by the clock. The third
    // call passes 0.04; the new timer waits for the fourth, even with a delay of zero.
    for (const char* expected : {"", "", "a", "ab", "ab"}) {
        timer->Update();
        EXPECT_EQ(ran, expected);
    }
}

using BasesTest = CoreTest;

TEST_F(BasesTest, ASecondManagerIsRefusedInItsOwnWords) {
    struct Lamp : Manager<Lamp> {};
    // Asking for a manager does not make one; without Create it throws.
    EXPECT_ANY_THROW(Lamp::Instance());
    Lamp::Create();
    EXPECT_THAT([] { Lamp::Create(); }, testing::ThrowsMessage<std::logic_error>(testing::Eq("重复的单例:Lamp")));

    // The config classes refuse a second Create too, but with a message of their own.
    CapsConfig::Create(GameConfigWith(""));
    EXPECT_THAT([] { CapsConfig::Create(); },
                testing::ThrowsMessage<std::logic_error>(testing::Eq("重复的实例:CapsConfig")));
}

// Both objects are alive, yet ReloadAll reaches one per class, the one made first.
TEST_F(BasesTest, OnlyTheFirstManagerOfAClassReloads) {
    struct Counter : BaseManager {
        void Reload() override { ++reloads; }
        int reloads = 0;
    } first, second;
    BaseManager::ReloadAll();
    EXPECT_EQ(first.reloads, 1);
    EXPECT_EQ(second.reloads, 0);
}

TEST_F(BasesTest, AComponentSingletonIsMadeOnceAndStaysGone) {
    struct Bridge : MBSingleton<Bridge> {};
    const Handle<Bridge> bridge = Bridge::Instance();
    EXPECT_EQ(bridge->Owner().Name(), "Bridge");
    // Offering a second component does not replace the first.
    Bridge::SetInstance(Node::Create("Other")->Add<Bridge>());
    RunFrames();
    EXPECT_TRUE(Bridge::Instance() == bridge);

    // Once destroyed, the singleton gives an empty handle and is not made again on demand.
    bridge->Owner().Destroy();
    RunFrames();
    EXPECT_FALSE(Bridge::Instance());
}

TEST_F(BasesTest, ListenersWithArgumentsHearFirst) {
    MessageCenter& center = MessageCenter::Instance();
    std::string heard;
    const Token plain = center.AddListener("m", [&] { heard += '-'; });
    // Added after the plain listener but called before it, so the first message gives "a-". The
    // second finds the plain one removed and adds only "b"; a message nobody listens to does
    // nothing.
    center.AddListener("m", [&](const MessageCenter::Arguments& args) { heard += std::any_cast<char>(args.at(0)); });
    center.SendMessage("m", {'a'});
    center.RemoveListener("m", plain);
    center.SendMessage("m", {'b'});
    center.SendMessage("other");
    EXPECT_EQ(heard, "a-b");
}

// Equal seeds give equal sequences, and extra draws from one source must not move the other on.
TEST_F(BasesTest, InterleavedRandomSourcesKeepTheirSequences) {
    MyRandom a(5);
    MyRandom b(5);
    const std::vector<int> drawn{a.Next(), a.Next()};
    EXPECT_EQ(b.Next(), drawn[0]);
    a.Next();
    EXPECT_EQ(b.Next(), drawn[1]);
}

TEST_F(BasesTest, PlainLinesNeedTheSwitchAndTaggedErrorsAvoidAPlayersConsole) {
    struct Reporter : CrashLog {
        void Error(const std::string& line) override { last = line; }
        std::string last;
    };
    const auto reporter = std::make_shared<Reporter>();
    CrashLog::Wire(reporter);

    Debug::Log("unseen");
    // The stored 0 switches plain lines on; it does not mean off.
    DB::SetInt(core::keys::GameDebugLog, 0);
    Debug::LogFormat("seen {}", 1);
    GameDebug::LogError("Tag", "player");
    // Until this is set, a tagged error goes to the crash reporter and leaves the console alone.
    // Afterwards it goes to the console instead, so the reporter still holds the earlier line.
    GameEnviroment::Instance().OpenDevModeOnMobile = true;
    GameDebug::LogError("Tag", "developer");

    EXPECT_THAT(LogLines(), ElementsAre("seen 1", "<Tag>---[0]---developer"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(reporter->last, "<Tag>---player");
}

} // namespace
} // namespace core
