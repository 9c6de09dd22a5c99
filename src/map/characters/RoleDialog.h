#pragma once

#include "core/base/PrivateTimer.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <array>
#include <vector>
#include <string>

namespace engine {
class ClipPlayer;
class Image;
class Label;
} // namespace engine

namespace map {

// A character's speech bubble on the map's UI layer, in three widths that the length of the line chooses. It pops up,
// stays for a while and closes with its opening played backwards. It may keep itself inside the screen, sliding in and
// turning its tail.
class RoleDialog : public engine::Component {
public:
    static constexpr size_t Variants = 3;

    void SetDialog(const std::string& dialog);
    void ShowDialog(float seconds);
    void HideDialog(engine::Action callback = nullptr);
    void HideDialogFast();
    void UpdateDialogDir();
    bool IsShow() const { return m_isShow; }
    size_t CurDialogIndex() const { return m_curDialogIndex; }
    engine::Vec2Int Dir() const { return {m_dirX, m_dirY}; }

    // The variant for a line of that many characters.
    static size_t VariantFor(size_t characters, bool chinese);

    void Describe(engine::Fields& fields) override;

    engine::NodeHandle roleTransform;
    // One for each variant; the background of each is its "BG".
    std::vector<engine::NodeHandle> textTrans;
    std::vector<engine::Handle<engine::Label>> labelTypes;
    std::vector<engine::NodeHandle> bg;
    bool inScreen = false;

private:
    void Awake() override;
    void FixedUpdate() override;
    void FollowRole();
    void ReadBackground(size_t variant);

    std::array<float, Variants> m_dialogLength{};
    size_t m_curDialogIndex = 0;
    float m_yOffset = 0;
    float m_bgHalfHeight = 0;
    engine::Handle<engine::ClipPlayer> m_animation;
    int m_dirX = 1;
    int m_dirY = 1;
    core::PrivateTimer m_timer;
    bool m_isShow = false;
};

} // namespace map
