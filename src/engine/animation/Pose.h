#pragma once

#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <memory>
#include <vector>

namespace engine {

class AnchoredRect;
class Clip;
struct ClipTrack;
class Property;

// What clips are doing to one tree of objects. For as long as any clip drives a property it remembers the value at
// rest, which relative tracks build on and to which the property returns. A value written from outside in the meantime
// becomes the new rest.
class Pose {
    struct NumberSlot;
    struct SteppedSlot;

public:
    // One clip, tied to the objects that were there when it was bound.
    class Binding {
    public:
        const std::shared_ptr<Clip>& GetClip() const { return m_clip; }
        bool IsEmpty() const { return m_numbers.empty() && m_steps.empty(); }

        // Below a weight of 1, numbers are only part of the way from where they were when marked.
        void Apply(float time, float weight = 1);
        // Moves the numbers from where they were when marked towards their rest.
        void Relax(float weight);
        // A new binding is marked already.
        void Mark();

    private:
        friend class Pose;

        struct NumberTrack {
            const ClipTrack* track;
            std::shared_ptr<NumberSlot> slot;
            int firstAxis;
            int axisCount;
            Vec4 marked;
            // A step sideways or a turn that a clip adds goes the other way where the object's rectangle stands
            // mirrored, as its place does: the axis that turns, or -1.
            Handle<AnchoredRect> mirror;
            int mirroredAxis = -1;
        };

        struct SteppedTrack {
            const ClipTrack* track;
            std::shared_ptr<SteppedSlot> slot;
        };

        std::shared_ptr<Clip> m_clip;
        std::vector<NumberTrack> m_numbers;
        std::vector<SteppedTrack> m_steps;
    };

    // Relative tracks return to rest either way.
    enum class Leave { AtRest, AsItIs };

    // Tracks whose object or component is not there are left out. The clip may be null.
    Binding Bind(std::shared_ptr<Clip> clip, Node& root);
    // Empties the binding. Properties that another binding also drives are not touched.
    void Release(Binding& binding, Leave leave);

private:
    void BindTrack(Binding& binding, const ClipTrack& track, Node& node);
    void BindField(Binding& binding, const ClipTrack& track, Node& node);
    static void MirrorWithRect(Binding& binding, const ClipTrack& track, Node& node, int axis);
    void BindNumbers(Binding& binding, const ClipTrack& track, const Property& property);
    void BindSteps(Binding& binding, const ClipTrack& track, Object& owner);
    void DropUnusedSlots();

    std::vector<std::shared_ptr<NumberSlot>> m_numbers;
    std::vector<std::shared_ptr<SteppedSlot>> m_steps;
};

} // namespace engine
