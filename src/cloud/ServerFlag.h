#pragma once

#include "core/base/SingletonClass.h"

#include <map>
#include <string>

namespace cloud {

using FlagMap = std::map<std::string, std::string>;

// The flags as they are kept between runs: "key,value|key,value" under "ServerExtend".
class StoredFlags {
public:
    // Entries without a value are skipped, and of two with one key the first counts.
    static FlagMap Load();
    static void Store(const std::string& text);
};

// The switches and numbers that came with the game information. Those of the last run hold until it arrives.
class ServerFlag : public core::Manager<ServerFlag> {
public:
    static constexpr const char* DuplicateError = "重复的单例:ServerFlag";

    // An empty text removes them all.
    void LoadServerFlag(const std::string& serverdata);

    bool ContainsKey(const std::string& key) const { return m_serverExtend.contains(key); }
    // Zero when it is absent; throws when it is not a whole number.
    int GetIntFlag(const std::string& key) const;
    std::string GetStringFlag(const std::string& key) const;
    // Flags are not listed anywhere.
    void Dump() const {}

private:
    FlagMap m_serverExtend = StoredFlags::Load();
};

} // namespace cloud
