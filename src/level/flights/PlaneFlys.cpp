/*
 * Flies planes from one cell of the board to one or more target cells. A formation first stores
 * its route in SetInfo; Begin then finds a plane for each target and TakeOff launches them
 * together. When a plane's position tween finishes, the landing passes from the plane to its
 * formation and on to the caller's callback. The last landing hands the formation back to its
 * effect or destroys it, depending on the kind. SetInfo has to run before Begin, which reads the
 * stored board area and targets, and the board area must outlive the flight because only a pointer
 * to it is kept.
 */
#include "level/flights/PlaneFlys.h"

#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "content/GameBundleManager.h"
#include "core/helpers/Util.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweeners.h"
#include "engine/util/Numbers.h"
#include "level/GameViewUtil.h"
#include "level/flights/Match3PlaneEffect.h"
#include "level/scene/BlockAreaGame.h"

namespace level {

REGISTER_COMPONENT(PlaneFly);
REGISTER_COMPONENT(PlaneFlys);
REGISTER_COMPONENT(PlaneFactoryFlys);

using namespace engine;
using board::Position;
using board::TBlockColor;

namespace {

constexpr const char* AtlasName = "Match3Atlas_PlaneFly";
constexpr const char* OrderClip = "FlyOrder";
// Planes draw over the board.
constexpr int PlaneOrder = 12000;

Vec3 CentreOf(const BlockAreaGame& blockArea, Position cell) {
    return blockArea.GetPos(cell);
}

// The board's cells may be drawn larger or smaller than the art is made for.
float CellRatio(const BlockAreaGame& blockArea) {
    return blockArea.CurBlockWidth / board::GameUtil::BlockWidth();
}

// Sampling at time 0 applies the clip's first frame before playback starts, so a flight that is
// used again does not begin from the pose it ended in.
void PlayOrder(Node& flight) {
    if (const Handle<ClipPlayer> player = flight.Get<ClipPlayer>()) {
        player->SetTime(OrderClip, 0);
        player->Sample();
        player->Play(OrderClip);
    }
}

} // namespace

void PlaneFly::Describe(Fields& fields) {
    fields("rot", m_rot);
    fields("staySprite", m_staySprite);
    fields("flySprite", m_flySprite);
    fields("shadowSprite", m_shadowSprite);
}

// The landing handler sits on the same position tweener that SetInfo aims later, so it is bound
// once for the plane's whole life and not once a flight. The atlas loaded here is given back in
// OnDestroy.
void PlaneFly::Awake() {
    m_atlas = content::GameBundleManager::LoadAtlas(AtlasName);
    Owner().GetOrAdd<PositionTweener>()->SetOnFinished(Bind([this] { FlyEnd(); }));
}

void PlaneFly::OnDestroy() {
    content::GameBundleManager::UnLoadAtlas(AtlasName);
}

void PlaneFly::Place(const BlockAreaGame& blockArea, Position cell) {
    Owner().SetLocalPosition(CentreOf(blockArea, cell));
    if (blockArea.CurBlockWidth == board::GameUtil::BlockWidth())
        return;
    const float ratio = CellRatio(blockArea);
    // Particle scaling builds on what was applied before, so only the change is passed on. After a
    // ratio of 1.2, a board with ratio 0.9 passes 0.9 / 1.2 = 0.75, and 1.2 * 0.75 gives the
    // wanted 0.9.
    for (const Handle<ParticleSystem>& system : core::Util::GetComponentsInSelfAndChildren<ParticleSystem>(GetNode()))
        GameViewUtil::ScaleParticleSystem(*system, ratio / m_particleScale);
    m_particleScale = ratio;
    // Sprites get an absolute scale, so repeated calls do not add up. At a ratio of 0.8 the two
    // plane pictures get 80 and the shadow 100.
    ScaleSprite(m_staySprite, blockArea, 100);
    ScaleSprite(m_flySprite, blockArea, 100);
    ScaleSprite(m_shadowSprite, blockArea, 125);
}

void PlaneFly::ScaleSprite(const Handle<SpriteRenderer>& sprite, const BlockAreaGame& blockArea, float factor) {
    const float size = factor * CellRatio(blockArea);
    if (sprite)
        sprite->Owner().SetLocalScale({size, size, 1});
}

// Takes the angle between straight up and the line from the launch point to the target, negative
// when the target lies to the right, and subtracts 35. From (0, 0) to (90, 160) the launch point
// is (-110, 160) and the line is (200, 0), so a is 90 and the result is -125.
float PlaneFly::Heading(Vec2 start, Vec2 target) {
    const Vec2 launch{start.x - 110, start.y + 160};
    const Vec2 v = target - launch;
    const float length = glm::length(v);
    // A target right on the launch point would divide by zero, so it counts as straight up. The
    // clamp keeps rounding from pushing the cosine past 1, where acos returns NaN.
    const float a = length < 1e-15f ? 0 : std::acos(std::clamp(v.y / length, -1.0f, 1.0f)) * 57.29578f;
    float z = (v.x > 0 ? -a : a) - 35;
    // Keeps the result between -145 and 215, so a raw -205 becomes 155. This decides which way
    // round the rotation tween turns.
    if (z < -145)
        z += 360;
    else if (z > 215)
        z -= 360;
    return z;
}

std::string PlaneFly::SpriteName(TBlockColor color) {
    if (color == TBlockColor::Plane)
        return "PlaneFly_C";
    if (color == TBlockColor::Plane7)
        return "PlaneFly_C7";
    // A blessing sends the plain colour of the piece that its plane turns into.
    if (board::InRange(color, TBlockColor::Block1, TBlockColor::Block6))
        return "PlaneFly_C" + ToText(static_cast<int>(color));
    // Counts from Plane1, which itself gives PlaneFly_C1.
    return "PlaneFly_C" + ToText(static_cast<int>(color) - static_cast<int>(TBlockColor::Plane1) + 1);
}

void PlaneFly::SetInfo(const BlockAreaGame& blockArea, TBlockColor color, PlaneLanded cb, Position from, Position to,
                       int depth) {
    m_cb = std::move(cb);
    m_to = to;
    const Vec3 start = CentreOf(blockArea, from);
    const Vec3 target = CentreOf(blockArea, to);
    const Handle<PositionTweener> move = Owner().GetOrAdd<PositionTweener>();
    move->from = start;
    move->to = target;

    const float heading = Heading({start.x, start.y}, {target.x, target.y});
    // The turn has to know its end angle before the loop below restarts the tweeners.
    for (const Handle<RotationTweener>& turn : m_rot) {
        if (turn)
            turn->to = {0, 0, heading};
    }
    // A plane may have flown before, so its tweeners are switched on and rewound before they play.
    for (const Handle<Tweener>& tweener : Owner().GetAllInChildren<Tweener>()) {
        tweener->SetEnabled(true);
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }

    const std::shared_ptr<Sprite> sprite = m_atlas ? m_atlas->Find(SpriteName(color)) : nullptr;
    // The shadow is left out and keeps its own picture and sorting order. Without an atlas the
    // sprite is null.
    for (const Handle<SpriteRenderer>& part : {m_staySprite, m_flySprite}) {
        if (!part)
            continue;
        part->SetSprite(sprite);
        part->SetSortingOrder(depth + PlaneOrder);
    }
}

void PlaneFly::FlyEnd() {
    if (m_cb)
        m_cb(m_to);
}

void PlaneFormation::Describe(Fields& fields) {
    fields("planeFlys", planeFlys);
}

void PlaneFormation::SetRoute(const BlockAreaGame& blockArea, TBlockColor color, Position from,
                              std::vector<Position> to) {
    m_blockArea = &blockArea;
    m_color = color;
    m_from = from;
    m_to = std::move(to);
}

// The name comes from the count before the plane is added, so the first is M-1. In a factory
// flight the plane it brings already counts, and the first copy is M-2.
void PlaneFormation::Enlist(Handle<PlaneFly> plane) {
    plane->Owner().SetName("M-" + ToText(static_cast<int>(planeFlys.size()) + 1));
    plane->Owner().SetActive(true);
    planeFlys.push_back(plane);
}

void PlaneFormation::InitPlaneFly(PlaneFly& plane) {
    plane.Place(*m_blockArea, m_from);
}

// Planes and targets are paired by index. With depth 5, step 1 and three targets, the planes are
// drawn at 12005, 12006 and 12007.
void PlaneFormation::TakeOff(PlaneLanded cb, int depth, int depthStep) {
    m_cb = std::move(cb);
    for (size_t i = 0; i < m_to.size() && i < planeFlys.size(); ++i)
        planeFlys[i]->SetInfo(*m_blockArea, m_color, Bind([this](Position cell) { FlyEnd(cell); }), m_from, m_to[i],
                              depth + depthStep * static_cast<int>(i));
    // Counts targets, not planes. The count reaches zero only if each target got a plane, which is
    // why both Begin methods fill the shortfall first.
    _flyCount = static_cast<int>(m_to.size());
    PlayOrder(Owner());
}

// The caller hears of the landing before OnAllLanded runs, because that may recycle or destroy
// this formation. Nothing here may touch members after it.
void PlaneFormation::FlyEnd(Position cell) {
    if (m_cb)
        m_cb(cell);
    if (--_flyCount == 0)
        OnAllLanded();
}

void PlaneFlys::SetInfo(const BlockAreaGame& blockArea, Match3PlaneEffect& effect, TBlockColor color, Position from,
                        std::vector<Position> to, int depth) {
    m_effect = &effect;
    m_depth = depth;
    SetRoute(blockArea, color, from, std::move(to));
}

void PlaneFlys::Begin(PlaneLanded cb) {
    // Planes already in the list count, so only the shortfall is borrowed.
    while (NeedsPlane()) {
        const Handle<PlaneFly> plane = m_effect->GetPlaneFlyEffect();
        plane->Owner().SetParent(GetNode(), Keep::Local);
        plane->Owner().SetLocalPosition(Vec3(0));
        Enlist(plane);
    }
    // Planes from an earlier flight may still be where they landed, so the whole list goes to the
    // start cell and not just the new ones.
    for (const Handle<PlaneFly>& plane : planeFlys)
        InitPlaneFly(*plane);
    TakeOff(std::move(cb), m_depth, 1);
}

void PlaneFlys::OnAllLanded() {
    m_effect->MoveToBuffer(*this);
}

void PlaneFactoryFlys::SetInfo(const BlockAreaGame& blockArea, TBlockColor color, Position from,
                               std::vector<Position> to) {
    SetRoute(blockArea, color, from, std::move(to));
    // Only the first plane is placed and sized here. Begin clones it, so this has to happen first
    // for the copies to start at the right size.
    if (!planeFlys.empty())
        InitPlaneFly(*planeFlys.front());
}

void PlaneFactoryFlys::Begin(PlaneLanded cb) {
    if (planeFlys.empty())
        return;
    const Handle<PlaneFly> first = planeFlys.front();
    while (NeedsPlane()) {
        const NodeHandle copy = first->Owner().Clone(first->Owner().Parent());
        copy->SetLocalPosition(first->Owner().LocalPosition());
        Enlist(copy->Get<PlaneFly>());
    }
    // Depth and step are both 0, so the whole formation draws at PlaneOrder itself.
    TakeOff(std::move(cb), 0, 0);
}

void PlaneFactoryFlys::OnAllLanded() {
    Owner().Destroy();
}

} // namespace level
