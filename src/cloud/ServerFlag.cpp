/*
 * Turns the stored flag text into a map and answers lookups from that map. A load stores the raw
 * text first and then parses what was stored, so the next run starts with the same flags.
 */
#include "cloud/ServerFlag.h"

#include "cloud/StoredKeys.h"
#include "core/base/DB.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;

namespace {} // namespace

FlagMap StoredFlags::Load() {
    FlagMap flags;
    for (const std::string& entry : Split(core::DB::GetString(keys::ServerExtend), '|', EmptyParts::Drop)) {
        const std::vector<std::string> parts = Split(entry, ',');
        // From "a,1|b|a,2" only a=1 remains: "b" has one part, and emplace leaves an existing key
        // alone.
        if (parts.size() >= 2)
            flags.emplace(parts[0], parts[1]);
    }
    return flags;
}

void StoredFlags::Store(const std::string& text) {
    core::DB::SetString(keys::ServerExtend, text);
}

void ServerFlag::LoadServerFlag(const std::string& serverdata) {
    StoredFlags::Store(serverdata);
    m_serverExtend = StoredFlags::Load();
}

int ServerFlag::GetIntFlag(const std::string& key) const {
    // An absent flag looks like a stored "0" here; ContainsKey tells them apart.
    return ContainsKey(key) ? ParseInt(m_serverExtend.at(key)) : 0;
}

std::string ServerFlag::GetStringFlag(const std::string& key) const {
    return ContainsKey(key) ? m_serverExtend.at(key) : std::string();
}

} // namespace cloud
