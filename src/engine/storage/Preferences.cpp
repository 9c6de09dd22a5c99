/*
 * Keeps the preferences in one mutex-guarded Store and writes the changed ones to a
 * PreferenceFile. Setters and deletions alter the entries in memory and note the key as changed;
 * Commit hands both sets to the file and forgets the changes only once the write has succeeded.
 * EndFrame drives Commit and spaces out the attempts after a failure. Before Open there is no
 * file, and Commit then reports success without writing.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/PreferenceFile.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <mutex>

namespace engine {

namespace {

using Entry = PreferenceFile::Entry;

// At 60 frames a second, 300 frames are 5 seconds. A failed commit makes the next 300 calls of
// EndFrame only count down; the 301st tries again.
constexpr int FramesBetweenRetries = 300;

struct Store {
    std::mutex mutex;
    PreferenceFile::Entries entries;
    // Keys set or deleted since the last successful write. One that has no entry any more is
    // deleted from the disk.
    PreferenceFile::Keys changed;
    PreferenceFile::Keys misread;
    // Without one the values last only for the run.
    std::optional<PreferenceFile> file;
    bool refused = false;
    int framesUntilRetry = 0;
};

// The store, for as long as it is locked.
class Locked {
public:
    Store* operator->() const { return &m_store; }

private:
    // The mutex is not recursive: a function that holds a Locked must not call another that makes
    // one, or the thread blocks itself.
    Store& m_store = Singletons::Get<Store>();
    std::lock_guard<std::mutex> m_lock{m_store.mutex};
};

template <class T>
std::optional<T> Read(std::string_view key) {
    std::optional<Preferences::Value> value = Preferences::Find(key);
    if (!value)
        return std::nullopt;
    if (T* typed = std::get_if<T>(&*value))
        return std::move(*typed);
    // The temporary lock ends with this statement, after the one in Find has ended too, so the
    // warning is logged unlocked. Each key warns once a run.
    const bool isFirstTime = Locked()->misread.emplace(key).second;
    if (isFirstTime)
        Log::Warning("the stored value {} is of another type and counts as absent", key);
    return std::nullopt;
}

void Put(std::string_view key, Entry entry) {
    const Locked store;
    const auto found = store->entries.find(key);
    // Setting an equal value costs no write. The comparison includes isSecret, so storing the same
    // text as a plain string still unseals the entry on the disk.
    if (found != store->entries.end() && found->second == entry)
        return;
    store->entries.insert_or_assign(std::string(key), std::move(entry));
    store->changed.emplace(key);
}

} // namespace

bool Preferences::Has(std::string_view key) {
    return Locked()->entries.contains(key);
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) {
    const Locked store;
    const auto found = store->entries.find(key);
    return found == store->entries.end() ? std::nullopt : std::optional(found->second.value);
}

std::vector<std::string> Preferences::Keys() {
    const Locked store;
    std::vector<std::string> keys;
    for (const auto& [key, entry] : store->entries)
        keys.push_back(key);
    return keys;
}

int Preferences::GetInt(std::string_view key, int absent) {
    return Read<int>(key).value_or(absent);
}

float Preferences::GetFloat(std::string_view key, float absent) {
    return Read<float>(key).value_or(absent);
}

std::string Preferences::GetString(std::string_view key, std::string_view absent) {
    return Read<std::string>(key).value_or(std::string(absent));
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, {value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, {value});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, {std::string(value)});
}

void Preferences::SetSecret(std::string_view key, std::string_view value) {
    Put(key, {.value = std::string(value), .isSecret = true});
}

bool Preferences::IsSecret(std::string_view key) {
    const Locked store;
    const auto found = store->entries.find(key);
    return found != store->entries.end() && found->second.isSecret;
}

void Preferences::Delete(std::string_view key) {
    const Locked store;
    if (store->entries.erase(std::string(key)) > 0)
        store->changed.emplace(key);
}

void Preferences::DeleteAll() {
    const Locked store;
    // The keys must be noted before the entries go, or the rows would stay on the disk.
    for (const auto& [key, entry] : store->entries)
        store->changed.insert(key);
    store->entries.clear();
}

void Preferences::Open(const std::filesystem::path& folder) {
    PreferenceFile file(folder);
    // Loaded before the lock is taken: if this throws, the store stays as it was. Otherwise the
    // loaded entries replace whatever was set earlier.
    PreferenceFile::Entries entries = file.Load();

    const Locked store;
    store->file = std::move(file);
    store->entries = std::move(entries);
    store->changed.clear();
    // For what the singletons made after this write as they go.
    Singletons::AtShutdown([] { Commit(); });
}

bool Preferences::Commit() {
    const Locked store;
    if (store->changed.empty() || !store->file)
        return true;
    try {
        // Written under the lock, so no other thread can alter the entries or the changed keys
        // halfway; their calls wait for the disk.
        store->file->Write(store->entries, store->changed);
    } catch (const std::exception& error) {
        if (!std::exchange(store->refused, true))
            Log::Error("cannot save the game ({}); is the disk full? Play goes on, and saving is tried again",
                       error.what());
        store->framesUntilRetry = FramesBetweenRetries;
        return false;
    }
    store->changed.clear();
    store->framesUntilRetry = 0;
    if (std::exchange(store->refused, false))
        Log::Info("the game is being saved again");
    return true;
}

void Preferences::EndFrame() {
    // The lock lasts only for this if statement, because Commit takes it again.
    if (const Locked store; store->framesUntilRetry > 0) {
        --store->framesUntilRetry;
        return;
    }
    Commit();
}

} // namespace engine
