#include "app/wiring/Wiring.h"

namespace app {

void WireLayers() {
    WireCore();
    WireContent();
    WireWindows();
    WireAccount();
}

} // namespace app
