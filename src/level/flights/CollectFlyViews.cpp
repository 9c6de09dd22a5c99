/*
 * Drives two kinds of flying pictures, each with a tweener between two local points. For
 * BlockFlyEffect the points are set first, then Start runs the tweener together with a timer of
 * flyTime; the timer, not the tweener, reports the landing and later destroys the object. For
 * CollectFly, SetCB stores the callback and starts a timer as long as the clip. Its landing is
 * reported by a message or by that timer, whichever comes first, and only once.
 */
#include "level/flights/CollectFlyViews.h"

#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweeners.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/RawImage.h"
#include "level/flights/FlyEffectManager.h"
#include "level/scene/BlockAreaGame.h"

namespace level {

REGISTER_COMPONENT(BlockFlyEffect);
REGISTER_COMPONENT(CollectFly);

using namespace engine;

namespace {

// An object that has reported its end stays this long, for its particles to fade.
constexpr float LingerSeconds = 2;

// The local position that the tweener's object would have at a point of the world.
Vec3 LocalAt(Node& node, Vec3 world) {
    // The node is really moved and stays there, so a caller has to put it back or make use of its
    // new place.
    node.SetPosition(world);
    return node.LocalPosition();
}

void Restart(Tweener& tweener) {
    tweener.SetEnabled(true);
    tweener.ResetToBeginning();
    tweener.PlayForward();
}

std::shared_ptr<Texture> Picture(const std::string& name) {
    return content::GameBundleManager::GetTexture(name);
}

} // namespace

void BlockFlyEffect::Describe(Fields& fields) {
    fields("flyTime", flyTime);
    fields("moveParticle", m_moveParticle);
    fields("ani", m_ani);
    fields("tp", m_tp);
    fields("texture", m_texture);
    fields("shadow", m_shadow);
}

void BlockFlyEffect::Init(const BlockAreaGame& geometry, int collectIndex) {
    m_collectIndex = collectIndex;
    SetSpriteSize(geometry.CurBlockWidth);
}

void BlockFlyEffect::SetSpriteSize(float width) {
    if (!m_ani)
        return;
    // If BlockWidth() were 60, a cell 90 wide would give a scale of 1.5.
    const float scale = width / board::GameUtil::BlockWidth();
    m_ani->SetLocalScale({scale, scale, 1});
    m_ani->SetLocalPosition(Vec3(0));
}

void BlockFlyEffect::ToUI(const BlockAreaGame& geometry, Vec3 start, const Node& dest, int collectIndex) {
    Init(geometry, collectIndex);
    Node& mover = Require(m_tp).Owner();
    // The end is measured first, since LocalAt leaves the picture at the destination. The next
    // step brings it back to the start, and `from` is read from there.
    m_tp->to = LocalAt(mover, dest.Position());
    mover.SetLocalPosition(FlyEffectManager::ScreenToEffectPosition(start));
    m_tp->from = mover.LocalPosition();
}

void BlockFlyEffect::ToGameArea(const BlockAreaGame& geometry, Vec3 start, Vec3 end) {
    // OnFlyEnd, if set, is still called for a flight to the board, with index 0.
    Init(geometry, 0);
    Node& mover = Require(m_tp).Owner();
    m_tp->to = FlyEffectManager::ScreenToEffectPosition(end);
    m_tp->from = FlyEffectManager::ScreenToEffectPosition(start);
    mover.SetLocalPosition(m_tp->from);
}

void BlockFlyEffect::UIToGameArea(const BlockAreaGame& geometry, const Node& from, Vec3 end) {
    Init(geometry, 0);
    Node& mover = Require(m_tp).Owner();
    m_tp->to = FlyEffectManager::ScreenToEffectPosition(end);
    // LocalAt leaves the picture at `from`, where the flight begins, so this comes last and no
    // further placing is needed.
    m_tp->from = LocalAt(mover, from.Position());
}

void BlockFlyEffect::SetTexture(const std::string& picture, const std::string& shadowPicture) {
    if (m_texture)
        m_texture->SetTexture(Picture(picture));
    if (m_shadow)
        m_shadow->SetTexture(Picture(shadowPicture));
}

void BlockFlyEffect::Start() {
    if (m_tp)
        m_tp->SetEnabled(false);
    StartMove();
}

void BlockFlyEffect::StartMove() {
    if (m_tp)
        Restart(*m_tp);
    if (m_moveParticle)
        m_moveParticle->SetActive(true);
    // The tweener's own duration is not read here, so flyTime has to agree with it for the report
    // to come on arrival.
    m_timer = core::PrivateTimer(flyTime, Bind([this] { FlyEnd(); }));
}

void BlockFlyEffect::FlyEnd() {
    if (OnFlyEnd)
        OnFlyEnd(m_collectIndex);
    // The same timer now counts the linger, so the landing is reported once and the object
    // outlives its report.
    m_timer = core::PrivateTimer(LingerSeconds, Bind([this] { Owner().Destroy(); }));
}

void CollectFly::Describe(Fields& fields) {
    fields("tp", m_tp);
    fields("timeTp", m_timeTp);
    fields("anim", m_anim);
    fields("sprite", m_sprite);
    fields("shadow", m_shadow);
}

void CollectFly::Awake() {
    if (!m_anim)
        m_anim = Owner().Get<ClipPlayer>();
}

void CollectFly::SetSprite(const std::string& name) {
    SetSpriteAndShadow(name, name);
}

// The suffix goes to the picture alone: "a", "b" and "_2" give "GameElemCollect_a_2" and
// "GameElemCollect_b_shadow".
void CollectFly::SetSpriteAndShadow(const std::string& name, const std::string& shadowName, const std::string& sufix) {
    if (m_sprite)
        m_sprite->SetTexture(Picture("GameElemCollect_" + name + sufix));
    if (m_shadow)
        m_shadow->SetTexture(Picture("GameElemCollect_" + shadowName + "_shadow"));
}

void CollectFly::SetSpriteSize(Vec2 size) {
    for (const Handle<RawImage>& picture : {m_sprite, m_shadow}) {
        if (picture)
            picture->Box().SetSize(size);
    }
}

// Only stores the two points and places the picture; it does not start the tweener. The end is
// measured first because that moves the picture.
void CollectFly::SetTpScreenPosToUI(Vec3 start, const Node& dest) {
    Node& mover = Require(m_tp).Owner();
    m_tp->to = LocalAt(mover, dest.Position());
    m_tp->from = FlyEffectManager::ScreenToEffectPosition(start);
    mover.SetLocalPosition(m_tp->from);
}

void CollectFly::SetTpScreenPosToScreenPos(Vec3 start, Vec3 end) {
    Node& mover = Require(m_tp).Owner();
    m_tp->to = FlyEffectManager::ScreenToEffectPosition(end);
    m_tp->from = FlyEffectManager::ScreenToEffectPosition(start);
    mover.SetLocalPosition(m_tp->from);
}

void CollectFly::DestroyTimer() {
    // Without a player or a default clip the time is 0.
    const std::shared_ptr<Clip> clip = m_anim ? m_anim->DefaultClip() : nullptr;
    // A flight whose clip ends before its second tweener still counts what it carries.
    m_timer = core::PrivateTimer(clip ? clip->Length() : 0, Bind([this] {
                                     // Does nothing if the message has already reported the
                                     // landing. It has to come before the object is destroyed.
                                     TimeTpFinish();
                                     Owner().Destroy();
                                 }));
}

// Calling this again starts the clip's time afresh. After the landing a new callback is no longer
// called, because m_landed stays set.
void CollectFly::SetCB(Landed landed) {
    _cb = std::move(landed);
    DestroyTimer();
}

void CollectFly::TimeTpFinish() {
    if (m_landed)
        return;
    m_landed = true;
    // The index is read at the landing, so it may still be set after SetCB.
    if (_cb)
        _cb(collectIndex);
}

void CollectFly::OnMessage(const Message& message) {
    if (message.name == "TimeTpFinish")
        TimeTpFinish();
}

} // namespace level
