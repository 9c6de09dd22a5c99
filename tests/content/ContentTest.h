/*
 * Runs content delivery inside a test, with a recording listener in place of the game above it. A
 * test fills `tree`, may start a server on it, and calls Install, which packs the tree and
 * launches. Launch wires the listener to the four ports and starts a routine that updates delivery
 * each frame. What delivery reports comes back as text entries in the listener, while the chapter
 * it answers with is set by the test.
 */
#pragma once

#include "content/GameBundleManager.h"
#include "content/Ports.h"
#include "content/atlases/AssetBundleAsyncLoader.h"
#include "core/base/ThreadManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/Routine.h"
#include "pack/PackedTree.h"
#include "services/backend/Backend.h"
#include "support/EngineTest.h"

#include <fmt/ranges.h>

namespace test {

// Stands in for the layers above content delivery, and writes down what they are told.
struct ContentListener : content::DeliveryReports,
                         content::MissionProgress,
                         content::DeliveryScreens,
                         content::FrameActions {
    // Joins the arguments with single spaces into one entry, so Note("MD5", 2, 1) adds "MD5 2 1".
    // Tests compare these entries word for word.
    template <class... Args>
    void Note(const Args&... args) {
        calls.push_back(fmt::format("{}", fmt::join(std::tie(args...), " ")));
    }

    void LevelHotFix_Start(int version) override { Note("HotFixStart", version); }
    void LevelHotFix_Finish(int version) override { Note("HotFixFinish", version); }
    void NewBundle_StartSilentDownload_Part(int part) override { Note("SilentPartStart", part); }
    void NewBundle_FinishSilentDownload_Part(int part) override { Note("SilentPartFinish", part); }
    void NewBundle_LoginDownloadStart(int part) override { Note("LoginDownloadStart", part); }
    void NewBundle_LoginDownloadFinish(int part) override { Note("LoginDownloadFinish", part); }
    void BundleUnPackError(const std::string& kind, const std::string& runs) override { Note("Unpack", kind, runs); }
    void DevMD5CheckFailed(int mismatches, int files) override { Note("MD5", mismatches, files); }
    void DownloadForceStart_DR(const std::string& group, const std::string& label) override {
        Note("Force", group, label);
    }
    void DownloadForceFailed(const std::string& group, int failures) override { Note("ForceEnd", group, failures); }
    void DownloadSilentStart(const std::string& group, bool) override { Note("Silent", group); }
    void DownloadTag(const std::string& tag, int count) override { Note(tag, count); }

    int CurrentChapter() override { return chapter; }
    // From FirstPrologueChapter on, no chapter counts as reached, however low; that is the state
    // until a test sets `chapter`.
    bool HasReached(int other) override { return chapter < FirstPrologueChapter && other <= chapter; }
    void SetResourceLimitChapter(int limit) override { resourceLimit = limit; }

    // Drops the action, so a confirm box is recorded but never answered.
    void ShowConfirm(const std::string& text, const std::string&, engine::Action) override { Note("Box", text); }
    void CheckReloadMapAfterDownload() override { Note("ReloadMap"); }

    engine::Token AddUpdateAction(engine::Action action) override { return onFrame.Subscribe(std::move(action)); }
    void RemoveUpdateAction(engine::Token token) override { onFrame.Unsubscribe(token); }

    std::vector<std::string> calls;
    int chapter = FirstPrologueChapter;
    int resourceLimit = 0;
    engine::Event<> onFrame;
};

// Content delivery on a package packed from `tree`, driven each frame as the application drives it.
class ContentTest : public EngineTest {
protected:
    // The server and the runtime go while the members still exist. Otherwise m_backendData,
    // declared after `backend`, would be destroyed before it.
    ~ContentTest() override {
        backend.reset();
        runtime.reset();
    }

    void Install() {
        ASSERT_THAT(tree.Pack(), testing::IsEmpty());
        options.package = tree.Package();
        Launch();
    }

    // Starts a real server, for the next launch.
    void Serve(const PackedTree& served) {
        backend.emplace(
            services::BackendOptions{.dataFolder = m_backendData.Path(), .contentFolder = served.Package() / "server"});
        options.settings = {"ServerUrl=" + backend->Url()};
    }

    // `above` outlives a relaunch, so subscriptions left by the previous run are cleared here. Its
    // calls, chapter and resourceLimit carry over.
    void Launch() {
        Relaunch();
        above->onFrame.Clear();
        content::DeliveryReports::Wire(above);
        content::MissionProgress::Wire(above);
        content::DeliveryScreens::Wire(above);
        content::FrameActions::Wire(above);
        content::GameBundleManager::Init();
        engine::Routines::Start(Drive(above));
    }

    std::vector<std::string> TakeCalls() { return std::exchange(above->calls, {}); }

    PackedTree tree;
    std::optional<services::Backend> backend;
    const std::shared_ptr<ContentListener> above = std::make_shared<ContentListener>();

private:
    // Takes the pointer by value, so the coroutine holds its own share of the listener for as long
    // as it exists. Frame actions run last and see what the three updates did in the same frame.
    static engine::Routine Drive(std::shared_ptr<ContentListener> listener) {
        while (true) {
            co_await engine::NextFrame();
            core::ThreadManager::Update();
            content::AssetBundleAsyncLoader::Instance().Update();
            content::GameBundleManager::Update();
            listener->onFrame();
        }
    }

    engine::TemporaryFolder m_backendData;
};

} // namespace test
