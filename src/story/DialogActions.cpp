// The actions that put a story's conversation on the screen.

#include "core/DeveloperSwitches.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptAction.h"
#include "map/characters/Role.h"
#include "story/UIDialog.h"

namespace story {

using namespace engine;
using map::Role;

namespace {

// The developers' switch that lets a test run through the dialogue unread.
bool SkipsDialog() {
    const core::DeveloperSwitches* switches = core::DeveloperSwitches::Find();
    return switches && switches->SkipDialog();
}

} // namespace

// Opens a conversation with its four portraits, once the last one has gone.
class FsmDialogList : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("roleL1", m_roles[0]);
        fields("headL1Name", m_heads[0]);
        fields("roleL2", m_roles[1]);
        fields("headL2Name", m_heads[1]);
        fields("roleR1", m_roles[2]);
        fields("headR1Name", m_heads[2]);
        fields("roleR2", m_roles[3]);
        fields("headR2Name", m_heads[3]);
        fields("rightBGName", m_rightBGName);
    }

    void OnEnter() override {
        if (SkipsDialog()) {
            Finish();
            return;
        }
        OnUpdate();
    }

    void OnUpdate() override {
        if (IsFinished() || UIDialog::Instance())
            return;
        UIDialog& dialog = UIDialog::Open();
        dialog.SetHeadL1(m_roles[0], m_heads[0]);
        dialog.SetHeadL2(m_roles[1], m_heads[1]);
        dialog.SetHeadR1(m_roles[2], m_heads[2]);
        dialog.SetHeadR2(m_roles[3], m_heads[3]);
        if (!m_rightBGName.empty())
            dialog.SetBG(m_rightBGName);
        Finish();
    }

    std::array<Role, 4> m_roles{};
    std::array<std::string, 4> m_heads;
    std::string m_rightBGName;
};

REGISTER_SCRIPT_ACTION(FsmDialogList);

// One line; the player's tap moves on.
class FsmDialog : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("dialogTxt", m_dialogTxt);
        fields("speekPos", m_speekPos);
        fields("role", m_role);
        fields("headName", m_headName);
    }

    void OnEnter() override {
        if (SkipsDialog()) {
            Finish();
            return;
        }
        if (const Handle<UIDialog> dialog = UIDialog::Instance()) {
            dialog->SetDialog(m_speekPos, m_dialogTxt, m_role, m_headName);
            dialog->nextCb = Finisher();
            return;
        }
        // A line on its own has a window of its own, which the next tap closes.
        UIDialog& dialog = UIDialog::Open();
        dialog.nextCb = Bind([this] { FinishSimpleDialog(); });
        dialog.SetHead(m_speekPos, m_role, m_headName);
        dialog.SetDialog(m_speekPos, m_dialogTxt, m_role, m_headName);
        dialog.RefreshName();
    }

    void FinishSimpleDialog() {
        const Handle<UIDialog> dialog = UIDialog::Instance();
        if (!dialog) {
            Finish();
            return;
        }
        dialog->nextCb = Finisher();
        dialog->Close();
    }

    std::string m_dialogTxt;
    UIDialog::HeadPos m_speekPos = UIDialog::HeadPos::Left1;
    Role m_role = Role::None;
    std::string m_headName;
};

REGISTER_SCRIPT_ACTION(FsmDialog);

// Ends a conversation, at once or once the window has gone.
class FsmDialogClose : public ScriptAction {
    void Describe(Fields& fields) override { fields("immediatelyDestroy", m_immediatelyDestroy); }

    void OnEnter() override {
        const Handle<UIDialog> dialog = UIDialog::Instance();
        if (SkipsDialog() || !dialog) {
            Finish();
            return;
        }
        if (m_immediatelyDestroy) {
            dialog->Destroy();
            Finish();
            return;
        }
        dialog->nextCb = Finisher();
        dialog->Close();
    }

    bool m_immediatelyDestroy = false;
};

REGISTER_SCRIPT_ACTION(FsmDialogClose);

} // namespace story
