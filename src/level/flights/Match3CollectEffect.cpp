/*
 * Picks a template for each collected kind, instantiates it, points it from start to end and
 * attaches the landing callback. Two families of flight exist: kinds with their own template carry
 * a BlockFlyEffect or FishEffect and go through Launch, while the plain flight and the flowers
 * carry a CollectFly and go through CreateCollectAnim. Templates are cached on first use, and the
 * objects in the air are tracked in m_flights so that ReleaseRes can destroy them. When a flight
 * cannot be made, the landing is reported at once, so that the caller's count still comes out
 * right.
 */
#include "level/flights/Match3CollectEffect.h"

#include "board/data/StageData.h"
#include "content/GameBundleManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/board_play/Match3Game.h"
#include "level/flights/CollectFlyViews.h"
#include "level/flights/FishEffect.h"
#include "level/flights/FlyEffectManager.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"

namespace level {

using namespace engine;
using board::TBlockColor;

namespace {

// EnumName of the kind completes this, so the name of an enumerator is also part of the name of
// its template.
constexpr const char* Prefix = "Match3Collect_";
constexpr const char* NormalFlight = "Match3Collect_Normal";
constexpr const char* RewardFlight = "Match3Collect_RewardNormal";

// The kinds whose flight has a template of its own.
constexpr std::array OwnFlights{TBlockColor::Randbox,     TBlockColor::Fish,          TBlockColor::Statue,
                                TBlockColor::Chips,       TBlockColor::ColorBox,      TBlockColor::Box,
                                TBlockColor::Nut,         TBlockColor::GrowHPCollect, TBlockColor::HardBlock,
                                TBlockColor::PlaneDesign, TBlockColor::CollectBoard,  TBlockColor::Chocolate,
                                TBlockColor::InvokeBlock, TBlockColor::GroupIceBlock};

// The specials that a rewarded video drops onto the board.
constexpr std::array RewardKinds{TBlockColor::Bomb2, TBlockColor::Bomb3, TBlockColor::Bomb4, TBlockColor::EatAColor,
                                 TBlockColor::Plane};

// ToUI asks this before falling back to the plain flight, which has nothing to show for a kind
// without a picture.
bool HasPicture(TBlockColor kind) {
    return content::GameBundleManager::GetAsset<engine::Texture>("GameElemCollect_" + EnumName(kind) + ".png", false) !=
           nullptr;
}

bool HasOwnFlight(TBlockColor kind) {
    return std::find(OwnFlights.begin(), OwnFlights.end(), kind) != OwnFlights.end();
}

std::shared_ptr<Template> Lookup(const std::string& name, bool logError) {
    return content::GameBundleManager::GetGameObject(name, logError);
}

} // namespace

// The constructor reads Match3Root::Instance() for the parent of the flights, so the root must
// exist by then.
Match3CollectEffect::Match3CollectEffect(Match3Game& game)
    : m_game(game), m_effectPool(Match3Root::Instance()->uiRoot.flyEffectParent) {
    m_prefabNormal = Lookup(NormalFlight, true);
    CheckCollectPrefab();
}

const BlockAreaGame& Match3CollectEffect::Geometry() const {
    return m_game.Geometry();
}

// Loads ahead the templates that the stage's targets will need. Without a stage nothing more is
// loaded here, and the Check methods fetch each template at its first use.
void Match3CollectEffect::CheckCollectPrefab() {
    if (!m_game.PlayingStageData)
        return;
    for (const board::CollectData& target : m_game.PlayingStageData->CollectTargets) {
        if (HasOwnFlight(target.BlockColor))
            CheckEffectPrefab(target.BlockColor);
        else
            CheckNormalEffectPrefab();
    }
}

// A found template is kept in its slot; a missing one leaves the slot null and is looked up again
// at the next call. The reference points into m_effectPrefab, so ReleaseRes changes what it refers
// to.
const Match3CollectEffect::Prefab& Match3CollectEffect::CheckEffectPrefab(TBlockColor color) {
    Prefab& slot = m_effectPrefab[color];
    if (!slot)
        slot = Lookup(Prefix + EnumName(color), false);
    return slot;
}

const Match3CollectEffect::Prefab& Match3CollectEffect::CheckNormalEffectPrefab() {
    if (!m_prefabNormal)
        m_prefabNormal = Lookup(NormalFlight, true);
    return m_prefabNormal;
}

// A flight that has already destroyed itself leaves a null handle here, hence the test. The object
// can be used again afterwards, since the Check methods refill the cache on demand.
void Match3CollectEffect::ReleaseRes() {
    m_effectPrefab = {};
    m_prefabNormal = nullptr;
    for (const NodeHandle& flight : m_flights) {
        if (flight)
            flight->Destroy();
    }
    m_flights.clear();
}

// The prefab must not be null. Handles of finished flights are dropped at each launch, which keeps
// the list from growing through a long level. The new flight stands at the parent's origin until
// the caller gives it its ends.
NodeHandle Match3CollectEffect::Launch(const Prefab& prefab) {
    std::erase_if(m_flights, [](const NodeHandle& flight) { return !flight; });
    const NodeHandle flight = prefab->Instantiate(m_effectPool);
    flight->SetLayerRecursively(m_effectPool->Layer());
    flight->SetLocalPosition(Vec3(0));
    m_flights.push_back(flight);
    return flight;
}

// Null has three causes: the kind is not in OwnFlights, its template is missing, or the template
// lacks the component. In the last case the instance is destroyed here, or it would stay on screen
// with nothing to move it.
Handle<BlockFlyEffect> Match3CollectEffect::LaunchBlockFly(TBlockColor color) {
    if (!HasOwnFlight(color))
        return nullptr;
    const Prefab& prefab = CheckEffectPrefab(color);
    if (!prefab)
        return nullptr;
    const NodeHandle flight = Launch(prefab);
    const Handle<BlockFlyEffect> fly = flight->Get<BlockFlyEffect>();
    if (!fly)
        flight->Destroy();
    return fly;
}

void Match3CollectEffect::ToUI(TBlockColor color, int collectIndex, int x, int y, NodeHandle dest, Landed landed) {
    // Without a destination nothing is launched; the plain path below also checks dest and then
    // lands at once.
    const Handle<BlockFlyEffect> fly = dest ? LaunchBlockFly(color) : nullptr;
    if (!fly) {
        // A kind without a flight of its own, or whose flight is missing, takes the plain one, when it has a picture
        // to fly; either way it lands once.
        if (HasPicture(color)) {
            // The callback is handed over entirely, and CollectAnimToUINormal reports the landing
            // even when it cannot fly, so nothing may call it again here.
            CollectAnimToUINormal(color, collectIndex, x, y, dest, std::move(landed));
        } else if (landed) {
            landed(collectIndex);
        }
        return;
    }
    fly->ToUI(Geometry(), Geometry().GetBlockScreenPosition(x, y), *dest, collectIndex);
    fly->OnFlyEnd = std::move(landed);
}

// Both ends are screen points. The plain flight and the immediate landing have no collect index to
// pass on, so they use 0.
void Match3CollectEffect::ToGameArea(TBlockColor color, Vec3 start, Vec3 end, Landed landed) {
    const Handle<BlockFlyEffect> fly = LaunchBlockFly(color);
    if (fly) {
        fly->ToGameArea(Geometry(), start, end);
        fly->OnFlyEnd = std::move(landed);
        return;
    }
    if (!CheckNormalEffectPrefab()) {
        if (landed)
            landed(0);
        return;
    }
    CollectFly& plain = CreateCollectAnimNormal(color, 0, std::move(landed));
    plain.SetTpScreenPosToScreenPos(start, end);
}

void Match3CollectEffect::UItoGameArea(TBlockColor color, NodeHandle from, Vec3 end, Landed landed) {
    // The reward kinds share a single template, stored in the slot of each kind. None of them is
    // in OwnFlights, so LaunchBlockFly never picks the reward template up from there. A kind added
    // to both lists would get whichever template was loaded first.
    const bool isReward = std::find(RewardKinds.begin(), RewardKinds.end(), color) != RewardKinds.end();
    if (isReward && !m_effectPrefab[color])
        m_effectPrefab[color] = Lookup(RewardFlight, false);
    const Prefab& prefab = isReward ? m_effectPrefab[color] : CheckEffectPrefab(color);
    const Handle<BlockFlyEffect> fly = prefab && from ? Launch(prefab)->Get<BlockFlyEffect>() : nullptr;
    if (!fly) {
        if (landed)
            landed(0);
        return;
    }
    fly->UIToGameArea(Geometry(), *from, end);
    // The shared template carries no picture of a particular kind, so it is set for each flight:
    // an enum name of Bomb2 gives GameElemCollect_Bomb2 and GameElemCollect_Bomb2_shadow.
    const std::string name = "GameElemCollect_" + EnumName(color);
    fly->SetTexture(name, name + "_shadow");
    fly->OnFlyEnd = std::move(landed);
}

// Common part of the fish and statue flights. A null result means that the landing has already
// been reported, so the callers just skip their sprite setup and must not report it again.
Handle<FishEffect> Match3CollectEffect::LaunchLargeFlight(TBlockColor color, Vec3 start, NodeHandle dest,
                                                          Action landed) {
    const Prefab& prefab = CheckEffectPrefab(color);
    const Handle<FishEffect> fly = prefab && dest ? Launch(prefab)->Get<FishEffect>() : nullptr;
    if (!fly) {
        Invoke(landed);
        return nullptr;
    }
    fly->SetScreenPosition(start);
    fly->SetDest(*dest);
    fly->OnFlyEnd = std::move(landed);
    return fly;
}

void Match3CollectEffect::PlayFishEffect(Vec2 size, Vec3 start, NodeHandle sprite, NodeHandle dest, Action landed) {
    // The callback is moved away inside the condition, so it is not available after this line. The
    // sprite is needed only once a flight is up.
    if (const Handle<FishEffect> fly = LaunchLargeFlight(TBlockColor::Fish, start, dest, std::move(landed)))
        fly->SetSprite(size, Require(sprite), Geometry().CurBlockWidth);
}

void Match3CollectEffect::PlayStaueEffect(float cellScale, Vec3 start, NodeHandle dest, Action landed) {
    if (const Handle<FishEffect> fly = LaunchLargeFlight(TBlockColor::Statue, start, dest, std::move(landed)))
        fly->SetSpriteStaue(cellScale);
}

// The prefab must have been checked, as the callers here do, because there is no fallback at this
// point. Picture and shadow are separate kinds so that different flowers can share one shadow.
CollectFly& Match3CollectEffect::CreateCollectAnim(const Prefab& prefab, TBlockColor picture, TBlockColor shadow,
                                                   int collectIndex, Landed landed, const std::string& sufix) {
    // These flights hang under the fly manager's parent when there is a manager, and otherwise
    // under the same parent that Launch uses.
    const NodeHandle parent = FlyEffectManager::Find() ? FlyEffectManager::Instance().GetParentGame() : m_effectPool;
    std::erase_if(m_flights, [](const NodeHandle& flight) { return !flight; });
    const NodeHandle flight = Require(prefab).Instantiate(parent);
    flight->SetLayerRecursively(parent->Layer());
    flight->SetLocalPosition(Vec3(0));
    m_flights.push_back(flight);
    CollectFly& fly = Require(flight->Get<CollectFly>());
    fly.collectIndex = collectIndex;
    fly.SetSpriteAndShadow(EnumName(picture), EnumName(shadow), sufix);
    // Sized to the current cell, so the picture matches the blocks at whatever scale the board is
    // shown.
    fly.SetSpriteSize({Geometry().CurBlockWidth, Geometry().CurBlockHeight});
    fly.SetCB(std::move(landed));
    return fly;
}

CollectFly& Match3CollectEffect::CreateCollectAnimNormal(TBlockColor color, int collectIndex, Landed landed,
                                                         const std::string& sufix) {
    return CreateCollectAnim(CheckNormalEffectPrefab(), color, color, collectIndex, std::move(landed), sufix);
}

// The flower kinds share the template and the shadow of TBlockColor::Flower; the picture alone
// comes from the flower passed in.
void Match3CollectEffect::FlowerToFlowerCollector(TBlockColor flower, int x, int y, int toX, int toY, Landed landed) {
    const Prefab& prefab = CheckEffectPrefab(TBlockColor::Flower);
    if (!prefab) {
        if (landed)
            landed(0);
        return;
    }
    CollectFly& fly = CreateCollectAnim(prefab, flower, TBlockColor::Flower, 0, std::move(landed));
    fly.SetTpScreenPosToScreenPos(Geometry().GetBlockScreenPosition(x, y), Geometry().GetBlockScreenPosition(toX, toY));
}

// Checks its needs before moving the callback into the flight, so on failure it is still here to
// be called, with the caller's own index.
void Match3CollectEffect::CollectAnimToUINormal(TBlockColor color, int collectIndex, int x, int y, NodeHandle dest,
                                                Landed landed) {
    if (!CheckNormalEffectPrefab() || !dest) {
        if (landed)
            landed(collectIndex);
        return;
    }
    CollectFly& fly = CreateCollectAnimNormal(color, collectIndex, std::move(landed));
    fly.SetTpScreenPosToUI(Geometry().GetBlockScreenPosition(x, y), *dest);
}

// The target lies in the world of the board's camera, so its position is projected to the screen.
// That happens once, at launch: if dest moves later, the flight still ends at the old point.
void Match3CollectEffect::CollectAnimToMatch3RootNormal(TBlockColor color, int x, int y, NodeHandle dest, Landed landed,
                                                        const std::string& sufix) {
    const Handle<Camera>& camera = Match3Root::Instance()->match3Camera;
    if (!CheckNormalEffectPrefab() || !dest || !camera) {
        if (landed)
            landed(0);
        return;
    }
    CollectFly& fly = CreateCollectAnimNormal(color, 0, std::move(landed), sufix);
    fly.SetTpScreenPosToScreenPos(Geometry().GetBlockScreenPosition(x, y), camera->WorldToScreen(dest->Position()));
}

// Both ends are cells, turned into screen points at launch.
void Match3CollectEffect::CollectAnimToGameAreaNormal(TBlockColor color, int x, int y, int toX, int toY,
                                                      Landed landed) {
    if (!CheckNormalEffectPrefab()) {
        if (landed)
            landed(0);
        return;
    }
    CollectFly& fly = CreateCollectAnimNormal(color, 0, std::move(landed));
    fly.SetTpScreenPosToScreenPos(Geometry().GetBlockScreenPosition(x, y), Geometry().GetBlockScreenPosition(toX, toY));
}

} // namespace level
