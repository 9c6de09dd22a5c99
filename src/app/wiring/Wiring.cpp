#include "app/wiring/Wiring.h"

namespace app {

void WireLayers() {
    WireCore();
    WireWindows();
}

} // namespace app
