/*
 * Lends out piece views and takes them back, so that a change of piece seldom has to build a node
 * tree. A request first looks among the parked views of the wanted type and builds one from the
 * type's template only when that fails. A view is listed either as parked or as in use: taking and
 * freeing move it between the two, and ClearAll relies on those lists to destroy them. Objects
 * that are not views can also be left here, to be destroyed one per Update.
 */
#include "level/pieces/GameBlockPool.h"

#include "board/families/Families.h"
#include "board/model/LogicBlock.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/pieces/BlockInstance.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"

#include <algorithm>

namespace level {

using namespace engine;
using board::BlockInstanceType;
using board::TBlockColor;

namespace {

// Parked views wait this far left of the board.
constexpr Vec3 OutOfSight{-10000, 0, 0};

std::string StageText() {
    return std::to_string(core::GlobalVars::Instance().CurStageNum);
}

// The view that draws each kind, as its family names it.
constexpr board::KindTable<BlockInstanceType> Views = board::KindsTable<BlockInstanceType>(
    [](const board::ElementKinds& member, TBlockColor) { return member.view; }, BlockInstanceType::Normal);

} // namespace

GameBlockPool::GameBlockPool(const BlockAreaGame& blockArea) {
    // Require throws when the root is missing, so no pool exists without one. Views are built and
    // parked under m_blockParent; m_poolParent serves DelayDestroy.
    const Match3Root& root = Require(blockArea.match3Root);
    m_poolParent = root.layerMid.layerBlockPool;
    m_blockParent = root.layerMid.layerBlock;
    if (m_poolParent)
        m_poolParent->SetLocalPosition(OutOfSight);
}

GameBlockPool::~GameBlockPool() = default;

BlockInstanceType GameBlockPool::GetBlockInstanceType(TBlockColor color) {
    return Views[color];
}

GameBlockPool::View GameBlockPool::GetBlockInstance(const board::LogicBlock& block) {
    const BlockInstanceType type = GetBlockInstanceType(block.color);
    // Null comes back both when nothing is parked and when the parked view could not be used, and
    // either way a new one is made.
    if (View pooled = GetBlockInstanceFromPool(type))
        return pooled;
    return CreateBlockInstance(type);
}

GameBlockPool::View GameBlockPool::GetBlockInstanceFromPool(BlockInstanceType type) {
    LinkedListOptimized<View>& parked = PoolOf(type);
    if (parked.Count() == 0)
        return nullptr;
    // Taken off the list before it is checked, so a view whose node is gone is dropped and can't
    // block the next request.
    View view = parked.First();
    parked.RemoveFirst();
    try {
        BlockInstance& instance = Require(view);
        instance.Reset();
        Node& node = instance.Owner();
        // The last piece may have hidden the node through SetVisible, and Free does not switch it
        // on again.
        node.SetActive(true);
        node.SetLocalPosition(OutOfSight);
        m_usingBlock.push_back(instance.GetNode());
        return view;
    } catch (const std::exception& error) {
        core::Debug::LogError("GameBlockPool GetFromPool " + StageText() + ":" + error.what());
        return nullptr;
    }
}

std::string GameBlockPool::TemplateName(BlockInstanceType type) {
    // Bomb1 gives "Match3Block_Bomb1", so renaming a member of the enum also changes which
    // template is looked for.
    return "Match3Block_" + std::string(EnumName(type));
}

GameBlockPool::View GameBlockPool::CreateBlockInstance(BlockInstanceType type) {
    // A reference into the cache, so the loaded template is kept for the next view of the type. A
    // failed load leaves null there, and the next call tries again.
    std::shared_ptr<engine::Template>& prefab = m_blockInstance.at(ToInt(type));
    if (!prefab)
        prefab = content::GameBundleManager::GetGameObject(TemplateName(type));
    if (!prefab)
        return nullptr;
    const NodeHandle made = prefab->Instantiate(m_blockParent);
    if (m_blockParent)
        made->SetLayerRecursively(m_blockParent->Layer());
    made->SetLocalPosition(OutOfSight);
    const View view = made->Get<BlockInstance>();
    if (!view) {
        core::Debug::LogError("GameBlockPool: the template of " + std::string(EnumName(type)) + " has no piece view");
        // A template without a view component would otherwise leave a stray node on the board that
        // neither list knows.
        made->Destroy();
        return nullptr;
    }
    // Free picks the list by this type, so it has to be set before the view is handed out.
    view->type = type;
    view->Init();
    m_usingBlock.push_back(made);
    return view;
}

void GameBlockPool::Free(View view) {
    if (!view)
        return;
    // The node is moved away but stays active and under the same parent. Call this once for each
    // time the view was taken, because it is added to the parked list without a search for it
    // there.
    Node& node = view->Owner();
    node.SetLocalPosition(OutOfSight);
    PoolOf(view->type).AddLast(view);
    const NodeHandle handle = view->GetNode();
    const auto found = std::find(m_usingBlock.begin(), m_usingBlock.end(), handle);
    if (found != m_usingBlock.end())
        m_usingBlock.erase(found);
}

void GameBlockPool::CheckBlockInstanceBuffer(BlockInstanceType type, int count) {
    LinkedListOptimized<View>& parked = PoolOf(type);
    // With 2 parked and a count of 5, three are made. Each new view is first listed as in use, and
    // Free then moves it to the parked list, which ends the loop.
    while (parked.Count() < count) {
        const View made = CreateBlockInstance(type);
        // Without this exit a missing template would keep the loop running for ever.
        if (!made)
            return;
        Free(made);
    }
}

void GameBlockPool::CheckBlockInstanceBufferCommon() {
    CheckBlockInstanceBuffer(BlockInstanceType::Normal, 5);
    CheckBlockInstanceBuffer(BlockInstanceType::Bomb1, 1);
    CheckBlockInstanceBuffer(BlockInstanceType::Bomb2, 1);
    CheckBlockInstanceBuffer(BlockInstanceType::Plane, 1);
}

void GameBlockPool::ClearAll() {
    for (LinkedListOptimized<View>& parked : m_blockPool) {
        for (int i = 0; i < parked.Count(); ++i) {
            if (const View view = parked[i])
                view->Owner().Destroy();
        }
        parked.Clear();
    }
    for (const NodeHandle& made : m_usingBlock) {
        // Each node is tried on its own, so one that is already gone is logged and the rest are
        // still destroyed. The loaded templates are kept.
        try {
            Require(made).Destroy();
        } catch (const std::exception& error) {
            core::Debug::LogError("GameBlockPool ClearUsing " + StageText() + ":" + error.what());
        }
    }
    m_usingBlock.clear();
}

void GameBlockPool::DelayDestroy(NodeHandle obj) {
    if (!obj)
        return;
    // The pool's parent stands far left of the board, so local zero below it is out of sight.
    obj->SetParent(m_poolParent, Keep::Local);
    obj->SetLocalPosition({0, 0, 0});
    m_delayDestroy.push_back(obj);
}

void GameBlockPool::Update() {
    if (m_delayDestroy.empty())
        return;
    // Three waiting objects take three calls, which spreads the cost. An object destroyed
    // elsewhere in the meantime still uses up its turn.
    const NodeHandle first = m_delayDestroy.front();
    m_delayDestroy.pop_front();
    if (first)
        first->Destroy();
}

} // namespace level
