/*
 * Flies reward icons to the counters of the HUD and books coins and stars as they arrive.
 * PlayFlyEffect fills a Volley with template, sounds, target and callbacks, then sets one timer
 * per icon; each timer calls Launch, whose flight ends in Land. The first landing credits the
 * player and the last one reports the end, so the icons share one constant Volley and differ by
 * index. FlyItem and PlayFlyStarToDest are separate paths that credit nothing themselves. Effects
 * put on the counters are listed in m_hudResEffects until ClearHudResEffects destroys them.
 */
#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Image.h"
#include "townhud/UIHud.h"
#include "ui/widgets/HudFly.h"

namespace townhud {

using namespace engine;
using core::Timer;
using core::Util;
using ui::HudFlyEffect;

// Several icons that fly the same way, one after another.
struct UIHud::Volley {
    const char* templateName;
    const char* startSound = "29StarFly";
    const char* landingSound = "30StarFlyEnd";
    Handle<ClipPlayer> counter;
    const char* counterClip = "HUD-Star-In";

    int count = 1;
    // Hidden when the last icon leaves.
    NodeHandle source;
    // In the local space of the HUD's parent, because the flights are created under that parent.
    Vec3 from{0};
    NodeHandle target;

    // Runs at the first landing.
    Action credit;
    // Runs right after credit, so a caller can read the new balance.
    Action onCredited;
    Action onFinished;
};

namespace {

constexpr float VolleyInterval = 0.2f;
constexpr float MissionStarInterval = 0.5f;

// Small sums get the square root rounded down, larger ones a flat ten: 4 coins give 2 icons, 10
// give 3, 11 give 10. The max keeps zero or a negative sum at one icon, so a coin volley has a
// landing to carry its credit.
int CoinIconCount(int coins) {
    return coins > 10 ? 10 : static_cast<int>(std::sqrt(std::max(coins, 1)));
}

void Fly(ui::HudFly& flight, Action onLanded) {
    flight.tp->SetOnFinished(std::move(onLanded));
    flight.Restart();
}

} // namespace

// Hearts and item stars have their own places; any other effect flies to the play button. Without
// a picture the callback runs at once, so a caller that waits for it can go on.
void UIHud::FlyItem(HudFlyEffect effect, Handle<Image> fromImage, Action endCb) {
    if (!fromImage) {
        Invoke(endCb);
        return;
    }

    struct Route {
        const char* templateName;
        NodeHandle target;
        const char* sound;
    };
    Route route{"Effect_HudGetItemPlay", playBtn, "UIRewardFlyEnd"};
    if (effect == HudFlyEffect::Heart)
        route = {"Effect_HudGetItemHeart", m_heartFree, "UIHeartFlyEnd"};
    else if (effect == HudFlyEffect::ItemStar)
        route = {"Effect_HudGetItemStarPlay", m_itemStarTransform, nullptr};

    const Handle<ui::HudFly> flight = MakeFlight(route.templateName, Owner().Parent());
    flight->SetByImage(*fromImage, route.target);
    Fly(*flight, [flight, endCb = std::move(endCb), sound = route.sound] {
        flight->Owner().Destroy();
        Invoke(endCb);
        if (sound)
            Util::PlaySound(sound);
    });
}

void UIHud::FlyCoin(Handle<Image> fromImage, int addnum, const std::string& type, const std::string& id, Action endCb,
                    Action onCredited) {
    const NodeHandle source = fromImage ? fromImage->GetNode() : nullptr;
    const Vec3 from = source ? Owner().Parent()->InverseTransformPoint(source->Position()) : Vec3(0);
    PlayFlyEffect(HudFlyEffect::Coin, source, from, addnum, type, id, std::move(endCb), nullptr, std::move(onCredited));
}

// Queues the icons 0.2 seconds apart: three stars leave at 0, 0.2 and 0.4 seconds. For coins and
// stars the HUD's own counter replaces toObject; orders and battle pass score need it from the
// caller.
void UIHud::PlayFlyEffect(HudFlyEffect effect, NodeHandle fromObject, Vec3 from, int addnum, const std::string& type,
                          const std::string& id, Action cb, NodeHandle toObject, Action onCredited) {
    Volley volley{.counter = m_starAnim,
                  .count = addnum,
                  .source = fromObject,
                  .from = from,
                  .target = toObject,
                  .onCredited = std::move(onCredited),
                  .onFinished = std::move(cb)};
    switch (effect) {
    case HudFlyEffect::Coin:
        AimAtCoins(volley, addnum, type, id);
        break;
    case HudFlyEffect::Star:
        volley.templateName = "Effect_CollectStarEffect-StageClear";
        volley.target = m_starTransform;
        volley.credit = [this, addnum] {
            core::LocalUser::Current().ChangeStarTemp(addnum);
            RefreshMenu();
        };
        break;
    case HudFlyEffect::Order:
        volley.templateName = "Effect_CollectOrderEffect-StageClear";
        break;
    case HudFlyEffect::BattlePassScore:
        volley.templateName = "Effect_CollectBattlePassEffect-StageClear";
        break;
    default:
        return;
    }

    // Whoever waits for a flight that cannot take place would wait for ever.
    if (volley.count <= 0 || !volley.target) {
        Invoke(volley.onFinished);
        return;
    }
    const auto shared = std::make_shared<const Volley>(std::move(volley));
    for (int i = 0; i < shared->count; ++i)
        Timer::AddDelayFunc(VolleyInterval * static_cast<float>(i), Bind([this, shared, i] { Launch(shared, i); }));
}

// Sends stars out from the HUD's star counter, half a second apart, with hitCb at each landing and
// cb after the last. dest has to be alive at the call, since its position is read here, but may
// vanish before a star lands. The x of scale is applied to all three axes.
void UIHud::PlayFlyStarToDest(NodeHandle dest, Vec3 scale, int flyCount, Action hitCb, Action cb) {
    constexpr float Lingering = 1;
    const Vec3 to = dest->LocalPosition() * scale.x;
    const auto launch = [=, this](bool isLast) {
        Util::PlaySound("29StarFly");
        const Handle<ui::HudFly> flight = MakeFlight("Effect_StarEffect-Mission", GetNode());
        flight->SetTp(m_starTransform, to);
        Fly(*flight, [=, this] {
            if (dest)
                AddHudEffect(m_starTransform, "Effect_MissionResEffect")->SetPosition(dest->Position());
            // The picture disappears at the hit; the flight object stays one second longer before
            // it is destroyed.
            flight->image->SetEnabled(false);
            Invoke(hitCb);
            if (isLast)
                Invoke(cb);
            Util::PlaySound("30StarFlyEnd");
            Timer::AddDelayFunc(Lingering, flight->Bind([flight] { flight->Owner().Destroy(); }));
        });
    };
    for (int i = 0; i < flyCount; ++i)
        Timer::AddDelayFunc(MissionStarInterval * static_cast<float>(i), Bind([=] { launch(i == flyCount - 1); }));
}

NodeHandle UIHud::AddHudEffect(NodeHandle node) {
    const NodeHandle effect = m_hudResEffect->Clone(node);
    effect->SetLocalPosition({});
    effect->SetLocalScale(Vec3(1));
    effect->SetActive(true);
    return m_hudResEffects.emplace_back(effect);
}

NodeHandle UIHud::AddHudEffect(NodeHandle node, const std::string& templateName) {
    return m_hudResEffects.emplace_back(content::GameBundleManager::GetInstantiatePrefab(templateName, node));
}

void UIHud::ClearHudResEffects() {
    // The list is emptied before the first Destroy, so nothing that runs during the loop can
    // disturb it.
    for (const NodeHandle& effect : std::exchange(m_hudResEffects, {})) {
        if (effect)
            effect->Destroy();
    }
}

void UIHud::AimAtCoins(Volley& volley, int coins, const std::string& type, const std::string& id) {
    volley.templateName = "Effect_CollectGoldEffect-StageClear";
    volley.startSound = "31CoinFly";
    volley.landingSound = "32CoinFlyEnd";
    volley.counter = m_coinAnim;
    volley.counterClip = "HUD-Coin-In";
    volley.count = CoinIconCount(coins);
    volley.target = m_coinTransform;
    // The whole sum is booked once, whatever the number of icons: 50 coins fly as 10 icons and one
    // call adds 50. The strings are copied because this runs after the method has returned.
    volley.credit = [this, coins, type, id] {
        core::PaymentManager::Instance().AddCoins(coins, type, id);
        RefreshMenu();
    };
}

void UIHud::Launch(const std::shared_ptr<const Volley>& volley, int index) {
    if (volley->source && index == volley->count - 1)
        volley->source->SetActive(false);
    // The target existed when the volley was queued but can have gone since. Landing on the spot
    // still pays the credit and completes the callbacks.
    if (!volley->target) {
        Land(*volley, index);
        return;
    }

    Util::PlaySound(volley->startSound);
    const Handle<ui::HudFly> flight = MakeFlight(volley->templateName, Owner().Parent());
    flight->SetTp(volley->from, volley->target);
    Fly(*flight, Bind([this, volley, index, flight] {
        flight->Owner().Destroy();
        Land(*volley, index);
    }));
}

void UIHud::Land(const Volley& volley, int index) {
    Util::PlaySound(volley.landingSound);
    volley.counter->Restart(volley.counterClip);
    if (volley.target)
        AddHudEffect(volley.target);
    // With a single icon the index is first and last at once, so credit, onCredited and onFinished
    // run in this order in one landing.
    if (index == 0) {
        Invoke(volley.credit);
        Invoke(volley.onCredited);
    }
    if (index == volley.count - 1)
        Invoke(volley.onFinished);
}

Handle<ui::HudFly> UIHud::MakeFlight(const std::string& templateName, NodeHandle parent) {
    const NodeHandle flight = content::GameBundleManager::GetInstantiatePrefab(templateName, parent);
    flight->SetLocalPosition(Vec3(1));
    return flight->Get<ui::HudFly>();
}

} // namespace townhud
