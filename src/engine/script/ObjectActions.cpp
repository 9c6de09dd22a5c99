// The stock actions that work on scene objects. Each takes the script's own object when "object" is left out.

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/script/ScriptAction.h"

namespace engine::actions {

class CreateObject : public InstantAction {
    void Describe(Fields& fields) override {
        fields("template", m_template);
        fields("parent", m_parent);
        fields("position", m_position);
        fields("result", m_result);
    }

    void Run() override {
        const NodeHandle made = Require(m_template).Instantiate(Get(m_parent));
        // The position is relative to the parent. When it is left out, the object stays where
        // instantiation put it.
        if (m_position.IsSet())
            made->SetLocalPosition(Get(m_position));
        Set(m_result, made);
    }

    std::shared_ptr<Template> m_template;
    Var<NodeHandle> m_parent;
    Var<Vec3> m_position;
    Var<NodeHandle> m_result;
};

REGISTER_SCRIPT_ACTION(CreateObject);

class DestroyObject : public InstantAction {
    void Describe(Fields& fields) override { fields("object", m_object); }

    void Run() override {
        // An object that cannot be found is simply skipped. If the script destroys its own object,
        // the runner sees the dying owner in IsHalted and enters no further action.
        if (const NodeHandle object = ObjectOrOwner(m_object))
            object->Destroy();
    }

    Var<NodeHandle> m_object;
};

REGISTER_SCRIPT_ACTION(DestroyObject);

class FindObject : public InstantAction {
    void Describe(Fields& fields) override {
        fields("object", m_object);
        fields("path", m_path);
        fields("result", m_result);
    }

    void Run() override {
        const NodeHandle object = ObjectOrOwner(m_object);
        // Without a path the result is the object itself, and a null object is stored as null,
        // which overwrites an older result. A path that FindDeep misses is not looked up in the
        // whole scene, unlike a text given as "object".
        Set(m_result, object && m_path.IsSet() ? object->FindDeep(Get(m_path)) : object);
    }

    Var<NodeHandle> m_object;
    Var<std::string> m_path;
    Var<NodeHandle> m_result;
};

REGISTER_SCRIPT_ACTION(FindObject);

class SetActive : public InstantAction {
    void Describe(Fields& fields) override {
        fields("object", m_object);
        fields("active", m_active);
    }

    // If this switches off the script's own object, the runner rewinds: the steps after this one
    // do not run, and the script begins again at its start once the object is active.
    void Run() override { ObjectOrOwner(m_object)->SetActive(Get(m_active)); }

    Var<NodeHandle> m_object;
    Var<bool> m_active = true;
};

REGISTER_SCRIPT_ACTION(SetActive);

class SetPosition : public InstantAction {
    void Describe(Fields& fields) override {
        fields("object", m_object);
        fields("position", m_position);
    }

    // A variable that holds something other than a vector converts to zero, which puts the object
    // at its parent's origin.
    void Run() override { ObjectOrOwner(m_object)->SetLocalPosition(Get(m_position)); }

    Var<NodeHandle> m_object;
    Var<Vec3> m_position;
};

REGISTER_SCRIPT_ACTION(SetPosition);

class SetAnimator : public InstantAction {
    void Describe(Fields& fields) override {
        fields("object", m_object);
        fields("parameter", m_parameter);
        fields("value", m_value);
    }

    void Run() override {
        const Handle<Animator> animator = ObjectOrOwner(m_object)->GetInChildren<Animator>();
        // Leaving "value" out fires a trigger. Any value given is set as a float, so true becomes
        // 1 and a text becomes 0.
        if (m_value.IsSet())
            animator->SetFloat(m_parameter, Get(m_value).As<float>());
        else
            animator->SetTrigger(m_parameter);
    }

    Var<NodeHandle> m_object;
    std::string m_parameter;
    Var<ScriptValue> m_value;
};

REGISTER_SCRIPT_ACTION(SetAnimator);

class PlayClip : public ScriptAction {
    void Describe(Fields& fields) override {
        fields("object", m_object);
        fields("clip", m_clip);
        fields("wait", m_waits);
    }

    void OnEnter() override {
        m_player = ObjectOrOwner(m_object)->GetInChildren<ClipPlayer>();
        // An empty name stands for the player's default clip. When Restart refuses, the exception
        // makes the runner log the error and finish the action, so the script goes on instead of
        // waiting for a clip that never started.
        if (!m_player->Restart(m_clip.empty() ? m_player->DefaultClipName() : m_clip))
            throw std::invalid_argument(fmt::format("there is no clip \"{}\"", m_clip));
        if (!m_waits)
            Finish();
    }

    void OnUpdate() override {
        // The handle is tested first because the player may disappear during the wait; that ends
        // the wait too, as nothing would be left to finish it.
        if (!m_player || !m_player->IsPlaying())
            Finish();
    }

    Var<NodeHandle> m_object;
    std::string m_clip;
    bool m_waits = true;
    Handle<ClipPlayer> m_player;
};

REGISTER_SCRIPT_ACTION(PlayClip);

} // namespace engine::actions
