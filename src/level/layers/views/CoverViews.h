/*
 * Two board views built from sprite renderers: a cloth stretched over a rectangle of cells and a
 * single puzzle tile. In both, highlighting is a depth change: the inline highlight methods pass
 * one of two constants to SetDepth and store nothing, so hiding the highlight leads back to the
 * resting constant whatever depth was set before. The puzzle tile also keeps a bit mask of its
 * neighbours, which HasNeighbor reads. Until that mask is filled it is zero, and the tile reports
 * no neighbour on any side.
 */
#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace board {
class Match3Logic;
struct StagePuzzleData;
} // namespace board

namespace core {
class NumberDrawerSR;
}

namespace engine {
class Animator;
class SpriteAtlas;
class SpriteRenderer;
} // namespace engine

namespace level {

// A table cloth over a rectangle of cells, with the colour it wants and how many are still to come.
class Match3TableCloth : public engine::Component {
public:
    static constexpr int Depth = 9500;
    // Above the resting depths of both views here, 9500 and 9600, and equal to the puzzle's raised
    // depth, so a raised cloth and a raised puzzle ask for the same depth.
    static constexpr int RaisedDepth = 18000;

    void Describe(engine::Fields& fields) override;

    void SetDepth(int depth);
    void SetSize(int width, int height);
    void SetSpriteSize(float width, float height);
    void SetCollectColor(board::TBlockColor color);
    void SetCollectNum(int count);
    void OnCollect();
    void OnAllCollect();
    void SetHighLight() { SetDepth(RaisedDepth); }
    void HideHighLight() { SetDepth(Depth); }
    void SetTransparentEditor(bool transparent);
    void SetAlphaEditor(float alpha);

    board::TBlockColor collectColor = board::TBlockColor::None;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    engine::Handle<engine::SpriteRenderer> shadow;
    engine::Handle<engine::SpriteRenderer> cloth;
    engine::Handle<engine::SpriteRenderer> frame;
    engine::Handle<engine::SpriteRenderer> icon;
    engine::NodeHandle collect;
    engine::Handle<core::NumberDrawerSR> number;

private:
    void Awake() override;

    engine::Handle<engine::Animator> m_animator;
    std::vector<engine::Handle<engine::SpriteRenderer>> m_sprites;
    // Shared ownership: the atlas stays loaded in memory at least as long as this view holds the
    // pointer.
    std::shared_ptr<engine::SpriteAtlas> gameElementAtlas;
};

// One tile of a puzzle. Its frame follows the outline of the cells the puzzle covers.
class Match3Puzzle : public engine::Component {
public:
    // Each value is a separate bit, so one int can hold any mix of the eight directions; a new
    // value must be an unused power of two.
    enum Dir : int {
        TOP = 1,
        LEFT = 2,
        BOTTOM = 4,
        RIGHT = 8,
        TOP_LEFT = 16,
        TOP_RIGHT = 32,
        BOTTOM_LEFT = 64,
        BOTTOM_RIGHT = 128,
    };

    static constexpr int Depth = 9600;
    static constexpr int RaisedDepth = 18000;
    static constexpr const char* AtlasName = "Match3Atlas_Puzzle";

    void Describe(engine::Fields& fields) override;

    void Init(board::Match3Logic& logic, const board::StagePuzzleData& data, board::Position p);
    void InitSpriteType(const board::StagePuzzleData& data, board::Position p);
    // Expects a single direction. With spriteType 9 (TOP 1 + RIGHT 8), RIGHT gives 9 & 8 = 8, so
    // true, and LEFT gives 9 & 2 = 0, so false. A combined value would be true if just one of its
    // bits matched.
    bool HasNeighbor(Dir dir) const { return (spriteType & dir) != 0; }
    int GetNeighborCount() const;
    void SetBG();
    void SetCorner();
    void SetPuzzleBody();
    // "_" and the sides that have neighbours, in the order T, L, B, R.
    std::string GetPuzzleSubName() const;
    void SetDepth(int depth);
    void OnCollect();
    void OnAllCollect();
    void SetHighLight() { SetDepth(RaisedDepth); }
    void HideHighLight() { SetDepth(Depth); }
    void SetTransparentEditor(bool transparent);

    int spriteType = 0;
    engine::Handle<engine::SpriteRenderer> bottom;
    engine::Handle<engine::SpriteRenderer> puzzle;
    engine::Handle<engine::SpriteRenderer> corner_LT;
    engine::Handle<engine::SpriteRenderer> corner_RT;
    engine::Handle<engine::SpriteRenderer> corner_LB;
    engine::Handle<engine::SpriteRenderer> corner_RB;

private:
    void Awake() override;
    void OnDestroy() override;
    void SetSprite(const engine::Handle<engine::SpriteRenderer>& renderer, const std::string& name) const;

    // A plain pointer: it does not keep the logic alive, and unlike the handles below it cannot
    // tell whether its target still exists.
    board::Match3Logic* m_logic = nullptr;
    engine::Handle<engine::Animator> m_animator;
    std::vector<engine::Handle<engine::SpriteRenderer>> m_sprites;
    std::shared_ptr<engine::SpriteAtlas> gameElementAtlas;
};

} // namespace level
