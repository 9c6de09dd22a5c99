#pragma once

#include "board/model/BoardEnums.h"
#include "board/model/Position.h"
#include "board/model/TBlockColor.h"
#include "core/base/SingletonClass.h"
#include "engine/util/Enum.h"

#include <array>

namespace devtools {

// The editor's tools: what a click on a cell does.
NAMED_ENUM(GameEditState, None, ChangeColor, ChangeSpecialColor, EditStageGrid, EditBigGrid, Eat, EditPortal,
           EditPortalInvisible, EditPortalTransporter, DeleteTransporter, EditIce, EditSpecialLayerStrengthIce,
           DeleteIce, EditTerrain, EditRope, DeleteRope, DeleteNormalBlockLayer, EditSpecialLayerBox,
           EditSpecialLayerCage, EditSpecialLayerCream, EditSpecialLayerCreamEmpty, EditSpecialLayerColorBox,
           EditSpecialLayerColorBoxCollect, DeleteSpecialLayerCream, DeleteSpecialLayerBox, EditPlaneExtraScore,
           EditUnResort, EditBlockSeqAdd, EditBlockSeqMinus, EditSpecialLayerSelfGrowIce, EditSpecialLayerCageMove,
           EditSpecialLayerBubbleCover, EditSpecialLayerBubbleCollect, EditSpecialLayerDeleteBubbleCollect);

// The level editor's tool state: the tool that a click on a cell applies and its parameters. The panel writes it, the
// running level's edits and the edit overlay read it, and it outlives the panel from one level to the next.
class EditorTools : public core::SingletonClass<EditorTools> {
public:
    int EditingColorHp = 1;
    int EditingHp = 1;
    int EditingGroup = 1;
    int EditingFoldingPaper = 1;
    int EditRandHoneyCreatorCD = 1;
    GameEditState EditState = GameEditState::None;
    GameEditState BatchEditState = GameEditState::None;
    board::Position BatchStart{0, 0};
    std::array<bool, 4> EditingRopeDir{};
    board::TDirection EditingDir = board::TDirection::EDir_Up;
    board::TBlockColor EditingBaseColor = board::TBlockColor::None;

    void Reset() { *this = EditorTools(); }
};

} // namespace devtools
