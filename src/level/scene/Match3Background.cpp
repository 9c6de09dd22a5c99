#include "level/scene/Match3Background.h"

#include "content/GameBundleManager.h"
#include "core/config/CustomConfig.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweener.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Atlas.h"
#include "level/scene/Match3LayerDepth.h"
#include "level/scene/Match3Root.h"
#include "ui/widgets/GraphicTweeners.h"

#include <algorithm>

namespace level {

using namespace engine;

namespace {

// The picture is drawn this large, in its own pixels.
constexpr float PictureWidth = 1024;
constexpr float PictureHeight = 512;
constexpr float PixelsPerUnit = 100;

} // namespace

float Match3Background::CoverScale(float width, float height) {
    return std::max((height + 1) / PictureHeight, (width + 1) / PictureWidth) * PixelsPerUnit;
}

std::string Match3Background::AtlasName(EBackgroundType type) {
    return type == EBackgroundType::ConsencutivePass ? "Match3Atlas_BackgroundConsencutivePass"
                                                     : "Match3Atlas_Background";
}

Match3Background::Match3Background(const BlockAreaGame& blockArea, EBackgroundType type) {
    m_atlasName = AtlasName(type);
    const Match3Root& root = Require(blockArea.match3Root);
    const NodeHandle scaleNode = root.layerBackGround ? root.layerBackGround->Find("Scale") : nullptr;
    m_scale = scaleNode ? scaleNode->Get<Tweener>() : nullptr;
    const NodeHandle spriteNode = scaleNode ? scaleNode->Find("Sprite") : nullptr;
    if (!spriteNode)
        return;
    // Centred where the board's camera looks, which stands off the middle to the other side where the screen reads
    // from the right: otherwise a screen as wide as the picture shows a band of nothing at one edge.
    spriteNode->SetLocalPosition({-core::CustomConfig::GameAreaOffset().x, 0, 0});
    m_dark = spriteNode->Get<ui::TweenColorSpriteRenderer>();

    content::GameBundleManager::LoadAtlas(m_atlasName);
    if (const Handle<SpriteRenderer> sprite = spriteNode->Get<SpriteRenderer>()) {
        sprite->SetSprite(Match3Atlas::Instance().GetSprite(m_atlasName, "Background"));
        sprite->SetSortingOrder(Match3LayerDepth::BackGround);
    }

    m_sprite = spriteNode;
    Cover();
    if (m_scale)
        m_scale->ResetToBeginning();
}

// Cover the screen whichever way its shape differs from the picture's. Fitting the width from 16:9 on, as the picture's
// first form did, would leave bands above and below a 2:1 picture on screens between 16:9 and 2:1.
void Match3Background::Cover() {
    m_covered = Screen::Size();
    const float s = CoverScale(m_covered.x, m_covered.y);
    m_sprite->SetLocalScale({s, s, 1});
}

void Match3Background::FollowScreen() {
    if (m_sprite && Screen::Size() != m_covered)
        Cover();
}

void Match3Background::Scale() {
    if (!m_scale)
        return;
    m_scale->SetEnabled(true);
    m_scale->Restart();
}

void Match3Background::ShowDark() {
    if (m_dark)
        m_dark->PlayForward();
}

void Match3Background::ShowLight() {
    if (m_dark)
        m_dark->PlayReverse();
}

void Match3Background::Release() {
    if (!m_scale && !m_dark && m_atlasName.empty())
        return;
    content::GameBundleManager::UnLoadAtlas(m_atlasName);
    m_scale = nullptr;
    m_dark = nullptr;
    m_sprite = nullptr;
    m_atlasName.clear();
}

} // namespace level
