#include "engine/platform/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "map/routing/MapRoutingManager.h"
#include "map/streaming/DynamicLoadManager.h"
#include "map/streaming/MapTreeNode.h"
#include "map/streaming/MapTreeNodeGridManagedRoot.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// A town of 160 x 70 tiles, with a block of houses every few tiles and streets between them.
map::RoutingTexts Town() {
    map::RoutingTexts texts;
    texts.info = "left -80\nright 79\ntop 10\nbottom 79";
    for (int x = -80; x <= 79; ++x) {
        for (int y = 10; y <= 79; ++y) {
            const bool house = (x + 80) % 9 >= 3 && (y - 10) % 7 >= 3 && (x + y) % 5 != 0;
            if (!house)
                texts.data += std::to_string(x) + " " + std::to_string(y) + "\n";
        }
    }
    return texts;
}

struct Routing {
    Routing() { manager.LoadData(Town()); }

    map::MapRoutingManager manager;
};

// The budget is 5 ms.
void RouteAcrossTiles(benchmark::State& state) {
    Routing routing;
    for ([[maybe_unused]] auto iteration : state) {
        const map::RoutingResult route = routing.manager.FindPath("Bench", {-80, 10}, {73, 79});
        if (route.list.empty())
            state.SkipWithError("no route");
        benchmark::DoNotOptimize(route);
    }
}

// The budget is 50 ms.
void RouteAcrossDetail(benchmark::State& state) {
    Routing routing;
    for ([[maybe_unused]] auto iteration : state) {
        const map::RoutingResult route = routing.manager.FindPath("Bench", {-80, 10}, {73, 79}, true);
        if (route.list.empty())
            state.SkipWithError("no route");
        benchmark::DoNotOptimize(route);
    }
}

// A visibility tree over 128 x 128 cells of 512 units, with `objects` leaves spread over it, each switching one
// object, and a view of 6 x 3 cells that pans across the middle of the town.
struct Streamed {
    explicit Streamed(int objects) : runtime({.profile = profile.Path(), .lockstep = true}) {
        const NodeHandle top = Node::Create("MapRoot");
        root = top->Add<map::MapTreeRoot>();
        root->gridSizeX = root->gridSizeY = 128;
        const Handle<map::MapTreeNodeGridManagedRoot> cells =
            Node::Create("Cells", top)->Add<map::MapTreeNodeGridManagedRoot>();
        cells->gridSizeX = cells->gridSizeY = 128;
        root->subNodes = {cells};
        const NodeHandle holder = Node::Create("Objects", top);
        for (int i = 0; i < objects; ++i) {
            const std::string name = "Prop" + std::to_string(i);
            Node::Create(name, holder);
            const Handle<map::MapGridManagedNode> leaf =
                Node::Create(name, cells->GetNode())->Add<map::MapGridManagedNode>();
            // Most lie far from the streets that the view pans along.
            const int x = i * 37 % 120 - 60;
            const int y = i * 53 % 120 - 60;
            leaf->gridList = {{x, y}, {x + 1, y}};
            leaf->refObjectPath = {"Objects/" + name};
            cells->subNodes.push_back(leaf);
        }
        cells->InitGrids();
        root->InitTree(*top);
    }

    void Pan(float x) {
        root->UpdateCamera({x, 0, 0}, 1);
        map::DynamicLoadManager::Instance().UpdateDynamicLoad();
    }

    TemporaryFolder profile;
    Runtime runtime;
    Handle<map::MapTreeRoot> root;
};

// The budget is 2 ms at the 99th percentile, and ten times the objects out of view may cost at most half as much again.
void PanTheMap(benchmark::State& state) {
    Streamed town(static_cast<int>(state.range(0)));
    float x = -6000;
    for ([[maybe_unused]] auto iteration : state) {
        x += 37;
        if (x > 6000)
            x = -6000;
        town.Pan(x);
    }
    map::DynamicLoadManager::Instance().ForgetNodes();
}

} // namespace

BENCHMARK(RouteAcrossTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(RouteAcrossDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(PanTheMap)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
