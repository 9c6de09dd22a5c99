#pragma once

#include "engine/tween/Tweeners.h"

namespace engine {
class Image;
}

namespace ui {

// The flight of an icon from one place to another: aim it with one of the Set methods, then Restart. A vector is a
// local position of the flying object.
class HudFly : public engine::Component {
public:
    void SetTp(const engine::NodeHandle& from, const engine::NodeHandle& to);
    void SetTp(const engine::NodeHandle& from, engine::Vec3 to);
    void SetTp(engine::Vec3 from, const engine::NodeHandle& to);
    void SetTpWorldPosToScreenPos(const engine::NodeHandle& from, engine::Vec3 screenPosition);
    // The icon also takes the source's sprite and size.
    void SetByImage(engine::Image& source, const engine::NodeHandle& to);

    // Plays every tweener on and below this object from its beginning.
    void Restart();
    static void FindTweener(const engine::Node& node, std::vector<engine::Handle<engine::Tweener>>& found);

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Image> image;
    engine::Handle<engine::PositionTweener> tp;
    // Placed at the start of the flight.
    std::vector<engine::NodeHandle> otherTrans;

private:
    // Puts the flying object at the target and gives its local position there.
    engine::Vec3 MoveTo(const engine::NodeHandle& target);
    void Aim(engine::Vec3 from, engine::Vec3 to);
};

} // namespace ui
