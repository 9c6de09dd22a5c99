/*
 * Plays an agile on a carrier borrowed from GameObjectPool, showing a sprite on it or hanging a
 * given object below it. Prepare begins a play, and the chain gathers the content, the start
 * placement and the merged plays. PlayAgile then takes the carrier, dresses it, starts the merged
 * plays, places it and lets it run. World points are converted for the sequence camera as they
 * enter the chain. On completion Release gives back the carrier and the play, and disposes of the
 * carried object.
 */
#include "ui/agile/plays/Mode1Agile.h"

#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/AnchoredRect.h"
#include "ui/agile/AgileManager.h"
#include "ui/agile/AgileState.h"
#include "ui/effects/GameObjectPool.h"

namespace ui {

using namespace engine;

namespace {

constexpr const char* ExclusiveError = "调用错误!Object和Image为互斥方法!";
// Well off the screen.
constexpr Vec3 ParkingPlace{2000, 2000, 0};

} // namespace

// Clears what Reset leaves out. GoOn calls Begin without Prepare, so the mode, the carried object
// and the parent survive into the next agile of a hung-on play, while image, size and start
// placement do not.
void Mode1Agile::Prepare(const std::string& agile) {
    Begin(agile);
    m_mode1Type = AgileMode1Type::None;
    m_obj = m_parent = m_saveParent = nullptr;
    m_mergeItems.clear();
}

Mode1Agile& Mode1Agile::Object() {
    if (m_mode1Type == AgileMode1Type::Image)
        throw std::logic_error(ExclusiveError);
    m_mode1Type = AgileMode1Type::Object;
    return *this;
}

Mode1Agile& Mode1Agile::Object(NodeHandle object) {
    Object();
    m_obj = object;
    return *this;
}

Mode1Agile& Mode1Agile::Image(std::string sprite) {
    if (m_mode1Type == AgileMode1Type::Object)
        throw std::logic_error(ExclusiveError);
    m_mode1Type = AgileMode1Type::Image;
    m_image = std::move(sprite);
    return *this;
}

Mode1Agile& Mode1Agile::Image(std::string sprite, Vec2 size) {
    // Tested before m_scale is touched, so a refused call leaves the size as it was.
    if (m_mode1Type == AgileMode1Type::Object)
        throw std::logic_error("调用错误!当Atlas为Object时 不能调用Image");
    m_scale = size;
    return Image(std::move(sprite));
}

Mode1Agile& Mode1Agile::Order(AgileOrder band) {
    m_start.order = band;
    return *this;
}

Mode1Agile& Mode1Agile::ChangeAgile(std::string agile) {
    m_agileName = std::move(agile);
    return *this;
}

// With an order of 1 or less only the parent takes effect, since SortCarrier then picks the order
// from the band.
Mode1Agile& Mode1Agile::Depth(NodeHandle parent, int order) {
    Depth(order);
    m_parent = parent;
    return *this;
}

// A stage is created with a play in it, so none is ever empty and PlayMerges can take its front.
Mode1Agile& Mode1Agile::Merge(std::shared_ptr<Mode1Agile> play) {
    m_mergeItems.push_back({std::move(play)});
    return *this;
}

Mode1Agile& Mode1Agile::Merge(const std::string& agile, const std::string& sprite, Vec2 size) {
    return Merge(Picture(agile, sprite, size));
}

Mode1Agile& Mode1Agile::MergeBrother(std::shared_ptr<Mode1Agile> play) {
    if (!m_mergeItems.empty())
        m_mergeItems.back().push_back(std::move(play));
    return *this;
}

Mode1Agile& Mode1Agile::MergeBrother(const std::string& agile, const std::string& sprite, Vec2 size) {
    return MergeBrother(Picture(agile, sprite, size));
}

Mode1Agile& Mode1Agile::SetStartPos(Vec3 world) {
    m_start.m_startWorldPos = ToAgileWorld(world);
    return *this;
}

Mode1Agile& Mode1Agile::SetStartLocalPos(Vec3 offset) {
    m_start.m_startLocalPos = offset;
    return *this;
}

Mode1Agile& Mode1Agile::SetStartScale(Vec3 scale) {
    m_start.m_startScale = scale;
    return *this;
}

Mode1Agile& Mode1Agile::SetStartRotate(Vec3 angles) {
    m_start.m_startRotate = angles;
    return *this;
}

Mode1Agile& Mode1Agile::MoveFromTo(Vec3 from, Vec3 to) {
    // The base makes the same test, but both points would have been converted by then.
    if (m_fromToCallFlag)
        throw std::logic_error("MoveFromTo只能调用一次！");
    BaseMode::MoveFromTo(ToAgileWorld(from), ToAgileWorld(to));
    return *this;
}

Mode1Agile& Mode1Agile::ThenMoveTo(Vec3 to) {
    if (!m_fromToCallFlag)
        throw std::logic_error("调用MoveFromTo后才能调用ThenMoveTo");
    BaseMode::ThenMoveTo(ToAgileWorld(to));
    return *this;
}

Mode1Agile& Mode1Agile::MoveTo(float x, float y) {
    // Stored directly, because the base call takes just x and y and would put 0 for the z that the
    // conversion yields.
    m_to.push_back(ToAgileWorld({x, y, 0}));
    return *this;
}

Mode1Agile& Mode1Agile::RotateToPosition(Vec3 point, Vec3 startOffset) {
    BaseMode::RotateToPosition(ToAgileWorld(point), startOffset);
    return *this;
}

Mode1Agile& Mode1Agile::Delay(float seconds) {
    BaseMode::Delay(seconds);
    // LoadObject activates it again when the play starts.
    if (seconds > 0 && m_obj)
        m_obj->SetActive(false);
    return *this;
}

NodeHandle Mode1Agile::GetTrans() const {
    return m_agileObj ? m_agileObj->GetNode() : nullptr;
}

Handle<Camera> Mode1Agile::GetWorkingCamera(Vec3 world) {
    const std::vector<Handle<Camera>> cameras = Camera::All();
    for (const Handle<Camera>& camera : cameras) {
        const Vec2 point = camera->WorldToScreen(world);
        // Points on the very edge count as on screen.
        if (point.x >= 0 && point.x <= Screen::Size().x && point.y >= 0 && point.y <= Screen::Size().y)
            return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

// Any type but Object gets the sprite carrier, None included. A carrier without a player yields
// null, on which HandOver logs and gives up.
Handle<UIAgileObject> Mode1Agile::TakeCarrier(AgileMode1Type type) {
    const auto& templates = AgileState::Get().m_agilGameCacheMap;
    const auto original = templates.find(type == AgileMode1Type::Object ? "AgileObject" : "AgileSprite");
    if (original == templates.end())
        throw std::logic_error("there are no carriers before AgileManager::Init");
    const NodeHandle carrier =
        GameObjectPool::Instance().CreateObject(original->second, GameObjectPool::CacheLevel::NoRelease);
    carrier->SetLocalPosition(ParkingPlace);
    const Handle<UIAgileObject> player = carrier->Get<UIAgileObject>();
    // Release disabled it at the end of the carrier's previous play.
    if (player)
        player->SetEnabled(true);
    return player;
}

// Shared ownership is required from the start, as HandOver and StartObject call shared_from_this.
std::shared_ptr<Mode1Agile> Mode1Agile::Container(const std::string& agile) {
    auto play = std::make_shared<Mode1Agile>();
    play->Prepare(agile);
    play->Object();
    return play;
}

std::shared_ptr<Mode1Agile> Mode1Agile::Picture(const std::string& agile, const std::string& sprite, Vec2 size) {
    auto play = std::make_shared<Mode1Agile>();
    play->Prepare(agile);
    play->Image(sprite, size);
    return play;
}

// Finds the point that appears at the same spot of the screen: the working camera projects it, and
// the sequence camera takes that spot back to world space. The result reflects the cameras at the
// time of the call and does not follow them later. At least one camera must exist, since
// GetWorkingCamera otherwise answers null.
Vec3 Mode1Agile::ToAgileWorld(Vec3 world) {
    return AgileManager::AgileCamera()->ScreenToWorld(GetWorkingCamera(world)->WorldToScreen(world));
}

// Begin runs this, so after GoOn an image has to be named again, or ShowImage sets no sprite.
void Mode1Agile::Reset() {
    BaseMode::Reset();
    m_start = {};
    m_image.clear();
    m_scale = Vec2(0);
}

void Mode1Agile::PlayAgile() {
    if (!HandOver()) {
        core::Debug::LogError("AgileObject:" + m_agileName + " not found!");
        return;
    }
    Node& carrier = m_agileObj->Owner();
    // Release shrank the pooled carrier to zero. The steps below may replace this default, and a
    // start scale in PlaceCarrier has the last word.
    carrier.SetLocalScale(AgileManager::defaultScale);
    SortCarrier(carrier);
    if (m_mode1Type == AgileMode1Type::Image)
        ShowImage(carrier);
    if (m_obj)
        LoadObject(carrier);
    // Must precede StartObject, which can complete and release this play before it returns.
    PlayMerges();
    PlaceCarrier(carrier);
    // HandOver has already done this for AutoOriginal, so only BanOriginal goes without it.
    if (m_resetOriginal == OriginalType::None)
        m_agileObj->ResetOriginal();
    StartObject();
}

void Mode1Agile::Release() {
    GameObjectPool& pool = GameObjectPool::Instance();
    Node& carrier = m_agileObj->Owner();
    if (m_mode1Type == AgileMode1Type::Image) {
        if (const auto renderer = carrier.GetInChildren<SpriteRenderer>(Inactive::Include))
            renderer->Owner().SetActive(false);
    }
    // Disabling the player may put the carrier back as it was, so that comes before it is shrunk out of sight.
    m_agileObj->SetEnabled(false);
    // PlaceCarrier noted the former parent when it moved the carrier.
    if (m_parent)
        carrier.SetParent(m_saveParent);
    carrier.SetLocalScale(Vec3(0));
    pool.FreeToPool(&carrier, GameObjectPool::FreeMode::Active);

    // The play owns the carried object by now: a pooled one goes back to its pool, any other is
    // queued in m_destoryObjs rather than destroyed here. Callers should not hold on to it.
    if (pool.IsCacheObject(m_obj))
        pool.FreeToPool(m_obj, GameObjectPool::FreeMode::HideReset);
    else if (m_obj)
        AgileState::Get().m_destoryObjs.push_back(m_obj);
    // Comes last, because the pool may hand this play out again and its fields then belong to the
    // next user.
    AgilePool<Mode1Agile>::Give(*this);
}

void Mode1Agile::SortCarrier(Node& carrier) {
    // Depth defaults to 1, so 1 or less means not chosen: Depth(5) stays 5, Depth(1) becomes the
    // default of the band. HandOver has already passed the old value to the player, hence the
    // second PlayingDepth.
    if (m_agileOrder <= 1) {
        m_agileOrder = AgileManager::GetDefaultAgileOrder(m_start.order);
        m_agileObj->PlayingDepth(m_agileOrder);
    }
    carrier.Get<SortingGroup>()->SetSortingOrder(m_agileOrder);
}

void Mode1Agile::ShowImage(Node& carrier) const {
    const Handle<SpriteRenderer> renderer = carrier.GetInChildren<SpriteRenderer>(Inactive::Include);
    if (!renderer)
        return;
    renderer->Owner().SetActive(true);
    renderer->SetSprite(m_image.empty() ? nullptr : content::GameBundleManager::GetSprite(m_image));
    // An earlier play may have left the pooled sprite faded.
    renderer->SetAlpha(1);
    if (!NearlyEqual(m_scale, Vec2(0)))
        carrier.SetLocalScale({m_scale, 0});
}

void Mode1Agile::LoadObject(Node& carrier) const {
    // The object has to share the carrier's layer to be drawn by the same camera.
    m_obj->SetLayerRecursively(carrier.Layer());
    if (m_obj->Get<AnchoredRect>())
        carrier.SetLocalScale(Vec3(1));
    PlaceAtOrigin(*m_obj, &carrier);
    m_obj->SetActive(true);
}

// Merge(A), MergeBrother(B), Merge(C) hangs A and B under this carrier and C under A.
void Mode1Agile::PlayMerges() {
    NodeHandle parent = GetTrans();
    for (const Stage& stage : std::exchange(m_mergeItems, {})) {
        for (const std::shared_ptr<Mode1Agile>& play : stage) {
            // Takes the merged play's single OnStart slot, replacing a callback set there before.
            play->OnStart([parent](NodeHandle started) { PlaceAtOrigin(*started, parent); });
            // Called directly instead of through Play, so a delay on a merged play does not hold
            // it back.
            play->PlayAgile();
        }
        parent = stage.front()->GetTrans();
    }
}

void Mode1Agile::PlaceCarrier(Node& carrier) {
    // The comparison matters when a hung-on play goes on: the carrier already hangs under
    // m_parent, and m_saveParent must keep the parent from before.
    if (m_parent && carrier.Parent() != m_parent) {
        m_saveParent = carrier.Parent();
        carrier.SetParent(m_parent, Keep::World);
    }
    if (IsSet(m_start.m_startWorldPos))
        carrier.SetPosition(m_start.m_startWorldPos);
    // Follows the world position so that it adds to it: a carrier placed at local (100, 50, 0)
    // with offset (10, 0, 0) ends at (110, 50, 0).
    if (IsSet(m_start.m_startLocalPos))
        carrier.SetLocalPosition(carrier.LocalPosition() + m_start.m_startLocalPos);
    if (IsSet(m_start.m_startRotate))
        carrier.SetLocalAngles(m_start.m_startRotate);
    if (IsSet(m_start.m_startScale))
        carrier.SetLocalScale(m_start.m_startScale);
}

} // namespace ui
