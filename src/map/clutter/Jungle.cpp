/*
 * Plays the show, clear and press animations of a piece of clutter, through an animator, a tween
 * maker or neither. Awake settles which of them the object has, and JungleAnimRef may add the
 * common animator at that point. Its idle clip is swapped in at once, while the show and clear
 * clips wait until just before they are first played. The play methods return a length in seconds
 * at once and do not wait for the animation.
 */
#include "map/clutter/Jungle.h"

#include "buildings/objects/GrowAnim.h"
#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Log.h"
#include "map/camera/MapDrag.h"
#include "map/scene/MapGlobal.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(JungleAnimRef);
REGISTER_COMPONENT(Jungle);
REGISTER_COMPONENT(JungleCollider);

namespace {

constexpr const char* CommonController = "Map/Anim/Jungle/Common/CommonJungle";
// After a press tween, the object's own animations come back.
constexpr float PressAnimatorPause = 2;

} // namespace

// Per-object clips

void JungleAnimRef::Describe(Fields& fields) {
    fields("idle", idle);
    fields("show", show);
    fields("clear", clear);
}

// An animator already on the object wins, and the clip paths are then ignored, because the
// needLoad flags stay false.
Handle<Animator> JungleAnimRef::Init() {
    if (const Handle<Animator> own = Owner().Get<Animator>())
        return own;
    const Handle<Animator> animator = Owner().Add<Animator>();
    const auto graph = Resources::Load<AnimatorGraph>(CommonController);
    // On failure the flags and animatorOverride keep their defaults, so later checks replace
    // nothing.
    if (!animator || !graph) {
        Log::Error("动态垃圾动画引用错误{}", Owner().Name());
        return animator;
    }
    // Must be set before ReplaceAnim, which returns early without it.
    animatorOverride = graph;
    animator->SetGraph(graph);
    needLoadShowAnim = !show.empty();
    needLoadClearAnim = !clear.empty();
    if (!idle.empty())
        ReplaceAnim(idle, "CommonJungleIdle");
    return animator;
}

void JungleAnimRef::CheckShowAnim() {
    // The exchange lowers the flag as it reads it, so the clip is fetched once, however often the
    // object is shown.
    if (std::exchange(needLoadShowAnim, false))
        ReplaceAnim(show, "CommonJungleShow");
}

void JungleAnimRef::CheckClearAnim() {
    if (std::exchange(needLoadClearAnim, false))
        ReplaceAnim(clear, "CommonJungleClear");
}

void JungleAnimRef::ReplaceAnim(const std::string& path, const std::string& clipName) const {
    const Handle<Animator> animator = Owner().Get<Animator>();
    if (!animator || !animatorOverride)
        return;
    bool found = false;
    for (const std::shared_ptr<Clip>& clip : animatorOverride->Clips())
        found = found || clip->Name() == clipName;
    if (!found)
        return;
    // Bundle clips are found by bare name: "Props/Stone/show" becomes "show", and a path without a
    // slash is used whole.
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (const std::shared_ptr<Clip> replacement = content::GameBundleManager::GetAnimClip(name))
        animator->OverrideClip(clipName, replacement);
}

// The clutter

void Jungle::Awake() {
    animRef = Owner().Get<JungleAnimRef>();
    growAnimMaker = Owner().Get<buildings::GrowAnimMaker>();
    // Init has to run here, since it may add the animator that a plain lookup would miss.
    _animator = animRef ? animRef->Init() : Owner().Get<Animator>();
}

bool Jungle::HasAnim() {
    return _animator || growAnimMaker;
}

float Jungle::PlayState(const std::string& state) const {
    if (!_animator)
        return 0;
    _animator->CrossFade(state, 0);
    return core::Util::GetClipLength(*_animator, state);
}

float Jungle::PlayShowAnim() {
    if (animRef)
        animRef->CheckShowAnim();
    return PlayState("show");
}

float Jungle::PlayClearAnim() {
    if (animRef)
        animRef->CheckClearAnim();
    // The tween wins over an animator. Its callback destroys the object at the end, while the
    // caller gets a fixed half second.
    if (const Handle<buildings::GrowAnimMaker> grow = growAnimMaker) {
        grow->PlayClearAgile(0, nullptr, Bind([this] { DestroyObject(); }), false);
        return 0.5f;
    }
    return PlayState("clear");
}

// Taps

void JungleCollider::PlayPressAnim() {
    if (const Handle<buildings::PressAnimMaker> maker = Owner().Get<buildings::PressAnimMaker>()) {
        maker->PlayPressAgile(0);
        // A second tap during the pause finds the animator disabled and starts no further timer,
        // so it returns two seconds after the first tap. One that was disabled for another reason
        // stays so.
        if (m_animator && m_animator->IsEnabled()) {
            m_animator->SetEnabled(false);
            // The handle is captured by value and tested again, as the object may be gone when the
            // timer fires.
            core::Timer::AddDelayFunc(PressAnimatorPause, [animator = m_animator] {
                if (animator)
                    animator->SetEnabled(true);
            });
        }
    } else if (m_animator) {
        m_animator->SetTrigger("press");
    }
    if (const Handle<MapDrag> drag = MapGlobal::Instance().MapDrag)
        drag->ClickDynamicBuild(2);
}

} // namespace map
