#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"

#include <optional>
#include <string>
#include <vector>

namespace board {

class LogicBlock;
class Match3ColorRandom;
class Match3Logic;

// What random boxes open into: a table of weighted outcomes that each level may set.
class Match3Randbox {
public:
    NAMED_MEMBER_ENUM(ERandboxType, Color, ColorHp, Layer, NormalBlock, CagedNormalBlock);
    NAMED_MEMBER_ENUM(ERandboxLayer, SelfGrow, BubbleCover1, BubbleCover2);

    struct Config {
        ERandboxType type = ERandboxType::Color;
        // A kind or an ERandboxLayer, as the type demands.
        int value = 0;
        int weight = 0;
        // Only for ColorHp.
        int hp = 0;
    };

    // An empty table that can be edited but opens no boxes.
    Match3Randbox() = default;
    Match3Randbox(Match3Logic& logic, Match3ColorRandom& colorRandom);

    // A level file holds each entry as type * 100 + value, the hit points if it is a ColorHp, and the weight.
    // Throws std::invalid_argument when the numbers end inside an entry.
    void InitConfig(const std::optional<std::vector<int>>& config);
    std::vector<int> GetConfigArray() const { return ParseConfigToArray(configs); }
    static std::vector<int> ParseConfigToArray(const std::vector<Config>& entries);
    // The same numbers, joined by commas.
    static std::string ParseConfigToData(const std::vector<Config>& entries);
    int GetHoneyCreatorHp() const;

    // Opens the box that stands on a cell.
    void RandboxGenerate(LogicBlock& block, Position pos);

    std::vector<Config> configs;

private:
    const Config* Draw();
    void Apply(const Config& entry, LogicBlock& block, Position pos);
    TBlockColor ResolveKind(int value);
    void BecomeKind(const Config& entry, LogicBlock& block, Position pos);
    void BecomeLayer(ERandboxLayer layer, LogicBlock& block, Position pos);
    void BecomePlain(bool caged, LogicBlock& block, Position pos);

    Match3Logic* m_logic = nullptr;
    Match3ColorRandom* m_colorRandom = nullptr;
    int m_randTotal = 0;
};

} // namespace board
