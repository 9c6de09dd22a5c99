/*
 * Helpers for scene nodes, buttons and clip animations. Two of them leave state behind in Memory,
 * keyed by instance id: SetMemoryParent notes where an object hung until ResetMemoryParent takes
 * it back there, and PlayWitchCallback notes the routine it starts until PlayThenCall removes the
 * entry near its end. The rest act at once and remember nothing.
 */
#include "core/scene/AppExtensions.h"

#include "core/Ports.h"
#include "core/base/Debug.h"
#include "core/helpers/TypeExtend.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Time.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Button.h"

namespace core {

using namespace engine;

namespace {

constexpr float FramesPerSecond = 60;

struct ParentIndexGroup {
    NodeHandle parent;
    int index;
};

// Both are keyed by the object's instance id.
struct Memory {
    std::map<uint32_t, ParentIndexGroup> m_parentIndex;
    // A pending clip of PlayWitchCallback is a routine that plays it and then calls back.
    std::map<uint32_t, RoutineId> m_animationItems;
};

Memory& Remembered() {
    return Singletons::Get<Memory>();
}

// The arguments are taken by value because the routine runs on for frames after its caller has
// returned.
Routine PlayThenCall(Handle<ClipPlayer> animation, std::string name, Action callback, float delay) {
    // Fetched now because the object may be gone by the time the entry has to be erased.
    const uint32_t objectId = animation->Owner().InstanceId();
    const float start = Time::Now() + delay;
    const float end = start + (animation->DefaultClip() ? animation->DefaultClip()->Length() : 0);
    animation->SetEnabled(false);

    // Both loops wait at least one frame, even with a delay of 0, so the routine cannot reach its
    // erase before PlayWitchCallback has stored its id. The handle is tested again after each
    // wait, since the object can vanish in between.
    do
        co_await NextFrame();
    while (animation && Time::Now() < start);
    if (animation) {
        animation->SetEnabled(true);
        animation->Play(name);
    }
    do
        co_await NextFrame();
    while (animation && Time::Now() <= end);

    // Happens before the callback, which may itself call PlayWitchCallback for this object and
    // would otherwise find this routine still listed as pending. It also happens when the object
    // is gone, in which case the callback is not run.
    Remembered().m_animationItems.erase(objectId);
    if (animation) {
        animation->SetEnabled(false);
        callback();
    }
}

} // namespace

void AppExtensions::SetLayer(NodeHandle object, int layer) {
    // A node already on the layer ends the descent, so its children are not visited.
    if (object->Layer() == layer)
        return;
    object->SetLayer(layer);
    for (Node* child : object->ChildSpan())
        SetLayer(child, layer);
}

NodeHandle AppExtensions::FindTransform(NodeHandle parent, std::string_view name) {
    NodeHandle found;
    Guarded([&] { found = parent->FindDeep(name); });
    return found;
}

void AppExtensions::SetMemoryParent(NodeHandle object, NodeHandle parent) {
    // Must precede SetParent, which changes both values. emplace does not overwrite: an object
    // moved from A to B and then to C without a reset still returns to A.
    Remembered().m_parentIndex.emplace(object.InstanceId(), ParentIndexGroup{object->Parent(), object->SiblingIndex()});
    object->SetParent(parent, Keep::World);
}

void AppExtensions::ResetMemoryParent(NodeHandle object) {
    // Takes the entry out, so one SetMemoryParent allows one return; a further call logs an error
    // and moves nothing.
    const auto home = Remembered().m_parentIndex.extract(object.InstanceId());
    if (!home) {
        GameDebug::LogError("Extensions", "没有通过SetMemoryParent修改父级的Transform不可以调用这个方法!");
        return;
    }
    object->SetParent(home.mapped().parent, Keep::World);
    // The index counts among the children of the old parent, so it can be set only after the
    // object is back under it.
    object->SetSiblingIndex(home.mapped().index);
}

void AppExtensions::SetActive(Handle<Component> component, bool active) {
    if (component->Owner().IsActiveSelf() != active)
        component->Owner().SetActive(active);
}

int AppExtensions::ToInt(std::string_view text) {
    return ParseInt(text);
}

int AppExtensions::Sum(const std::vector<int>& values) {
    return TypeExtend::Sum(values);
}

std::shared_ptr<Sprite> AppExtensions::FindSprite(const std::string& name) {
    return name.empty() ? nullptr : BundleArt::Get().GetSprite(name);
}

// The caller has to keep the token, as RemoveListener needs it to find the subscription.
Token AppExtensions::AddListener(Button& button, Action action) {
    return button.Clicked.Subscribe(std::move(action));
}

void AppExtensions::RemoveListener(Button& button, Token token) {
    button.Clicked.Unsubscribe(token);
}

void AppExtensions::ResetAnimation(ClipPlayer& animation, const std::string& name) {
    // An empty name or an unknown clip is passed over silently; the message appears only if the
    // clip exists and its first frame could not be shown.
    if (!name.empty() && animation.FindClip(name) && !animation.ShowFrame(name, 0))
        GameDebug::Log("ResetAnimation", "Can't find <Animation> name " + name);
}

void AppExtensions::SetToFrame(ClipPlayer& animation, const std::string& name, int frame) {
    const std::shared_ptr<Clip> clip = animation.FindClip(name);
    if (!clip)
        return;
    // Frames count at 60 per second whatever the clip: frame 90 is 1.5 seconds. For a clip of 1
    // second that is logged, and the frame is requested all the same.
    const float seconds = static_cast<float>(frame) / FramesPerSecond;
    if (clip->Length() < seconds)
        GameDebug::Log("Animation", "Current Clip's length is shorter than frame time!");
    animation.ShowFrame(name, seconds);
}

void AppExtensions::SetToEnd(ClipPlayer& animation, const std::string& name) {
    if (const std::shared_ptr<Clip> clip = animation.FindClip(name))
        animation.ShowFrame(name, clip->Length());
}

void AppExtensions::PlayWitchCallback(Handle<ClipPlayer> animation, const std::string& animName, Action callback,
                                      float delay) {
    // The handle is tested first because the next check goes through it. All three checks throw
    // before any clip or routine is touched.
    if (!animation)
        throw std::invalid_argument("null Animation!");
    if (!animation->GetNode())
        throw std::invalid_argument("null gameObject!");
    if (!callback)
        throw std::invalid_argument("null callBack!");

    // A clip that the component lacks is fetched from the bundles and added under the same name.
    // If it is not there either, that is only logged and the method carries on.
    if (!animation->FindClip(animName)) {
        if (std::shared_ptr<Clip> clip = BundleArt::Get().GetAnimClip(animName))
            animation->AddClip(animName, std::move(clip));
        else
            GameDebug::Log("Animation", "not found " + animName);
    }

    const uint32_t objectId = animation->Owner().InstanceId();
    if (const auto pending = Remembered().m_animationItems.extract(objectId))
        Routines::Stop(pending.mapped());
    else
        Remembered().m_animationItems[objectId] = Routines::Start(PlayThenCall(animation, animName, callback, delay));
}

} // namespace core
