#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <memory>

namespace board {
class StageData;
}

namespace level {
class Match3GameMain;
}

namespace devtools {

class BlockAreaEditLayer;
class UIStageEditor;

// Holds the editor panel of the running level and runs it each frame. Only a developer build makes one.
class Match3InLevelEditor : public engine::Component {
public:
    static void LoadEditor(level::Match3GameMain& blockArea, BlockAreaEditLayer& editLayer,
                           std::shared_ptr<board::StageData> stageData);
    static void LoadAndShow(level::Match3GameMain& blockArea, BlockAreaEditLayer& editLayer,
                            std::shared_ptr<board::StageData> stageData);
    static void Show();
    static void Hide();
    static bool IsVisible();
    static void ResetStageData(std::shared_ptr<board::StageData> stageData);
    // Destroys the holder at the end of the frame, so that a handler of its panel may go on to its end.
    static void Release();
    // The holder, or null.
    static Match3InLevelEditor* Instance();
    // The panel, or null.
    static UIStageEditor* Panel();

    std::shared_ptr<UIStageEditor> m_ui;

private:
    void Update() override;
    // While the panel shows, the board's camera is moved so that the board stands right of the panel, as far as the
    // screen has room; once it is hidden, back.
    void FitBoard();
    void MakeRoomForPanel();
    void GiveBackRoom();

    // How far the board was moved, in screen units.
    float m_boardShift = 0;
};

// In a developer build, turns the mouse and keyboard into the editor's input: F2 switches edit mode, a left or right
// click on the board edits the cell, with Control held for rectangles and terrain deletion.
class EditorMouseListener : public engine::Component {
public:
    // Puts one on the object, in a developer build.
    static void Attach(const engine::NodeHandle& node);

private:
    void Update() override;

    bool m_down = false;
    bool m_overWidget = false;
    engine::Vec2 m_downAt{0};
    int m_button = 0;
};

} // namespace devtools
