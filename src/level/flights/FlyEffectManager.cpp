/*
 * Moves sprites and particle objects in straight lines over a level. The Add methods make an
 * object under the game parent, wrap it in a FlyDirect and hand that to Launch, which keeps it in
 * m_flyData. Update advances each flight by the frame's time, then destroys the object and drops
 * the flight once its time is up. The ScreenPos variants first convert their points with
 * ScreenToEffectPosition; the others take points of the effects' space.
 */
#include "level/flights/FlyEffectManager.h"

#include "content/GameBundleManager.h"
#include "core/helpers/Util.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "level/scene/Match3Atlas.h"

#include <algorithm>

namespace level {

using namespace engine;

void FlyData::Update() {
    if (isFinish)
        return;
    time += Time::Delta();
    // A flight lasts through existTime itself and ends only beyond it.
    isFinish = time > existTime;
}

FlyDirect::FlyDirect(NodeHandle flying, Vec3 start, Vec3 end, float seconds, float lifetime)
    : from(start), to(end), duration(seconds) {
    // These two belong to the base, so they can't stand in the initializer list.
    obj = flying;
    existTime = lifetime;
    if (obj)
        obj->SetLocalPosition(from);
}

void FlyDirect::Update() {
    FlyData::Update();
    // After 0.5 of 2 seconds the share is 0.25, so a path from 0 to 100 is at 25. A duration of 0
    // goes straight to the end and never divides. With an existTime shorter than the duration, the
    // object is gone before it arrives.
    if (obj && time < duration) {
        const float share = std::min(1.0f, std::max(0.0f, time / duration));
        obj->SetLocalPosition(from + (to - from) * share);
    } else if (obj) {
        obj->SetLocalPosition(to);
    }
}

Vec3 FlyEffectManager::ScreenToEffectPosition(Vec3 screenPos) {
    // Screen points already come in design units, so the half screen is all there is to take off.
    const Vec3 half{static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2, 0};
    // On a screen of 1080 by 1920, (540, 960) becomes (0, 0) and (0, 0) becomes (-540, -960); z is
    // kept.
    return screenPos - half;
}

NodeHandle FlyEffectManager::Launch(std::unique_ptr<FlyData> flight) {
    // Copied out first, because the flight is moved into the list before the return.
    const NodeHandle obj = flight->obj;
    if (obj && m_gameParent)
        obj->SetLayerRecursively(m_gameParent->Layer());
    m_flyData.push_back(std::move(flight));
    return obj;
}

NodeHandle FlyEffectManager::AddFlyEffect(const std::string& atlasName, const std::string& spriteName, Vec3 from,
                                          Vec3 to, float duration, float existTime) {
    const NodeHandle obj = core::Util::CreateObject(m_gameParent, "FlyDirect");
    const Handle<Image> image = obj->Add<Image>();
    image->SetSprite(Match3Atlas::Instance().GetSprite(atlasName, spriteName));
    // The native size is that of the sprite, so the sprite has to be set before.
    image->SetNativeSize();
    return Launch(std::make_unique<FlyDirect>(obj, from, to, duration, existTime));
}

NodeHandle FlyEffectManager::AddFlyPartile(const std::string& name, Vec3 from, Vec3 to, float duration,
                                           float existTime) {
    const NodeHandle obj = content::GameBundleManager::GetInstantiatePrefab("Match3Effect_" + name, m_gameParent);
    if (obj)
        obj->SetActive(true);
    // Without an object the flight is still queued, and GetFlyingEffectCount counts it until its
    // time is up.
    return Launch(std::make_unique<FlyDirect>(obj, from, to, duration, existTime));
}

NodeHandle FlyEffectManager::AddFlyEffectScreenPos(const std::string& atlasName, const std::string& spriteName,
                                                   Vec3 from, Vec3 to, float duration, float existTime) {
    return AddFlyEffect(atlasName, spriteName, ScreenToEffectPosition(from), ScreenToEffectPosition(to), duration,
                        existTime);
}

NodeHandle FlyEffectManager::AddFlyPartileScreenPos(const std::string& name, Vec3 from, Vec3 to, float duration,
                                                    float existTime) {
    return AddFlyPartile(name, ScreenToEffectPosition(from), ScreenToEffectPosition(to), duration, existTime);
}

void FlyEffectManager::Update() {
    // From the last, so that removing one never skips another.
    for (size_t i = m_flyData.size(); i-- > 0;) {
        FlyData& flight = *m_flyData[i];
        flight.Update();
        if (!flight.isFinish)
            continue;
        if (flight.obj)
            flight.obj->Destroy();
        // This ends the life of `flight`, so nothing may use the reference after it.
        m_flyData.erase(m_flyData.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void FlyEffectManager::ClearData() {
    for (const std::unique_ptr<FlyData>& flight : m_flyData) {
        // Dropping a flight does not destroy its object, so that is done here first, however much
        // time is left.
        if (flight->obj)
            flight->obj->Destroy();
    }
    m_flyData.clear();
}

} // namespace level
