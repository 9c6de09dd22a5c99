#include "mapwindows/ClearView.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/Instances.h"

namespace mapwindows {
namespace {

using ClearViewTest = test::EngineTest;

// A bench 100 wide at the origin, and around it what the map might draw near it, each at its place and order.
engine::NodeHandle Sprite(const std::string& name, engine::Vec2 at, engine::Vec2 size, int order) {
    const engine::NodeHandle node =
        test::Instantiate(R"({"name": ")" + name + R"(", "components": [{"type": "SpriteRenderer"}]})");
    node->SetLocalPosition({at, 0});
    const auto sprite = node->Get<engine::SpriteRenderer>();
    sprite->SetSize(size);
    sprite->SetSortingOrder(order);
    return node;
}

float AlphaOf(const engine::NodeHandle& node) {
    return node->Get<engine::SpriteRenderer>()->GetColor().a;
}

TEST_F(ClearViewTest, WhatStandsInFrontOfTheObjectFadesUntilTheViewIsGivenBack) {
    const engine::NodeHandle bench = Sprite("Bench", {0, 0}, {100, 60}, 100);
    // Drawn later, standing lower, over half of it: a tree in front.
    const engine::NodeHandle tree = Sprite("Tree", {40, -20}, {80, 160}, 120);
    // Drawn earlier and standing higher: a house behind, however much of the bench it shares.
    const engine::NodeHandle house = Sprite("House", {0, 60}, {200, 200}, 80);
    // In front but beside it: a lamp that covers nothing of it.
    const engine::NodeHandle lamp = Sprite("Lamp", {160, -20}, {20, 120}, 120);
    // In front and touching only its corner.
    const engine::NodeHandle weed = Sprite("Weed", {-58, -32}, {20, 20}, 120);

    ClearView view;
    view.Clear(*bench);
    EXPECT_FLOAT_EQ(AlphaOf(tree), ClearView::Alpha);
    for (const auto& left : {bench, house, lamp, weed})
        EXPECT_FLOAT_EQ(AlphaOf(left), 1) << left->Name();

    // The same picture again changes nothing; once the object moves, what stood in front of it before comes back.
    view.Clear(*bench);
    EXPECT_FLOAT_EQ(AlphaOf(tree), ClearView::Alpha);
    bench->SetLocalPosition({400, 0, 0});
    view.Clear(*bench);
    EXPECT_FLOAT_EQ(AlphaOf(tree), 1);

    bench->SetLocalPosition({0, 0, 0});
    view.Clear(*bench);
    view.Restore();
    for (const auto& node : {bench, tree, house, lamp, weed})
        EXPECT_FLOAT_EQ(AlphaOf(node), 1) << node->Name();
}

} // namespace
} // namespace mapwindows
