#pragma once

#include "ui/agile/plays/BaseMode.h"

namespace ui {

// A play of a composite. The parts of the head's group and of the next hang under the head, and each later group under
// the first carrier of the group before it.
class Mode4Agile : public BaseMode {
public:
    // The composite needs a part, and must outlive the play.
    void Prepare(const AgileComplex& complex);

    // The sprite of the last part. The size is also the head's.
    Mode4Agile& Image(AgileMode1Type atlas, std::string sprite);
    Mode4Agile& Image(AgileMode1Type atlas, std::string sprite, engine::Vec2 size);

private:
    static constexpr std::string_view NoImage = "none";

    engine::Handle<UIAgileObject> GetAgile() override;
    void PlayAgile() override;
    void Release() override;

    void DressHead(engine::Node& carrier) const;
    void PlayParts(engine::NodeHandle head) const;
    // Gives the part's carrier.
    engine::NodeHandle PlayPart(const AgileComplexData& part, engine::NodeHandle parent) const;

    const AgileComplex* m_mergeData = nullptr;
    std::string m_img;
    engine::Vec2 m_size{0};
};

} // namespace ui
