#pragma once

#include <filesystem>
#include <string_view>

namespace test {

// A file of the source tree, such as "assets/config/Items.txt".
std::filesystem::path SourcePath(std::string_view relative);

// A file under tests/.
std::filesystem::path FixturePath(std::string_view relative);

} // namespace test
