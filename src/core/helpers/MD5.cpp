#include "core/helpers/MD5.h"

#include "core/base/Debug.h"
#include "core/helpers/EditorFileUtil.h"
#include "engine/util/Codec.h"
#include "engine/util/Strings.h"

#include <istream>

namespace core {

using namespace engine;

std::string MD5::GetDataMD5(std::string_view bytes) {
    return ToUpper(Md5Hex(bytes));
}

std::string MD5::GetFileMD5(std::istream& stream) {
    return GetDataMD5(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string MD5::GetFileMD5(const std::filesystem::path& path) {
    if (const std::optional<std::string> bytes = EditorFileUtil::LoadDataFromFile(path))
        return GetDataMD5(*bytes);
    Debug::Log("GetFileMD5 Failed:" + path.string());
    return {};
}

std::string MD5::HexToString(std::string_view bytes) {
    return ToUpper(ToHex(bytes));
}

} // namespace core
