/*
 * Reads a level's table of weighted outcomes and turns an opened box into one of them. InitConfig
 * unpacks the flat list of numbers and adds up the weights; RandboxGenerate draws an entry against
 * that total and applies it as a kind, a layer or a plain piece. ParseConfigToArray packs the
 * table again in the same order. The total is worked out only in InitConfig, so a change made
 * directly to `configs` doesn't reach it.
 */
#include "board/elements/randbox/Match3Randbox.h"

#include "board/data/StageData.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/Match3ColorRandom.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace board {

namespace {

// Parts the type from the value in a code: 300 is type 3 with value 0. Values must stay below 100,
// or they would spill into the type.
constexpr int CodesPerType = 100;
// Every box opens into a plain piece.
constexpr std::array DefaultRandboxConfig{300, 1};

} // namespace

// A missing list and an empty one both fall back to the default table.
Match3Randbox::Match3Randbox(Match3Logic& logic, Match3ColorRandom& colorRandom)
    : m_logic(&logic), m_colorRandom(&colorRandom) {
    const std::optional<std::vector<int>>& own = logic.PlayingStageData->RandBoxConfig;
    InitConfig(own && !own->empty() ? *own : std::vector(DefaultRandboxConfig.begin(), DefaultRandboxConfig.end()));
}

// Replaces the old table. With no list at all it stays empty, with a total of 0.
void Match3Randbox::InitConfig(const std::optional<std::vector<int>>& config) {
    configs.clear();
    m_randTotal = 0;
    if (!config)
        return;

    size_t read = 0;
    // Each number is fetched through this check, so a list cut short throws instead of being read
    // past its end. Entries read before that stay in the table.
    const auto next = [&] {
        if (read == config->size())
            throw std::invalid_argument("ends inside an entry");
        return (*config)[read++];
    };
    while (read < config->size()) {
        const int code = next();
        Config entry{.type = static_cast<ERandboxType>(code / CodesPerType), .value = code % CodesPerType};
        // The hit points stand between the code and the weight, and only for this type. Reading
        // them for another would shift all that follows.
        if (entry.type == ERandboxType::ColorHp)
            entry.hp = next();
        entry.weight = next();
        configs.push_back(entry);
        m_randTotal = engine::WrappingAdd(m_randTotal, entry.weight);
    }
}

// Must mirror the order InitConfig reads in, hit points before weight, or a saved table would load
// as something else.
std::vector<int> Match3Randbox::ParseConfigToArray(const std::vector<Config>& entries) {
    std::vector<int> numbers;
    for (const Config& entry : entries) {
        numbers.push_back(engine::ToInt(entry.type) * CodesPerType + entry.value);
        if (entry.type == ERandboxType::ColorHp)
            numbers.push_back(entry.hp);
        numbers.push_back(entry.weight);
    }
    return numbers;
}

std::string Match3Randbox::ParseConfigToData(const std::vector<Config>& entries) {
    return engine::Join(ParseConfigToArray(entries), ",");
}

// The first honey creator in the table decides, whatever its weight; 0 means there is none.
int Match3Randbox::GetHoneyCreatorHp() const {
    for (const Config& entry : configs) {
        if (entry.type == ERandboxType::ColorHp &&
            InRange(ToKind(entry.value), TBlockColor::HoneyCreator1, TBlockColor::HoneyCreatorRand))
            return entry.hp;
    }
    return 0;
}

void Match3Randbox::RandboxGenerate(LogicBlock& block, Position pos) {
    // When no entry is drawn the box keeps its kind, though the animation still plays.
    if (const Config* entry = Draw()) {
        Apply(*entry, block, pos);
        block.SetDepthByPosition(pos.x, pos.y);
    }
    block.PlayAnim(BlockAnimState::RandboxGenerate);
}

// Walks the entries, taking off each weight until the number falls below zero. With weights 3, 1
// and 6, a draw of 0 to 2 picks the first, 3 the second and 4 to 9 the third. An entry of weight 0
// is never picked.
const Match3Randbox::Config* Match3Randbox::Draw() {
    int rest = engine::Require(m_logic).GetRandom(m_randTotal);
    for (const Config& entry : configs) {
        rest -= entry.weight;
        if (rest < 0)
            return &entry;
    }
    return nullptr;
}

void Match3Randbox::Apply(const Config& entry, LogicBlock& block, Position pos) {
    switch (entry.type) {
    case ERandboxType::Color:
    case ERandboxType::ColorHp:
        return BecomeKind(entry, block, pos);
    case ERandboxType::Layer:
        return BecomeLayer(static_cast<ERandboxLayer>(entry.value), block, pos);
    case ERandboxType::NormalBlock:
        return BecomePlain(false, block, pos);
    case ERandboxType::CagedNormalBlock:
        return BecomePlain(true, block, pos);
    }
}

// Three values stand for a whole range of coloured kinds and get their colour only now, as the box
// opens. Any other value is used as it is.
TBlockColor Match3Randbox::ResolveKind(int value) {
    switch (ToKind(value)) {
    case TBlockColor::Plane:
        return m_colorRandom->Get(TBlockColor::Plane1);
    case TBlockColor::HardBlockRand:
        return m_colorRandom->Get(TBlockColor::HardBlock1);
    case TBlockColor::HoneyCreatorRand:
        return m_colorRandom->Get(TBlockColor::HoneyCreator1);
    default:
        return ToKind(value);
    }
}

void Match3Randbox::BecomeKind(const Config& entry, LogicBlock& block, Position pos) {
    block.ChangeColor(ResolveKind(entry.value), entry.hp);
    // Only ColorHp brings its own hit points; a Color entry passes 0 above and leaves the maximum
    // alone.
    if (entry.type == ERandboxType::ColorHp)
        block.maxHp = entry.hp;
    block.SetCurState(BlockState::Normal);
    // Nuts and hard blocks that come out of boxes are added to the current numbers kept for their
    // creation.
    if (block.IsNut())
        ++m_logic->nutCreateState.currentNum;
    else if (block.IsHardBlock())
        ++m_logic->hardBlockCreateState.currentNum;
    m_logic->AddSpecialLayerEat(pos);
}

// The box itself is eaten first, since the outcome is something created on the cell and not a new
// kind for this block.
void Match3Randbox::BecomeLayer(ERandboxLayer layer, LogicBlock& block, Position pos) {
    block.Eat(0);
    switch (layer) {
    case ERandboxLayer::SelfGrow:
        m_logic->CreateSelfGrowRandbox(pos);
        m_logic->PlayingStageData->RemoveFlag(pos.x, pos.y, GridFlag::GenerateCap);
        break;
    case ERandboxLayer::BubbleCover1:
        m_logic->CreateBubbleCoverRandbox(pos, 1);
        break;
    case ERandboxLayer::BubbleCover2:
        m_logic->CreateBubbleCoverRandbox(pos, 2);
        break;
    }
}

// The cage and the state go together: a caged piece is Locked, a free one Normal. The cage is set
// after the colour, and the block is refreshed to show it.
void Match3Randbox::BecomePlain(bool caged, LogicBlock& block, Position pos) {
    block.ChangeColor(m_colorRandom->Get(), 0);
    if (caged) {
        block.cage = TCage::Cage1;
        block.RefreshBlock();
    }
    block.SetCurState(caged ? BlockState::Locked : BlockState::Normal);
    m_logic->AddSpecialLayerEat(pos);
}

} // namespace board
