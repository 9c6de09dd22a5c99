#include "mapwindows/ClearView.h"

#include "engine/render/Bitmap.h"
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

// A building's parts are pictures with wide empty margins, so that a roof may reach past the size drawn. Only what the
// picture paints counts, and only what a round thing in front hides of it: a neighbour's mark in the margins and a
// crown that reaches the walls by a corner of its box stay; a friend in front of the walls fades.
TEST_F(ClearViewTest, OnlyWhatCoversThePaintedPartOfTheObjectFades) {
    const engine::NodeHandle greenhouse = Sprite("Greenhouse", {0, 0}, {0, 0}, 100);
    // 200 by 200, of which only the middle 100 by 100 is painted.
    const engine::SpriteShape shape{.texels = {0, 0, 100, 100}, .trim = {50, 50, 50, 50}};
    greenhouse->Get<engine::SpriteRenderer>()->SetSprite(std::make_shared<engine::Sprite>(
        engine::Texture::FromBitmap(engine::Bitmap({100, 100}, engine::Color{1, 1, 1, 1})), shape));
    // Lower and later, over a twelfth of the whole picture but only its margin and a corner of the walls.
    const engine::NodeHandle mark = Sprite("Mark", {-75, -80}, {60, 80}, 120);
    const engine::NodeHandle friendInFront = Sprite("Friend", {10, -30}, {40, 80}, 120);
    // A round crown whose box reaches over a tenth of the walls by its empty corner only.
    const engine::NodeHandle crown = Sprite("Crown", {70, -70}, {100, 100}, 120);

    ClearView view;
    view.Clear(*greenhouse);
    EXPECT_FLOAT_EQ(AlphaOf(mark), 1);
    EXPECT_FLOAT_EQ(AlphaOf(crown), 1);
    EXPECT_FLOAT_EQ(AlphaOf(friendInFront), ClearView::Alpha);
}

} // namespace
} // namespace mapwindows
