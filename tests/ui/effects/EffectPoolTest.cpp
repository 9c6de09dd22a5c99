/*
 * Holds the object pool and the effect manager to what they reuse. The tests take copies or
 * effects, free them, hide them or let them play out, then ask again and compare node handles to
 * tell reuse from a fresh copy. Run drives the effects by updating the manager after every frame.
 */
#include "content/GameBundleManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/GameObjectPool.h"
#include "ui/effects/ParticleEffect.h"

namespace ui {
namespace {

using namespace engine;
using testing::Contains;
using Level = GameObjectPool::CacheLevel;
using FreeMode = GameObjectPool::FreeMode;

constexpr const char* Burst = "effect_growanim.prefab";

class EffectPoolTest : public test::EngineTest {
protected:
    void Run(float seconds) {
        // Rounds to whole frames at 60 a second, so 0.9 seconds are 54 frames and 0.2 are 12.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            RunFrames();
            effects.Update();
        }
    }

    GameObjectPool& pool = GameObjectPool::Instance();
    EffectManager& effects = EffectManager::Create();
};

TEST_F(EffectPoolTest, CopiesAreReusedOnceRestoredAndReplacedWhenDestroyed) {
    const NodeHandle original = Node::Create("Gem", Node::Create("Shelf"));
    Node::Create("Shine", original);
    const NodeHandle copy = pool.CreateObject(original, Level::NoRelease);
    EXPECT_EQ(copy->Parent(), original->Parent());
    copy->Child(0)->SetActive(false);
    pool.FreeToPool(copy, FreeMode::HideReset);
    // Freeing the same copy twice must not list it twice, or both requests below could be given
    // it.
    pool.FreeToPool(copy);

    EXPECT_EQ(pool.CreateObject(original, Level::NoRelease), copy);
    EXPECT_TRUE(copy->Child(0)->IsActiveInHierarchy());
    EXPECT_NE(pool.CreateObject(original, Level::NoRelease), copy);

    pool.FreeToPool(copy);
    // Destroyed while it lies in the pool, so the next request has to pass over it.
    copy->Destroy();
    EXPECT_FALSE(pool.CreateObject(original, Level::NoRelease)->IsDying());
    pool.FreeToPool(original);
    EXPECT_TRUE(original->IsDying());
}

TEST_F(EffectPoolTest, MaintenanceTakesBackOnlyForgottenCopies) {
    RunFrames();
    const NodeHandle original = Node::Create("Gem");
    const NodeHandle exempt = pool.CreateObject(original, Level::NoRelease);
    const NodeHandle forgotten = pool.CreateObject(original, Level::Cache5min);
    // Both are hidden but never freed, so the pool must find them by itself; the NoRelease one has
    // to stay with its holder.
    exempt->SetActive(false);
    forgotten->SetActive(false);
    RunSeconds(1.1f);
    pool.PoolUpdate();
    EXPECT_EQ(pool.CreateObject(original, Level::Cache5min), forgotten);
    EXPECT_NE(pool.CreateObject(original, Level::Cache5min), exempt);
}

TEST_F(EffectPoolTest, ADelayedEffectFollowsItsTargetAndIsRecycled) {
    content::GameBundleManager::LoadPackagedBundles();
    const NodeHandle target = Node::Create("Roof", Node::Create("House"));
    bool called = false;
    const auto effect = effects.CreateEffect<ParticleEffect>(Burst);
    const NodeHandle object = effect->EffectObj();
    effect->SetOffset({0, 5, 0}).SetTarget(target, false).SetDelay(1).SetCallBack([&] { called = true; }, 0.2f).Play();
    Run(0.9f);
    EXPECT_TRUE(effects.CurrentEffects().empty() && !object->IsActiveSelf());

    // Moved during the delay: the effect must appear where the target is by then, plus its offset
    // of 5 upwards.
    target->SetLocalPosition({30, 0, 0});
    Run(0.2f);
    EXPECT_EQ(object->LocalPosition(), Vec3(30, 5, 0));
    // Of the 66 frames since Play, 60 were the delay. The callback's 0.2 seconds, 12 frames, count
    // from the delay's end and not from Play, so it is not due yet.
    EXPECT_FALSE(called);
    Run(3);
    EXPECT_TRUE(called && effects.CurrentEffects().empty() && effects.SiblingEffects().empty());
    EXPECT_TRUE(pool.IsCacheResource(std::string("other|") + Burst + "|"));

    const auto next = effects.CreateEffect<ParticleEffect>(Burst);
    EXPECT_EQ(next->EffectObj(), object);
    next->Play();
    // The finished effect has given its object up, so a late call through it must not reach the
    // object's next user.
    effect->SetScale(Vec3(9));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

TEST_F(EffectPoolTest, AnEffectWithoutATemplateOnlyLogs) {
    // A missing prefab still yields an effect whose calls can be chained.
    effects.CreateEffect<ParticleEffect>("nothing.prefab")->SetTarget(Node::Create("Roof"), true).Play();
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, Contains(" res nothing.prefab not exist!"));
    EXPECT_THAT(errors, Contains("effect prefab is empty！"));
    EXPECT_TRUE(effects.CurrentEffects().empty());
}

} // namespace
} // namespace ui
