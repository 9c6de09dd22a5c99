/*
 * Overlays add themselves to a shared live list when they start and leave it when they are
 * destroyed, so DestoryAll can clear whatever is still up. Start first places the node on top of
 * its siblings, then calls Init, where ScreenDark fits its two lines around its text.
 */
#include "story/FsmUI.h"

#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIManager.h"

namespace story {

using namespace engine;

namespace {

constexpr float LineGap = 50;

struct LiveOverlays {
    std::vector<Handle<FsmUI>> overlays;
};

} // namespace

REGISTER_COMPONENT(NewChapter);
REGISTER_COMPONENT(ScreenDark);

void FsmUI::DestoryAll() {
    // Works on a copy, because an OnDestroy that runs during the loop erases from the live list
    // and would upset the iteration.
    const std::vector<Handle<FsmUI>> overlays = Singletons::Get<LiveOverlays>().overlays;
    for (const Handle<FsmUI>& overlay : overlays) {
        if (overlay)
            overlay->Owner().Destroy();
    }
}

void FsmUI::Start() {
    Node& self = Owner();
    if (const NodeHandle parent = ui::UIManager::Instance().GetUGUIParent())
        self.SetParent(parent, Keep::Local);
    self.SetLocalScale(Vec3(1));
    self.SetLocalPosition(Vec3(0));
    self.SetAsLastSibling();
    Singletons::Get<LiveOverlays>().overlays.push_back(this);
    Init();
}

void FsmUI::OnDestroy() {
    // Find may give null where the list no longer exists, and then there is nothing to leave.
    if (LiveOverlays* live = Singletons::Find<LiveOverlays>())
        std::erase_if(live->overlays, [this](const Handle<FsmUI>& overlay) { return overlay.Get() == this; });
}

void NewChapter::Describe(Fields& fields) {
    fields("chapter", chapter);
}

void ScreenDark::Describe(Fields& fields) {
    fields("content", content);
    fields("darkTime", darkTime);
    fields("labelContent", labelContent);
    fields("leftLine", leftLine);
    fields("rightLine", rightLine);
}

void ScreenDark::Init() {
    if (const NodeHandle body = Owner().Find("Body"))
        body->SetActive(false);
    if (!labelContent)
        return;
    labelContent->SetText(core::Util::GetLocalizeReplaceKey(content));
    // With a preferred width of 300, half is 150 and the lines stand at -200 and 200, so the gap
    // stays 50 for a text of any length.
    const float half = labelContent->PreferredWidth() / 2;
    if (leftLine)
        leftLine->SetLocalPosition({-half - LineGap, 0, 0});
    if (rightLine)
        rightLine->SetLocalPosition({half + LineGap, 0, 0});
}

void ScreenDark::Hide() {
    if (const Handle<Animator> animator = Owner().Get<Animator>())
        animator->SetTrigger("hide");
}

} // namespace story
