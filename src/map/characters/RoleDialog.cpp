#include "map/characters/RoleDialog.h"

#include "core/config/GameEnviroment.h"
#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "map/scene/MapGlobal.h"

namespace map {

using namespace engine;

REGISTER_COMPONENT(RoleDialog);

namespace {

constexpr const char* ClipName = "RoleDialog";

// In UTF-16 units, as the bubbles were measured.
size_t LengthOf(const std::string& text) {
    size_t count = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            count += byte >= 0xF0 ? 2 : 1;
    }
    return count;
}

bool IsChinese() {
    const core::SystemLanguage language = core::GameEnviroment::Instance().CurLanguage;
    return language == core::SystemLanguage::Chinese || language == core::SystemLanguage::ChineseTraditional;
}

} // namespace

void RoleDialog::Describe(Fields& fields) {
    fields("roleTransform", roleTransform);
    fields("textTrans", textTrans);
    fields("labelTypes", labelTypes);
    fields("bg", bg);
    fields("inScreen", inScreen);
}

void RoleDialog::Awake() {
    // Each list has a place for every variant, so that a short one in a template cannot be read past.
    textTrans.resize(Variants);
    labelTypes.resize(Variants);
    bg.resize(Variants);
    m_animation = Owner().Get<ClipPlayer>();
    for (size_t i = 0; i < Variants; ++i) {
        const Handle<AnchoredRect> rect = bg[i] ? bg[i]->Get<AnchoredRect>() : nullptr;
        m_dialogLength[i] = rect ? rect->Width() : 0;
        if (textTrans[i])
            textTrans[i]->SetActive(false);
    }
}

size_t RoleDialog::VariantFor(size_t characters, bool chinese) {
    if (chinese)
        return characters < 8 ? 0 : characters < 10 ? 1 : 2;
    return characters < 15 ? 0 : characters <= 18 ? 1 : 2;
}

void RoleDialog::ReadBackground(size_t variant) {
    const NodeHandle background = bg[variant];
    if (!background)
        return;
    const NodeHandle parent = background->Parent();
    m_yOffset = (parent ? parent->LocalPosition().y : 0) + background->LocalPosition().y;
    const Handle<AnchoredRect> rect = background->Get<AnchoredRect>();
    m_bgHalfHeight = (rect ? rect->Height() : 0) / 2 + 6;
}

void RoleDialog::SetDialog(const std::string& dialog) {
    for (size_t i = 0; i < Variants; ++i) {
        if (textTrans[i])
            textTrans[i]->SetActive(false);
        ReadBackground(i);
    }
    m_curDialogIndex = VariantFor(LengthOf(dialog), IsChinese());
    if (textTrans[m_curDialogIndex])
        textTrans[m_curDialogIndex]->SetActive(true);
    if (labelTypes[m_curDialogIndex])
        labelTypes[m_curDialogIndex]->SetText(dialog);
    if (m_animation) {
        m_animation->SetTime(ClipName, 0);
        m_animation->SetSpeed(ClipName, 1);
        m_animation->Restart(ClipName);
        m_animation->Sample();
    }
    m_dirX = m_dirY = 1;
    UpdateDialogDir();
}

void RoleDialog::ShowDialog(float seconds) {
    Owner().SetActive(true);
    m_isShow = true;
    m_timer = core::PrivateTimer(seconds, Bind([this] { HideDialog(); }));
}

void RoleDialog::HideDialog(Action callback) {
    if (!m_isShow)
        return;
    float length = 0;
    if (m_animation) {
        const std::shared_ptr<Clip> clip = m_animation->FindClip(ClipName);
        length = clip ? clip->Length() : 0;
        m_animation->SetTime(ClipName, length);
        m_animation->SetSpeed(ClipName, -0.5f);
        m_animation->Play(ClipName);
    }
    m_timer = core::PrivateTimer(length, std::move(callback));
    m_isShow = false;
}

void RoleDialog::HideDialogFast() {
    Owner().SetActive(false);
    m_isShow = false;
}

void RoleDialog::UpdateDialogDir() {
    const NodeHandle background = bg[m_curDialogIndex];
    if (!background)
        return;
    background->SetLocalScale({static_cast<float>(m_dirX), static_cast<float>(m_dirY), 1});
    if (const Handle<AnchoredRect> rect = background->Get<AnchoredRect>()) {
        rect->SetPivot({m_dirX > 0 ? 0.0f : 1.0f, 0.56f});
        rect->SetAnchoredPosition(Vec2(0));
    }
}

void RoleDialog::FixedUpdate() {
    m_timer.Update();
    if (roleTransform)
        FollowRole();
}

void RoleDialog::FollowRole() {
    const Vec3 p = roleTransform->LocalPosition();
    if (!inScreen) {
        Owner().SetLocalPosition(p);
        return;
    }
    MapGlobal& map = MapGlobal::Instance();
    const Handle<Camera> camera = map.MapCamera;
    if (!camera)
        return;
    // In screen units, which are 1080 high whatever the window.
    const float scale = MapGlobal::GetMapScale();
    const float halfW = static_cast<float>(Screen::Width() / 2);
    const float halfH = static_cast<float>(Screen::Height() / 2);
    const float w = scale * m_dialogLength[m_curDialogIndex];
    const float yo = scale * m_yOffset;
    const float hh = scale * m_bgHalfHeight;
    const Vec3 screen = camera->WorldToScreen(roleTransform->Position());
    float x = screen.x - halfW;
    float y = screen.y - halfH;
    bool moved = false;
    int dirX = 1;
    int dirY = 1;
    if (x < -halfW) {
        x = -halfW;
        moved = true;
    }
    if (x + w > halfW) {
        x = halfW - w;
        dirX = -1;
        moved = true;
    }
    if (y + yo - hh < -halfH) {
        y = hh - yo - halfH;
        moved = true;
    }
    if (y + yo + hh > halfH) {
        y = halfH - yo - hh;
        dirY = -1;
        moved = true;
    }
    if (!moved) {
        Owner().SetLocalPosition(p);
    } else {
        const Vec3 cameraAt = camera->Owner().LocalPosition();
        Owner().SetLocalPosition({x / scale + cameraAt.x, y / scale + cameraAt.y, 0});
    }
    if (dirX != m_dirX || dirY != m_dirY) {
        m_dirX = dirX;
        m_dirY = dirY;
        UpdateDialogDir();
    }
}

} // namespace map
