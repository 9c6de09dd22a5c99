// "map": taps through whatever stands between the player and the town (login, story, tutorial, pop-ups, a level's
// result) until the bare map takes input.

#include "app/QuesselApplication.h"
#include "core/GlobalVars.h"
#include "dev/Finger.h"
#include "dev/Objects.h"
#include "dev/drive/Commands.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/util/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "map/scene/MapGlobal.h"
#include "story/StoryManager.h"
#include "story/UIDialog.h"
#include "ui/windows/UI.h"
#include "ui/windows/UIManager.h"

#include <array>

namespace dev {

using namespace engine;

namespace {

// How long a window may take to appear, open or leave between two taps.
constexpr float Settle = 0.5f;
constexpr float Steady = 1.5f;
constexpr const char* NameForPlayer = "Tester";

// The buttons that move on from a window, the most likely first. Those that start a level come last, so that a
// journey is not sent into one by accident.
constexpr std::array<std::string_view, 14> Onwards{"MidBtn",      "RightBtn",   "ConfirmBtn",    "OKBtn",    "OkBtn",
                                                   "ContinueBtn", "CollectBtn", "ClickOpenText", "CloseBtn", "NextBtn",
                                                   "BtnOk",       "LeftBtn",    "ConfirmButton", "GetBtn"};

bool IsBareMap() {
    const app::QuesselApplication* application = app::QuesselApplication::Find();
    const map::MapGlobal* map = map::MapGlobal::Find();
    return application && application->LoadingFinished && map && map->MapEnable &&
           core::GlobalVars::Instance().CurAppFlow() == core::TAppFlow::Map && !ui::UIManager::Instance().HasUI() &&
           !story::StoryManager::Instance().IsStoryMode() && !story::UIDialog::Instance() &&
           FindActive("UIHud/MissionBtn") && !FindActive("UIFTUENew");
}

bool TapActive(GameRun& game, Node& under, std::string_view name) {
    const NodeHandle found = under.FindDeep(name);
    if (!found || !found->IsActiveInHierarchy() || !found->Get<Button>())
        return false;
    const std::optional<Vec2> point = Finger::PointOf(*found);
    if (!point)
        return false;
    Finger(game).Tap(*point);
    return true;
}

// Gives an empty name field a name, as a player would.
bool FillName(GameRun& game, Node& window) {
    for (const Handle<TextInput>& field : window.GetAllInChildren<TextInput>()) {
        if (!field->Text().empty())
            continue;
        const std::optional<Vec2> point = Finger::PointOf(field->Owner());
        if (!point)
            continue;
        Finger finger(game);
        finger.Tap(*point);
        Input::InjectText(NameForPlayer);
        finger.Press(Key::Return);
        return true;
    }
    return false;
}

// A tutorial step is followed by tapping what it points at, or its text when it points at nothing.
bool FollowTutorial(GameRun& game, Node& tutorial) {
    std::optional<Vec2> point;
    const NodeHandle pointed = tutorial.Find("PointToPanel");
    if (pointed && pointed->IsActiveInHierarchy()) {
        for (const NodeHandle& target : pointed->Children()) {
            if (target->IsActiveInHierarchy() && target->Name() != "FTUEPointer" && (point = Finger::PointOf(*target)))
                break;
        }
    }
    if (!point) {
        const NodeHandle text = tutorial.Find("FtueBackGround");
        if (text && text->IsActiveInHierarchy())
            point = Finger::PointOf(*text);
    }
    if (point)
        Finger(game).Tap(*point);
    return point.has_value();
}

// A board of daily gifts lets only today's be taken, and has no other way out.
bool TapTodaysGift(GameRun& game, Node& window) {
    for (const Handle<Button>& button : window.GetAllInChildren<Button>()) {
        const NodeHandle box = button->Owner().Parent();
        const bool gift = button->Owner().Name().starts_with("gift") || (box && box->Name().starts_with("gift"));
        if (gift && button->IsInteractable()) {
            if (const std::optional<Vec2> point = Finger::PointOf(button->Owner()); point) {
                Finger(game).Tap(*point);
                return true;
            }
        }
    }
    return false;
}

// A rating window has no way out but a rating: it is given every star, then sent.
bool RateAndSubmit(GameRun& game, Node& window) {
    const NodeHandle top = window.FindDeep("StarBtn4");
    if (!top || !top->IsActiveInHierarchy())
        return false;
    const NodeHandle chosen = window.FindDeep("Sprite4");
    if (!chosen || !chosen->IsActiveInHierarchy())
        return TapActive(game, window, "StarBtn4");
    return TapActive(game, window, "SubmitBtn");
}

// A window that offers names to pick from, with no field to type one, takes the first.
bool PickFirstName(GameRun& game, const ui::UI& top, Node& window) {
    return top.GetName().ends_with("ChangeName") && TapActive(game, window, "item0");
}

// Windows shown beside the stack (a feature's menu over the town) are left by their close button.
bool CloseBeside(GameRun& game) {
    const std::vector<std::shared_ptr<ui::UI>> beside = ui::UIManager::Instance().ShownBeside();
    for (auto window = beside.rbegin(); window != beside.rend(); ++window) {
        const NodeHandle node = *window ? (*window)->GetNode() : nullptr;
        if (node && node->IsActiveInHierarchy() && (*window)->IsButtonEnable() && TapActive(game, *node, "CloseBtn"))
            return true;
    }
    return false;
}

// One tap at what holds the map up; false when nothing could be tapped.
bool TapOnwards(GameRun& game) {
    if (const Handle<story::UIDialog> dialog = story::UIDialog::Instance())
        return TapActive(game, dialog->Owner(), "NextBtn");
    if (const NodeHandle tutorial = FindActive("UIFTUENew"))
        return FollowTutorial(game, *tutorial);
    // The login window stands beside the stack, as a relaunch leaves it.
    if (const NodeHandle login = FindActive("UILogin"); login && TapActive(game, *login, "LoginBtn"))
        return true;
    // The board of daily gifts can come up beside the window stack, while the town is still loading.
    if (const NodeHandle gifts = FindActive("UIDailyReward"); gifts && TapTodaysGift(game, *gifts))
        return true;
    const std::shared_ptr<ui::UI> top = ui::UIManager::Instance().GetTop();
    if (!top || !top->GetNode() || !top->IsButtonEnable())
        return CloseBeside(game);
    Node& window = *top->GetNode();
    if (FillName(game, window) || PickFirstName(game, *top, window) || RateAndSubmit(game, window))
        return true;
    // A feature's start window plays on its confirmation: it is closed instead.
    if (top->GetName().ends_with("Start") && TapActive(game, window, "CloseBtn"))
        return true;
    for (const std::string_view name : Onwards) {
        if (TapActive(game, window, name))
            return true;
    }
    if (TapTodaysGift(game, window))
        return true;
    // Any other way out that neither spends nor starts anything.
    for (const Handle<Button>& button : window.GetAllInChildren<Button>()) {
        const std::string& name = button->Owner().Name();
        const bool leaves = HasText(name, "Close") || HasText(name, "Collect") || HasText(name, "Normal") ||
                            HasText(name, "Ok") || HasText(name, "Confirm");
        if (leaves && TapActive(game, *button->Owner().Parent(), name))
            return true;
    }
    return false;
}

std::string WhatShows() {
    if (story::UIDialog::Instance())
        return "a story's dialog";
    if (const std::shared_ptr<ui::UI> top = ui::UIManager::Instance().GetTop())
        return "the window " + top->GetName();
    for (const std::shared_ptr<ui::UI>& window : ui::UIManager::Instance().ShownBeside()) {
        if (window && window->GetNode() && window->GetNode()->IsActiveInHierarchy())
            return "the window " + window->GetName() + " beside the others";
    }
    if (story::StoryManager::Instance().IsStoryMode())
        return "the story " + story::StoryManager::Instance().CurrentStory();
    const map::MapGlobal* map = map::MapGlobal::Find();
    return map && map->MapEnable ? "the map, loading" : "the map, without input";
}

// A story that "level" cut off stays the town's story with nothing left to play it, so the town would never take
// input: better to say why at once than to wait out the time.
void ThrowIfCutStoryHolds(GameRun& game) {
    const auto holds = [&game] {
        const std::string& cut = game.CutStory();
        return !cut.empty() && OnMap() && story::StoryManager::Instance().CurrentStory() == cut &&
               !story::UIDialog::Instance();
    };
    if (!holds())
        return;
    game.RunSeconds(Steady);
    if (!holds())
        return;
    const std::string& cut = game.CutStory();
    throw std::runtime_error(
        fmt::format("the story {} was cut off when \"level\" entered a level straight from the login, "
                    "so the town cannot take input; begin with \"map\" to play it first",
                    cut));
}

void ToMap(GameRun& game, const Step& step) {
    GoToMap(game, step.Number(0, 4 * GameRun::DefaultTimeout));
}

// Taps through as "map" does, but stops as soon as the object is active: for a window that a story opens part way.
void Until(GameRun& game, const Step& step) {
    game.Start();
    const std::string& path = step.Word(0);
    const float seconds = step.Number(1, 4 * GameRun::DefaultTimeout);
    const bool reached = game.RunUntil(
        [&] {
            if (FindActive(path))
                return true;
            ThrowIfCutStoryHolds(game);
            if (IsBareMap()) {
                game.RunSeconds(Steady);
                if (IsBareMap() && !FindActive(path))
                    throw std::runtime_error(fmt::format("the map took input before {} came", path));
            } else if (TapOnwards(game)) {
                game.RunSeconds(Settle);
            }
            return false;
        },
        seconds);
    if (!reached)
        throw std::runtime_error(fmt::format("{} did not come within {} seconds: {}", path, seconds, WhatShows()));
}

} // namespace

void GoToMap(GameRun& game, float seconds) {
    game.Start();
    // Pop-ups come up to a second apart, so the map must stay bare for longer than that.
    const auto staysBare = [&game] {
        if (!IsBareMap())
            return false;
        game.RunSeconds(Steady);
        return IsBareMap();
    };
    const bool reached = game.RunUntil(
        [&] {
            if (staysBare())
                return true;
            ThrowIfCutStoryHolds(game);
            if (TapOnwards(game))
                game.RunSeconds(Settle);
            return false;
        },
        seconds);
    if (!reached)
        throw std::runtime_error(fmt::format("the map did not take input within {} seconds: {}", seconds, WhatShows()));
}

Commands MapCommands() {
    return {{"map", ToMap}, {"until", Until}};
}

} // namespace dev
