#pragma once

#include "core/base/PrivateTimer.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <string>
#include <vector>

namespace engine {
class ClipPlayer;
class Image;
class Label;
} // namespace engine

namespace map {

// A character's speech bubble on the map, in a short, a medium and a long width that the length of the line picks. It
// pops open, stays for a while and closes the same way backwards. Kept inside the screen, it slides inwards at an edge
// and turns its tail to keep pointing at the character.
class RoleDialog : public engine::Component {
public:
    // Chooses the width, writes the line and starts the opening.
    void SetDialog(const std::string& dialog);
    void ShowDialog(float seconds);
    void HideDialog() { HideDialog(nullptr); }
    // Only while open; the callback runs when the closing has played.
    void HideDialog(engine::Action cb);
    void HideDialogFast();
    void UpdateDialogDir();

    void Describe(engine::Fields& fields) override;

    engine::NodeHandle roleTransform;
    std::vector<engine::NodeHandle> textTrans;
    std::vector<engine::Handle<engine::Label>> labelTypes;
    std::vector<engine::Handle<engine::Image>> bg;
    bool inScreen = false;
    std::vector<float> dialogLength;
    int curDialogIndex = 0;
    float yOffset = 0;
    float bgHalfHeight = 0;
    // 1 and 1 put the bubble to the right of and above the character.
    int dir_x = 1;
    int dir_y = 1;
    bool isShow = false;

private:
    static constexpr const char* ClipName = "RoleDialog";

    void Awake() override;
    void FixedUpdate() override;
    engine::Vec3 InScreenPosition(engine::Vec3 local);

    engine::Handle<engine::ClipPlayer> _animation;
    core::PrivateTimer m_timer;
};

// A simpler bubble of the same make that always stays inside the screen and follows one character every frame.
class MainRoleDialog : public engine::Component {
public:
    void SetDialog(const std::string& dialog);

    void Describe(engine::Fields& fields) override;

    engine::NodeHandle roleTransform;
    std::vector<engine::NodeHandle> textTrans;
    std::vector<engine::Handle<engine::Label>> labelTypes;
    std::vector<float> dialogLength;
    float curDialogLength = 0;
    float yOffset = 0;
    float bgHalfHeight = 0;

private:
    void Start() override;
    void Update() override;
};

} // namespace map
