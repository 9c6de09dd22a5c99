#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Label;
} // namespace engine

namespace ui {
class RawImageColor;
class TypewriterEffectUGUI;
} // namespace ui

namespace map {
enum class Role : int;
}

namespace story {

// The expressions of each character's portraits; a portrait's template is the role's name and the expression's.
NAMED_ENUM(HeadMainRole, Afraid, Amazed, Anger, CallExcite, CallSmile, CallWorry, Concern, CallCurious, Doubt,
           Embarrasse, Excite1, Excite2, Flustered, Laugh1, Laugh2, Nervous, NervousSmile, Pround, Scare, Serious,
           Shrug, Sigh1, Sigh2, Sleepy, Smile1, Smile2, Sorry, Surprise, Think, Worry, ReadMenu, ReadMenu2);
NAMED_ENUM(HeadBrisko, Amaze1, Amaze2, Anger, Call, Delicious, Dislike, Distress, Doubt, Excite, Hope1, Hope2, Laugh1,
           Laugh2, PickEyebrows, Pride, Serious, Sigh, Sleepy, Smile1, Smile2, Surprise, Think1, Think2, Worry, Call2,
           Wonder, Amaze3, Call3);
NAMED_ENUM(HeadButler, Afraid, Anger, Anger2, Blush, Dig, Disdain, Doubt, Laugh1, Nervous, Sad, Shock, Smile,
           TearsOfJoy, Worry, Call1, Call2);
NAMED_ENUM(HeadCustomer, Smile, Other, Diss, Excite, Shock, Unhappy, Happy, Think);
NAMED_ENUM(HeadCustomer2, Smile, Other, Diss, Excite, Shock);
NAMED_ENUM(HeadParrot, Smile, Other, Arrogance, Laugh, Resolute, Sad, Scared);
NAMED_ENUM(HeadContractor, Amazed, Excite, Pround, Smile, Think, Worry, PhoneCall, PhoneCall2);
NAMED_ENUM(HeadDeliveryman, Other, Amazed, Excite, Suspect, Think);
NAMED_ENUM(HeadAviator, Other, Excite);
NAMED_ENUM(HeadBaker, Other, Embarrassed, Laugh, Scared, Serious, Sleepy, Think, Worry);
NAMED_ENUM(HeadFarmer, CallExcite, CallThink, Excite, Flirt, Scare, Serious, Smile, Sorry, Think);
NAMED_ENUM(HeadCustomer3, Smile, Surprised, Anger, Think, Scorn);
NAMED_ENUM(HeadCustomer4, Smile, Amazed, Anger, call);
NAMED_ENUM(HeadRobot, Other);

// A story's conversation: up to two portraits on each side, the speaker's name, and a line that is typed out. It is
// not on the window stack; the dialogue actions create it, feed it lines and close it.
class UIDialog : public engine::Component {
public:
    NAMED_MEMBER_ENUM(HeadPos, Left1, Left2, Right1, Right2);
    NAMED_MEMBER_ENUM(BG, None, Contractor, Pilot, Doorbell, PhoneCall, OutDoor);

    // Null while there is none.
    static engine::Handle<UIDialog> Instance();
    // Makes one under the root of the interface; throws when it cannot.
    static UIDialog& Open();

    // The name of a role's expression by its number; empty for a role without any.
    static std::string GetHeadName(map::Role role, int head);

    void Describe(engine::Fields& fields) override;

    // `dialogText` is a text key, and `sHead` the name of an expression.
    void SetDialog(HeadPos headPos, const std::string& dialogText, map::Role role, const std::string& sHead);

    void SetHead(HeadPos pos, map::Role role, const std::string& sHead);
    void SetHeadL1(map::Role role, const std::string& sHead) { SetHead(HeadPos::Left1, role, sHead); }
    void SetHeadL2(map::Role role, const std::string& sHead) { SetHead(HeadPos::Left2, role, sHead); }
    void SetHeadR1(map::Role role, const std::string& sHead) { SetHead(HeadPos::Right1, role, sHead); }
    void SetHeadR2(map::Role role, const std::string& sHead) { SetHead(HeadPos::Right2, role, sHead); }
    // The animation of a change of speaker calls this and RefreshName.
    void OnHeadChange(HeadPos headPos);

    void RefreshName();
    void SetName(map::Role role);

    void SetBG(BG bg) { SetBG(engine::EnumName(bg)); }
    void SetBG(const std::string& name);

    // Completes the line if it is still being typed, and else moves on.
    void OnNextBtn();
    void OnSkipBtn();
    static void CancleSkip();
    static void ConfirmSkip();

    // At the end of its closing animation the dialog runs `nextCb` and is destroyed.
    void Close();
    // The whole object, at once.
    void Destroy();

    engine::Action nextCb;

private:
    static constexpr size_t SlotCount = 4;

    void Awake() override;
    void Start() override;
    void OnMessage(const engine::Message& message) override;

    void FitToScreen();
    static bool MaySkip();
    void BringForward(HeadPos pos);

    engine::Handle<engine::Label> m_dialogText;
    engine::Handle<ui::TypewriterEffectUGUI> m_dialogTypeWriter;
    std::vector<engine::Handle<ui::RawImageColor>> m_heads;
    engine::Handle<engine::Label> m_showName;
    engine::Handle<engine::Animator> m_animator;
    engine::NodeHandle m_skipBtn;

    // By HeadPos.
    std::array<map::Role, SlotCount> currentRole{};
    std::array<std::string, SlotCount> currentHead;
    // The speaker of the current line.
    map::Role nextRole{};
    HeadPos nextHeadPos = HeadPos::Left1;
    bool _isClosed = false;
};

} // namespace story
