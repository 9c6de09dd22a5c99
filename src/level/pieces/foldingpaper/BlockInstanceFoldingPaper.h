#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

class BlockInstanceFoldingPaper : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(std::string_view name) override;

private:
    // The counts that the logic sends, shown over the game while the editor asks for them.
    void Update() override;

    std::vector<Sprite> _sprites;
    int m_debugColor = 0;
    std::string m_debugStr;
};

} // namespace level
