#pragma once

#include "ui/agile/plays/Mode1Agile.h"
#include "ui/agile/plays/Mode2Agile.h"
#include "ui/agile/plays/Mode4Agile.h"
#include "ui/agile/plays/ModeGroup.h"

namespace ui {

// The front of the tween sequences, or agiles. Ask it for a play, set that up and start it:
//
//     AgileManager::Mode2("PressAnim", roof)->Delay(0.1f).OnAllComplete(done).Play();
//
// A play goes back to a pool when it completes, so it must not be used afterwards unless it was hung on.
class AgileManager {
public:
    // Carried with a play for its callers; nothing reads them.
    NAMED_MEMBER_ENUM(AgileMode, Mode1, Mode2, Mode3, Mode4);
    NAMED_MEMBER_ENUM(UIType, UI, Game);

    static constexpr engine::Vec3 defaultScale{100, 100, 1};

    // Sets up the carrier panel, the sequence camera and the order bands, once. Modes 2 and 3 work without, unless a
    // track goes to a target or minds the screen.
    static void Init();
    static void PreloadAgileObjects();

    // On a pooled carrier.
    static std::shared_ptr<Mode1Agile> Mode1(const std::string& agile);
    // On the target itself.
    static std::shared_ptr<Mode2Agile> Mode2(const std::string& agile, engine::NodeHandle target);
    // On a copy of the target, which is hidden meanwhile.
    static std::shared_ptr<Mode3Agile> Mode3(const std::string& agile, engine::NodeHandle target);
    // On the carriers of a composite. Throws when AgileDB has none of that name with a part.
    static std::shared_ptr<Mode4Agile> Mode4(const std::string& composite);
    static std::shared_ptr<Mode1Group> Mode1s(const std::string& agile, int count);
    static std::shared_ptr<Mode2Group> Mode2s(const std::string& agile, std::vector<engine::NodeHandle> objects);

    static void Update();
    // Its time is game time.
    static void AddTimeAction(AgileTimeAction action);
    static bool IsPlaying();
    // Drops what is waiting and completes what is playing.
    static void StopAll();

    // Orders that are asked for in quick succession rise, so that later carriers are drawn over earlier ones.
    static int GetDefaultAgileOrder(AgileOrder band);
    static float angle_360(engine::Vec3 from, engine::Vec3 to);
    // Null before Init.
    static engine::Handle<engine::Camera> AgileCamera();

private:
    static void StartDuePlays();
    static void DestroySpentObjects();
    static void RunDueActions();
};

} // namespace ui
