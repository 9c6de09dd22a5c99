/*
 * Writes the element kinds as JSON text, walking the kinds by number for the first two lists and
 * the families for the third.
 */
#include "pack/sources/ElementKinds.h"

#include "board/families/Families.h"
#include "engine/util/Enum.h"

#include <nlohmann/json.hpp>

namespace pack {

std::string ElementKindsSource() {
    using board::TBlockColor;
    // Ordered JSON keeps the keys as inserted, so the same kinds give the same text, which
    // SourceTree hashes. Starting from array() makes a list without entries come out as [] and not
    // null.
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    nlohmann::ordered_json kindTools = nlohmann::ordered_json::array();
    nlohmann::ordered_json specialTools = nlohmann::ordered_json::array();
    for (TBlockColor kind = TBlockColor::None; kind < TBlockColor::MaxCount; kind = kind + 1) {
        names.push_back(engine::EnumName(kind));
        if (board::HasTrait(kind, board::Trait::EditorKindTool))
            kindTools.push_back(engine::EnumName(kind));
    }
    for (const board::ElementFamily* family : board::AllFamilies) {
        for (const board::ElementKinds& member : family->members) {
            if (board::Has(member.traits, board::Trait::EditorSpecialTool))
                specialTools.push_back(engine::EnumName(member.kinds.first));
        }
    }
    const nlohmann::ordered_json all = {{"names", names}, {"kindTools", kindTools}, {"specialTools", specialTools}};
    return all.dump(2) + "\n";
}

} // namespace pack
