/*
 * Hands out plays from one pool per class and drives them from Update. What waits is kept in
 * AgileState: Update starts the plays that are due, then destroys spent objects if no play is left
 * waiting, then runs the timed actions that are due. Init fills in the carriers, the camera and
 * the order bands that the other methods read from there. Drawing orders are counted per band and
 * start again after a pause or once spent objects are destroyed.
 */
#include "ui/agile/AgileManager.h"

#include "content/GameBundleManager.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/util/Log.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Canvas.h"
#include "ui/agile/AgileState.h"
#include "ui/agile/tables/AgileDB.h"
#include "ui/effects/GameObjectPool.h"

namespace ui {

using namespace engine;

namespace {

constexpr int BandWidth = 1000;
// After a pause this long the orders of a band start again.
constexpr float OrderPause = 1;
constexpr int PreloadedCarriers = 5;

template <class T, class... Args>
std::shared_ptr<T> Prepared(Args&&... args) {
    // Neither Take nor Give resets a play, so Prepare meets a recycled one in the state in which
    // it was given back.
    std::shared_ptr<T> play = AgilePool<T>::Take();
    play->Prepare(std::forward<Args>(args)...);
    return play;
}

// Each due entry is taken out before it runs, so one that fails is not tried again and stops none of the others.
template <class Entry, class IsDue, class Run>
void RunDue(std::vector<Entry>& entries, IsDue isDue, Run run) {
    // Goes by index, since a check or a run may add entries or clear the list. Entries added
    // meanwhile are reached in the same pass.
    for (size_t i = 0; i < entries.size();) {
        bool due = false;
        const bool answered = Guarded([&] { due = isDue(entries[i]); });
        // An entry whose check fails falls through and is removed without running. The size is
        // compared again because a condition can itself empty the list, for example through
        // StopAll.
        if ((answered && !due) || i >= entries.size()) {
            ++i;
            continue;
        }
        // Moved out first, so that the entry outlives a run that changes the list. `i` stays, as
        // the next entry has slid into this place.
        const Entry entry = std::move(entries[i]);
        entries.erase(entries.begin() + i);
        if (due)
            Guarded([&] { run(entry); });
    }
}

} // namespace

void AgileManager::Init() {
    AgileState& state = AgileState::Get();
    if (std::exchange(state.m_init, true))
        return;
    AgileDB::Load();
    state.agileCamera = Scene::Find("AgileCamera")->Get<Camera>();

    state.m_agileGamePanel =
        content::GameBundleManager::GetInstantiatePrefab("TweenAnimationPanel", Scene::Find("Agile"));
    state.m_agileGamePanel->SetName("TweenAnimationPanel");
    state.m_agileGamePanel->SetActive(true);
    state.m_agileGamePanel->Get<Canvas>()->SetWorldCamera(state.agileCamera);
    for (const NodeHandle& child : state.m_agileGamePanel->Children()) {
        // The first Clone ends the search, so the carriers have to stand before any copies among
        // the children.
        if (HasText(child->Name(), "Clone"))
            break;
        state.m_agilGameCacheMap.emplace(child->Name(), child);
    }

    // Band 0 gets the limit 1000 and starts at 0; band 2 gets the limit 3000 and starts at 2000.
    for (int band = 0; band < AgileState::BandCount; ++band) {
        state.m_orderSplit.at(band) = BandWidth * (band + 1);
        state.m_orders.at(band) = BandWidth * band;
    }
}

// Before Init the map is empty and nothing is loaded.
void AgileManager::PreloadAgileObjects() {
    const AgileState& state = AgileState::Get();
    for (const auto& [name, carrier] : state.m_agilGameCacheMap) {
        GameObjectPool::Instance().PreLoadGameObject(carrier, PreloadedCarriers, state.m_agileGamePanel,
                                                     GameObjectPool::CacheLevel::NoRelease,
                                                     GameObjectPool::FreeMode::Hide);
    }
}

std::shared_ptr<Mode1Agile> AgileManager::Mode1(const std::string& agile) {
    return Prepared<Mode1Agile>(agile);
}

std::shared_ptr<Mode2Agile> AgileManager::Mode2(const std::string& agile, NodeHandle target) {
    return Prepared<Mode2Agile>(agile, target);
}

std::shared_ptr<Mode3Agile> AgileManager::Mode3(const std::string& agile, NodeHandle target) {
    return Prepared<Mode3Agile>(agile, target);
}

std::shared_ptr<Mode4Agile> AgileManager::Mode4(const std::string& composite) {
    const AgileComplex* complex = AgileDB::GetComplex(composite);
    // Checked before a play is taken, so a failed call leaves the pool as it was.
    if (!complex || complex->datas.empty())
        throw std::invalid_argument("AgileComplex " + composite + " not found");
    return Prepared<Mode4Agile>(*complex);
}

std::shared_ptr<Mode1Group> AgileManager::Mode1s(const std::string& agile, int count) {
    return Prepared<Mode1Group>(agile, count);
}

std::shared_ptr<Mode2Group> AgileManager::Mode2s(const std::string& agile, std::vector<NodeHandle> objects) {
    return Prepared<Mode2Group>(agile, std::move(objects));
}

void AgileManager::Update() {
    StartDuePlays();
    DestroySpentObjects();
    RunDueActions();
}

void AgileManager::AddTimeAction(AgileTimeAction action) {
    AgileState::Get().m_agileTimeActions.push_back(std::move(action));
}

// A play that still waits out its delay does not count.
bool AgileManager::IsPlaying() {
    return UIAgileObject::GetPlayingAgileCount() > 0;
}

// The waiting lists are emptied first, so what the callbacks of stopped objects add to them stays
// for a later update.
void AgileManager::StopAll() {
    AgileState::Get().m_list.clear();
    AgileState::Get().m_agileTimeActions.clear();
    UIAgileObject::StopAll();
}

int AgileManager::GetDefaultAgileOrder(AgileOrder band) {
    AgileState& state = AgileState::Get();
    const int limit = state.m_orderSplit.at(ToInt(band));
    int& order = state.m_orders.at(ToInt(band));
    // The time is shared by the bands, so a request in one puts off the restart of the others. In
    // band 1, with the limit 2000, a request after the pause gives 1000, quick ones after it 1001,
    // 1002 and so on up to 2000, and then 1001 again.
    if (Time::Now() - std::exchange(state.m_lastOrderChangeTime, Time::Now()) > OrderPause)
        order = limit - BandWidth;
    else
        order = (order >= limit ? limit - BandWidth : order) + 1;
    return order;
}

// Degrees anticlockwise from straight up, for the way from `from` to `to` without its z: up is 0,
// left 90, down 180, right 270. Ways between up and right come out negative: (0, 0) to (1, 1)
// gives -135 + 90 = -45. Equal points give 90.
float AgileManager::angle_360(Vec3 from, Vec3 to) {
    const Vec2 way = from - to;
    const float length = glm::length(way);
    // Rounding can take the quotient just past 1, where acos would give NaN.
    const float angle = length > 0 ? std::acos(Clamp(way.x / length, -1.0f, 1.0f)) * RadiansToDegrees : 0;
    return (way.y < 0 ? -angle : angle) + 90;
}

Handle<Camera> AgileManager::AgileCamera() {
    return AgileState::Get().agileCamera;
}

void AgileManager::StartDuePlays() {
    const auto isDue = [](const auto& play) { return Time::Now() > play->GetStartTime() + play->GetDelay(); };
    RunDue(AgileState::Get().m_list, isDue, [](const auto& play) {
        play->ClearDelay();
        play->Play();
    });
}

void AgileManager::DestroySpentObjects() {
    AgileState& state = AgileState::Get();
    if (!state.m_list.empty() || state.m_destoryObjs.empty())
        return;
    for (const NodeHandle& object : std::exchange(state.m_destoryObjs, {})) {
        // The pool would otherwise remember a copy of its own for ever.
        GameObjectPool::Instance().FreeToDispose(object, false);
        if (object)
            object->Destroy();
    }
    // At its limit a band wraps, so the next quick request in band 0 gets 1.
    state.m_orders = state.m_orderSplit;
}

void AgileManager::RunDueActions() {
    const auto isDue = [](const AgileTimeAction& timed) {
        if (Time::Now() < timed.execTime)
            return false;
        // Copied because the condition may add or clear timed actions, which would destroy the
        // function while it runs.
        const std::function<bool()> condition = timed.condition;
        return !condition || condition();
    };
    RunDue(AgileState::Get().m_agileTimeActions, isDue,
           [](const AgileTimeAction& timed) { Invoke(timed.action, timed.obj); });
}

} // namespace ui
