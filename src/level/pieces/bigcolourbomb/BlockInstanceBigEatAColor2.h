#pragma once

#include "level/pieces/BlockInstance.h"

namespace level {

// The cake box that collects a fixed sequence of colours.
class BlockInstanceBigEatAColor2 : public BlockInstance {
public:
    // The colour sequences that the box can show, by template.
    static const std::vector<std::vector<board::TBlockColor>>& TemplateColors();

    struct Template {
        void Describe(engine::Fields& fields);

        std::vector<Sprite> sprites;
    };

    void SetDepth(int depth) override;
    void BlockEvent(std::string_view trigger) override;
    void BlockEvent(board::BaseExtBlock& record) override;
    void OnTaken() override { templateIndex = -1; }
    void Describe(engine::Fields& fields) override;

    Sprite inside;
    Sprite cover;
    std::vector<Template> collect;

private:
    int templateIndex = -1;
};

} // namespace level
