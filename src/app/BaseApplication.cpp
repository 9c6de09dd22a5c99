/*
 * Runs the application's frame and its states, and keeps the facts of this installation, such as
 * the first start, the number of launches and the user type. The constructor registers the one
 * instance and wires an adapter through which the features read those facts. Init must come before
 * the first frame, because it stores the launcher that runs routines and loads the user data. A
 * state that is left is released later than the change, normally at the start of the next frame.
 */
#include "app/BaseApplication.h"

#include "app/StoredKeys.h"
#include "core/AppPorts.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/ThreadManager.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Numbers.h"
#include "engine/util/Random.h"
#include "engine/util/Singletons.h"

namespace app {

using namespace engine;
using core::DB;
using core::Util;

namespace {

// Points to the application without owning it: the constructor fills it and the destructor empties
// it.
struct TheApplication {
    BaseApplication* object = nullptr;
};

std::optional<DateTime> StoredStartDate() {
    if (!DB::HasKey(core::keys::StartDate))
        return std::nullopt;
    // A text that does not parse counts as no date, so SetUserData then treats the launch as the
    // first and stores a new date.
    try {
        return Util::ParseStringToDateTime(DB::GetString(core::keys::StartDate));
    } catch (const std::exception& error) {
        core::Debug::LogException(error);
        return std::nullopt;
    }
}

// The installation's facts as the features see them, while there is an application.
class Facts final : public core::Installation {
    // Looked up on each call and not kept, because the wired object can outlive the application.
    static BaseApplication& App() { return BaseApplication::BaseSingleton(); }

    bool IsFirstOpen() const override { return App().IsFirstOpen; }
    int OpenAppCount() const override { return App().OpenAppCount; }
    int ABTest() const override { return App().ABTest; }
    double PlayMinutes() const override { return App().PlayMinutes(); }
    int LT() const override { return App().LT(); }
    bool IsNotchScreen() const override { return App().isNotchScreen; }

    bool IsVersionNewUser() const override { return App().IsVersionNewUser; }
    std::string MediaSource() const override { return App().MediaSource; }
    std::string Campaign() const override { return App().Campaign; }
    void SetSource(const std::string& mediaSource, const std::string& campaign) override {
        App().MediaSource = mediaSource;
        App().Campaign = campaign;
    }
    bool IsUserType(core::UserType type) const override { return App().IsUserType(type); }
    int GetUserType() const override { return App().GetUserType(); }
    void SetUserType(core::UserType type) override { App().SetUserType(type); }

    RoutineId StartRoutine(Routine routine) override { return App().StartRoutine(std::move(routine)); }

    // The other calls go through BaseSingleton, which throws without an application; this one
    // answers false.
    bool Exists() const override {
        const TheApplication* application = Singletons::Find<TheApplication>();
        return application && application->object;
    }
};

} // namespace

BaseApplication::BaseApplication() {
    // A second application throws before it touches the pointer. Its destructor does not run then,
    // so the first one stays registered.
    BaseApplication*& object = Singletons::Get<TheApplication>().object;
    if (object)
        throw std::logic_error("重复的单例:BaseApplication");
    object = this;
    core::Installation::Wire(std::make_shared<Facts>());
}

BaseApplication::~BaseApplication() {
    Singletons::Get<TheApplication>().object = nullptr;
}

BaseApplication& BaseApplication::BaseSingleton() {
    return Require(Singletons::Get<TheApplication>().object);
}

void BaseApplication::Init(Component& launcher) {
    core::Debug::FollowSwitch();
    // Needed before OnInit, since StartRoutine and StopRoutine go through the launcher.
    m_appLauncher = &launcher;
    Host::KeepScreenAwake(true);
    SetUserData();
    OnInit();
}

void BaseApplication::Update() {
    core::Debug::FollowSwitch();
    try {
        UpdateStates();
        UpdateBackKey();
        core::ThreadManager::Instance().Update();
        core::Timer::Update();
        DoUpdate();
    } catch (const std::exception& error) {
        core::Debug::LogException(error);
    }
}

void BaseApplication::FixedStep() {
    if (mCurGameState)
        mCurGameState->FixedStep();
    DoFixedStep();
}

void BaseApplication::ChangeState(StateEnum target) {
    // Looked up before anything changes, so that a throw here leaves the current state in place.
    State& next = StateOf(target);
    // Two changes within a frame still release each state that was left.
    if (State* waiting = std::exchange(mOldGameState, mCurGameState))
        waiting->ReleaseState();
    m_curStateEnum = target;
    // Set before InitState, so that code called from there already sees the new state as the
    // current one.
    mCurGameState = &next;
    next.InitState();
}

bool BaseApplication::IsNotchShape(Vec2Int pixels) {
    // A whole-number division: 2340 by 1080 gives 2 and counts, while 2159 by 1080 gives 1 and
    // does not.
    return pixels.x / pixels.y >= 2;
}

void BaseApplication::CalcWH() {
    const Vec2Int pixels = Screen::Pixels();
    m_oldWidth = pixels.x;
    m_oldHeight = pixels.y;
    screenScaleFactor = static_cast<float>(Height()) / static_cast<float>(m_oldHeight);
}

float BaseApplication::SnapX(float x) const {
    const float pixel = static_cast<float>(Width()) / static_cast<float>(Screen::Pixels().x);
    // Rounds towards zero, so that x and -x snap alike, whereas SnapY rounds down. With 0.5 units
    // to a pixel, -1.3 becomes -1.0 here and -1.5 there.
    return std::copysign(pixel * std::floor(std::abs(x) / pixel), x);
}

float BaseApplication::SnapY(float y) const {
    const float pixel = static_cast<float>(Height()) / static_cast<float>(Screen::Pixels().y);
    return pixel * std::floor(y / pixel);
}

double BaseApplication::PlayMinutes() const {
    return (WallClock::Now() - startDate).TotalMinutes();
}

int BaseApplication::GetLT(double playMinutes) {
    constexpr int LastDay = 720;
    const double days = playMinutes / 1440;
    // The first 1440 minutes are day 1. Exactly 1440 gives 2 through the max, 2880 still gives 2,
    // and 2881 gives 3. A negative time, from a clock set back, gives 1, as does more than 720
    // days.
    return days < 1 || days > LastDay ? 1 : std::max(CeilToInt(days), 2);
}

void BaseApplication::SetUserType(UserType type) {
    // Normal excludes the other types, while those can be held together as bits. Setting one of
    // them therefore clears Normal, and setting Normal clears them all.
    if (type == UserType::Normal) {
        for (const UserType other :
             {UserType::GoodPlay, UserType::AdvertisePurchase, UserType::AdvertiseHighValueAction,
              UserType::AdvertiseHighValueRoas, UserType::Purchased})
            ClearUserType(other);
    } else {
        ClearUserType(UserType::Normal);
    }
    StoreUserType(m_userType | ToInt(type));
}

void BaseApplication::ClearUserType(UserType type) {
    StoreUserType(m_userType & ~ToInt(type));
}

void BaseApplication::AddHighValueUserScore(const std::string& reason) {
    core::Installation::AddHighValueUserScore(reason);
}

void BaseApplication::SetUserData() {
    // Wraps at the largest int, where a plain signed addition would be undefined.
    OpenAppCount = WrappingAdd(Preferences::GetInt(keys::OpenAppCount), 1);
    Preferences::SetInt(keys::OpenAppCount, OpenAppCount);

    // Drawn once and then kept, so that the group stays the same over launches. A cloud merge may
    // store another group under this key, which is read here at the next launch.
    if (!DB::HasKey(core::keys::ABTest))
        DB::SetInt(core::keys::ABTest, Random::NewSeed() % 2);
    ABTest = DB::GetInt(core::keys::ABTest);
    core::GameDebug::Log("ABTest", "ABTest = " + ToText(ABTest));

    const std::optional<DateTime> stored = StoredStartDate();
    IsFirstOpen = !stored;
    startDate = stored.value_or(WallClock::Now());
    if (IsFirstOpen)
        DB::SetString(core::keys::StartDate, Util::ParseDateTimeToString(startDate));
}

void BaseApplication::StoreUserType(int bits) {
    // Preferences are written only when the bits differ from those held.
    if (std::exchange(m_userType, bits) != bits)
        Preferences::SetInt(keys::App_UserType, bits);
}

void BaseApplication::UpdateStates() {
    // Done before the state's update, so that it already sees the new shape and scale.
    if (Screen::Pixels() != Vec2Int(m_oldWidth, m_oldHeight)) {
        isNotchScreen = IsNotchShape(Screen::Pixels());
        CalcWH();
    }
    // Taken first, so that one which throws is not run again in every frame.
    if (State* left = std::exchange(mOldGameState, nullptr))
        left->ReleaseState();
    if (mCurGameState)
        mCurGameState->Update();
    // Comes last, so the new state gets its first Update in the next frame, after the old one's
    // release. The request is cleared before ChangeState runs, so one made inside InitState is
    // kept for the next frame.
    if (m_changeStateNextFrame != StateEnum::None)
        ChangeState(std::exchange(m_changeStateNextFrame, StateEnum::None));
}

void BaseApplication::UpdateBackKey() {
    // The press is remembered over frames, and a release without a press seen here does nothing.
    // The flag is cleared before the state is called, so a throw there does not repeat the call.
    backKeyPress |= Input::WentDown(Key::Escape);
    if (backKeyPress && Input::WentUp(Key::Escape)) {
        backKeyPress = false;
        Require(mCurGameState).OnBackKey();
    }
}

} // namespace app
