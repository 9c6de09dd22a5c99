/*
 * Animates the pieces of a map object as they grow, clear away or are pressed. A maker collects
 * the selectors on and below its object, and each selector turns its style into a sequence name
 * and plays it with its own channel switches. Growing and clearing start the pieces one after
 * another by sorting order, with one completion chain on the last; a press starts them all
 * together and then blocks further presses for a second.
 */
#include "buildings/objects/GrowAnim.h"

#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "map/scene/MapGlobal.h"
#include "ui/agile/AgileManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/ParticleEffect.h"

#include <algorithm>

namespace buildings {

using namespace core;
using namespace engine;

namespace {

constexpr const char* SelectorTag = "GrowAnimSelector";
constexpr const char* EndEffect = "effect_growanim.prefab";
constexpr float PressCoolDown = 1;
constexpr float RefreshSeconds = 2;

// A node without a renderer counts as order 0, so it takes a place among the sorted pieces rather
// than being left out.
int SortingOrderOf(const Node& node) {
    const Handle<Renderer> renderer = node.Get<Renderer>();
    return renderer ? renderer->SortingOrder() : 0;
}

// The maker's own object and all below it, hidden ones included, in the order of the tree.
template <class Selector>
std::vector<Handle<Selector>> SelectorsBelow(const Node& root) {
    return root.GetAllInChildren<Selector>(Inactive::Include);
}

} // namespace

REGISTER_COMPONENT(GrowAnimSelector);
REGISTER_COMPONENT(GrowAnimMaker);
REGISTER_COMPONENT(PressAnimSelector);
REGISTER_COMPONENT(PressAnimMaker);

void AnimSelector::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("scale", scale);
    fields("position", position);
    fields("rotation", rotation);
    fields("color", color);
}

void AnimSelector::CopySwitches(const AnimSelector& other) {
    alpha = other.alpha;
    scale = other.scale;
    position = other.position;
    rotation = other.rotation;
    color = other.color;
}

// An absent callback is not registered. Switches, delay and callbacks are all set before Play
// starts the sequence.
void AnimSelector::PlaySequence(const std::string& name, float delay, Action onStart, Action onComplete) {
    const std::shared_ptr<ui::Mode2Agile> play = ui::AgileManager::Mode2(name, GetNode());
    play->ForceCloseType(position, scale, alpha, rotation, color);
    play->Delay(delay);
    if (onStart)
        play->OnStart([onStart](NodeHandle) { onStart(); });
    if (onComplete)
        play->OnAllComplete(std::move(onComplete));
    play->Play();
}

void GrowAnimSelector::Describe(Fields& fields) {
    AnimSelector::Describe(fields);
    fields("growAgile", growAgile);
    fields("clearAgile", clearAgile);
}

// The channel check only logs; the sequence is still asked for. Rotation and colour do not count
// towards it. A style with no match leaves the name empty.
void GrowAnimSelector::Play(AgileType type, float delay, Action onStart, Action callBack) {
    if (!alpha && !scale && !position)
        GameDebug::LogError(SelectorTag, "至少要勾选一个动画播放类型!");
    std::string name;
    if (type == AgileType::Grow && growAgile == GrowAgile::BaiscAgile)
        name = "GrowAnim";
    else if (type == AgileType::Clear && clearAgile == ClearAgile::BaiscAgile)
        name = "ClearAnim";
    PlaySequence(name, delay, std::move(onStart), std::move(callBack));
}

void GrowAnimSelector::Copy(const GrowAnimSelector& other) {
    growAgile = other.growAgile;
    clearAgile = other.clearAgile;
    CopySwitches(other);
}

void GrowAnimMaker::Describe(Fields& fields) {
    fields("interval", interval);
    fields("effectOffset", effectOffset);
    fields("effectScale", effectScale);
}

void GrowAnimMaker::PlayGrowAgile(float delay, Action onStart, Action onComplete, bool needEndEffect) {
    PlayInTurn(GrowAnimSelector::AgileType::Grow, delay, std::move(onStart), std::move(onComplete), needEndEffect);
}

void GrowAnimMaker::PlayClearAgile(float delay, Action onStart, Action onComplete, bool needEndEffect) {
    PlayInTurn(GrowAnimSelector::AgileType::Clear, delay, std::move(onStart), std::move(onComplete), needEndEffect);
}

void GrowAnimMaker::PlayInTurn(GrowAnimSelector::AgileType type, float delay, Action onStart, Action onComplete,
                               bool needEndEffect) {
    const bool grow = type == GrowAnimSelector::AgileType::Grow;
    // Runs when the piece that started last finishes: first the caller's callback, then the end
    // effect, then the map refresh.
    Action chain = Bind([this, onComplete, needEndEffect] {
        Invoke(onComplete);
        if (needEndEffect)
            PlayEndEffect();
        RefreshRTT();
    });

    std::vector<Handle<GrowAnimSelector>> selectors = SelectorsBelow<GrowAnimSelector>(Owner());
    // Pieces that are to grow are hidden at once, so none stands there complete while it waits for
    // its turn.
    if (grow) {
        for (const Handle<GrowAnimSelector>& selector : selectors)
            selector->Owner().SetActive(false);
    }
    // With no selectors nothing plays, so neither callback runs and no refresh is asked for.
    if (selectors.empty())
        return;
    // Back to front as they grow, front to back as they go; equal orders keep the order of the tree.
    std::stable_sort(selectors.begin(), selectors.end(), [grow](const auto& a, const auto& b) {
        const int left = SortingOrderOf(a->Owner());
        const int right = SortingOrderOf(b->Owner());
        return grow ? left < right : left > right;
    });
    for (size_t i = 0; i < selectors.size(); ++i) {
        // Delays rise by one interval: when growing with delay 0.5, interval 0.1 and orders 3, 1
        // and 2, the piece of order 1 starts at 0.5, order 2 at 0.6 and order 3 at 0.7. The first
        // carries onStart and the last the chain; a single piece carries both.
        const bool last = i + 1 == selectors.size();
        selectors[i]->Play(type, delay + interval * static_cast<float>(i), i == 0 ? onStart : Action(),
                           last ? chain : Action());
    }
}

void GrowAnimMaker::RefreshRTT() {
    map::MapGlobal::ClickDynamicBuild(RefreshSeconds);
}

void GrowAnimMaker::PlayEndEffect() {
    const std::shared_ptr<ui::ParticleEffect> effect =
        ui::EffectManager::Instance().CreateEffect<ui::ParticleEffect>(EndEffect);
    effect->SetTarget(GetNode(), true, false);
    effect->SetScale(Vec3(effectScale, 0));
    effect->SetLocalPosition(Vec3(effectOffset, 0));
    effect->Play();
}

// Lets either animation be started by message name; other names are ignored.
void GrowAnimMaker::OnMessage(const Message& message) {
    if (message.name == "_PlayGrowAgile")
        _PlayGrowAgile();
    else if (message.name == "_PlayClearAgile")
        _PlayClearAgile();
}

void PressAnimSelector::Describe(Fields& fields) {
    AnimSelector::Describe(fields);
    fields("pressAgile", pressAgile);
}

bool PressAnimSelector::NoAlphaAgile() const {
    return pressAgile == PressAgile::BaiscAgile || pressAgile == PressAgile::JumpHigher;
}

bool PressAnimSelector::NoScaleAgile() const {
    return pressAgile == PressAgile::ShadowAlpha || pressAgile == PressAgile::ShadowOnTable;
}

bool PressAnimSelector::NoPositionAgile() const {
    return pressAgile == PressAgile::ShadowOnTable;
}

// A switch counts only if the style has that channel: ShadowOnTable with just scale and position
// on logs the error, while alpha would satisfy the check. The sequence is played in either case,
// and the switches are passed on unmasked.
void PressAnimSelector::Play(float delay, Action onStart, Action callBack) {
    const bool anyChannel =
        (alpha && !NoAlphaAgile()) || (scale && !NoScaleAgile()) || (position && !NoPositionAgile());
    if (!anyChannel)
        GameDebug::LogError(SelectorTag, "至少要勾选一个动画播放类型：" + Owner().Name());
    static constexpr std::array<const char*, 4> Sequences{"PressAnim", "PressAnim1", "PressAnim2", "PressAnim3"};
    // A stored style beyond the four names gives an empty name instead of reading past the array.
    const auto kind = static_cast<size_t>(pressAgile);
    PlaySequence(kind < Sequences.size() ? Sequences[kind] : "", delay, std::move(onStart), std::move(callBack));
}

void PressAnimSelector::Copy(const PressAnimSelector& other) {
    pressAgile = other.pressAgile;
    CopySwitches(other);
}

// Existing makers and selectors are kept, so calling this twice adds nothing new. Each renderer on
// or below the object gets a selector, hidden ones included.
void PressAnimMaker::AddTo(Node& object) {
    object.GetOrAdd<PressAnimMaker>();
    for (const Handle<Renderer>& sprite : object.GetAllInChildren<Renderer>(Inactive::Include))
        sprite->Owner().GetOrAdd<PressAnimSelector>();
}

// Calls during the cool-down are dropped, not queued. The lock is set even when there are no
// selectors to play.
void PressAnimMaker::PlayPressAgile(float delay) {
    if (!canPlay)
        return;
    for (const Handle<PressAnimSelector>& selector : SelectorsBelow<PressAnimSelector>(Owner()))
        selector->Play(delay, nullptr, nullptr);
    canPlay = false;
    Timer::AddDelayFunc(PressCoolDown, Bind([this] { canPlay = true; }));
}

void PressAnimMaker::OnMessage(const Message& message) {
    if (message.name == "_PlayPressAgile")
        _PlayPressAgile();
}

} // namespace buildings
