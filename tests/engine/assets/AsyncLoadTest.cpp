#include "engine/assets/AsyncLoad.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"
#include "support/EngineTest.h"

#include <array>
#include <atomic>
#include <thread>

namespace test {
namespace {

using namespace engine;

class AsyncLoadTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    AsyncLoadTest() {
        options.lockstep = GetParam();
        Relaunch();
    }
};

// The part of a load that shares nothing runs on a worker as soon as it is queued, or in lockstep in the frame after;
// the rest runs on the main thread in that frame, in the order of queueing, and only then is the load done.
TEST_P(AsyncLoadTest, WhatALoadSharesNothingOfRunsAsideAndTheRestInTheFrameAfterInOrder) {
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> asidesRun = 0;
    std::atomic<bool> asideOnMain = false;
    std::array<std::atomic<bool>, 3> asideDone{};
    std::vector<int> order;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    for (int load = 0; load < 3; ++load) {
        auto operation = loads.emplace_back(std::make_shared<AsyncOperation>());
        AsyncLoads::Queue(
            operation,
            [&, main, load] {
                asideOnMain = asideOnMain || std::this_thread::get_id() == main;
                asideDone[load] = true;
                ++asidesRun;
            },
            [&order, &asideDone, load] { order.push_back(asideDone[load] ? load : -1); });
    }
    if (!GetParam()) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (asidesRun < 3 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(asidesRun, 3) << "the workers did not read ahead of the frame";
        EXPECT_FALSE(asideOnMain);
    }
    for (const auto& load : loads)
        EXPECT_FALSE(load->IsDone()) << "done inside the call that started it";
    RunFrames();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2})) << "-1 is a load handed over before its aside had run";
    for (const auto& load : loads)
        EXPECT_TRUE(load->IsDone());
}

// Bundles opened together come in the frame after, each as it is on disk; a damaged one comes as none.
TEST_P(AsyncLoadTest, BundlesOpenedTogetherComeInTheFrameAfter) {
    const TemporaryFolder folder;
    for (const char* name : {"first", "second"}) {
        const BundleEntry entry{std::string(name) + ".txt", name, TextAsset::Kind, std::string("words of ") + name};
        WriteFile(folder.Path() / name, BundleFile::Encode({&entry, 1}));
    }
    WriteFile(folder.Path() / "damaged", "QBN1 not a bundle");
    const auto first = Bundle::OpenAsync(folder.Path() / "first");
    const auto damaged = Bundle::OpenAsync(folder.Path() / "damaged");
    const auto second = Bundle::OpenAsync(folder.Path() / "second");
    RunFrames();
    ASSERT_TRUE(first->IsDone() && second->IsDone() && damaged->IsDone());
    ASSERT_TRUE(first->result && second->result);
    EXPECT_EQ(first->result->Load<TextAsset>("first")->Text(), "words of first");
    EXPECT_EQ(second->result->Load<TextAsset>("second")->Text(), "words of second");
    EXPECT_FALSE(damaged->result);
}

INSTANTIATE_TEST_SUITE_P(LockstepOrNot, AsyncLoadTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Lockstep" : "Workers"; });

} // namespace
} // namespace test
