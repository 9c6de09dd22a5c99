#pragma once

#include "core/Ports.h"

// What content delivery needs from the layers above it. The application wires each port at start-up; until then the
// bodies given here answer.
namespace content {

// The events that content delivery raises, named as the analytics facade names them.
class DeliveryReports : public core::Port<DeliveryReports> {
public:
    virtual void LevelHotFix_Start(int /*version*/) {}
    virtual void LevelHotFix_Finish(int /*version*/) {}

    virtual void NewBundle_StartSilentDownload_Part(int /*part*/) {}
    virtual void NewBundle_FinishSilentDownload_Part(int /*part*/) {}
    virtual void NewBundle_LoginDownloadStart(int /*part*/) {}
    virtual void NewBundle_LoginDownloadFinish(int /*part*/) {}
    virtual void NewBundle_MapDownloadStart(int /*part*/) {}
    virtual void NewBundle_MapDownloadFinish(int /*part*/) {}
    virtual void NewBundle_UpdateDownloadStart() {}
    virtual void NewBundle_UpdateDownloadFinish() {}

    virtual void BundleUnPackError(const std::string& /*kind*/, const std::string& /*earlierFailures*/) {}
    virtual void DevMD5CheckFailed(int /*mismatches*/, int /*files*/) {}

    virtual void DownloadForceStart_DR(const std::string& /*group*/, const std::string& /*label*/) {}
    virtual void DownloadForceTime(const std::string& /*group*/, float /*seconds*/) {}
    virtual void DownloadForceFailed(const std::string& /*group*/, int /*failures*/) {}
    virtual void DownloadSilentStart(const std::string& /*group*/, bool /*wifi*/) {}
    virtual void DownloadSilentTime(const std::string& /*group*/, float /*seconds*/) {}
    virtual void DownloadSilentFailed(const std::string& /*group*/, int /*failures*/) {}
    virtual void DownloadTag(const std::string& /*tag*/, int /*count*/) {}
};

// The missions: how far the player is, and how far the content at hand lets them see.
class MissionProgress : public core::Port<MissionProgress> {
public:
    // The chapters from this one on are the prologue, which is played before chapter 1.
    static constexpr int FirstPrologueChapter = 40;
    static constexpr int NoChapterLimit = 10000;

    virtual int CurrentChapter() { return FirstPrologueChapter; }
    virtual int MajorProgress() { return 0; }
    // The chapter is the current one, or is played before it.
    virtual bool HasReached(int /*chapter*/) { return false; }

    virtual void SetStageLimitChapter(int /*chapter*/) {}
    virtual void SetResourceLimitChapter(int /*chapter*/) {}
    virtual void LoadChapterText() {}
};

// What the player sees of loading and downloading.
class DeliveryScreens : public core::Port<DeliveryScreens> {
public:
    virtual void ShowTips(const std::string& /*text*/) {}
    // A message box with one button.
    virtual void ShowConfirm(const std::string& /*textKey*/, const std::string& /*titleKey*/,
                             engine::Action /*onConfirm*/) {}
    // Of the HUD, if there is one.
    virtual void RefreshMenu() {}
    // The map's pop-ups need no longer wait for a forced download of bundles.
    virtual void ClearForceDownloadingMark() {}
    virtual void CheckReloadMapAfterDownload() {}
};

// The application's list of actions to run each frame.
class FrameActions : public core::Port<FrameActions> {
public:
    virtual engine::Token AddUpdateAction(engine::Action) { return 0; }
    virtual void RemoveUpdateAction(engine::Token) {}
};

} // namespace content
