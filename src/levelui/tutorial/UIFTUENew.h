#pragma once

#include "board/model/Position.h"
#include "core/base/PrivateTimer.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweener.h"
#include "levelui/tutorial/FtueProgress.h"
#include "ui/windows/UI.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class Animator;
class ClipPlayer;
class Tweener;
class SpriteAtlas;
struct Message;
} // namespace engine

namespace ui {
class TypewriterEffectUGUI;
}

namespace levelui {

// The overlay that plays a group of tutorial steps over whatever is on screen: it dims the scene, types the dialog
// page by page, points a finger at an object or at board cells, lifts the pointed object above the dimming, and waits
// for the action that the step asks for. It stands beside the window stack. The running level asks it which moves
// are allowed.
class UIFTUENew : public ui::UI {
public:
    NAMED_MEMBER_ENUM(State, None, PlayingDialog, WaittingDialogClick, EndingDialog, WaittingMoveBlock,
                      WaittingPointClick, WaittingClickBlock);

    static std::shared_ptr<UIFTUENew> Create();
    UIFTUENew();

    // Takes a group of the script; an empty one is ignored.
    void LoadFtueData(const FtueItems& ftueItems, std::shared_ptr<FtueProgress> script);
    // `callback`, when given, runs once the group ends.
    void ShowFTUE(engine::Action callback);
    void OnFtuePress();
    void OnDialogJump();
    void ChangeToNextFtueStep();
    void EndFTUE();
    void HideHighLight();
    void OnFtueSkip();

    bool CheckMoveFrom(board::Position from) const;
    bool CheckMoveTo(board::Position to) const;
    // After a refused move: the hand starts the asked move over at once, in full view.
    void ShowMoveAgain();
    void SetMaskVisible(bool visible);

    void OnUpdate() override;
    State GetState() const { return m_state; }
    const FtueItem* CurrentStep() const { return m_currentFtue; }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void AddMask();
    bool IsGameScript() const;
    bool IsPointObjShown() const;
    void WaitForPointObject(engine::Action callback);
    bool WaitsForHiddenObject(const FtueItem& step) const;
    bool InLevel() const;
    engine::NodeHandle FindPointObject(const std::string& name);
    void StartStep();
    void NextDialog();
    void OnTypingFinished();
    void PointDisplay();
    void PointAtObject();
    void UpdatePointer();
    void PlacePointer(engine::Vec3 local);
    void UpdateWaiting();
    void ResetFtueState();
    void RestorePointObject();
    void FollowLiftedObject();
    void SetPointerVisible(bool visible);
    void MirrorPointer();
    engine::Vec3 CellPosition(board::Position cell) const;
    void HighlightBoard();
    void SetPointerSprite(const char* name);
    void SetPointerAlpha(float alpha);
    void SetPointerStillVisible(bool visible);
    // Ends the group with its callback and finishes the script, steps left or not.
    void SkipScript();

public:
    static std::string ToRichText(std::string text);
    // Shrinks the tutorial's card to fit a narrow screen beside the board, its texts set no smaller than readable on
    // the screen, with room for the longer pages that this makes, and its top where it was.
    void FitCard(float scale);
    // The shrunk card's height, for the page that it shows: a longer page than fits at full size makes it taller.
    void FitCardToPage();

private:
    State m_state = State::None;
    FtueItems m_ftueData;
    std::shared_ptr<FtueProgress> m_script;
    int m_FTUEIndex = 0;
    const FtueItem* m_currentFtue = nullptr;
    std::vector<std::string> m_dialogContents;
    int m_curDialogIndex = 0;

    engine::NodeHandle m_pointObj;
    bool m_isPointObjInMatch3 = false;
    engine::NodeHandle m_pointToObjParent;
    int m_pointToObjSibling = 0;
    engine::Vec3 m_pointSavePos{0};
    bool m_lifted = false;
    // Where the lifted object stood under its old parent.
    engine::Vec3 m_liftedLocal{0};

    engine::NodeHandle m_finger;
    engine::NodeHandle m_fingerGame;
    engine::NodeHandle m_fingerUGUI;
    engine::Handle<engine::ClipPlayer> m_fingerAnim;
    engine::NodeHandle m_pointerSprite;
    std::shared_ptr<engine::SpriteAtlas> m_ftueAtlas;
    int curLoopTime = 0;

    engine::Action m_ftueEndCallback;
    engine::Action m_pointDisplayCallback;
    core::PrivateTimer m_timer;

    bool m_waittingObjDisplay = false;
    float m_waittingTime = 0;
    float m_lastFindObjTime = 0;
    engine::Action m_saveCallback;
    bool m_hasSavedCallback = false;

    engine::NodeHandle m_mask;
    engine::Handle<ui::TypewriterEffectUGUI> m_typewriter;
    engine::Handle<engine::Label> m_dialogText;
    engine::NodeHandle m_dialogBoard;
    // The card and its texts as laid out, before a narrow screen shrank the card.
    struct CardText {
        engine::Handle<engine::Label> label;
        float size;
        float least;
        engine::Vec2 box;
        engine::Vec2 most;
        engine::Vec2 place;
    };
    std::vector<CardText> m_cardTexts;
    engine::Vec2 m_cardSize{0};
    engine::Vec2 m_cardPlace{0};
    // How much taller the shrunk card may grow for a long page, and the page's most height as laid out.
    float m_cardRoom = 0;
    float m_pageMost = 0;
    engine::Handle<engine::Label> m_clickLabel;
    engine::NodeHandle m_pointToPanel;
    engine::NodeHandle m_background;
    engine::NodeHandle m_continueBtn;
    engine::NodeHandle m_jumpBtn;
    engine::NodeHandle m_skipBtn;
};

// Keeps the rest state of a pointable object's tween, which the tutorial puts back when it lets the object go.
class FtueAnim : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Snapshots the tween: authoring only.
    void CopyTweener(const engine::Tweener* tweener);
    void ReloadTweener(engine::Tweener* tweener) const;
    // Puts the object back as it rests.
    void Restore();

    engine::Vec3 restPosition{0};
    engine::Vec3 restAngles{0};
    float restAlpha = 1;
    engine::Curve curve;
    engine::TweenStyle style = engine::TweenStyle::Once;
    float duration = 1;
    float delay = 0;
    engine::Vec3 fromVector{0};
    engine::Vec3 toVector{0};
    float fromAlpha = 1;
    float toAlpha = 1;
};

// Turns a click on a pointed object into a tutorial press.
class FtuePressReceiver : public engine::Component {
public:
    void OnMessage(const engine::Message& message) override;
};

} // namespace levelui
