#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <vector>

namespace engine {
class RotationTweener;
class SpriteAtlas;
class SpriteRenderer;
} // namespace engine

namespace level {

class BlockAreaGame;

using PlaneLanded = std::function<void(board::Position)>;

// One plane in the air. It rises, turns to its target and dives onto it.
class PlaneFly : public engine::Component {
public:
    // Sizes it for the board, and puts it on the cell.
    void Place(const BlockAreaGame& blockArea, board::Position cell);
    // Sizes one of its pictures for the board: factor is the picture's scale on a board of nominal cells.
    static void ScaleSprite(const engine::Handle<engine::SpriteRenderer>& sprite, const BlockAreaGame& blockArea,
                            float factor);
    // Takes off.
    void SetInfo(const BlockAreaGame& blockArea, board::TBlockColor color, PlaneLanded cb, board::Position from,
                 board::Position to, int depth);

    // The angle at which it flies from where it has risen to, between two points of the board's layers.
    static float Heading(engine::Vec2 start, engine::Vec2 target);
    static std::string SpriteName(board::TBlockColor color);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void FlyEnd();

    std::vector<engine::Handle<engine::RotationTweener>> m_rot;
    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    engine::Handle<engine::SpriteRenderer> m_staySprite;
    engine::Handle<engine::SpriteRenderer> m_flySprite;
    engine::Handle<engine::SpriteRenderer> m_shadowSprite;
    // What its particles have been scaled by so far.
    float m_particleScale = 1;
    PlaneLanded m_cb;
    board::Position m_to;
};

// Planes that leave one cell together, one for each target.
class PlaneFormation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Handle<PlaneFly>> planeFlys;

protected:
    void SetRoute(const BlockAreaGame& blockArea, board::TBlockColor color, board::Position from,
                  std::vector<board::Position> to);
    // Gives a new plane its name and place.
    void Enlist(engine::Handle<PlaneFly> plane);
    // Puts a plane on the start cell, sized for the board.
    void InitPlaneFly(PlaneFly& plane);
    void TakeOff(PlaneLanded cb, int depth, int depthStep);
    bool NeedsPlane() const { return planeFlys.size() < m_to.size(); }
    const BlockAreaGame& Area() const { return *m_blockArea; }
    board::Position From() const { return m_from; }
    virtual void OnAllLanded() = 0;

private:
    void FlyEnd(board::Position cell);

    const BlockAreaGame* m_blockArea = nullptr;
    board::TBlockColor m_color = board::TBlockColor::None;
    board::Position m_from;
    std::vector<board::Position> m_to;
    PlaneLanded m_cb;
    int _flyCount = 0;
};

class Match3PlaneEffect;

// The flight of a plane that has fired. It borrows its planes from the effect that owns it.
class PlaneFlys : public PlaneFormation {
public:
    void SetInfo(const BlockAreaGame& blockArea, Match3PlaneEffect& effect, board::TBlockColor color,
                 board::Position from, std::vector<board::Position> to, int depth);
    void Begin(PlaneLanded cb);

private:
    void OnAllLanded() override;

    Match3PlaneEffect* m_effect = nullptr;
    int m_depth = 0;
};

// The flight from a plane factory or a blessing. It brings one plane, copies that as needed, and destroys itself.
class PlaneFactoryFlys : public PlaneFormation {
public:
    void SetInfo(const BlockAreaGame& blockArea, board::TBlockColor color, board::Position from,
                 std::vector<board::Position> to);
    void Begin(PlaneLanded cb);

private:
    void OnAllLanded() override;
};

} // namespace level
