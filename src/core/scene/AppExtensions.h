#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class ClipPlayer;
class Sprite;
} // namespace engine

namespace core {

// Small operations on scene objects, sprites and clips that the views share.
class AppExtensions {
public:
    // Stops at any object that is on that layer already.
    static void SetLayer(engine::NodeHandle object, int layer);
    // At any depth; null when there is none.
    static engine::NodeHandle FindTransform(engine::NodeHandle parent, std::string_view name);

    // Moves an object, keeping its place in the world, until ResetMemoryParent puts it back where it first was.
    static void SetMemoryParent(engine::NodeHandle object, engine::NodeHandle parent);
    static void ResetMemoryParent(engine::NodeHandle object);

    static void SetActive(engine::Handle<engine::Component> component, bool active);

    // Throws engine::FormatError.
    static int ToInt(std::string_view text);
    static int Sum(const std::vector<int>& values);

    // These three are for a SpriteRenderer or an Image. An empty name clears the sprite.
    template <class T>
    static void SetSprite(engine::Handle<T> target, const std::string& name) {
        target->SetSprite(FindSprite(name));
    }

    template <class T>
    static void SetSprite(engine::Handle<T> target, std::shared_ptr<engine::Sprite> sprite) {
        target->SetSprite(std::move(sprite));
    }

    template <class T>
    static void SetAlpha(engine::Handle<T> target, float alpha) {
        target->SetAlpha(alpha);
    }

    static engine::Token AddListener(engine::Button& button, engine::Action action);
    static void RemoveListener(engine::Button& button, engine::Token token);

    // These three stop the player on a pose. There are 60 frames to a second.
    static void ResetAnimation(engine::ClipPlayer& animation, const std::string& name);
    static void SetToFrame(engine::ClipPlayer& animation, const std::string& name, int frame);
    static void SetToEnd(engine::ClipPlayer& animation, const std::string& name);

    // Plays a clip after a delay, and calls back once the length of the player's default clip has passed. A second
    // call for the same object cancels the first and starts nothing.
    static void PlayWitchCallback(engine::Handle<engine::ClipPlayer> animation, const std::string& animName,
                                  engine::Action callback, float delay = 0);

    // The object's own, else a child's, else the first that lies deeper.
    template <class T>
    static engine::Handle<T> FindComponent(engine::NodeHandle parent) {
        if (const engine::Handle<T> own = parent->Get<T>())
            return own;
        for (const engine::Node* child : parent->ChildSpan()) {
            if (const engine::Handle<T> found = child->Get<T>())
                return found;
        }
        return parent->GetInChildren<T>(engine::Inactive::Include);
    }

    // These two append, and also enter objects that are switched off.
    template <class T>
    static void FindComponents(engine::NodeHandle parent, std::vector<engine::Handle<T>>& list) {
        for (const engine::Handle<T>& found : parent->GetAllInChildren<T>(engine::Inactive::Include))
            list.push_back(found);
    }

    template <class T>
    static void FindComponents(engine::NodeHandle parent, std::string_view name, std::vector<engine::Handle<T>>& list) {
        for (const engine::Handle<T>& found : parent->GetAllInChildren<T>(engine::Inactive::Include)) {
            if (found->Owner().Name() == name)
                list.push_back(found);
        }
    }

private:
    static std::shared_ptr<engine::Sprite> FindSprite(const std::string& name);
};

} // namespace core
