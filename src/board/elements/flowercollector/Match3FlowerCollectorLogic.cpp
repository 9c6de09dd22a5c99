/*
 * Assigns collected flowers to collectors and clears a collector once its last flower has landed.
 * Two counters keep this apart: logicHp falls when a flower is promised, animHp when it arrives,
 * so no more flowers are sent than fit while some are still in the air. AddCollect makes the
 * promise and starts the flight, and OnFlowerLanded finishes it.
 */
#include "board/elements/flowercollector/Match3FlowerCollectorLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/CollectFlights.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>

namespace board {

void Match3FlowerCollectorLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::FlowerCollector, FlowerCollectorRuntime::Capacity);
}

void Match3FlowerCollectorLogic::InitDatas() {
    // One counter both numbers the collectors from 0 and ends up as the count of those without a
    // colour.
    for (const int cell : Stage().FlowerCollector)
        AddRecord(Position(cell)).collectOrder = emptyNum++;
}

void Match3FlowerCollectorLogic::InitBlock() {
    for (const FlowerCollectorRuntime& data : datas)
        ElementLogic::CreateBlock(data.runtimePos);
}

void Match3FlowerCollectorLogic::OnInit() {
    for (const FlowerCollectorRuntime& data : datas) {
        if (const BlockPtr block = BlockOf(data))
            block->hittable = false;
    }
}

bool Match3FlowerCollectorLogic::AddCollect(CollectFlights& flyEffect, int x, int y, TBlockColor color) {
    const FlowerCollectorRuntime* collector = InFamily(color, TBlockColor::Flower1) ? HasCollector(color) : nullptr;
    if (!collector)
        return false;

    // Not by its cell, which a conveyor may change while the flower is in the air.
    const int order = collector->collectOrder;
    // The callback is bound to this object's lifetime, since the flight ends later than this call.
    flyEffect.FlowerToFlowerCollector(color, x, y, collector->runtimePos.x, collector->runtimePos.y,
                                      m_lifetime.Bind([this, order, color](int) { OnFlowerLanded(order, color); }));
    return true;
}

// Finding a collector also uses up one of its places, so call this once per flower, and only when
// the flower will really be sent. Covered and fully promised collectors are passed over.
const FlowerCollectorRuntime* Match3FlowerCollectorLogic::HasCollector(TBlockColor flower) {
    for (FlowerCollectorRuntime& data : datas) {
        if (Runtime().IsCover(data.runtimePos) || data.logicHp <= 0)
            continue;
        // List order decides: a blank collector takes the flower even if a later one already has
        // that colour.
        if (data.color == TBlockColor::None) {
            data.color = flower;
            --emptyNum;
            dropColor.push_back(flower);
        }
        if (data.color != flower)
            continue;
        // The fourth promise brings logicHp from 1 to 0 and removes one entry of the colour.
        // Another open collector of the same colour keeps its own entry.
        if (--data.logicHp < 1)
            engine::RemoveFirst(dropColor, flower);
        return &data;
    }
    return nullptr;
}

void Match3FlowerCollectorLogic::OnFlowerLanded(int collectOrder, TBlockColor flower) {
    const auto data = std::ranges::find(datas, collectOrder, &FlowerCollectorRuntime::collectOrder);
    if (data == datas.end())
        return;

    --data->animHp;
    if (const BlockPtr block = BlockOf(*data)) {
        block->BlockEvent("Color", engine::ToInt(GameUtil::GetMatchColor(flower)));
        block->BlockEvent("Hp", data->animHp);
    }
    // Release waits for the last landing, not the last promise, so the collector stays on the
    // board while flowers are on their way to it.
    if (data->animHp == 0) {
        Release(static_cast<int>(data - datas.begin()));
        m_logic.DropDown();
    }
    GameSound::PlaySoundNextFrame("Game_FlowerCollect");
}

// Works from the two tallies alone, so a collector under a cover counts here although HasCollector
// would pass it over for now.
bool Match3FlowerCollectorLogic::CanDrop(TBlockColor color) const {
    return emptyNum > 0 || engine::Contains(dropColor, color);
}

bool Match3FlowerCollectorLogic::IsFlying() const {
    // Two flowers sent and one landed give logicHp 2 and animHp 3, so one is still flying.
    return std::ranges::any_of(datas, [](const FlowerCollectorRuntime& data) { return data.logicHp < data.animHp; });
}

void Match3FlowerCollectorLogic::Collect(int dataId) {
    const FlowerCollectorRuntime& data = Data(dataId);
    // The record holds a flower kind; it is turned into its plain colour first, and then into the
    // collector of that colour.
    const TBlockColor color = FamilyColor(TBlockColor::Flower1, data.color);
    m_logic.AddCollect(data.runtimePos.x, data.runtimePos.y, FamilyMember(TBlockColor::FlowerCollector1, color),
                       config.collectColor);
}

void Match3FlowerCollectorLogic::Disappear(int dataId) {
    const FlowerCollectorRuntime& data = Data(dataId);
    m_logic.AddParticle(EMatch3Effect::BlockFlowerCollector_Disappear,
                        engine::ToInt(FamilyColor(TBlockColor::Flower1, data.color)), data.runtimePos);
}

void Match3FlowerCollectorLogic::ReleaseBlock(int dataId) {
    ElementLogic::ReleaseBlock(dataId);
    Stage().Del(TStageDataStruct::FlowerCollector, Data(dataId).runtimePos);
}

void Match3FlowerCollectorLogic::CreateBlock(Position pos) {
    ElementLogic::CreateBlock(pos);
    Stage().Add(TStageDataStruct::FlowerCollector, pos);
}

void Match3FlowerCollectorLogic::OnEditMode(bool isEditMode) {
    for (const FlowerCollectorRuntime& data : datas) {
        if (const BlockPtr block = BlockOf(data)) {
            block->BlockEvent("Edit", isEditMode);
            block->BlockEvent("Order", data.collectOrder);
        }
    }
}

} // namespace board
