#pragma once

#include "ui/agile/plays/BaseMode.h"

namespace engine {
class Camera;
}

namespace ui {

// The bands of drawing order for carriers. Max is not one.
enum class AgileOrder { Low, Middle, Top, Max };

// A play on a pooled carrier, which either shows a sprite or holds another object. Further plays can be merged in: they
// start with it and hang under it, stage by stage. World points may be those of any camera; they are carried over to
// the sequence camera, which draws the carriers.
class Mode1Agile : public BaseMode {
public:
    void Prepare(const std::string& agile);

    // Object and Image exclude each other. A carried object is destroyed afterwards, or returns to its pool.
    Mode1Agile& Object();
    Mode1Agile& Object(engine::NodeHandle object);
    Mode1Agile& Image(std::string sprite);
    Mode1Agile& Image(std::string sprite, engine::Vec2 size);

    Mode1Agile& Order(AgileOrder band);
    Mode1Agile& ChangeAgile(std::string agile);
    using BaseMode::Depth;
    // Also hangs the carrier under that parent while it plays.
    Mode1Agile& Depth(engine::NodeHandle parent, int order);

    // Each opens a stage, which hangs under the first play of the stage before.
    Mode1Agile& Merge(std::shared_ptr<Mode1Agile> play);
    Mode1Agile& Merge(const std::string& agile) { return Merge(Container(agile)); }
    Mode1Agile& Merge(const std::string& agile, const std::string& sprite, engine::Vec2 size = engine::Vec2(0));
    // Each joins the open stage. Without one it never plays.
    Mode1Agile& MergeBrother(std::shared_ptr<Mode1Agile> play);
    Mode1Agile& MergeBrother(const std::string& agile) { return MergeBrother(Container(agile)); }
    Mode1Agile& MergeBrother(const std::string& agile, const std::string& sprite, engine::Vec2 size = engine::Vec2(0));

    Mode1Agile& SetStartPos(engine::Vec3 world);
    // Added to the position.
    Mode1Agile& SetStartLocalPos(engine::Vec3 offset);
    Mode1Agile& SetStartScale(engine::Vec3 scale);
    Mode1Agile& SetStartRotate(engine::Vec3 angles);

    Mode1Agile& MoveFromTo(engine::Vec3 from, engine::Vec3 to) override;
    Mode1Agile& ThenMoveTo(engine::Vec3 to) override;
    Mode1Agile& MoveTo(float x, float y) override;
    using BaseMode::RotateToPosition;
    Mode1Agile& RotateToPosition(engine::Vec3 point, engine::Vec3 startOffset) override;
    // Hides an object that was given before it until the play starts.
    Mode1Agile& Delay(float seconds) override;

    // The carrier, once the play has started.
    engine::NodeHandle GetTrans() const;

    // The first camera that has the point on screen, else the first of all.
    static engine::Handle<engine::Camera> GetWorkingCamera(engine::Vec3 world);
    // A parked carrier from the pool. Throws before AgileManager::Init.
    static engine::Handle<UIAgileObject> TakeCarrier(AgileMode1Type type);

private:
    struct Start {
        AgileOrder order = AgileOrder::Low;
        engine::Vec3 m_startWorldPos = defaultPos;
        engine::Vec3 m_startLocalPos = defaultPos;
        engine::Vec3 m_startRotate = defaultPos;
        engine::Vec3 m_startScale = defaultPos;
    };

    using Stage = std::vector<std::shared_ptr<Mode1Agile>>;

    static std::shared_ptr<Mode1Agile> Container(const std::string& agile);
    static std::shared_ptr<Mode1Agile> Picture(const std::string& agile, const std::string& sprite, engine::Vec2 size);
    static engine::Vec3 ToAgileWorld(engine::Vec3 world);

    void Reset() override;
    engine::Handle<UIAgileObject> GetAgile() override { return TakeCarrier(m_mode1Type); }
    void PlayAgile() override;
    void Release() override;

    void SortCarrier(engine::Node& carrier);
    void ShowImage(engine::Node& carrier) const;
    void LoadObject(engine::Node& carrier) const;
    void PlayMerges();
    void PlaceCarrier(engine::Node& carrier);

    AgileMode1Type m_mode1Type = AgileMode1Type::None;
    std::string m_image;
    // Zero for the default.
    engine::Vec2 m_scale{0};
    engine::NodeHandle m_obj;
    engine::NodeHandle m_parent;
    engine::NodeHandle m_saveParent;
    Start m_start;
    std::vector<Stage> m_mergeItems;
};

} // namespace ui
