#pragma once

#include <filesystem>
#include <string_view>

namespace test {

// A file of the source tree, such as "assets/config/Items.txt".
std::filesystem::path SourcePath(std::string_view relative);

// A file under tests/.
std::filesystem::path FixturePath(std::string_view relative);

// The start scene's window roots without their layout: a camera, and the canvas with its three roots.
inline constexpr std::string_view BareWindowRoots = R"({"children": [
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "UGUIRootUI", "tag": "UGUIRootUI", "components": [{"type": "Canvas", "camera": "Camera"}],
     "children": [{"name": "UIRoot"}, {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})";

} // namespace test
