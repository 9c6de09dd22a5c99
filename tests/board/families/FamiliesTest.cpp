/*
 * Checks the tables that describe families of elements: which logic serves a kind, how a family
 * lays out its pieces, and which traits and footprint each member has. The first test needs a
 * started board because it compares pointers to live logics; the others read the static
 * descriptors alone.
 */
#include "board/families/Families.h"

#include "board/elements/ElementTest.h"
#include "board/elements/pizza/Match3PizzaLogic.h"
#include "board/elements/rotatecolors/Match3RotateColorsLogic.h"

#include <set>
#include <string>

namespace test {
namespace {

using namespace board;
using enum TBlockColor;

using Families = ElementTest;

// Every kind of a family member is routed to the logic that the member names, and to no other.
TEST_F(Families, EachKindReachesTheLogicItsFamilyNames) {
    Start();
    EXPECT_EQ(logic->GetElementLogic(Pizza), logic->m_pizza.get());
    EXPECT_EQ(logic->GetElementLogic(PizzaEmpty), logic->m_pizza.get());
    EXPECT_EQ(logic->GetElementLogic(PizzaSoftBoxEmpty), logic->m_pizzaSoftBox.get());
    EXPECT_EQ(logic->GetElementLogic(RotateColors1), logic->m_rotateColors.get());
    EXPECT_EQ(logic->GetElementLogic(RotateColorsEmpty), logic->m_bigRotateColors.get());
    // Kinds without a logic of their own must give null, including None and the end marker
    // MaxColor, so a caller has to check the result.
    for (const TBlockColor kind : {None, Block3, Nut, FlowerCollector, RotateColors, MaxColor})
        EXPECT_EQ(logic->GetElementLogic(kind), nullptr) << engine::EnumName(kind);
}

TEST(FamilyDescriptors, NameEachFamilyAndPlacementOnce) {
    std::set<std::string> names;
    std::set<std::string> placements;
    for (const ElementFamily* family : AllFamilies) {
        // An insert reports false when the name is already in the set, which is how a duplicate
        // shows up.
        EXPECT_TRUE(names.insert(std::string(family->name)).second) << family->name;
        for (const Placement& placement : family->placements) {
            EXPECT_TRUE(placements.insert(std::string(placement.name)).second) << placement.name;
            // A family lays out only its own kinds.
            EXPECT_EQ(FamilyOf(placement.kind), family) << placement.name;
            // A placement without a filler stores None, which belongs to no family and so cannot
            // be compared.
            if (placement.filler != None) {
                EXPECT_EQ(FamilyOf(placement.filler), family) << placement.name;
            }
        }
    }
}

TEST(FamilyDescriptors, GiveTheirKindsTheirTraits) {
    EXPECT_EQ(FamilyOf(PizzaSoftBoxEmpty)->name, "pizza");
    EXPECT_EQ(FamilyOf(Unuse3), nullptr);
    EXPECT_TRUE(HasTrait(PizzaEmpty, Trait::HeedsNeighbourColour));
    // The filler shares the neighbour rule with its main piece but is not adopted from the board
    // itself.
    EXPECT_FALSE(HasTrait(PizzaEmpty, Trait::AdoptedFromBoard));
    EXPECT_TRUE(HasTrait(Pizza, Trait::AdoptedFromBoard));
    EXPECT_FALSE(HasTrait(RandColor, Trait::Swappable));
    // The area starts one column left of the piece's own cell, so the main cell is the middle of
    // three.
    EXPECT_EQ(MemberOf(BigChocolate)->footprint.dx, -1);
    EXPECT_EQ(MemberOf(BigChocolateV)->footprint.height, 3);
    EXPECT_FALSE(MemberOf(BigChocolateEmpty)->footprint.IsLarge());
    EXPECT_EQ(BlockColorUtil::matchColor[Key4], Block4);
    // A key of random kind has no colour yet, so it matches as itself.
    EXPECT_EQ(BlockColorUtil::matchColor[KeyRand], KeyRand);
    EXPECT_EQ(BlockColorUtil::matchColor[MaxColor], MaxColor);
}

} // namespace
} // namespace test
