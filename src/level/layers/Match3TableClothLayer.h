#pragma once

#include "board/model/TBlockColor.h"
#include "level/layers/Match3Layer.h"

namespace board {
class Match3TableClothLogic;
struct StageTableClothData;
} // namespace board

namespace level {

class Match3CollectEffect;
class Match3TableCloth;

// The table cloths. It flies collected pieces onto them, and has the rules open one that has got all it asks for.
class Match3TableClothLayer : public Match3Layer {
public:
    using Match3Layer::Init;

    void Init(Match3Game& game, board::Match3TableClothLogic& logic);
    void RefreshElem(int x, int y) override;

    // False when no cloth wants the piece.
    bool AddCollect(Match3Game& game, Match3CollectEffect& flyEffect, int x, int y, board::TBlockColor color);
    engine::Handle<Match3TableCloth> GetByColor(board::TBlockColor color) const;
    bool HasFlying() const { return m_flyCount > 0; }

    void EditorRefresh(Match3Game& game);
    void SetTransparentEditor(bool transparent);

private:
    void CreateAllTableCloth(Match3Game& game);
    void CreateTableCloth(const board::StageTableClothData& data);
    void OnPieceLanded(Match3Game& game, Match3TableCloth& cloth);

    board::Match3TableClothLogic* m_tableClothLogic = nullptr;
    int m_flyCount = 0;

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
