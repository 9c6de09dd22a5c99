/*
 * Copies a piece's state into plain fields for display, and passes the settings of a circle effect
 * on to a sprite's material. The copy is a snapshot: it changes only when UpdateData is called.
 * The effect sends all three values once in Start and then compares them every frame with the
 * values last sent.
 */
#include "level/pieces/BlockInspector.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "level/pieces/GameBlock.h"

namespace level {

using namespace engine;

REGISTER_COMPONENT(BlockInspector);
REGISTER_COMPONENT(SpriteRendererCircleEffect);

void BlockInspector::UpdateData(const GameBlock& block) {
    state = block.CurState();
    anim = block.CurAnim();
    color = block.color;
    special = block.special;
    cage = block.cage;
    hp = block.Hp;
    isBeingHitted = block.isBeingHitted;
    curColor = block.curColor;
}

void BlockInspector::Describe(Fields& fields) {
    fields("x", x);
    fields("y", y);
    fields("color", color);
    fields("special", special);
    fields("cage", cage);
    fields("hp", hp);
    fields("state", state);
    fields("anim", anim);
    fields("isBeingHitted", isBeingHitted);
    fields("curColor", curColor);
}

void SpriteRendererCircleEffect::Describe(Fields& fields) {
    fields("size", size);
    fields("aspect", aspect);
    fields("blur_size", blur_size);
}

void SpriteRendererCircleEffect::Start() {
    m_renderer = Owner().Get<SpriteRenderer>();
    // Without a renderer or material nothing is recorded as sent, so Update goes on trying through
    // Push.
    if (!m_renderer || !m_renderer->SharedMaterial())
        return;
    Material& material = *m_renderer->SharedMaterial();
    // Each assignment also records the value as sent, so the first Update does not send it again.
    material.SetFloat("size", m_size = size);
    material.SetFloat("aspect", m_aspect = aspect);
    material.SetFloat("blur_size", m_blurSize = blur_size);
}

void SpriteRendererCircleEffect::Update() {
    Push("size", size, m_size);
    Push("aspect", aspect, m_aspect);
    Push("blur_size", blur_size, m_blurSize);
}

void SpriteRendererCircleEffect::Push(const char* name, float value, float& pushed) {
    // Exact comparison is enough, as pushed is a plain copy of an earlier value. It is updated
    // only after a successful write, so a value that could not be sent is tried again next frame.
    if (value == pushed || !m_renderer || !m_renderer->SharedMaterial())
        return;
    m_renderer->SharedMaterial()->SetFloat(name, value);
    pushed = value;
}

} // namespace level
