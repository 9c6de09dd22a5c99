#pragma once

#include "core/Ports.h"

namespace live {

enum class FeatureOverlay { BattlePass, ConsencutivePass, Feast, PiggyBank, Sandwich, VersionUpdate };

// The developer tools draw the overlays; the application wires them. Unwired, a switch that is on attaches nothing.
class DeveloperOverlays : public core::Port<DeveloperOverlays> {
public:
    // Initialises the overlay, which is made on first use and stays for the rest of the run.
    virtual void Init(FeatureOverlay /*overlay*/) {}
};

void SetOverlaySwitch(FeatureOverlay overlay, bool on);
void CheckOverlaySwitch(FeatureOverlay overlay);

// Gives a manager the stored switch of its developer overlay. An overlay that is up stays until the next start.
template <FeatureOverlay Overlay>
class OverlaySwitch {
public:
    static void SetShowDebug(bool b) { SetOverlaySwitch(Overlay, b); }
    // Starts the overlay when its switch is on.
    static void CheckShowDebug() { CheckOverlaySwitch(Overlay); }
};

} // namespace live
