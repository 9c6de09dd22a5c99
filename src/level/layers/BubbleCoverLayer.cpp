// The bubble covers over the pieces, and the things that hide in them.
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/model/TBlockColor.h"
#include "content/GameBundleManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/board_play/Match3Game.h"
#include "level/layers/Match3BubbleCoverLayer.h"
#include "level/layers/views/LayerViews.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3LayerDepth.h"

namespace level {

REGISTER_COMPONENT(Match3BubbleCoverLayer);

using namespace engine;

namespace {

// One element holds both the cover and the thing hidden in it. The hidden thing can go while the
// cover stays, but popping the cover takes both.
class BubbleLayerElem : public LayerElem {
public:
    void SetHighLightState(bool bHighLight) override {
        const auto& layer = static_cast<const Match3BubbleCoverLayer&>(*m_layer);
        // Worked out afresh from the cell and the map, so repeated requests do not add up. Cell
        // (2, 3) gives 40 + 300 = 340 plus the cover's base depth, and 19000 more when
        // highlighted.
        const int depth = 20 * m_x + 100 * m_y + layer.GetBubbleDepth(m_x, m_y) + (bHighLight ? 19000 : 0);
        SetDepth(depth);
    }

    // Both views get the same number, so the order between them is up to the views themselves.
    void SetDepth(int depth) const {
        if (m_bubble)
            m_bubble->SetDepth(depth);
        if (m_collect)
            m_collect->SetDepth(depth);
    }

    void DestroyCollect() {
        if (m_collect)
            m_collect->Owner().Destroy();
        m_collect = nullptr;
    }

    void Destory() override {
        LayerElem::Destory();
        if (m_bubble)
            m_bubble->Owner().Destroy();
        m_bubble = nullptr;
        DestroyCollect();
    }

    Handle<BlockBubbleCover> m_bubble;
    Handle<BlockBubbleCollect> m_collect;
};

NodeHandle Copy(const Template& prefab, Node& parent, const std::string& name, Vec3 position) {
    const NodeHandle copy = prefab.Instantiate(NodeHandle(&parent));
    copy->SetLayerRecursively(parent.Layer());
    copy->SetName(name);
    copy->SetLocalPosition(position);
    // Comes last, so the copy already has its name and place when it becomes active.
    copy->SetActive(true);
    return copy;
}

std::string CellName(const char* prefix, int x, int y) {
    return prefix + std::to_string(x) + "," + std::to_string(y);
}

} // namespace

void Match3BubbleCoverLayer::Init(Match3Game& game, const std::string& atlasName) {
    Match3Layer::Init(game, atlasName);
    SetHighLightOrder(19000, 0);
    // Taken before the early return below, so the scale is set even on a stage that starts without
    // covers.
    m_scale = {Geometry().BlockScaleX, Geometry().BlockScaleY};
    // The templates stay null on such a stage, and later refreshes then create nothing.
    if (!game.PlayingStageData || game.PlayingStageData->BubbleCover.empty())
        return;
    m_cover1 = content::GameBundleManager::GetGameObject("Match3Layer_BubbleCover01");
    m_cover2 = content::GameBundleManager::GetGameObject("Match3Layer_BubbleCover02");
    m_collect = content::GameBundleManager::GetGameObject("Match3Layer_BubbleCollect");
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y) {
            // The cover comes first, because RefreshCollect adds only to an element that the cover
            // has created.
            RefreshBubble(x, y);
            RefreshCollect(x, y, true, StayStill);
        }
    }
}

void Match3BubbleCoverLayer::Refresh(int x, int y, bool init) {
    RefreshBubble(x, y);
    RefreshCollect(x, y, init, StayStill);
}

// Frees the element as well as its views. A pointer to it fetched before the call is dangling
// afterwards, so callers have to look the cell up again.
void Match3BubbleCoverLayer::PopCover(int x, int y) {
    BubbleLayerElem* elem = ElemAt<BubbleLayerElem>(x, y);
    if (!elem)
        return;
    if (elem->m_bubble)
        elem->m_bubble->PlayDisapearAnim();
    // The cover destroys itself once its animation has played.
    elem->m_bubble = nullptr;
    elem->DestroyCollect();
    m_elems(x, y).reset();
}

// Brings the view in line with the map, where 1 and 2 choose the cover and 0 means none. Going
// from 2 to 1 pops the old cover, finds the cell empty and creates the other one. The pop also
// removes the hidden thing, which RefreshCollect puts back if it runs next.
void Match3BubbleCoverLayer::RefreshBubble(int x, int y) {
    const int v = Maps().bubbleCoverMap(x, y);
    const BubbleLayerElem* elem = ElemAt<BubbleLayerElem>(x, y);
    if (v != 0) {
        if (elem && elem->m_bubble && elem->m_bubble->hp != v)
            PopCover(x, y);
        const Prefab& prefab = v == 1 ? m_cover1 : v == 2 ? m_cover2 : nullptr;
        // Looks the cell up again instead of using elem, which PopCover may just have freed.
        if (!ElemAt(x, y) && prefab) {
            const NodeHandle copy = Copy(*prefab, Owner(), CellName("BubbleCover", x, y), Geometry().GetPos(x, y));
            BubbleLayerElem& created = CreateLayerElem<BubbleLayerElem>(x, y);
            created.m_bubble = copy->Get<BlockBubbleCover>();
            if (created.m_bubble)
                created.m_bubble->SetScale(m_scale.x, m_scale.y);
        }
    } else if (elem && elem->m_bubble) {
        PopCover(x, y);
        // Counted only when a visible cover goes for good. Swapping cover 2 for cover 1 does not
        // count, and neither does refreshing a bare cell.
        Game().AddCollect({x, y}, board::TBlockColor::BubbleCoverCollect);
    }
    RefreshDepth(x, y);
}

// The animation is for a thing that is already there; one created further down does not play it.
// Without a cover element nothing is created, whatever the map says.
void Match3BubbleCoverLayer::RefreshCollect(int x, int y, bool init, int animType) {
    BubbleLayerElem* elem = ElemAt<BubbleLayerElem>(x, y);
    if (elem && elem->m_collect) {
        if (animType == Bob)
            elem->m_collect->PlayAnimLocalDownUp();
        else if (animType == Dive)
            elem->m_collect->PlayAnimDown();
    }
    const bool hidden = Maps().bubbleCollectMap(x, y);
    if (hidden && elem && !elem->m_collect && m_collect) {
        const NodeHandle copy = Copy(*m_collect, Owner(), CellName("BubbleCollect", x, y), Geometry().GetPos(x, y));
        elem->m_collect = copy->Get<BlockBubbleCollect>();
        if (elem->m_collect) {
            elem->m_collect->SetScale(m_scale.x, m_scale.y);
            // Filling the board at the start is silent. Later on, a new hidden thing announces
            // itself with a sound.
            if (init)
                elem->m_collect->SetStateIdle();
            else
                board::GameSound::PlaySoundNextFrame("Game_BubbleCollectHit");
        }
    } else if (!hidden && elem && elem->m_collect) {
        elem->DestroyCollect();
    }
    RefreshDepth(x, y);
}

int Match3BubbleCoverLayer::GetBubbleDepth(int x, int y) const {
    // Any value other than 2 gets the depth of cover 1, even 0.
    return Maps().bubbleCoverMap(x, y) == 2 ? Match3LayerDepth::BubbleCover2 : Match3LayerDepth::BubbleCover1;
}

void Match3BubbleCoverLayer::RefreshDepth(int x, int y) {
    if (const BubbleLayerElem* elem = ElemAt<BubbleLayerElem>(x, y))
        elem->SetDepth(20 * x + 100 * y + GetBubbleDepth(x, y));
}

void Match3BubbleCoverLayer::DropGrid(int x, int y) {
    const BubbleLayerElem* elem = ElemAt<BubbleLayerElem>(x, y);
    // Map and view both have to show a cover, since the view can be missing when its template did
    // not load.
    if (Maps().bubbleCoverMap(x, y) >= 1 && elem && elem->m_bubble)
        elem->m_bubble->SetActive();
}

void Match3BubbleCoverLayer::ReleaseRes() {
    // Covers already on the board stay, but no new ones can be made until Init loads the templates
    // again.
    m_cover1 = m_cover2 = m_collect = nullptr;
}

void Match3BubbleCoverLayer::SetTransparentEditor(int x, int y, bool transparent) {
    const BubbleLayerElem* elem = ElemAt<BubbleLayerElem>(x, y);
    if (elem && elem->m_bubble)
        elem->m_bubble->SetTransparentEditor(transparent);
}

std::unique_ptr<LayerElem> Match3BubbleCoverLayer::DoCreateLayerElem() {
    return std::make_unique<BubbleLayerElem>();
}

} // namespace level
