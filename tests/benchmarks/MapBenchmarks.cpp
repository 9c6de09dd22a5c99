#include "content/GameBundleManager.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "map/camera/MapBound.h"
#include "map/camera/MapDrag.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"
#include "map/streaming/DynamicLoadManager.h"
#include "map/streaming/MapTreeNode.h"
#include "map/streaming/MapTreeNodeGridManagedRoot.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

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

// The town of chapter 1 as it ships, with its camera, bounds, tree and scenery, panned by drags a frame at a time.
struct ShippedTown {
    ShippedTown() : runtime({.profile = profile.Path(), .lockstep = true}) {
        content::GameBundleManager::LoadPackagedBundles();
        const std::shared_ptr<Template> scene = Resources::FindScene("Map");
        if (!scene)
            return;
        Scene::Load("Map", *scene);
        runtime.Frame();
        map::MapGlobal& global = map::MapGlobal::Instance();
        global.mapRoot = Scene::FindWithTag("MapRoot");
        const NodeHandle top = global.mapRoot->Parent();
        global.MapCamera = top->Find("CameraMap")->Get<Camera>();
        global.treeRoot = global.mapRoot->Find("MapTreeRoot")->Get<map::MapTreeRoot>();
        global.MapDrag = top->Find("MapGlobal")->Get<map::MapDrag>();
        global.treeRoot->InitTree();
        global.MapDrag->Init();
        global.MapDrag->mapBound->SelectChapter(1);
        runtime.Frame();
    }

    bool IsLoaded() const { return static_cast<bool>(map::MapGlobal::Instance().MapDrag); }

    TemporaryFolder profile;
    Runtime runtime;
};

// The budget is 2 ms of a frame at the 99th percentile, without drawing.
void PanTheShippedTown(benchmark::State& state) {
    ShippedTown town;
    if (!town.IsLoaded()) {
        state.SkipWithError("the town is not packed");
        return;
    }
    map::MapBound& bound = *map::MapGlobal::Instance().MapDrag->mapBound;
    std::vector<double> frames;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Back and forth across the town, 40 units a frame.
        const float step = (frame++ / 120) % 2 == 0 ? 40.0f : -40.0f;
        bound.newCamPosition += Vec2(step, step / 3);
        const auto start = std::chrono::steady_clock::now();
        town.runtime.Frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    // How far the view went, to show that the drags reached the camera.
    state.counters["camera_x"] = map::MapGlobal::Instance().MapCamera->Owner().LocalPosition().x;
}

} // namespace

BENCHMARK(PanTheShippedTown)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(RouteAcrossTiles)->Unit(benchmark::kMillisecond);
BENCHMARK(RouteAcrossDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(PanTheMap)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
