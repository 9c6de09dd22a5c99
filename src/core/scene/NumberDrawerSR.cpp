#include "core/scene/NumberDrawerSR.h"

#include "core/Ports.h"
#include "core/helpers/Util.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace core {

using namespace engine;

REGISTER_COMPONENT(NumberDrawerSR);

namespace {

BundleArt::AtlasOwner OwnerOf(NumberDrawerSR::AtlasType type) {
    return type == NumberDrawerSR::AtlasType::UI ? BundleArt::AtlasOwner::Windows : BundleArt::AtlasOwner::Board;
}

} // namespace

// Not in OnDestroy: a number can be set on an object that never wakes.
NumberDrawerSR::~NumberDrawerSR() {
    if (atlas)
        BundleArt::Get().ReleaseAtlas(atlasName, OwnerOf(atlasType));
}

void NumberDrawerSR::SetNumberRapid(int n) {
    if (std::exchange(number, n) == n)
        return;
    Prepare();

    const std::string text = std::to_string(n);
    const int count = std::min(Count(text), Count(m_numbers));
    const int first = n == 0 ? 0 : FirstOffset(count);
    for (int i = 0; i < Count(m_numbers); ++i) {
        Node& digit = m_numbers[i]->Owner();
        digit.SetActive(i < count);
        if (i >= count)
            continue;
        if (atlas)
            m_numbers[i]->SetSprite(atlas->Find(prefix + text[i]));
        digit.SetLocalPosition({first + i * NumberInterval, digit.LocalPosition().y, digit.LocalPosition().z});
    }
}

void NumberDrawerSR::Describe(Fields& fields) {
    CountingNumber::Describe(fields);
    fields("number", number);
    fields("prefix", prefix);
    fields("atlasName", atlasName);
    fields("atlasType", atlasType);
}

void NumberDrawerSR::Prepare() {
    if (!atlas)
        atlas = BundleArt::Get().LoadAtlas(atlasName, OwnerOf(atlasType));
    if (m_numbers.empty())
        m_numbers = Util::GetComponentsInChildren<SpriteRenderer>(GetNode());
}

} // namespace core
