/*
 * Turns the traits that families give their kinds into one lookup table per question. constinit
 * makes the compiler compute them, so code running during static initialisation can already read
 * them.
 */
#include "board/model/BlockColorUtil.h"

#include "board/families/Families.h"

namespace board {

using enum TBlockColor;

constinit const KindTable<bool> BlockColorUtil::exchange = KindsWith(Trait::Swappable);
constinit const KindTable<bool> BlockColorUtil::exchangeEatAColorWithoutPlane = KindsWith(Trait::SetsOffColourBomb);
constinit const KindTable<bool> BlockColorUtil::noSelfGrow = KindsWith(Trait::NoCream);
constinit const KindTable<bool> BlockColorUtil::eat = KindsWith(Trait::EatenOutright);

namespace {

// A kind matches as itself unless its family says otherwise.
constexpr KindTable<TBlockColor> MatchColors() {
    KindTable<TBlockColor> table;
    for (TBlockColor kind = None; kind < MaxCount; kind = kind + 1) {
        table[kind] = kind;
        // The colour trait is tested first and wins if a kind has both; FamilyColor gets the
        // family's first kind to work from.
        if (HasTrait(kind, Trait::MatchesItsColour))
            table[kind] = FamilyColor(MemberOf(kind)->kinds.first, kind);
        else if (HasTrait(kind, Trait::MatchesAsMatchBomb))
            table[kind] = MatchBomb;
    }
    return table;
}

} // namespace

constinit const KindTable<TBlockColor> BlockColorUtil::matchColor = MatchColors();

} // namespace board
