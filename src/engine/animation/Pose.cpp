/*
 * Ties clip tracks to the properties they drive and keeps each property's rest value. Bind
 * resolves tracks to slots, which all bindings of one Pose share, and counts the tracks that drive
 * each slot. Apply samples the clip, blends numbers with the rest value and shows stepped values
 * when their key changes. Release lowers the counts, settles what nothing drives any more and
 * drops the unused slots. Bindings hold raw pointers to tracks, which stay valid because each
 * binding also holds its clip.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/Clip.h"
#include "engine/animation/Property.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/AnchoredRect.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Target = ClipTrack::Target;
using Blend = ClipTrack::Blend;

struct Axes {
    int first;
    int count;
};

// The most specific choice comes first: the property's own axis, such as the alpha of a color,
// then the axis the track names. Three numbers on a property of width 2 drive two axes. A single
// number turns about z, or scales x and y and leaves z alone.
Axes AxesOf(const ClipTrack& track, const Property& property) {
    if (property.Axis() != Property::WholeValue)
        return {property.Axis(), 1};
    if (track.axis >= 0)
        return {track.axis, 1};
    // Leaves the fourth channel out, so an alpha track can drive it independently.
    if (track.target == Target::AllColors)
        return {0, 3};
    if (track.width > 1)
        return {0, std::min(track.width, property.Width())};
    // One number means what it usually does on a flat screen.
    if (track.target == Target::Angles)
        return {2, 1};
    return {0, track.target == Target::Scale ? 2 : property.Width()};
}

// With a rest of 10, a value of 5 gives 5, 15 or 50.
Vec4 Blended(Blend blend, const Vec4& rest, const Vec4& value) {
    if (blend == Blend::Replace)
        return value;
    return blend == Blend::Add ? rest + value : rest * value;
}

} // namespace

// One property with its rest value and the value last seen or written here. Drivers are counted
// per axis, so that one clip can let go of x while another still moves y.
struct Pose::NumberSlot {
    explicit NumberSlot(const Property& driven) : property(driven), rest(driven.Get()), written(rest) {}

    // Must run before a Write, which would overwrite the difference it looks for. Just the axes
    // that differ get a new rest: with rest (0, 0) and written (5, 0), an outside change to (5, 3)
    // makes the rest (0, 3), and x still returns to 0.
    void NoticeOutsideWrites() {
        const Vec4 current = property.Get();
        if (current == written)
            return;
        for (int axis = 0; axis < Vec4::length(); ++axis) {
            if (current[axis] != written[axis])
                rest[axis] = current[axis];
        }
        written = current;
    }

    void Write(const Vec4& value, int firstAxis, int axisCount) {
        // Starts from the last value, so that axes driven by other tracks keep theirs.
        Vec4 next = written;
        for (int axis = firstAxis; axis < firstAxis + axisCount; ++axis)
            next[axis] = value[axis];
        // Skips the setter, and the hooks it may run, when nothing changes.
        if (next == written)
            return;
        property.Set(next);
        written = next;
    }

    Property property;
    Vec4 rest;
    Vec4 written;
    std::array<int, 4> drivers{};
};

// An active flag, an enabled flag, or a field that is not made of floats.
struct Pose::SteppedSlot {
    SteppedSlot(Object& driven, const ClipTrack& track) : owner(&driven), target(track.target), field(track.field) {
        if (target == Target::Active) {
            restFlag = owner.As<Node>()->IsActiveSelf();
        } else if (target == Target::Enabled) {
            restFlag = owner.As<Component>()->IsEnabled();
        } else {
            restHolder = ComponentTypes::CreateLike(*owner.As<Component>());
            CopyField(*restHolder, *owner.As<Component>());
        }
    }

    // Does nothing once the owner is gone. A field is written directly in the component's memory,
    // so the component has to be told afterwards.
    void Show(const Json& value) const {
        if (target != Target::Field) {
            SetFlag(value.get<bool>());
        } else if (const Handle<Component> component = owner.As<Component>()) {
            FieldReader reader(AssetResolver::Current());
            const Field driven = FieldOf(*component);
            driven.type->read(driven.value, value, reader);
            component->OnFieldsChanged();
        }
    }

    void Restore() const {
        if (target != Target::Field) {
            SetFlag(restFlag);
        } else if (const Handle<Component> component = owner.As<Component>()) {
            CopyField(*component, *restHolder);
            component->OnFieldsChanged();
        }
    }

    void SetFlag(bool flag) const {
        if (const NodeHandle node = owner.As<Node>())
            node->SetActive(flag);
        else if (const Handle<Component> component = owner.As<Component>())
            component->SetEnabled(flag);
    }

    Field FieldOf(Component& component) const {
        const Fields fields = field_detail::FieldsOf(component);
        return Require(fields.Find(field));
    }

    void CopyField(Component& to, Component& from) const {
        const Field destination = FieldOf(to);
        destination.type->copy(destination.value, FieldOf(from).value, {});
    }

    Handle<Object> owner;
    Target target;
    std::string field;
    bool restFlag = false;
    // A spare component of the same class: the one place where a value of any field's type fits.
    std::unique_ptr<Component> restHolder;
    // The key shown last; null makes the next Apply show its key again.
    const ClipTrack::Key* shown = nullptr;
    int drivers = 0;
    bool returnsToRest = true;
};

void Pose::Binding::Apply(float time, float weight) {
    for (const NumberTrack& bound : m_numbers) {
        NumberSlot& slot = *bound.slot;
        slot.NoticeOutsideWrites();
        Vec4 sample = bound.track->Sample(time);
        // Flipped before blending, so the added offset changes sign and the rest value does not.
        if (bound.mirroredAxis >= 0 && bound.mirror && bound.mirror->IsMirrored())
            sample[bound.mirroredAxis] = -sample[bound.mirroredAxis];
        const Vec4 value = Blended(bound.track->blend, slot.rest, sample);
        // Starts from the marked value, not the current one, so repeated calls do not build up:
        // from 0 towards 10, a weight of 0.25 gives 2.5 each time.
        slot.Write(weight < 1 ? Lerp(bound.marked, value, weight) : value, bound.firstAxis, bound.axisCount);
    }

    // Switching objects runs their hooks, which may release this binding.
    std::vector<SteppedTrack> due;
    for (const SteppedTrack& bound : m_steps) {
        const ClipTrack::Key* key = &bound.track->keys[bound.track->KeyAt(time)];
        // A value is shown once, when its key comes up; what others set afterwards stands until
        // the key changes.
        if (std::exchange(bound.slot->shown, key) != key)
            due.push_back(bound);
    }
    if (due.empty())
        return;
    // From here on just locals are used, since a hook may release this binding. The clip has to
    // outlive the loop because the tracks in `due` point into it.
    const std::shared_ptr<Clip> keptAlive = m_clip;
    for (const SteppedTrack& bound : due) {
        // An earlier hook may have released the slot, whose value must then be left alone.
        if (bound.slot->drivers > 0)
            bound.slot->Show(bound.track->AuthoredValue(bound.track->KeyAt(time)));
    }
}

// Stepped values have no halfway and stay as they are until Release. At a weight of 1 the numbers
// are at rest.
void Pose::Binding::Relax(float weight) {
    for (const NumberTrack& bound : m_numbers) {
        bound.slot->NoticeOutsideWrites();
        bound.slot->Write(Lerp(bound.marked, bound.slot->rest, weight), bound.firstAxis, bound.axisCount);
    }
}

void Pose::Binding::Mark() {
    for (NumberTrack& bound : m_numbers)
        bound.marked = bound.slot->property.Get();
}

Pose::Binding Pose::Bind(std::shared_ptr<Clip> clip, Node& root) {
    Binding binding;
    binding.m_clip = std::move(clip);
    if (!binding.m_clip)
        return binding;
    for (const ClipTrack& track : binding.m_clip->Tracks()) {
        if (const NodeHandle node = track.path.empty() ? NodeHandle(&root) : root.FindDeep(track.path))
            BindTrack(binding, track, *node);
    }
    // A clip that switches its own object off ends its player, which must not switch it on again.
    for (const Binding::SteppedTrack& bound : binding.m_steps)
        bound.slot->returnsToRest = bound.slot->owner.Get() != &root;
    return binding;
}

void Pose::Release(Binding& binding, Leave leave) {
    // The caller's binding is empty before any property is written, so a hook that releases it
    // again finds nothing to count down twice. The local copy keeps slots and clip alive
    // meanwhile.
    const Binding released = std::exchange(binding, {});
    for (const Binding::NumberTrack& bound : released.m_numbers) {
        NumberSlot& slot = *bound.slot;
        slot.NoticeOutsideWrites();
        for (int axis = bound.firstAxis; axis < bound.firstAxis + bound.axisCount; ++axis) {
            if (--slot.drivers.at(axis) > 0)
                continue;
            // A relative track left in place would build on itself: a rest of 10 with 5 added
            // would stay at 15, and the next binding would reach 20.
            if (leave == Leave::AtRest || bound.track->blend != Blend::Replace)
                slot.Write(slot.rest, axis, 1);
            // The axis is free now, so what it shows becomes its rest. This matters when other
            // axes keep the slot alive.
            slot.rest[axis] = slot.written[axis];
        }
    }

    std::vector<std::shared_ptr<SteppedSlot>> freed;
    for (const Binding::SteppedTrack& bound : released.m_steps) {
        // If another binding still drives the slot, its next Apply shows its own key again.
        bound.slot->shown = nullptr;
        if (--bound.slot->drivers == 0 && leave == Leave::AtRest && bound.slot->returnsToRest)
            freed.push_back(bound.slot);
    }
    // Comes before Restore, whose hooks may bind or release on this Pose and change the slot
    // lists; `freed` keeps the slots themselves.
    DropUnusedSlots();
    for (const std::shared_ptr<SteppedSlot>& slot : freed)
        slot->Restore();
}

void Pose::DropUnusedSlots() {
    // A number slot goes when all four axes are without a driver.
    std::erase_if(m_numbers, [](const auto& slot) { return slot->drivers == std::array<int, 4>{}; });
    std::erase_if(m_steps, [](const auto& slot) { return slot->drivers == 0; });
}

void Pose::BindTrack(Binding& binding, const ClipTrack& track, Node& node) {
    switch (track.target) {
    case Target::Position:
        BindNumbers(binding, track, Property(node, Placement::Position));
        MirrorWithRect(binding, track, node, 0);
        break;
    case Target::Angles:
        BindNumbers(binding, track, Property(node, Placement::Angles));
        MirrorWithRect(binding, track, node, 2);
        break;
    case Target::Scale:
        BindNumbers(binding, track, Property(node, Placement::Scale));
        break;
    case Target::Color:
    case Target::Alpha:
        if (const auto property = track.target == Target::Color ? Property::ColorOf(node) : Property::AlphaOf(node))
            BindNumbers(binding, track, *property);
        break;
    case Target::AllColors:
    case Target::AllAlphas:
        // One track may drive many properties, each with its own slot and rest value.
        for (const Property& property :
             track.target == Target::AllColors ? Property::ColorsUnder(node) : Property::AlphasUnder(node))
            BindNumbers(binding, track, property);
        break;
    case Target::Active:
        BindSteps(binding, track, node);
        break;
    case Target::Enabled:
    case Target::Field:
        BindField(binding, track, node);
        break;
    }
}

void Pose::MirrorWithRect(Binding& binding, const ClipTrack& track, Node& node, int axis) {
    // Just added offsets are mirrored. The caller must have bound the track right before, as
    // back() is taken to be its entry.
    if (track.blend != Blend::Add)
        return;
    if (const Handle<AnchoredRect> rect = node.Get<AnchoredRect>()) {
        binding.m_numbers.back().mirror = rect;
        binding.m_numbers.back().mirroredAxis = axis;
    }
}

void Pose::BindField(Binding& binding, const ClipTrack& track, Node& node) {
    const Handle<Component> component = node.GetByTypeName(track.component);
    if (!component)
        return;
    // No width means that the track changes in steps, whatever the type of the field.
    if (track.width == 0) {
        BindSteps(binding, track, *component);
        return;
    }
    const Fields fields = field_detail::FieldsOf(*component);
    BindNumbers(binding, track, Property::OfField(*component, Require(fields.Find(track.field))).value());
}

void Pose::BindNumbers(Binding& binding, const ClipTrack& track, const Property& property) {
    // Slots are found by value and not by axis, so a color track and an alpha track on the same
    // color share one and do not undo each other's writes.
    auto slot =
        std::ranges::find_if(m_numbers, [&](const auto& known) { return known->property.IsSameValue(property); });
    if (slot == m_numbers.end())
        slot = m_numbers.insert(slot, std::make_shared<NumberSlot>(property));

    // Taken from the property passed in, because the slot's own may name another axis if a
    // different kind of track created it.
    const Axes axes = AxesOf(track, property);
    for (int axis = axes.first; axis < axes.first + axes.count; ++axis)
        ++(*slot)->drivers.at(axis);
    binding.m_numbers.push_back({&track, *slot, axes.first, axes.count, property.Get()});
}

void Pose::BindSteps(Binding& binding, const ClipTrack& track, Object& owner) {
    auto slot = std::ranges::find_if(
        m_steps, [&](const auto& known) { return known->owner.Get() == &owner && known->field == track.field; });
    if (slot == m_steps.end())
        slot = m_steps.insert(slot, std::make_shared<SteppedSlot>(owner, track));

    // The new track has shown nothing yet, even if another binding has.
    ++(*slot)->drivers;
    (*slot)->shown = nullptr;
    binding.m_steps.push_back({&track, *slot});
}

} // namespace engine
