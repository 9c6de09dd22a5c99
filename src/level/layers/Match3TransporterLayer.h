#pragma once

#include "level/layers/IMatch3TransporterMoveLayer.h"
#include "level/layers/Match3Layer.h"

namespace level {

class FramedSprite;

// The way of one cell's load to the next cell. Across a gap it shrinks away and grows again on the other side.
class Match3TransporterMove {
public:
    Match3TransporterMove(const BlockAreaGame& blockArea, board::Position start, board::Position end);

    void Reset();
    void Update();
    void Update(float lerp);

    // From the start cell, with y upward.
    float xMove = 0;
    float yMove = 0;
    float scale = 1;
    board::Position from;
    board::Position to;
    bool bGap;

private:
    const BlockAreaGame* m_blockArea;
    float m_time = 0;
};

// Carries the pieces along the conveyors, in the picture and in the rules' grid.
class Match3TransporterMoveBlock : public IMatch3TransporterMoveLayer {
public:
    explicit Match3TransporterMoveBlock(Match3Game& game) : m_game(game) {}

    void UpdatePositionTransporter(int x, int y, engine::Vec3 pos) override;
    void UpdateScaleTransporter(int x, int y, engine::Vec3 scale) override;
    void MoveBlock(const std::vector<std::vector<board::Position>>& transporter) override;
    void Reset(board::Position cell);

private:
    Match3Game& m_game;
};

// The conveyors: a belt, a plate on each of its cells, and the shift that moves the plates and all that follows them.
class Match3TransporterLayer : public Match3Layer {
public:
    // The followers stay.
    void RefreshAll() override;
    void RefreshElem(int x, int y) override;
    // The followers go too.
    void DestoryAll() override;

    // It has to live until DestoryAll, unless it is handed over.
    void AddMoveLayer(IMatch3TransporterMoveLayer& follower) { m_moveLayer.push_back(&follower); }
    void AddMoveLayer(std::unique_ptr<IMatch3TransporterMoveLayer> follower);

    // Each frame of a shift, and after the rules have ended it.
    void OnUpdate();
    void MoveEnd();

    static board::TDirection GetAllCloseDirection(Position start, Position end);

private:
    void Refresh(Position from, Position current, Position to);
    void RefreshWhenLengthTwo(Position a, Position b);
    engine::Handle<FramedSprite> CreateBelt(Position from, Position current, Position to);
    engine::Handle<FramedSprite> CreatePortal(Position pos, const std::string& portalName, board::TDirection dir);
    engine::Handle<FramedSprite> CreatePortalCorner(Position pos, const std::string& portalName,
                                                    board::TDirection fromDir, board::TDirection toDir);
    engine::Handle<FramedSprite> CreateTransporterFramedSprite(Position pos, const std::string& portalName, float angle,
                                                               bool mirrored);
    void PlaceTile(Position cell, engine::Vec3 position, float scale);

    float m_scale = 90;
    std::vector<Match3TransporterMove> moveList;
    std::vector<IMatch3TransporterMoveLayer*> m_moveLayer;
    std::vector<std::unique_ptr<IMatch3TransporterMoveLayer>> m_ownedFollowers;

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
