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
        const ElementKinds* member = MemberOf(kind);
        table[kind] = kind;
        if (member && Has(member->traits, Trait::MatchesItsColour))
            table[kind] = FamilyColor(member->kinds.first, kind);
        else if (member && Has(member->traits, Trait::MatchesAsMatchBomb))
            table[kind] = MatchBomb;
    }
    return table;
}

} // namespace

constinit const KindTable<TBlockColor> BlockColorUtil::matchColor = MatchColors();

} // namespace board
