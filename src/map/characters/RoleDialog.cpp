/*
 * Shows speech bubbles beside characters and keeps them within the screen. SetDialog picks a
 * variant by the length of the text and stores the bubble's extents; the recurring update then
 * takes the character's screen position and clamps it with those extents. RoleDialog also plays an
 * opening and a closing clip against a timer, and mirrors its background when it is pushed in from
 * the right edge. A bubble without a character to follow stays where it is.
 */
#include "map/characters/RoleDialog.h"

#include "core/text/Localization.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "map/scene/MapGlobal.h"

namespace map {

REGISTER_COMPONENT(RoleDialog);
REGISTER_COMPONENT(MainRoleDialog);

using namespace engine;

namespace {

bool IsChinese() {
    const std::string language = core::Localization::Language();
    return language == "Chinese" || language == "ChineseTraditional";
}

// `shortBelow` and `mediumBelow` are lengths in characters that still pick the shorter bubbles.
int ChooseVariant(const std::string& dialog, size_t shortBelow, size_t mediumBelow, bool mediumInclusive) {
    // The result is an index into the variant lists, 0 to 2, so those lists need three entries;
    // the at() calls of the callers throw on fewer.
    const auto length = static_cast<size_t>(Utf16Length(dialog));
    if (length < shortBelow)
        return 0;
    return (mediumInclusive ? length <= mediumBelow : length < mediumBelow) ? 1 : 2;
}

// The background of a variant is the "BG" beside its label.
Handle<Image> BackgroundOf(const Label& label) {
    const NodeHandle parent = label.Owner().Parent();
    const NodeHandle background = parent ? parent->Find("BG") : nullptr;
    return background ? background->Get<Image>() : nullptr;
}

// Adds the heights of the background and of its parent, which gives the background's height in the
// space that holds the parent. The background must have a parent.
float BackgroundOffset(const Image& background) {
    const Node& node = background.Owner();
    return node.Parent()->LocalPosition().y + node.LocalPosition().y;
}

// The HUD's top bar with its counters, in screen units. A bubble stays below it, since the HUD is drawn over the town.
constexpr float TopBarHeight = 120;

Vec3 ScreenPointOf(const Node& role) {
    // Without a map camera the point is the origin.
    const Handle<Camera>& camera = MapGlobal::Instance().MapCamera;
    return camera ? camera->WorldToScreen(role.Position()) : Vec3(0);
}

} // namespace

// The three lists run in parallel: index i means the same variant in each, so they must have the
// same length and order.
void RoleDialog::Describe(Fields& fields) {
    fields("textTrans", textTrans);
    fields("labelTypes", labelTypes);
    fields("bg", bg);
}

void RoleDialog::Awake() {
    _animation = Owner().Get<ClipPlayer>();
    dialogLength.clear();
    for (size_t i = 0; i < textTrans.size(); ++i) {
        // Widths are taken once and without the map's zoom; InScreenPosition multiplies them by
        // the scale of the moment.
        dialogLength.push_back(bg.at(i)->Box().Size().x);
        textTrans[i]->SetActive(false);
    }
}

void RoleDialog::SetDialog(const std::string& dialog) {
    for (size_t i = 0; i < textTrans.size(); ++i) {
        textTrans[i]->SetActive(false);
        yOffset = BackgroundOffset(*bg.at(i));
        bgHalfHeight = bg.at(i)->Box().Size().y / 2 + 6;
    }
    // In Chinese, up to 7 characters pick variant 0, 8 and 9 pick 1, and 10 or more pick 2. In
    // other languages the ranges are up to 14, 15 to 18, and from 19.
    curDialogIndex = IsChinese() ? ChooseVariant(dialog, 8, 10, false) : ChooseVariant(dialog, 15, 18, true);
    textTrans.at(curDialogIndex)->SetActive(true);
    labelTypes.at(curDialogIndex)->SetText(dialog);

    if (_animation) {
        // HideDialog leaves the clip with a negative speed, so a bubble that is used again needs
        // both the time and the speed set back before it can open.
        _animation->SetTime(ClipName, 0);
        _animation->SetSpeed(ClipName, 1);
        _animation->Sample();
        _animation->Play(ClipName);
    }
    // The chosen background may still carry the mirroring of an earlier line. InScreenPosition
    // updates it only when the direction changes, so the start state has to be applied here.
    dir_x = dir_y = 1;
    UpdateDialogDir();
}

void RoleDialog::ShowDialog(float seconds) {
    Owner().SetActive(true);
    isShow = true;
    // A new call replaces the running timer, so the bubble's time counts from the latest call.
    m_timer = core::PrivateTimer(seconds, Bind([this] { HideDialog(); }));
}

void RoleDialog::HideDialog(Action cb) {
    // When the bubble is already closed or closing, the call ends here and its callback is dropped
    // without being run.
    if (!isShow)
        return;
    float length = 0;
    if (_animation) {
        if (const std::shared_ptr<Clip> clip = _animation->FindClip(ClipName))
            length = clip->Length();
        _animation->Play(ClipName);
        _animation->SetTime(ClipName, length);
        _animation->SetSpeed(ClipName, -0.5f);
    }
    // This replaces the timer that ShowDialog set, so the automatic hiding cannot follow. Without
    // an animation or a clip the length is 0. The object stays active here.
    m_timer = core::PrivateTimer(length, std::move(cb));
    isShow = false;
}

void RoleDialog::HideDialogFast() {
    Owner().SetActive(false);
    isShow = false;
}

void RoleDialog::UpdateDialogDir() {
    Image& background = *bg.at(curDialogIndex);
    AnchoredRect& box = background.Box();
    background.Owner().SetLocalScale({static_cast<float>(dir_x), static_cast<float>(dir_y), 1});
    // The scale mirrors about the pivot. With dir_x at -1 and the pivot at 1, the background still
    // covers the stretch from x to x + width, and just its tail changes ends. The clamping in
    // InScreenPosition counts on that.
    box.SetPivot({dir_x == 1 ? 0.0f : 1.0f, 0.56f});
    box.SetAnchoredPosition({0, 0});
}

void RoleDialog::FixedUpdate() {
    // The timer runs even when there is no character to follow, so such a bubble still closes.
    m_timer.Update();
    if (!roleTransform)
        return;
    Owner().SetLocalPosition(InScreenPosition(roleTransform->LocalPosition()));
}

// Keeps the bubble below the HUD's top bar and, when it is to stay in the screen, inside the screen, in screen units
// at the map's zoom, and turns its tail to match.
Vec3 RoleDialog::InScreenPosition(Vec3 local) {
    // The clamping works in screen units measured from the centre of the screen, so the unscaled
    // extents of the bubble are multiplied by the zoom first.
    const float scale = MapGlobal::GetMapScale();
    const int halfW = Screen::Width() / 2;
    const int halfH = Screen::Height() / 2;
    const float width = scale * dialogLength.at(curDialogIndex);
    const float yo = scale * yOffset;
    const float hh = scale * bgHalfHeight;

    const Vec3 screen = ScreenPointOf(*roleTransform);
    float x = screen.x - static_cast<float>(halfW);
    float y = screen.y - static_cast<float>(halfH);
    bool moved = false;
    int newDirX = 1;
    int newDirY = 1;
    if (inScreen && x < -halfW) {
        x = static_cast<float>(-halfW);
        moved = true;
    }
    // With halfW 960 and width 300, a bubble at x 800 would end at 1100, so x becomes 660 and the
    // tail is mirrored. This test follows the one for the left edge, so a bubble wider than the
    // screen lines up with the right edge.
    if (inScreen && x + width > halfW) {
        x = halfW - width;
        newDirX = -1;
        moved = true;
    }
    // y + yo is the middle of the background and hh half its height, so this compares its lower
    // edge with the bottom of the screen.
    if (inScreen && y + yo - hh < -halfH) {
        y = hh - yo - halfH;
        moved = true;
    }
    // Lowered, its tail still points down at the character, whose head it may then reach over.
    if (y + yo + hh > halfH - TopBarHeight) {
        y = halfH - TopBarHeight - yo - hh;
        moved = true;
    }
    // Touches the background only when the direction has changed since the last step.
    if (newDirX != dir_x || newDirY != dir_y) {
        dir_x = newDirX;
        dir_y = newDirY;
        UpdateDialogDir();
    }
    // A bubble that was not pushed takes the character's own local position, without the way
    // through screen units and back.
    if (!moved)
        return local;
    const Handle<Camera>& camera = MapGlobal::Instance().MapCamera;
    const Vec3 cameraLocal = camera ? camera->Owner().LocalPosition() : Vec3(0);
    // Undoes the zoom and adds the camera's place: x 660 at scale 2 with the camera at 100 gives
    // 430.
    return {x / scale + cameraLocal.x, y / scale + cameraLocal.y, 0};
}

void MainRoleDialog::Describe(Fields& fields) {
    fields("labelTypes", labelTypes);
}

void MainRoleDialog::Start() {
    textTrans.clear();
    dialogLength.clear();
    for (const Handle<Label>& label : labelTypes) {
        textTrans.push_back(label->Owner().Parent());
        const Handle<Image> background = BackgroundOf(*label);
        // A label without a background gets width 0, so that the indices still match those of
        // labelTypes.
        dialogLength.push_back(background ? background->Box().Size().x : 0);
    }
}

void MainRoleDialog::SetDialog(const std::string& dialog) {
    for (size_t i = 0; i < textTrans.size(); ++i) {
        textTrans[i]->SetActive(false);
        if (const Handle<Image> background = BackgroundOf(*labelTypes.at(i))) {
            yOffset = BackgroundOffset(*background);
            bgHalfHeight = background->Box().Size().y / 2;
        }
    }
    // In Chinese the variants cover up to 5, 6 to 9, and 10 or more characters; in other languages
    // up to 9, 10 to 18, and 19 or more.
    const int index = IsChinese() ? ChooseVariant(dialog, 6, 10, false) : ChooseVariant(dialog, 10, 18, true);
    textTrans.at(index)->SetActive(true);
    labelTypes.at(index)->SetText(dialog);
    curDialogLength = dialogLength.at(index);
}

void MainRoleDialog::Update() {
    if (!roleTransform)
        return;
    const float scale = MapGlobal::GetMapScale();
    // The screen halves are whole numbers, as the in-scene bubble takes them.
    const int halfH = Screen::Height() / 2;
    const int halfW = Screen::Width() / 2;
    // Here the screen is divided by the zoom and the bubble's extents stay unscaled, the reverse
    // of RoleDialog. A height of 1080 at scale 2 gives 270.
    const float a = static_cast<float>(halfH) / scale;
    const float b = static_cast<float>(halfW) / scale;
    const Vec3 screen = ScreenPointOf(*roleTransform);
    float x = std::max(screen.x, -b);
    if (x + curDialogLength > b)
        x = b - curDialogLength;
    float y = screen.y;
    if (screen.y + yOffset - bgHalfHeight < -a)
        y = bgHalfHeight - yOffset - a;
    // The upper limit is tested last and on the corrected y, so it wins when the bubble does not
    // fit between both.
    if (bgHalfHeight + yOffset + y > a)
        y = a - yOffset - bgHalfHeight;
    Owner().SetLocalPosition({x, y, 0});
}

} // namespace map
