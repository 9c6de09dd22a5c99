#pragma once

#include "board/elements/CollectFlights.h"
#include "board/model/BlockColorUtil.h"
#include "engine/util/Event.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace level {

class BlockAreaGame;
class BlockFlyEffect;
class CollectFly;
class FishEffect;
class Match3Game;

// Flies the picture of a collected thing: to the top bar, to another cell, or from a widget onto the board. A kind
// without a flight of its own takes the generic one. Every flight calls back once, unless ReleaseRes ends it first.
// Start and end points are those of the screen.
class Match3CollectEffect : public board::CollectFlights {
public:
    using TBlockColor = board::TBlockColor;
    using NodeHandle = engine::NodeHandle;

    explicit Match3CollectEffect(Match3Game& game);

    // Forgets the templates, and destroys what is in the air.
    void ReleaseRes();

    void ToUI(TBlockColor color, int collectIndex, int x, int y, NodeHandle dest, Landed landed);
    void ToGameArea(TBlockColor color, engine::Vec3 start, engine::Vec3 end, Landed landed);
    void UItoGameArea(TBlockColor color, NodeHandle from, engine::Vec3 end, Landed landed);
    void PlayFishEffect(engine::Vec2 size, engine::Vec3 start, NodeHandle sprite, NodeHandle dest,
                        engine::Action landed);
    void PlayStaueEffect(float cellScale, engine::Vec3 start, NodeHandle dest, engine::Action landed);

    void FlowerToFlowerCollector(TBlockColor flower, int x, int y, int toX, int toY, Landed landed) override;
    void CollectAnimToUINormal(TBlockColor color, int collectIndex, int x, int y, NodeHandle dest, Landed landed);
    // `dest` is on the board. The suffix ends the picture's name.
    void CollectAnimToMatch3RootNormal(TBlockColor color, int x, int y, NodeHandle dest, Landed landed,
                                       const std::string& sufix = {});
    void CollectAnimToGameAreaNormal(TBlockColor color, int x, int y, int toX, int toY, Landed landed) override;

private:
    using Prefab = std::shared_ptr<engine::Template>;

    void CheckCollectPrefab();
    // Null for a kind without a template.
    const Prefab& CheckEffectPrefab(TBlockColor color);
    const Prefab& CheckNormalEffectPrefab();
    NodeHandle Launch(const Prefab& prefab);
    // The kind's own flight, or null when it has none.
    engine::Handle<BlockFlyEffect> LaunchBlockFly(TBlockColor color);
    CollectFly& CreateCollectAnim(const Prefab& prefab, TBlockColor picture, TBlockColor shadow, int collectIndex,
                                  Landed landed, const std::string& sufix = {});
    CollectFly& CreateCollectAnimNormal(TBlockColor color, int collectIndex, Landed landed,
                                        const std::string& sufix = {});
    // Null when the generic flight has had to stand in.
    engine::Handle<FishEffect> LaunchLargeFlight(TBlockColor color, engine::Vec3 start, NodeHandle dest,
                                                 engine::Action landed);
    const BlockAreaGame& Geometry() const;

    Match3Game& m_game;
    NodeHandle m_effectPool;
    board::KindTable<Prefab> m_effectPrefab;
    Prefab m_prefabNormal;
    std::vector<NodeHandle> m_flights;
};

} // namespace level
