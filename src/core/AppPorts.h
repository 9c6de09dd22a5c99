#pragma once

#include "core/Ports.h"
#include "engine/scene/Routine.h"
#include "engine/util/Enum.h"

#include <stdexcept>
#include <string>

namespace core {

// A set of these describes the player to analytics.
NAMED_ENUM(UserType, Normal = 1, GoodPlay = 2, Purchased = 4, AdvertisePurchase = 8, AdvertiseHighValueAction = 16,
           AdvertiseHighValueRoas = 32, HighValue = 64);

// The facts of this installation that features read, and the attribution layer fills in, and the routines that run on
// the application's component. The application object answers while it exists; before that there is none.
class Installation : public Port<Installation> {
public:
    // What the scale of particles in 3D is multiplied by.
    static constexpr float Factor3D = 1;

    // Null while there is no application.
    static Installation* Find() {
        Installation& facts = Get();
        return facts.Exists() ? &facts : nullptr;
    }
    // Throws while there is no application.
    static Installation& Instance() {
        if (Installation* facts = Find())
            return *facts;
        throw std::logic_error("the application has not been made");
    }

    virtual bool IsFirstOpen() const { return false; }
    virtual int OpenAppCount() const { return 0; }
    // 0 or 1.
    virtual int ABTest() const { return 0; }
    // Since the first launch, by the device's clock.
    virtual double PlayMinutes() const { return 0; }
    // The day of play, from 1.
    virtual int LT() const { return 1; }
    virtual bool IsNotchScreen() const { return false; }

    virtual bool IsVersionNewUser() const { return false; }
    virtual std::string MediaSource() const { return {}; }
    virtual std::string Campaign() const { return {}; }
    virtual void SetSource(const std::string& /*mediaSource*/, const std::string& /*campaign*/) {}
    virtual bool IsUserType(UserType /*type*/) const { return false; }
    virtual int GetUserType() const { return 0; }
    virtual void SetUserType(UserType /*type*/) {}

    virtual engine::RoutineId StartRoutine(engine::Routine /*routine*/) { return 0; }

    // Each reason scores once for an installation.
    static void AddHighValueUserScore(const std::string& reason);

protected:
    virtual bool Exists() const { return false; }
};

// The moves between the town and a level, and the town's pending pop-ups, that windows and scripts ask for. The
// application wires it; unwired, there is nowhere to go.
class AppFlow : public Port<AppFlow> {
public:
    // From the login screen.
    virtual void EnterTown() {}
    // Into the level GlobalVars::CurStageNum.
    virtual void GotoGame() {}
    virtual void BackToMap() {}
    virtual void RestartGame() {}
    virtual void RestartGameEditor() {}
    // Opens the pre-level window of the player's next stage.
    virtual void OpenStageInfo() {}
    // The content has loaded, and the game may take the Back key and show ads.
    virtual void SetLoadingFinished() {}

    // The town has drawn itself: its loading window goes, and what a sync changed is reloaded.
    virtual void EndTownLoading() {}

    // The town is being left to load the player's progress anew.
    virtual bool IsQuittingTown() const { return false; }
    virtual void SetQuittingTown(bool /*quitting*/) {}

    // When the town is next shown it asks for a comment, or for a rating in the store (without a way to decline).
    virtual void AskForCommentInTown() {}
    virtual void AskForStoreRatingInTown(bool /*noCancel*/) {}

    // The energy lottery pops up when the town is next shown.
    virtual void ShowEnergyLotteryInTown() {}
    virtual bool IsForceDownloadingNewBundle() const { return false; }
};

} // namespace core
