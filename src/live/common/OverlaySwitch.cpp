/*
 * Keeps a developer overlay's switch in the store and starts the overlay when the switch is on.
 * The switch is the presence of its key: on writes the key, off deletes it, and the check never
 * reads the value.
 */
#include "live/common/OverlaySwitch.h"

#include "core/base/DB.h"
#include "live/StoredKeys.h"

namespace live {

namespace {

const core::StoredKey& SwitchKey(FeatureOverlay overlay) {
    switch (overlay) {
    case FeatureOverlay::BattlePass:
        return keys::BattlePass_ShowDebug;
    case FeatureOverlay::ConsencutivePass:
        return keys::ConsencutivePass_ShowDebug;
    case FeatureOverlay::Feast:
        return keys::Feast_ShowDebug;
    case FeatureOverlay::PiggyBank:
        return keys::PiggyBank_ShowDebug;
    case FeatureOverlay::Sandwich:
        return keys::Sandwich_ShowDebug;
    case FeatureOverlay::VersionUpdate:
        return keys::VersionUpdate_ShowDebug;
    }
    // Reached only by a value outside the enumeration, since the cases above cover its members.
    throw std::invalid_argument("no such overlay");
}

} // namespace

void SetOverlaySwitch(FeatureOverlay overlay, bool on) {
    if (on)
        core::DB::SetInt(SwitchKey(overlay), 1);
    else
        core::DB::DeleteKey(SwitchKey(overlay));
    // After switching off, the key is gone and this check returns without touching the overlay.
    CheckOverlaySwitch(overlay);
}

void CheckOverlaySwitch(FeatureOverlay overlay) {
    if (!core::DB::HasKey(SwitchKey(overlay)))
        return;
    DeveloperOverlays::Get().Init(overlay);
}

} // namespace live
