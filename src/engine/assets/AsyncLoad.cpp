#include "engine/assets/AsyncLoad.h"

#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

namespace engine {

namespace {

struct PendingLoad {
    std::shared_ptr<AsyncOperation> operation;
    Action work;
};

struct PendingLoads {
    std::vector<PendingLoad> queue;
};

} // namespace

void AsyncLoads::Queue(std::shared_ptr<AsyncOperation> operation, Action work) {
    Singletons::Get<PendingLoads>().queue.push_back({std::move(operation), std::move(work)});
}

void AsyncLoads::Dispatch() {
    for (const PendingLoad& load : std::exchange(Singletons::Get<PendingLoads>().queue, {})) {
        Guarded(load.work);
        Guarded([&load] { load.operation->Finish(); });
    }
}

} // namespace engine
