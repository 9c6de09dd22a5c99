/*
 * Gives the live features' developer overlays port its implementation, AttachedOverlays from
 * devtools.
 */
#include "app/wiring/Wiring.h"
#include "devtools/overlays/FeatureTestOverlays.h"

namespace app {

void WireDeveloperTools() {
    live::DeveloperOverlays::Wire(std::make_shared<devtools::AttachedOverlays>());
}

} // namespace app
