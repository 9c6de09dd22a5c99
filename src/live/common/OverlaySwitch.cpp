#include "live/common/OverlaySwitch.h"

#include "core/base/DB.h"

namespace live {

namespace {

const char* SwitchKey(FeatureOverlay overlay) {
    switch (overlay) {
    case FeatureOverlay::BattlePass:
        return "BattlePass_ShowDebug";
    case FeatureOverlay::ConsencutivePass:
        return "ConsencutivePass_ShowDebug";
    case FeatureOverlay::Feast:
        return "Feast_ShowDebug";
    case FeatureOverlay::PiggyBank:
        return "PiggyBank_ShowDebug";
    case FeatureOverlay::Sandwich:
        return "Sandwich_ShowDebug";
    case FeatureOverlay::VersionUpdate:
        return "VersionUpdate_ShowDebug";
    }
    return "";
}

} // namespace

void SetOverlaySwitch(FeatureOverlay overlay, bool on) {
    if (on)
        core::DB::SetInt(SwitchKey(overlay), 1);
    else
        core::DB::DeleteKey(SwitchKey(overlay));
    CheckOverlaySwitch(overlay);
}

void CheckOverlaySwitch(FeatureOverlay overlay) {
    if (!core::DB::HasKey(SwitchKey(overlay)))
        return;
    // TODO(live): start the developer overlay of the feature
}

} // namespace live
