#include "app/StoredKeyRegister.h"

#include "app/CloudMerge.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "engine/util/Checked.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;
using core::Cloud;
using core::DB;
using core::LocalUser;
using core::StoredKey;

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The game's sources, without the engine, which knows no stored key of the game.
std::vector<fs::path> GameSources() {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(test::SourcePath("src"))) {
        const std::string extension = entry.path().extension().string();
        const std::string relative = fs::relative(entry.path(), test::SourcePath("src")).string();
        if ((extension == ".cpp" || extension == ".h") && !relative.starts_with("engine/"))
            files.push_back(entry.path());
    }
    return files;
}

// The first argument of each call to the store or to the preferences beneath it, with its file and line.
struct StoreCall {
    std::string where;
    std::string key;
    bool preferences;
};

std::vector<StoreCall> StoreCalls(const fs::path& file, const std::string& text) {
    static const std::regex call(R"(\b(DB|Preferences)::\w+\()");
    std::vector<StoreCall> calls;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), call); match != std::sregex_iterator(); ++match) {
        const size_t start = match->position() + match->length();
        size_t end = start;
        for (int depth = 0; end < text.size(); ++end) {
            const char c = text[end];
            if (c == '(' || c == '{' || c == '[')
                ++depth;
            else if ((c == ')' || c == '}' || c == ']') && depth-- == 0)
                break;
            else if (c == ',' && depth == 0)
                break;
        }
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + match->position(), '\n'));
        calls.push_back({file.filename().string() + ":" + std::to_string(line), text.substr(start, end - start),
                         (*match)[1] == "Preferences"});
    }
    return calls;
}

// The preferences take any text, so a key passed to them has to be seen to be an entry: a table's, or a variable that
// the file declares as one.
bool IsEntry(const std::string& key, const std::string& text) {
    static const std::regex entry(R"re(^(\w+::)*keys::\w+(\.With\(.*\))?$)re");
    static const std::regex variable(R"re(^\*?(\w+)$)re");
    std::smatch name;
    if (std::regex_match(key, entry))
        return true;
    if (!std::regex_match(key, name, variable))
        return false;
    const std::regex declared("(KeyName|StoredKey)[&*]?\\s+[&*]?" + name[1].str() + "\\b");
    return std::regex_search(text, declared);
}

bool IsTableFile(const fs::path& file) {
    return file.filename() == "StoredKeys.h" || file.filename() == "StoredKey.h" || file.filename() == "StoredKey.cpp";
}

// Every key that src/ hands to the store is a table's entry: the store takes only those, or members of their
// families, so what is left to look for is a key spelt beside the tables or passed to the preferences directly.
TEST(StoredKeyRegisterTest, TheSourcesStoreNoKeyThatNoTableRegisters) {
    static const std::regex entryOutsideTable(R"re(\bStoredKey\s*(\w+\s*)?(\{|=)\s*\{?\s*")re");
    std::vector<std::string> faults;
    for (const fs::path& file : GameSources()) {
        const std::string text = Read(file);
        // The store itself hands its callers' keys on.
        if (IsTableFile(file) || file.filename() == "DB.cpp")
            continue;
        fs::path header = file;
        header.replace_extension(".h");
        const std::string declarations = text + (header != file && fs::exists(header) ? Read(header) : "");
        if (std::regex_search(text, entryOutsideTable))
            faults.push_back(file.filename().string() + ": a stored key spelt outside its feature's table");
        if (text.find("KeyName::Unregistered") != std::string::npos)
            faults.push_back(file.filename().string() + ": a key that no table registers");
        for (const StoreCall& call : StoreCalls(file, text)) {
            // The store takes nothing but entries; the preferences take any text.
            const bool spelt = call.key.find('"') != std::string::npos || call.key.find('+') != std::string::npos;
            if (spelt || (call.preferences && !IsEntry(call.key, declarations)))
                faults.push_back(call.where + ": the key " + call.key + " is no table's entry");
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>());
}

TEST(StoredKeyRegisterTest, EveryTableIsInTheRegisterAndNoKeyIsInTwo) {
    static const std::regex table(R"re(STORED_KEY_TABLE\("(\w+)")re");
    std::set<std::string> written;
    for (const fs::path& file : GameSources()) {
        const std::string text = Read(file);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), table); match != std::sregex_iterator();
             ++match)
            written.insert((*match)[1]);
    }
    std::set<std::string> registered;
    std::map<std::string_view, std::string_view> owners;
    for (const core::KeyTable& keys : StoredKeyRegister::Tables()) {
        registered.insert(std::string(keys.folder));
        for (const StoredKey* entry : keys.keys) {
            EXPECT_FALSE(entry->name.empty()) << keys.folder;
            EXPECT_TRUE(owners.emplace(entry->name, keys.folder).second)
                << entry->name << " is in " << keys.folder << " and " << owners[entry->name];
        }
    }
    EXPECT_EQ(registered, written);
}

TEST(StoredKeyRegisterTest, AKeyIsFoundAsItselfOrAsAMemberOfItsFamily) {
    const struct {
        std::string_view key;
        std::string_view found;
    } cases[] = {
        {"OrderChallenge_Stage", "OrderChallenge_Stage"},
        {"DB_ConsencutivePass_HighScore", "DB_ConsencutivePass_HighScore"},
        {"FtueType_2_20", "FtueType_"},
        {"FirebaseFlagGiftBox", "FirebaseFlag"},
        {"CoinsGet_Change", "_Change"},
        {"OrderChallenge_stage", ""},
        {"CurStage", ""},
    };
    for (const auto& c : cases) {
        const StoredKey* found = StoredKeyRegister::Find(c.key);
        EXPECT_EQ(found ? found->name : "", c.found) << c.key;
    }
}

class StoredKeyMergeTest : public test::EngineTest {
protected:
    StoredKeyMergeTest() : device(LocalUser::Current()), cloud(LocalUser::NewServer()) {
        device.CurStage = cloud.CurStage = 5;
        device.MissionProgress = cloud.MissionProgress = 1003;
    }

    LocalUser& device;
    LocalUser& cloud;
};

// The tables say what the merge's rules are; each key here is the one that the rule is written for.
TEST_F(StoredKeyMergeTest, TheTablesHoldTheMergeRules) {
    const struct {
        std::string_view key;
        Cloud rule;
    } cases[] = {
        {"StageAvailableCount", Cloud::Larger},
        {"RemoveAD", Cloud::Larger},
        {"PurchaseTotal", Cloud::Larger},
        {"PurchaseTimes", Cloud::Larger},
        {"MissionProgress", Cloud::Newer},
        {"StarAvailableCount", Cloud::Newer},
        {"OrderChallenge_Stage", Cloud::Newer},
        {"Sandwich_StartTime", Cloud::Newer},
        {"DB_BattlePass_EndTime", Cloud::Newer},
        {"EnergyLottery_Value", Cloud::Newer},
        {"MissionFinished", Cloud::Joined},
        {"UsedDeviceID", Cloud::Joined},
        {"Coins", Cloud::Rebuilt},
        {"Coins_Get", Cloud::Rebuilt},
        {"Items_Get", Cloud::Rebuilt},
        {"VipStartDay", Cloud::Device},
        {"DisplayName", Cloud::Device},
        {"HeartCount", Cloud::Device},
        {"StageBackup", Cloud::Stays},
        {"kiitoken", Cloud::Stays},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::Require(StoredKeyRegister::Find(c.key)).cloud, c.rule) << c.key;

    // Every field of the record travels under registered keys, and what it is stored under travels too.
    for (const LocalUser::Field& field : LocalUser::CloudFields()) {
        EXPECT_EQ(StoredKeyRegister::Find(field.cloud->name), field.cloud);
        EXPECT_TRUE(field.cloud->Travels()) << field.cloud->name;
        if (field.stored) {
            EXPECT_EQ(StoredKeyRegister::Find(field.stored->name), field.stored);
            EXPECT_TRUE(field.stored->Travels()) << field.stored->name;
        }
    }
}

// A value that a merge takes from the cloud: one more than the device's, or another text.
template <class T>
T Other(const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
        return value + "elsewhere";
    else
        return static_cast<T>(value + 1);
}

template <class T>
T Stored(const StoredKey& key) {
    if constexpr (std::is_same_v<T, int>)
        return DB::GetInt(key);
    else if constexpr (std::is_same_v<T, int64_t>)
        return DB::GetLong(key);
    else if constexpr (std::is_same_v<T, float>)
        return DB::GetFloat(key);
    else
        return DB::GetString(key);
}

// The walk over the tables: every field whose key merges by the larger value takes the cloud's larger one and stores
// it, and every field that travels as the device's keeps the device's value against any other.
TEST_F(StoredKeyMergeTest, LargerValuesComeDownAndTheDevicesValuesStay) {
    int larger = 0;
    int kept = 0;
    for (const LocalUser::Field& field : LocalUser::CloudFields()) {
        if (!field.stored || (field.stored->cloud != Cloud::Larger && field.stored->cloud != Cloud::Device))
            continue;
        std::visit(
            [&](auto member) {
                using T = std::decay_t<decltype(device.*member)>;
                if constexpr (std::is_same_v<T, std::string>)
                    device.*member = "here";
                const T before = device.*member;
                cloud.*member = Other(before);
                CloudMerge::SyncDataFromServer();
                if (field.stored->cloud == Cloud::Larger) {
                    EXPECT_EQ(device.*member, cloud.*member) << field.stored->name;
                    EXPECT_EQ(Stored<T>(*field.stored), cloud.*member) << field.stored->name;
                    ++larger;
                } else {
                    EXPECT_EQ(device.*member, before) << field.stored->name;
                    ++kept;
                }
            },
            field.member);
    }
    EXPECT_EQ(larger, 4);
    EXPECT_GT(kept, 5);
}

} // namespace
} // namespace app
