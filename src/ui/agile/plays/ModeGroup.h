#pragma once

#include "ui/agile/plays/BaseMode.h"

namespace ui {

// Plays of one agile for several members, spaced in time. Its callbacks run once for each member, and it is handed out
// again only when all of them have completed.
class ModeGroup : public std::enable_shared_from_this<ModeGroup> {
public:
    struct GroupEventArgs {
        // Null in a group of carriers.
        engine::NodeHandle obj;
        int index = 0;
        // It is the last member.
        bool IsOmega = false;
    };

    using Callback = std::function<void(const GroupEventArgs&)>;

    virtual ~ModeGroup() = default;

    ModeGroup& MoveTo(engine::Vec3 to);
    ModeGroup& ScaleTo(engine::Vec3 to);
    ModeGroup& RotateTo(engine::Vec3 to);
    ModeGroup& OnComplete(Callback callback);
    ModeGroup& OnStart(Callback callback);
    ModeGroup& SetTimeScale(float factor);
    // Seconds from one member to the next.
    ModeGroup& DelySapce(float seconds);

    void Play();

protected:
    // A member without an object plays on a carrier.
    void Begin(const std::string& agile, std::vector<engine::NodeHandle> members);
    virtual std::shared_ptr<BaseMode> MakePlay(const std::string& agile, engine::NodeHandle member) const = 0;
    virtual void Release() = 0;

private:
    struct Settings {
        float m_dely = 0;
        float m_timeScale = 1;
        engine::Vec3 m_moveTo = BaseMode::defaultPos;
        engine::Vec3 m_scaleTo = BaseMode::defaultPos;
        engine::Vec3 m_rotateTo = BaseMode::defaultPos;
        Callback m_onComplete;
        Callback m_onStart;
    };

    void PlayMember(const GroupEventArgs& member);
    void CountDown();

    Settings m_settings;
    std::string m_agileName;
    std::vector<engine::NodeHandle> m_members;
    int m_unfinished = 0;
};

// A group of carriers.
class Mode1Group : public ModeGroup {
public:
    void Prepare(const std::string& agile, int count);

private:
    std::shared_ptr<BaseMode> MakePlay(const std::string& agile, engine::NodeHandle member) const override;
    void Release() override;
};

// A group of existing objects.
class Mode2Group : public ModeGroup {
public:
    void Prepare(const std::string& agile, std::vector<engine::NodeHandle> objects) {
        Begin(agile, std::move(objects));
    }

private:
    std::shared_ptr<BaseMode> MakePlay(const std::string& agile, engine::NodeHandle member) const override;
    void Release() override;
};

} // namespace ui
