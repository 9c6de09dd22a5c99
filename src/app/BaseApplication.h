#pragma once

#include "app/states/State.h"
#include "core/AppPorts.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"
#include "engine/util/DateTime.h"

namespace app {

using core::UserType;

// The part of the application that knows no feature: the states, the frame, and the facts of this installation.
class BaseApplication {
public:
    BaseApplication(const BaseApplication&) = delete;
    BaseApplication& operator=(const BaseApplication&) = delete;
    virtual ~BaseApplication();

    // Throws before the application exists.
    static BaseApplication& BaseSingleton();

    void Init(engine::Component& launcher);
    // What one step of the frame throws is logged, and the rest of that frame is skipped.
    void Update();
    void FixedStep();
    virtual void OnQuit() {}
    virtual void OnPause(bool /*pause*/) {}

    StateEnum CurStateEnum() const { return m_curStateEnum; }
    void ChangeState(StateEnum target);
    // A later call before then wins.
    void ChangeStateNextFrame(StateEnum target) { m_changeStateNextFrame = target; }

    engine::RoutineId StartRoutine(engine::Routine routine) { return m_appLauncher->StartRoutine(std::move(routine)); }
    void StopRoutine(engine::RoutineId id) { m_appLauncher->StopRoutine(id); }

    // The screen in design units. They follow the window as it is resized.
    static int Width() { return engine::Screen::Width(); }
    static int Height() { return engine::Screen::Height(); }
    static constexpr float Factor3D = core::Installation::Factor3D;
    // Takes note of the window's size in pixels.
    void CalcWH();
    static bool IsNotchShape(engine::Vec2Int pixels);
    // To a whole pixel.
    float SnapX(float x) const;
    float SnapY(float y) const;

    // Since the first launch, by the device's clock.
    double PlayMinutes() const;
    // The day of play, from 1.
    int LT() const { return GetLT(PlayMinutes()); }
    static int GetLT(double playMinutes);

    bool IsUserType(UserType type) const { return (m_userType & engine::ToInt(type)) != 0; }
    int GetUserType() const { return m_userType; }
    void SetUserType(UserType type);
    void ClearUserType(UserType type);
    // Each reason scores once for an installation.
    static void AddHighValueUserScore(const std::string& reason);

    engine::DateTime startDate;
    bool IsFirstOpen = false;
    int OpenAppCount = 0;
    // 0 or 1.
    int ABTest = 0;
    // The attribution layer fills these in.
    bool IsVersionNewUser = false;
    std::string MediaSource;
    std::string Campaign;

    // A screen twice as wide as high or wider, which a phone of that shape has for its notch. A desktop window may
    // take that shape, or lose it, at any time, so it is judged again whenever the window's size changes.
    bool isNotchScreen = false;
    // Design units to a pixel.
    float screenScaleFactor = 1;

protected:
    BaseApplication();

    virtual State& StateOf(StateEnum state) = 0;
    virtual void OnInit() = 0;
    virtual void DoUpdate() = 0;
    virtual void DoFixedStep() = 0;

private:
    void SetUserData();
    void StoreUserType(int bits);
    void UpdateStates();
    void UpdateBackKey();

    engine::Handle<engine::Component> m_appLauncher;
    State* mCurGameState = nullptr;
    State* mOldGameState = nullptr;
    StateEnum m_curStateEnum = StateEnum::None;
    StateEnum m_changeStateNextFrame = StateEnum::None;
    // The screen in pixels when the reference size was last worked out.
    int m_oldWidth = 0;
    int m_oldHeight = 0;
    int m_userType = engine::ToInt(UserType::Normal);
    bool backKeyPress = false;
};

} // namespace app
