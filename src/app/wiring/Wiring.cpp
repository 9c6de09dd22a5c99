/*
 * Calls the ten area wirings one after another; StartLocalBackend isn't among them.
 */
#include "app/wiring/Wiring.h"

namespace app {

void WireLayers() {
    WireCore();
    WireBoard();
    WireAnalytics();
    WireServices();
    WireContent();
    WireWindows();
    WireFlow();
    WireLevel();
    WireAccount();
    WireDeveloperTools();
}

} // namespace app
