/*
 * Finds level and config texts, writes the editor's levels and runs the dialog that wipes a
 * player's data. Level texts are looked up by a name built from number and variant, and saving
 * uses that same name. A missing level or file comes back as an empty optional, while a missing
 * built-in config text throws.
 */
#include "core/Ports.h"
#include "core/base/DB.h"
#include "core/config/Config.h"
#include "core/helpers/EditorFileUtil.h"
#include "core/helpers/Util.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

namespace core {

using namespace engine;

namespace {

constexpr int JsonIndent = 2;
constexpr const char* MessageTitle = "UIMessageTitle";

// Level 12 gives "Level12", and its B variant "Level12_B".
std::string LevelName(int levelNum, bool isBLevel) {
    return fmt::format("Level{}{}", levelNum, isBLevel ? "_B" : "");
}

// The local data goes only once the cloud reports success, so a failed attempt leaves the device
// as it was.
void OnServerDataCleared(bool cleared) {
    if (cleared)
        DB::DeleteAll();
    MessageBoxes::Get().Tell(MessageTitle, cleared ? "已清除服务器和本地数据，将重启游戏" : "清除失败");
}

} // namespace

bool Util::HasLevel_B(int levelNum) {
    return BundleTexts::Get().Find(LevelName(levelNum, true), false).has_value();
}

// A miss on the first name is reported before the default is tried, "Level12_B" as
// "level12_b.txt". The result is empty when the default is missing too.
std::optional<std::string> Util::LoadLevelText(const std::string& fileName, const std::string& defaultFileName) {
    if (std::optional<std::string> text = BundleTexts::Get().Find(fileName, true))
        return text;
    AnalyticsReports::Get().DebugLevelABTestFailed(ToLower(fileName) + ".txt");
    return BundleTexts::Get().Find(defaultFileName, true);
}

bool Util::IsDeveloperBuild() {
    return Settings::Flag("DeveloperBuild");
}

std::filesystem::path Util::LevelSaveFolder() {
    return Host::ProfileFolder() / Settings::Text("LevelSaveFolder");
}

std::filesystem::path Util::SaveLevelData(const Json& data, int levelNum, bool isBLevel) {
    std::filesystem::path file = LevelSaveFolder() / (LevelName(levelNum, isBLevel) + ".txt");
    EditorFileUtil::WriteFileUTF8WithHeader(file, data.dump(JsonIndent));
    return file;
}

std::string Util::LoadConfigFile(const std::string& file) {
    std::optional<std::string> text = Config::ReadResource(file);
    if (!text)
        throw std::runtime_error("there is no built-in text " + file);
    return std::move(*text);
}

void Util::LoadConfigFile(const std::string& file, const Config::RecordHandler& readLineCb) {
    Config::ForEachRecord(LoadConfigFile(file), readLineCb);
}

// Creates missing parents as well; a folder that already exists is no error.
void Util::CheckDirWindowsPlayer(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
}

std::optional<std::string> Util::LoadFileWindowsPlayer(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = EditorFileUtil::LoadDataFromFile(path);
    return bytes ? std::optional(std::string(StripByteOrderMark(*bytes))) : std::nullopt;
}

void Util::ClearServerDataAlert() {
    const auto close = [] { MessageBoxes::Get().Close(); };
    const auto clear = [close] {
        // Closing comes first, because closing after the request could take away the result
        // message that OnServerDataCleared shows.
        close();
        CloudSession::Get().ClearUserData(&OnServerDataCleared);
    };
    MessageBoxes::Get().Ask(
        {.title = MessageTitle, .text = "清除服务器和本地数据?", .onCancel = close, .onConfirm = clear});
}

} // namespace core
