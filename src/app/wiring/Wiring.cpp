#include "app/wiring/Wiring.h"

namespace app {

void WireLayers() {
    WireCore();
    WireAnalytics();
    WireContent();
    WireWindows();
    WireAccount();
}

} // namespace app
