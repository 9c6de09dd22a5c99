#pragma once

#include "account/windows/PopupWindow.h"

namespace account {

// The chooser between the town's maps. It marks the current one and has a button for each other one that is open.
class UIWorldMap : public PopupWindow {
public:
    UIWorldMap();

    static void LoadMap(int id);
    // The marker of the map in use answers a tap with nothing.
    static void OnCurrentPos() {}

private:
    void AddDestination(int index, bool isOpen);
    void ShowLocked(int index, bool locked);
    void PutAt(engine::Node& marker, int index) const;
};

} // namespace account
