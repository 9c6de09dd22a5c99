#pragma once

#include <sys/types.h>

namespace dev {

// fork(), with a child that is killed when the process that started it ends, however that ends: a game left behind
// would go on playing and hold its profile's lock. Throws when no process can be started.
pid_t ForkGame(const char* what);

} // namespace dev
