// The small actions of story and map scripts: clutter, effects, the camera, changes of map, the way into a level,
// names, coins and sound.

#include "ads_analytics/Analytics.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/script/MoveTo.h"
#include "engine/script/ScriptAction.h"
#include "live/hearts/HeartManager.h"
#include "live/store/UIStoryAddCoin.h"
#include "map/camera/MapBottomRTT.h"
#include "map/camera/MapDrag.h"
#include "map/characters/RoleController.h"
#include "map/clutter/JungleManager.h"
#include "map/clutter/JungleObjectManager.h"
#include "map/scene/MapEffectTargets.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MultiMapManager.h"
#include "map/scene/SceneItemManager.h"
#include "map/streaming/DynamicLoadManager.h"
#include "mapwindows/NameWindows.h"
#include "mapwindows/UILoadMap.h"
#include "missions/MissionManager.h"
#include "story/StoryManager.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/windows/UIManager.h"

namespace story {

using namespace core;
using namespace engine;
using namespace missions;
using namespace mapwindows;
using namespace ui;
using ads_analytics::Analytics;

namespace {

// Seconds to hold when a clutter animation gives no useful length, and when a zoom begins.
constexpr float DefaultHold = 2;
// A zoom this close to its target counts as arrived, so FsmZoomCamera ends on entry.
constexpr float ZoomTolerance = 0.01f;
// How long the first script of a chapter has to take the loading screen away itself.
constexpr float LoadingScreenGrace = 6;

// Null both without a map and for a map without a drag, so callers need only one check.
Handle<map::MapDrag> Drag() {
    map::MapGlobal* map = map::MapGlobal::Find();
    return map ? map->MapDrag : nullptr;
}

// Draws the map's bottom once on demand. Callers use it after placing the camera or changing the
// map, and before a loading screen goes.
void RedrawBottom() {
    map::MapGlobal* map = map::MapGlobal::Find();
    if (map && map->MapBottom)
        map->MapBottom->RenderOneFrame();
}

// A story animation of 1 s or less is too short to wait for, and the camera holds for the usual time instead.
float HoldFor(float length) {
    // So 1 becomes 2, while 1.5 stays 1.5.
    return length <= 1 ? DefaultHold : length;
}

} // namespace

// Clears one piece of clutter, plays its clearing and asks the map to hold for as long as that
// lasts. An unknown piece ends the action before anything changes.
class FsmClearJungle : public InstantAction {
    void Describe(Fields& fields) override {
        fields("name", m_name);
        fields("id", m_id);
        fields("isExcuted", m_isExcuted);
    }

    void Run() override {
        const Handle<map::JungleObjectManager> objects = map::JungleObjectManager::Singleton();
        // A name wins over the id, but can only be looked up through the objects manager. Without
        // that manager the id is read instead, and the check below returns anyway.
        const int id = !m_name.empty() && objects ? objects->GetIdByName(m_name) : Get(m_id);
        // Leaving here does not write isExcuted, so the script's variable keeps the value it had.
        if (!objects || !objects->HasJungle(id))
            return;
        // The result of Clear goes to the script only; the steps below run whatever it is.
        Set(m_isExcuted, map::JungleManager::Instance().Clear(id));
        // False notes a clearing; FsmShowJungle passes true for a showing.
        StoryManager::Instance().NoteChange(false);
        const float length = objects->ClearInStory(id);
        // Not the same rule as HoldFor: only exactly 1, 0 and negative lengths become 2 here. A
        // length of 0.5 is kept, where HoldFor would turn it into 2.
        map::MapGlobal::ClickDynamicBuild(length == 1 || length <= 0 ? DefaultHold : length);
    }

    std::string m_name;
    Var<int> m_id;
    Var<bool> m_isExcuted;
};

REGISTER_SCRIPT_ACTION(FsmClearJungle);

// Shows clutter by name or by id. By name, the hold is the animLenth that the script carries; by
// id, it comes from the animation itself.
class FsmShowJungle : public InstantAction {
    void Describe(Fields& fields) override {
        fields("name", m_name);
        fields("id", m_id);
        fields("isExcuted", m_isExcuted);
        fields("animLenth", m_animLenth);
    }

    void Run() override {
        map::JungleManager& clutter = map::JungleManager::Instance();
        if (!m_name.empty()) {
            Set(m_isExcuted, clutter.Show(m_name));
        } else {
            const int id = Get(m_id);
            Set(m_isExcuted, clutter.Show(id));
            // Overwrites the script's animLenth, which therefore counts only for a named piece or
            // when there is no objects manager.
            if (const Handle<map::JungleObjectManager> objects = map::JungleObjectManager::Singleton())
                m_animLenth = HoldFor(objects->ShowInStory(id));
        }
        StoryManager::Instance().NoteChange(true);
        map::MapGlobal::ClickDynamicBuild(m_animLenth);
    }

    std::string m_name;
    Var<int> m_id;
    Var<bool> m_isExcuted;
    float m_animLenth = 2;
};

REGISTER_SCRIPT_ACTION(FsmShowJungle);

// Gives its answer in a variable and sends no event, so a script that wants to branch has to test
// result afterwards.
class FsmIsJungleClear : public InstantAction {
    void Describe(Fields& fields) override {
        fields("id", m_id);
        fields("result", m_result);
    }

    void Run() override { Set(m_result, map::JungleManager::Instance().IsClear(Get(m_id))); }

    Var<int> m_id;
    Var<bool> m_result;
};

REGISTER_SCRIPT_ACTION(FsmIsJungleClear);

class FsmIsJungleShow : public InstantAction {
    void Describe(Fields& fields) override {
        fields("id", m_id);
        fields("result", m_result);
    }

    void Run() override { Set(m_result, map::JungleManager::Instance().IsShow(Get(m_id))); }

    Var<int> m_id;
    Var<bool> m_result;
};

REGISTER_SCRIPT_ACTION(FsmIsJungleShow);

// Visible means loaded here: the item is loaded or unloaded by name, rather than its node being
// switched on and off.
class SceneItemVisible : public InstantAction {
    void Describe(Fields& fields) override {
        fields("name", m_name);
        fields("visible", m_visible);
    }

    void Run() override {
        map::SceneItemManager& items = map::SceneItemManager::Instance();
        if (m_visible)
            items.Load(m_name);
        else
            items.Unload(m_name);
    }

    std::string m_name;
    bool m_visible = true;
};

REGISTER_SCRIPT_ACTION(SceneItemVisible);

// Puts an effect at the map target of the same name, either as a copy of effectObject or from a
// bundle prefab. If there is no such target, nothing is made and storeResult is not written.
class FsmLoadEffect : public InstantAction {
    void Describe(Fields& fields) override {
        fields("effectObject", m_effectObject);
        fields("effectName", m_effectName);
        fields("storeResult", m_storeResult);
    }

    void Run() override {
        const NodeHandle effect = Get(m_effectObject);
        // An explicit effectName wins. When it is empty, the effect object's own name chooses the
        // target.
        const std::string name = m_effectName.empty() && effect ? effect->Name() : m_effectName;
        const Handle<map::MapEffectTargets> targets = map::MapEffectTargets::Instance();
        if (!targets || !targets->Contrains(name))
            return;
        const NodeHandle target = targets->Get(name);
        NodeHandle made;
        if (!effect) {
            // A name of "Smoke" asks for the prefab "Effect_Smoke".
            made = content::GameBundleManager::GetInstantiatePrefab("Effect_" + name, target);
        } else {
            // The copy goes under the target's parent, beside the target and not below it, so it
            // has to be given the target's position explicitly.
            made = effect->Clone(target->Parent());
            made->SetLocalScale(Vec3(1));
            made->SetPosition(target->Position());
        }
        Set(m_storeResult, made);
    }

    Var<NodeHandle> m_effectObject;
    std::string m_effectName;
    Var<NodeHandle> m_storeResult;
};

REGISTER_SCRIPT_ACTION(FsmLoadEffect);

// Removes by name through the targets, not through the node that FsmLoadEffect stored.
class FsmDestroyEffect : public InstantAction {
    void Describe(Fields& fields) override { fields("effect", m_effect); }

    void Run() override {
        if (const Handle<map::MapEffectTargets> targets = map::MapEffectTargets::Instance())
            targets->Remove(m_effect);
    }

    std::string m_effect;
};

REGISTER_SCRIPT_ACTION(FsmDestroyEffect);

// Kept so that older scripts still read; the particles no longer need switching.
class FsmMapParticleEnable : public InstantAction {
    // Still described, so that the value in an older script has a field to go to.
    void Describe(Fields& fields) override { fields("open", m_open); }

    void Run() override {}

    bool m_open = true;
};

REGISTER_SCRIPT_ACTION(FsmMapParticleEnable);

class LoadGameObject : public InstantAction {
    void Describe(Fields& fields) override {
        fields("path", m_path);
        fields("storeResult", m_storeResult);
    }

    void Run() override {
        const std::shared_ptr<Template> asset = Resources::Load<Template>(m_path);
        // A missing resource is logged and storeResult is not written, so a later action may find
        // the variable's earlier value there.
        if (!asset) {
            Debug::LogError("LoadGameObject: no such resource " + m_path);
            return;
        }
        Set(m_storeResult, asset->Instantiate());
    }

    std::string m_path;
    Var<NodeHandle> m_storeResult;
};

REGISTER_SCRIPT_ACTION(LoadGameObject);

// Brings the map's zoom to its target over several frames. OnEnter fixes the target and OnUpdate
// steps towards it; if the drag is missing in either, the action finishes so that the script is
// not left waiting.
class FsmZoomCamera : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("zoomTo", m_zoomTo);
        fields("speed", m_speed);
    }

    void OnEnter() override {
        map::MapGlobal::ClickDynamicBuild(DefaultHold);
        const Handle<map::MapDrag> drag = Drag();
        if (!drag) {
            Finish();
            return;
        }
        const map::MapDrag::Shared& settings = map::MapDrag::Settings();
        // With the setting on and a factor of 1.5, a zoomTo of 2 aims at 3; with it off, the
        // target is 2. It is worked out once, so a setting changed during the zoom has no effect
        // on it.
        m_target = settings.IsUseZoomInStory ? m_zoomTo * settings.zoomFactor : m_zoomTo;
        if (std::abs(drag->zoom - m_target) <= ZoomTolerance) {
            Finish();
            return;
        }
        drag->UpdateToCurrentCamera();
    }

    void OnUpdate() override {
        // Looked up again on each update, because the map may go away while the zoom runs.
        const Handle<map::MapDrag> drag = Drag();
        if (!drag) {
            Finish();
            return;
        }
        const float step = m_speed * Time::Delta();
        const float left = m_target - drag->zoom;
        // The last step is cut to what is left, so the zoom lands on the target instead of
        // swinging around it. From 1 to 1.25 at speed 1 with frames of 0.1 s, the steps are 0.1,
        // 0.1 and 0.05.
        if (std::abs(left) <= step) {
            drag->ChangeZoom(left);
            Finish();
            return;
        }
        drag->ChangeZoom(left > 0 ? step : -step);
    }

    float m_zoomTo = 1;
    // Zoom units per second. It must be above 0 for the steps to reach the target.
    float m_speed = 1;
    float m_target = 1;
};

REGISTER_SCRIPT_ACTION(FsmZoomCamera);

// Where the first script of a chapter puts the camera.
class FsmMapStandardPosition : public InstantAction {
    void Describe(Fields& fields) override { fields("position", m_position); }

    void Run() override {
        if (const Handle<map::MapDrag> drag = Drag())
            drag->SetCameraCenter(Vec3(m_position, 0));
        // Comes after the camera has been placed, so that the frame is drawn for the new position.
        RedrawBottom();
        // A fallback for a script that does not run FsmHideLoadRes in time. The callback captures
        // nothing, so it does not matter whether this action still exists when it fires.
        Timer::AddDelayFunc(LoadingScreenGrace, [] {
            // A level begun meanwhile, or whose curtain is coming down over the town, has left the screen long
            // behind: what a release would let go now is what the level's next frames draw.
            const GlobalVars& vars = GlobalVars::Instance();
            if (vars.CurAppFlow() == TAppFlow::GameMode_Normal || vars.IsLoading)
                return;
            // A true result here means the screen was still up after the grace time, and the error
            // names the chapter whose script needs FsmHideLoadRes.
            if (UILoadMap::HideLoading())
                Debug::LogError(fmt::format("需要加入脚本（FsmHideLoadRes）FSMLoginChapter{}",
                                            MissionManager::Instance().GetFsmChapter()));
        });
    }

    Vec2 m_position{0};
};

REGISTER_SCRIPT_ACTION(FsmMapStandardPosition);

class FsmHideLoadRes : public InstantAction {
    void Run() override {
        // Drawn while the loading screen still covers the map, so the bottom is ready when the
        // screen goes.
        RedrawBottom();
        UILoadMap::HideLoading();
        // Asynchronous loading is turned on only once the screen has been told to hide; without a
        // streaming manager this step falls away.
        if (map::DynamicLoadManager* streaming = map::DynamicLoadManager::Find())
            streaming->EnableAsyncResLoad();
    }
};

REGISTER_SCRIPT_ACTION(FsmHideLoadRes);

// Switches to another map and keeps the script waiting until the switch reports back. Both routes,
// with and without a curtain, end in Changed, which is where the action finishes.
class FsmChangeMap : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("id", m_id);
        fields("IsShowLoading", m_isShowLoading);
    }

    void OnEnter() override {
        map::MultiMapManager& maps = map::MultiMapManager::Instance();
        // Already on the wanted map: no curtain is shown and no change is started.
        if (maps.GetCurrentMapIndex() == m_id) {
            Finish();
            return;
        }
        if (!m_isShowLoading) {
            // The null tells Changed that there is no curtain to hide.
            maps.ChangeMap(m_id, Bind([this] { Changed(nullptr); }));
            return;
        }
        const Handle<UILoadingGame> curtain = UILoadingGame::Show();
        // The change starts as the curtain's load action, not right away. The handle is passed
        // through both callbacks so that Changed hides the same curtain that was shown here.
        curtain->SetLoadAction(Bind([this, curtain] {
            map::MultiMapManager::Instance().ChangeMap(m_id, Bind([this, curtain] { Changed(curtain); }));
        }));
    }

    void Changed(Handle<UILoadingGame> curtain) {
        if (curtain)
            curtain->Hide();
        // Redrawn for the new map before Finish lets the script go on.
        RedrawBottom();
        Finish();
    }

    int m_id = 0;
    bool m_isShowLoading = true;
};

REGISTER_SCRIPT_ACTION(FsmChangeMap);

// Moves the map camera, to a point or to a character.
class CameraTween : public MoveTo {
    void Describe(Fields& fields) override {
        MoveTo::Describe(fields);
        fields("roleObject", m_roleObject);
    }

    NodeHandle Mover() override {
        map::MapGlobal* map = map::MapGlobal::Find();
        return map && map->MapCamera ? map->MapCamera->GetNode() : nullptr;
    }

    Vec3 Destination(const Node& mover) override {
        const NodeHandle role = Get(m_roleObject);
        // An object without a RoleController is treated like no object at all, and the destination
        // falls back to that of MoveTo.
        const Handle<map::RoleController> controller = role ? role->Get<map::RoleController>() : nullptr;
        if (!controller)
            return MoveTo::Destination(mover);
        const Vec3 focus = controller->GetRoleFocusPosition();
        // The mover shifts opposite to the point it has to bring into view, hence the signs: a
        // focus at (3, -2) gives (-3, 2). Its own z is kept, so the tween changes only x and y.
        return {-focus.x, -focus.y, mover.LocalPosition().z};
    }

    Var<NodeHandle> m_roleObject;
};

REGISTER_SCRIPT_ACTION(CameraTween);

// Uses up a heart before the flow moves on to the level, and reports the starter step last.
class FsmGotoGame : public InstantAction {
    void Run() override {
        live::HeartManager::Instance().UseHeart();
        core::AppFlow::Get().GotoGame();
        Analytics::InvokeStarterStep(Analytics::StarterStep::FinishStartStory);
    }
};

REGISTER_SCRIPT_ACTION(FsmGotoGame);

// Coins that a story gives once.
class FsmAddCoin : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("key", m_key);
        fields("coin", m_coin);
    }

    void OnEnter() override {
        // A stored key means the coins were given before, so a story played again passes straight
        // on without the window.
        if (DB::HasKey(live::UIStoryAddCoin::GiftKey(m_key))) {
            Finish();
            return;
        }
        // The window receives the key along with the finisher, and the script waits until that
        // finisher is called.
        ui::UIManager::Instance().Push(std::make_shared<live::UIStoryAddCoin>(m_coin, m_key, Finisher()));
    }

    // Identifies the gift whatever its amount, so two gifts that are both to be given need
    // different keys.
    std::string m_key;
    int m_coin = 0;
};

REGISTER_SCRIPT_ACTION(FsmAddCoin);

// Asks for the player's name, or the parrot's, in the middle of a story.
class FsmChangeName : public ScriptAction {
    void Describe(Fields& fields) override { fields("role", m_role); }

    void OnEnter() override {
        // Reported before the check below, so it also counts when the parrot already has a name
        // and nothing is asked.
        Analytics::InvokeStarterStep(Analytics::StarterStep::StartChangeName);
        // Any role other than 1 asks for the player's name.
        const bool parrot = m_role == 1;
        // Only the parrot is skipped once named; the player is asked whenever this action runs.
        if (parrot && !LocalUser::Current().ParrotName.empty()) {
            Finish();
            return;
        }
        mapwindows::NameWindows::Get().ShowCharacterName(parrot, Finisher());
    }

    // Player 0, Parrot 1.
    int m_role = 0;
};

REGISTER_SCRIPT_ACTION(FsmChangeName);

// Kept so that older scripts still read.
class FsmNotification : public InstantAction {
    void Run() override {}
};

REGISTER_SCRIPT_ACTION(FsmNotification);

class AudioPlayMusic : public InstantAction {
    void Describe(Fields& fields) override { fields("music", m_music); }

    void Run() override { Util::PlayMusic(Get(m_music)); }

    Var<std::string> m_music;
};

REGISTER_SCRIPT_ACTION(AudioPlayMusic);

class AudioPlaySound : public InstantAction {
    void Describe(Fields& fields) override {
        fields("music", m_music);
        fields("delay", m_delay);
    }

    void Run() override {
        // Read now and captured by value, since the variable may have changed, or the action gone,
        // by the time the delay is over. The script does not wait for the sound.
        const std::string sound = Get(m_music);
        Timer::AddDelayFunc(Get(m_delay), [sound] { Util::PlaySound(sound); });
    }

    Var<std::string> m_music;
    Var<float> m_delay;
};

REGISTER_SCRIPT_ACTION(AudioPlaySound);

// Stops the music through Audio directly, while AudioPlayMusic starts it through Util.
class AudioStopMusic : public InstantAction {
    void Run() override { Audio::StopMusic(); }
};

REGISTER_SCRIPT_ACTION(AudioStopMusic);

} // namespace story
