/*
 * Checks that preferences outlive a relaunch, a sudden kill, a damaged store and a full disk.
 * Tests change values through Preferences, let a frame, a pause or a shutdown save them, and then
 * either relaunch or read the files through OnDisk while the game still runs. Sealer, which
 * encrypts under a label, is also tested by itself.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/PreferenceFile.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class PreferencesTest : public test::EngineTest {
protected:
    // What the next launch would find if the game were killed now.
    PreferenceFile::Entries OnDisk() {
        const TemporaryFolder copy;
        // Reading a copy keeps this second reader away from the files that the running game has
        // open. The whole folder is taken because recent changes may still be in the -wal file
        // beside the store.
        fs::copy(options.profile, copy.Path(), fs::copy_options::recursive);
        return PreferenceFile(copy.Path()).Load();
    }

    fs::path StoreFile() { return options.profile / "preferences.db"; }
};

// No file can grow while this lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops. Without privileges a lowered hard limit could not be raised
        // again by the destructor.
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default; ignored,
    // the write just fails. As a member initializer this runs before the constructor lowers the
    // limit, and the destructor undoes the two in reverse.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit m_limit{};
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossLaunches) {
    // One byte each for a, the zero and the newline, and three for 金. Without the length the
    // string would end at the zero.
    const std::string text("a\0\n金", 6);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::SetString("text", text);
    Preferences::SetString("digits", "007");
    Preferences::SetInt("gone", 1);
    // Saves "gone" first, so that Delete has to remove a stored value and not just a pending one.
    RunFrames();
    Preferences::Delete("gone");
    Relaunch();

    EXPECT_THAT(Preferences::Keys(), ElementsAre("digits", "float", "int", "text"));
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5);

    Preferences::DeleteAll();
    Relaunch();
    EXPECT_THAT(Preferences::Keys(), ElementsAre());
}

TEST_F(PreferencesTest, ChangesReachTheDiskTogetherAtTheEndOfAFrameAndOnPause) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    EXPECT_EQ(OnDisk().size(), 0u);
    RunFrames();
    EXPECT_EQ(OnDisk().size(), 2u);

    Preferences::SetInt("c", 3);
    runtime->SetPaused(true);
    EXPECT_EQ(OnDisk().size(), 3u);
}

TEST_F(PreferencesTest, ASecretIsSealedInFilesThatOnlyTheOwnerReads) {
    Preferences::SetSecret("token", "open-sesame");
    Preferences::SetInt("coins", 5);
    RunFrames();
    for (const char* name : {"preferences.db", "preferences.db-wal", "secret.key"}) {
        const fs::path file = options.profile / name;
        EXPECT_THAT(ReadFile(file), Not(HasSubstr("open-sesame"))) << name;
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
    }

    Relaunch();
    EXPECT_EQ(Preferences::GetString("token"), "open-sesame");
    EXPECT_TRUE(Preferences::IsSecret("token"));

    // Under another key the token cannot be unsealed and drops out of the keys, while the plain
    // coins stay.
    WriteFile(options.profile / "secret.key", std::string(32, 'x'));
    Relaunch();
    EXPECT_THAT(Preferences::Keys(), ElementsAre("coins"));
}

TEST_F(PreferencesTest, ASealHoldsOnlyUnchangedAndUnderItsLabel) {
    Sealer sealer(options.profile / "test.key");
    std::string sealed = sealer.Seal("name", "Ada");
    EXPECT_EQ(sealer.Unseal("name", sealed), "Ada");
    EXPECT_EQ(sealer.Unseal("name", sealer.Seal("name", "")), "");
    EXPECT_NE(sealer.Seal("name", "Ada"), sealed);
    EXPECT_EQ(sealer.Unseal("token", sealed), std::nullopt);
    EXPECT_EQ(sealer.Unseal("name", "short"), std::nullopt);
    // A single flipped bit is enough to make the seal fail.
    sealed.back() ^= 1;
    EXPECT_EQ(sealer.Unseal("name", sealed), std::nullopt);
}

TEST_F(PreferencesTest, EveryDamagedStoreIsKeptAndTheGameStarts) {
    Preferences::SetInt("coins", 5);
    runtime.reset();
    const std::string sound = ReadFile(StoreFile());

    int number = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2), std::string()}) {
        // The runtime must end before the file is overwritten, or its save on shutdown could
        // replace the damage.
        runtime.reset();
        WriteFile(StoreFile(), damaged);
        Relaunch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", StoreFile().string(), ++number)), damaged);
        EXPECT_FALSE(Preferences::Has("coins"));

        Preferences::SetInt("coins", 6);
        // No frame has run since SetInt, so the 6 gets to disk through the shutdown alone.
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("coins"), 6);
    }
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLosesNothing) {
    Preferences::SetInt("coins", 1);
    RunFrames();
    {
        // The block ends before OnDisk is called, since copying the profile needs files that can
        // grow.
        const FullDisk full;
        Preferences::SetInt("coins", 2);
        RunSeconds(12);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save the game")));
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
    EXPECT_EQ(std::get<int>(OnDisk().at("coins").value), 1);

    // Nothing is set again here: the failed save is retried without a new change.
    RunSeconds(6);
    EXPECT_EQ(std::get<int>(OnDisk().at("coins").value), 2);
}

} // namespace
} // namespace engine
