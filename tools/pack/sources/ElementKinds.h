#pragma once

#include <string>
#include <string_view>

namespace pack {

// What the assets' code knows of the element kinds, as `import '<element kinds>'` gives it: `names`, every kind's name
// in the order of the numbers that level files store; `kindTools`, the kinds that the editor's first page places, in
// that order; `specialTools`, the first kinds of the families that its special tool places, in the families' order.
// The families' descriptors make it, so no template lists them again.
inline constexpr std::string_view ElementKindsFile = "<element kinds>";

std::string ElementKindsSource();

} // namespace pack
