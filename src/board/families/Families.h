#pragma once

#include "board/elements/bigcolourbomb/BigColourBombFamily.h"
#include "board/elements/bigicecreator/BigIceCreatorFamily.h"
#include "board/elements/bottle/BottleFamily.h"
#include "board/elements/catpaw/CatPawCandyFamily.h"
#include "board/elements/chips/ChipsFamily.h"
#include "board/elements/colourbomb/ColourBombFamily.h"
#include "board/elements/conveyor/ConveyorFamily.h"
#include "board/elements/flowercollector/FlowerFamily.h"
#include "board/elements/foldingpaper/FoldingPaperFamily.h"
#include "board/elements/groupblock/GroupBlockFamily.h"
#include "board/elements/groupice/GroupIceFamily.h"
#include "board/elements/growhp/GrowHpFamily.h"
#include "board/elements/invoke/InvokeBlockFamily.h"
#include "board/elements/itemcreator/ItemCreatorFamily.h"
#include "board/elements/multicolour/MultiColourFamily.h"
#include "board/elements/pizza/PizzaFamily.h"
#include "board/elements/puzzle/PuzzleFamily.h"
#include "board/elements/randbox/RandboxFamily.h"
#include "board/elements/rotatecolors/RotatingColoursFamily.h"
#include "board/elements/roundstone/RoundStoneFamily.h"
#include "board/elements/stagedcollect/StagedCollectorFamily.h"
#include "board/elements/statue/StatueFamily.h"
#include "board/elements/treasurebox/TreasureBoxFamily.h"
#include "board/elements/underice/UnderIceFamily.h"
#include "board/families/SimpleFamilies.h"

#include <stdexcept>

namespace board {

// Every element family. A kind belongs to one family at most; the kinds that belong to none (the unused numbers and
// the markers such as `MaxColor` and `RandColor`) have no traits. The order is that of the editor's special tools, and
// of the composer's layouts that its own list of draws leaves out.
inline constexpr const ElementFamily* AllFamilies[] = {
    &families::EmptyFamily,         &families::PlainFamily,
    &families::MatchBombFamily,     &families::CreamFamily,
    &families::ConveyorFamily,      &families::BombFamily,
    &families::ColourBombFamily,    &families::PlaneFamily,
    &families::BottleFamily,        &families::UnderIceFamily,
    &families::StatueFamily,        &families::BubbleCoverFamily,
    &families::ItemCreatorFamily,   &families::MultiColourFamily,
    &families::ChipsFamily,         &families::SelfGrowIceFamily,
    &families::BoxFamily,           &families::NutFamily,
    &families::RoundStoneFamily,    &families::NestFamily,
    &families::GrowHpFamily,        &families::StepFamily,
    &families::BigColourBombFamily, &families::PlaneBlessingFamily,
    &families::CandleFamily,        &families::StrawberryFamily,
    &families::HardBlockFamily,     &families::RandboxFamily,
    &families::CollectBlockFamily,  &families::CollectBoardFamily,
    &families::ChocolateFamily,     &families::LinkFamily,
    &families::BigIceCreatorFamily, &families::StagedCollectorFamily,
    &families::HoneyCreatorFamily,  &families::RotatingColoursFamily,
    &families::InvokeBlockFamily,   &families::StrengthIceFamily,
    &families::GroupIceFamily,      &families::FlowerFamily,
    &families::PizzaFamily,         &families::GroupBlockFamily,
    &families::PlaneFactoryFamily,  &families::KeyFamily,
    &families::TreasureBoxFamily,   &families::FoldingPaperFamily,
    &families::PuzzleFamily,        &families::CatPawCandyFamily,
    &families::JamJarFamily,
};

// The member of a family that a kind belongs to, or null.
constexpr KindTable<const ElementKinds*> MembersOfKinds() {
    KindTable<const ElementKinds*> table;
    for (const ElementFamily* family : AllFamilies) {
        for (const ElementKinds& member : family->members) {
            for (TBlockColor kind = member.kinds.first; kind <= member.kinds.last; kind = kind + 1) {
                if (table[kind])
                    throw std::logic_error("a kind is in two families");
                table[kind] = &member;
            }
        }
    }
    return table;
}

inline constexpr KindTable<const ElementKinds*> KindMembers = MembersOfKinds();

constexpr const ElementKinds* MemberOf(TBlockColor kind) {
    return KindMembers[kind];
}

// The family a kind belongs to, or null.
constexpr const ElementFamily* FamilyOf(TBlockColor kind) {
    for (const ElementFamily* family : AllFamilies) {
        for (const ElementKinds& member : family->members) {
            if (InRange(kind, member.kinds.first, member.kinds.last))
                return family;
        }
    }
    return nullptr;
}

// A value of each family member's kinds, `otherwise` for a kind of no family. Tables that constants read are made so
// rather than by testing a member's address, which a build that keeps every null check (as the sanitizers' does)
// cannot do in a constant.
template <class T, class Read>
constexpr KindTable<T> ForMembersKinds(Read read, T otherwise) {
    KindTable<T> table;
    for (TBlockColor kind = TBlockColor::None; kind < TBlockColor::MaxCount; kind = kind + 1)
        table[kind] = otherwise;
    for (const ElementFamily* family : AllFamilies) {
        for (const ElementKinds& member : family->members) {
            for (TBlockColor kind = member.kinds.first; kind <= member.kinds.last; kind = kind + 1)
                table[kind] = read(member);
        }
    }
    return table;
}

inline constexpr KindTable<Traits> KindTraits =
    ForMembersKinds<Traits>([](const ElementKinds& member) { return member.traits; }, Traits{0});
inline constexpr KindTable<bool> KindInFamily = ForMembersKinds<bool>([](const ElementKinds&) { return true; }, false);

constexpr bool HasTrait(TBlockColor kind, Trait trait) {
    return Has(KindTraits[kind], trait);
}

// The kinds that have a trait, as a table that the rules can read in a step.
constexpr KindTable<bool> KindsWith(Trait trait) {
    KindTable<bool> table;
    for (TBlockColor kind = TBlockColor::None; kind < TBlockColor::MaxCount; kind = kind + 1)
        table[kind] = HasTrait(kind, trait);
    return table;
}

// A value of each kind's member, or `otherwise` for a kind of no family.
template <class T, class Read>
constexpr KindTable<T> KindsTable(Read read, T otherwise = T{}) {
    KindTable<T> table;
    for (TBlockColor kind = TBlockColor::None; kind < TBlockColor::MaxCount; kind = kind + 1) {
        table[kind] = KindInFamily[kind] ? read(*MemberOf(kind), kind) : otherwise;
    }
    return table;
}

} // namespace board
