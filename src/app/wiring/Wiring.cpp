#include "app/wiring/Wiring.h"

namespace app {

void WireLayers() {
    WireCore();
    WireBoard();
    WireAnalytics();
    WireContent();
    WireWindows();
    WireAccount();
}

} // namespace app
