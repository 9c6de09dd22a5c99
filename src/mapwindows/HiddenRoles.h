#pragma once

#include <string>
#include <vector>

namespace mapwindows {

// The characters that a window has taken out of sight while it is open.
class HiddenRoles {
public:
    void HideVisible();
    // Those that are still on the map.
    void ShowAgain();

private:
    std::vector<std::string> m_names;
};

} // namespace mapwindows
