#include "board/energy/GameEnergyLevel.h"

#include "board/BoardContext.h"
#include "board/data/StageTable.h"
#include "core/base/Debug.h"
#include "engine/util/Singletons.h"

namespace board {

namespace {

struct EnergyLevelTable {
    // By level: rows of a fail count and the increase from that count on, in rising order.
    std::map<int, std::vector<std::pair<int, int>>> EnergyLevelDic;
};

} // namespace

void GameEnergyLevel::Load() {
    engine::Singletons::Get<EnergyLevelTable>().EnergyLevelDic =
        ReadStagePairs(BoardContext::Instance().SegmentEnergyTable());
}

int GameEnergyLevel::GetEnergyLevelIncrease(int stage, int fails) {
    const auto& table = engine::Singletons::Get<EnergyLevelTable>().EnergyLevelDic;
    const auto rows = table.find(stage);
    if (rows == table.end()) {
        core::Debug::LogErrorFormat("本关没有配置能量等级增量: {}", stage);
        return 0;
    }

    int result = 0;
    for (const auto& [threshold, increase] : rows->second) {
        if (threshold > fails)
            break;
        result = increase;
    }
    return result;
}

} // namespace board
