/*
 * Gathers the colliders and the animator of a tappable map object as it wakes, and plays its
 * reaction to a press. A PressAnimMaker on the same object takes the press over entirely;
 * otherwise the animator's "press" trigger is set, with the tap event and the sound.
 */
#include "map/camera/PressableObject.h"

#include "ads_analytics/Analytics.h"
#include "buildings/objects/BuildingPartAnimRef.h"
#include "buildings/objects/GrowAnim.h"
#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/input/Colliders.h"
#include "engine/scene/Node.h"

namespace map {

using namespace engine;

void PressableObject::Awake() {
    MapRenderUnitTransformRecover::Awake();
    m_collider = Owner().GetAll<BoxCollider>();
    m_collider2d = Owner().GetAll<BoxCollider2D>();
    m_animator = Owner().Get<Animator>();
    // Subclasses may use the colliders and the animator here, but animRef is still unset.
    Init();
    animRef = Owner().Get<buildings::BuildingPartAnimRef>();
}

void PressableObject::PlayPressAnim() {
    if (const Handle<buildings::PressAnimMaker> maker = Owner().Get<buildings::PressAnimMaker>()) {
        maker->PlayPressAgile(0);
        return;
    }
    if (!m_animator)
        return;
    if (animRef) {
        animRef->Init();
        animRef->CheckPressAnim();
    }
    m_animator->SetTrigger("press");
    ads_analytics::Analytics::TapBuilding();
    core::Util::PlaySound("TapBuilding");
}

} // namespace map
