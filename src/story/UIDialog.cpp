#include "story/UIDialog.h"

#include "ads_analytics/Analytics.h"
#include "content/GameBundleManager.h"
#include "core/base/Debug.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "map/characters/Role.h"
#include "missions/MissionManager.h"
#include "story/StoryManager.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/widgets/LayoutComponents.h"
#include "ui/widgets/TypewriterEffectUGUI.h"
#include "ui/windows/UIManager.h"

namespace story {

using namespace core;
using namespace engine;
using namespace missions;
using namespace ui;
using ads_analytics::Analytics;
using map::Role;

namespace {

constexpr Vec2 DesignSize{1920, 1080};
// The layer whose states place the speaker's name.
constexpr int NameLayer = 7;
constexpr const char* NameLayerState = "Name Position Layer.";

struct DialogSlot {
    Handle<UIDialog> instance;
};

template <class Expression>
std::string NameOf(int head) {
    const std::vector<Expression> values = EnumValues<Expression>();
    return head >= 0 && head < static_cast<int>(values.size()) ? std::string(EnumName(values[head])) : std::string();
}

size_t SlotOf(UIDialog::HeadPos pos) {
    return static_cast<size_t>(pos);
}

} // namespace

REGISTER_COMPONENT(UIDialog);

Handle<UIDialog> UIDialog::Instance() {
    return Singletons::Get<DialogSlot>().instance;
}

UIDialog& UIDialog::Open() {
    const NodeHandle root = Scene::FindWithTag("UGUIRootUI");
    if (!root)
        throw std::runtime_error("UIDialog: no object is tagged UGUIRootUI");
    const NodeHandle object = content::GameBundleManager::GetInstantiatePrefab("UIDialog", root);
    const Handle<UIDialog> dialog = object ? object->Get<UIDialog>() : nullptr;
    if (!dialog)
        throw std::runtime_error("UIDialog: the template is missing or has no dialog");
    Singletons::Get<DialogSlot>().instance = dialog;
    return *dialog;
}

std::string UIDialog::GetHeadName(Role role, int head) {
    switch (role) {
    case Role::MainRole:
        return NameOf<HeadMainRole>(head);
    case Role::Brisko:
        return NameOf<HeadBrisko>(head);
    case Role::Butler:
        return NameOf<HeadButler>(head);
    case Role::Customer1:
        return NameOf<HeadCustomer>(head);
    case Role::Customer2:
        return NameOf<HeadCustomer2>(head);
    case Role::Parrot:
        return NameOf<HeadParrot>(head);
    case Role::Contractor:
        return NameOf<HeadContractor>(head);
    case Role::Deliveryman:
        return NameOf<HeadDeliveryman>(head);
    case Role::Aviator:
        return NameOf<HeadAviator>(head);
    case Role::Baker:
        return NameOf<HeadBaker>(head);
    case Role::Farmer:
        return NameOf<HeadFarmer>(head);
    case Role::Customer3:
        return NameOf<HeadCustomer3>(head);
    case Role::Customer4:
        return NameOf<HeadCustomer4>(head);
    case Role::Robot:
        return NameOf<HeadRobot>(head);
    default:
        return {};
    }
}

void UIDialog::Describe(Fields& fields) {
    fields("dialogText", m_dialogText);
    fields("dialogTypeWriter", m_dialogTypeWriter);
    fields("heads", m_heads);
    fields("showName", m_showName);
    fields("animator", m_animator);
    fields("skipBtn", m_skipBtn);
}

void UIDialog::Awake() {
    Singletons::Get<DialogSlot>().instance = this;
    if (const Handle<Button> next = Owner().FindDeep<Button>("NextBtn"))
        next->Clicked.Subscribe(Bind([this] { OnNextBtn(); }));
    if (const Handle<Button> skip = m_skipBtn ? m_skipBtn->Get<Button>() : nullptr)
        skip->Clicked.Subscribe(Bind([this] { OnSkipBtn(); }));
}

void UIDialog::Start() {
    FitToScreen();
    if (m_skipBtn && !MaySkip())
        m_skipBtn->SetActive(false);
}

bool UIDialog::MaySkip() {
    if (StoryManager::Instance().CurrentStory() == StoryManager::OpeningStory)
        return false;
    const int threshold = FirebaseConfig::Instance().SkipStoryOpenProgress;
    return MissionManager::CompareMissionProgress(LocalUser::Current().MissionProgress, threshold) >= 0;
}

void UIDialog::FitToScreen() {
    Node& self = Owner();
    self.SetAsFirstSibling();
    const Handle<AnchoredRect> parent = self.Parent() ? self.Parent()->Get<AnchoredRect>() : nullptr;
    const Handle<AnchoredRect> rect = self.Get<AnchoredRect>();
    if (!parent || !rect)
        return;
    const Vec2 size = parent->Size();
    const float b = size.x / DesignSize.x;
    if (b < 1)
        self.SetLocalScale({b, b, 1});
    const float scale = std::min(b, 1.0f);
    rect->SetSize({size.x / scale, size.y / scale});
    const float c = (size.y / scale - DesignSize.y) * 0.5f;
    if (c > 0) {
        for (const char* top : {"HeadBG", "Top/TopRoot"}) {
            if (const NodeHandle part = self.FindDeep(top))
                part->SetLocalPosition({0, c, 0});
        }
        for (const char* bottom : {"Heads", "HeadsFront", "Bottom", "NextBtn"}) {
            if (const NodeHandle part = self.FindDeep(bottom))
                part->SetLocalPosition({0, -c, 0});
        }
    }
    if (b < 1 && m_skipBtn) {
        if (const Handle<AnchoredRect> skip = m_skipBtn->Get<AnchoredRect>()) {
            const Vec2 at = skip->AnchoredPosition();
            skip->SetAnchoredPosition({at.x, at.y / b});
        }
        // The scene shrinks to a narrow screen, but the button's word stays readable.
        if (const NodeHandle corner = self.FindDeep("Top/TopRoot"))
            corner->SetLocalScale({1 / b, 1 / b, 1});
    }
}

void UIDialog::SetDialog(HeadPos headPos, const std::string& dialogText, Role role, const std::string& sHead) {
    Util::PlaySound("UIStoryDialog");
    if (m_dialogText) {
        m_dialogText->SetText(Util::GetLocalizeReplaceKey(dialogText));
        if (m_dialogTypeWriter)
            m_dialogTypeWriter->StartEffect();
    }
    nextHeadPos = headPos;
    const size_t slot = SlotOf(headPos);
    if (role != currentRole[slot]) {
        nextRole = role;
        currentRole[slot] = role;
        currentHead[slot] = sHead;
        if (m_animator)
            m_animator->SetTrigger("changeHead" + std::to_string(slot + 1));
        return;
    }
    if (m_animator && m_animator->LayerCount() > NameLayer && m_animator->IsInState("init", NameLayer))
        m_animator->CrossFade(NameLayerState + EnumName(headPos), 0, NameLayer);
    if (sHead != currentHead[slot])
        SetHead(headPos, currentRole[slot], sHead);
    if (m_animator)
        m_animator->SetInt("show", static_cast<int>(slot) + 1);
    BringForward(headPos);
}

void UIDialog::SetHead(HeadPos pos, Role role, const std::string& sHead) {
    if (role == Role::None)
        return;
    const size_t slot = SlotOf(pos);
    if (slot >= m_heads.size() || !m_heads[slot])
        return;
    Node& holder = m_heads[slot]->Owner();
    for (const NodeHandle& child : holder.Children())
        child->Destroy();
    const std::string name = std::string(EnumName(role)) + sHead;
    const NodeHandle head = content::GameBundleManager::GetInstantiatePrefab(name, m_heads[slot]->GetNode(), false);
    if (!head) {
        Debug::LogError("未找到角色头像" + name);
        return;
    }
    ui::RawImageColor& colour = *m_heads[slot];
    colour.image_list = head->GetAllInChildren<Image>(Inactive::Include);
    colour.rawImage_list = head->GetAllInChildren<RawImage>(Inactive::Include);
    currentRole[slot] = role;
    currentHead[slot] = sHead;
}

void UIDialog::OnHeadChange(HeadPos headPos) {
    const size_t slot = SlotOf(headPos);
    SetHead(headPos, currentRole[slot], currentHead[slot]);
    if (m_animator)
        m_animator->SetInt("show", static_cast<int>(slot) + 1);
    BringForward(headPos);
}

void UIDialog::BringForward(HeadPos pos) {
    const size_t slot = SlotOf(pos);
    if (slot < m_heads.size() && m_heads[slot] && m_heads[slot]->Owner().Parent())
        m_heads[slot]->Owner().Parent()->SetAsLastSibling();
}

void UIDialog::RefreshName() {
    SetName(currentRole[SlotOf(nextHeadPos)]);
}

void UIDialog::SetName(Role role) {
    if (!m_showName)
        return;
    const LocalUser& user = LocalUser::Current();
    const std::string& parrotName = user.ParrotName;
    if (role == Role::Parrot && !parrotName.empty())
        m_showName->SetText(parrotName);
    // The heroine is the player: once the story has had them name themselves, her plate carries that name.
    else if (role == Role::MainRole && !user.IsDefaultName())
        m_showName->SetText(user.DisplayName);
    else
        m_showName->SetText(Localization::Get(std::string(EnumName(role)) + "_Simple"));
}

void UIDialog::SetBG(const std::string& name) {
    const NodeHandle right = Owner().FindDeep("HeadBG/Right");
    if (!right)
        return;
    const NodeHandle bg = content::GameBundleManager::GetInstantiatePrefab("DialogBG_" + name, right);
    if (bg) {
        if (const Handle<AnchoredRect> rect = bg->Get<AnchoredRect>())
            rect->SetAnchoredPosition({0, 0});
    }
}

void UIDialog::OnNextBtn() {
    // Its close already carries the story on; a tap while it leaves would carry it on twice.
    if (_isClosed)
        return;
    if (m_dialogTypeWriter && m_dialogTypeWriter->IsActive()) {
        m_dialogTypeWriter->Finish();
        return;
    }
    if (nextCb)
        Invoke(nextCb);
}

void UIDialog::OnSkipBtn() {
    Analytics::Event2("StorySkip", "SkipBtn");
    StoryManager::Instance().isSkipExcuting = true;
    const std::shared_ptr<UIMessageBox> box =
        UIMessageBox::ShowCancleConfirm("UIDialogSkipHint", CancleSkip, ConfirmSkip, "UIMessageTitle");
    // Back on the question means no: the story must not stay half in a skip.
    if (box)
        box->SetBackAction(CancleSkip);
}

void UIDialog::CancleSkip() {
    Analytics::Event2("StorySkip", "SkipCancle");
    ui::UIManager::Instance().Pop();
    StoryManager::Instance().isSkipExcuting = false;
}

void UIDialog::ConfirmSkip() {
    Analytics::Event2("StorySkip", "SkipConfirm");
    ui::UIManager::Instance().Pop();
    if (const Handle<UIDialog> dialog = Instance())
        dialog->Close();
    StoryManager::Instance().SkipCurrentStory();
}

void UIDialog::Close() {
    if (std::exchange(_isClosed, true))
        return;
    if (m_animator) {
        m_animator->SetTrigger("move_out");
        m_animator->SetTrigger("nameMoveOut");
        m_animator->SetTrigger("bgMoveOut");
        m_animator->SetInt("show", -1);
    }
    if (m_skipBtn)
        m_skipBtn->SetActive(false);
    if (!m_animator) {
        Invoke(std::exchange(nextCb, nullptr));
        Destroy();
    }
}

void UIDialog::Destroy() {
    DialogSlot& slot = Singletons::Get<DialogSlot>();
    if (slot.instance.Get() == this)
        slot.instance = nullptr;
    Owner().Destroy();
}

void UIDialog::OnMessage(const Message& message) {
    if (message.name == "OnHeadChange") {
        OnHeadChange(static_cast<HeadPos>(std::clamp(static_cast<int>(message.number), 0, 3)));
        RefreshName();
    } else if (message.name == "RefreshName") {
        RefreshName();
    }
}

} // namespace story
