#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A widget that draws something in a colour. The pointer passes through it unless it is told to block.
class Graphic : public Widget {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    bool IsGrey() const { return m_grey; }
    void SetGrey(bool grey) { m_grey = grey; }

    bool BlocksPointer() const override { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }

    void Describe(Fields& fields) override;

private:
    Color m_color;
    bool m_grey = false;
    bool m_blocksPointer = false;
};

} // namespace engine
