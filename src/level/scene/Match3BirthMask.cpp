/*
 * Walks the used cells of every column and puts a mask beside each cell where pieces enter or
 * leave: below a portal's start, above a portal's end or a birth cell. The masks are children of
 * this component's node, which is how Clear finds them.
 */
#include "level/scene/Match3BirthMask.h"

#include "board/data/StageData.h"
#include "content/GameBundleManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/scene/BlockAreaGame.h"

namespace level {

using namespace engine;

REGISTER_COMPONENT(Match3BirthMask);

namespace {

constexpr int PortalStartFlag = 1024;
constexpr int PortalEndFlag = 2048;
// The flags that say nothing of pieces entering: the rest are the birth flags.
constexpr int NoBirthFlags = 0xF17;

} // namespace

void Match3BirthMask::Init(const BlockAreaGame& blockArea) {
    Clear();
    const board::StageData& stage = *blockArea.stageData;
    for (int i = blockArea.BlockXStart; i <= blockArea.BlockXEnd; ++i) {
        for (int j = blockArea.BlockYStartLine[i]; j <= blockArea.BlockYEndLine[i]; ++j) {
            const int flags = stage.GridData(i, j);
            // y grows downward, so j + 1 is the cell below. NoBirthFlags contains both portal
            // bits, hence the separate test for the end: 2048 alone leaves nothing after the
            // masking, while 8 is kept and counts as a birth flag.
            if (flags & PortalStartFlag)
                AddMask(blockArea, i, j + 1);
            else if ((flags & PortalEndFlag) || (flags & ~NoBirthFlags))
                AddMask(blockArea, i, j - 1);
        }
    }
}

void Match3BirthMask::Clear() {
    for (const NodeHandle& child : Owner().Children())
        child->Destroy();
}

void Match3BirthMask::AddMask(const BlockAreaGame& blockArea, int x, int y) {
    if (!m_template)
        m_template = content::GameBundleManager::GetGameObject("Match3Prefab_BirthMask");
    // Without the template the board simply goes unmasked, and the next call tries the load again.
    if (!m_template)
        return;
    const NodeHandle mask = m_template->Instantiate(GetNode());
    mask->SetLayerRecursively(Owner().Layer());
    mask->SetLocalPosition(blockArea.GetPos(x, y));
    mask->SetLocalScale({blockArea.BlockScaleX, blockArea.BlockScaleY, 0});
}

} // namespace level
