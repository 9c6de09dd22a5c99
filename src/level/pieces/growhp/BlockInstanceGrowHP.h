#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// Growing pieces, and the kind of them that is collected.
class BlockInstanceGrowHP : public BlockInstance {
public:
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void PlayAnim(std::string_view trigger) override;
    // It keeps its pose and its scale.
    void Reset() override {}
    void Describe(engine::Fields& fields) override;

    Sprite baseSprite;
    Sprite hp1;
    Sprite hp2;
    Sprite collect;
    Sprite collectAnimSprite;
    engine::NodeHandle collectTrans;

private:
    int _baseDepth = 0;
    int _hpDepth = 0;
    int _collectDepth = 0;
    int _collectAnimSpriteDepth = 0;
};

} // namespace level
