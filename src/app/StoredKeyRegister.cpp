/*
 * Joins the features' key tables into one constant list and resolves a key by scanning their
 * entries in turn.
 */
#include "app/StoredKeyRegister.h"

#include "account/StoredKeys.h"
#include "ads_analytics/StoredKeys.h"
#include "app/StoredKeys.h"
#include "board/StoredKeys.h"
#include "cloud/StoredKeys.h"
#include "content/StoredKeys.h"
#include "core/StoredKeys.h"
#include "levelui/StoredKeys.h"
#include "live/StoredKeys.h"
#include "mapwindows/StoredKeys.h"

namespace app {

namespace {

constexpr core::KeyTable Tables[] = {
    core::keys::Table,  board::keys::Table,   content::keys::Table, account::keys::Table,    ads_analytics::keys::Table,
    cloud::keys::Table, levelui::keys::Table, live::keys::Table,    mapwindows::keys::Table, app::keys::Table,
};

} // namespace

std::span<const core::KeyTable> StoredKeyRegister::Tables() {
    // Qualified, because inside the class plain Tables names this function rather than the array.
    return app::Tables;
}

const core::StoredKey* StoredKeyRegister::Find(std::string_view key) {
    const core::StoredKey* family = nullptr;
    for (const core::KeyTable& table : Tables()) {
        for (const core::StoredKey* entry : table.keys) {
            if (entry->shape == core::KeyShape::Single) {
                // An exact name wins at once, even over a family matched earlier.
                if (entry->name == key)
                    return entry;
            } else if (entry->Matches(key) && (!family || entry->name.size() > family->name.size())) {
                // Of two matching families with names of 4 and 9 characters the longer is kept,
                // whichever comes first; at equal length the earlier one stays.
                family = entry;
            }
        }
    }
    return family;
}

} // namespace app
