#include "core/helpers/EditorFileUtil.h"

#include "engine/storage/Files.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

int64_t EditorFileUtil::FileLength(const std::filesystem::path& path) {
    return static_cast<int64_t>(std::filesystem::file_size(path));
}

std::string EditorFileUtil::LoadFromFile(const std::filesystem::path& path) {
    const std::string bytes = ReadFile(path);
    return bytes.size() > ByteOrderMark.size() ? std::string(StripByteOrderMark(bytes)) : bytes;
}

std::optional<std::string> EditorFileUtil::LoadDataFromFile(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? std::optional(ReadFile(path)) : std::nullopt;
}

void EditorFileUtil::WriteIntoFile(const std::filesystem::path& path, std::string_view bytes) {
    WriteFile(path, bytes);
}

void EditorFileUtil::WriteFileUTF8(const std::filesystem::path& path, std::string_view text) {
    WriteIntoFile(path, text);
}

void EditorFileUtil::WriteFileUTF8WithHeader(const std::filesystem::path& path, std::string_view text) {
    WriteIntoFile(path, std::string(ByteOrderMark).append(text));
}

} // namespace core
