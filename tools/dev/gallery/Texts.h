#pragma once

#include "engine/util/Json.h"

#include <string>
#include <vector>

namespace dev::gallery {

// Texts are set no smaller than this, in screen units (1080 to the screen's height): the theme's smallest body text.
constexpr float ReadableSize = 30;

// Every text that the screen shows now, as the painter lays it out, a JSON object each: the picture's name, the
// label's path, the language, the text, and what a player would find wrong with it: `raw_key` (a text key that
// nothing had, shown as it stands), `overflow` (it does not fit its box at a readable size) and `overlaps` (the paths
// of the other texts, buttons and icons that it lies over, leaving out those that its layout says it may cover).
std::vector<engine::Json> ReadTexts(const std::string& picture, const std::string& language);

// Whether the line holds a finding.
bool HasFinding(const engine::Json& text);

} // namespace dev::gallery
