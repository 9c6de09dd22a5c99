/*
 * Turns typed values into what the engine's preferences hold, with 64-bit integers and arrays
 * written as text, and back again. Writes reach Register by way of SetInt, SetFloat or SetString,
 * so a key's first write in a run adds it to a stored list of names. For keys given to
 * InitCoreResourcesSyncField, the int, long, float and int array setters also add the difference
 * from the stored value to a companion key, and must do so before they overwrite it.
 */
#include "core/base/DB.h"

#include "core/StoredKeys.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Numbers.h"
#include "engine/util/OrderedSet.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

// Only SetString consults this list, and through it SetLong and the array setters. An entry would
// change nothing for a key written with SetInt or SetFloat.
constexpr std::array<const StoredKey*, 4> SecretKeys{&keys::kiitoken, &keys::savedtoken, &keys::AntiIndulgenceName,
                                                     &keys::AntiIndulgenceID};

bool IsSecret(const KeyName& key) {
    return std::any_of(SecretKeys.begin(), SecretKeys.end(),
                       [key](const StoredKey* secret) { return secret->name == key; });
}

struct KeySets {
    // Those written in this run.
    OrderedSet<std::string> m_gameKeys;
    // The registry's text for the first of them, which new keys only add to, until one is taken out.
    std::string m_joined;
    size_t m_joinedCount = 0;
    std::set<std::string, std::less<>> m_coreResourceKeys;
};

KeySets& Keys() {
    return Singletons::Get<KeySets>();
}

void ForgetJoined() {
    Keys().m_joined.clear();
    Keys().m_joinedCount = 0;
}

// A run that writes many keys for the first time, such as the remote flags, would otherwise join them all again for
// each one.
void StoreRegistry() {
    KeySets& sets = Keys();
    sets.m_gameKeys.insert(std::string(keys::Registry.name));
    const std::vector<std::string>& items = sets.m_gameKeys.Items();
    // With "a,b" joined and a count of 2, a new third key c appends ",c" alone. This relies on the
    // set keeping its items in insertion order.
    for (; sets.m_joinedCount < items.size(); ++sets.m_joinedCount) {
        if (sets.m_joinedCount > 0)
            sets.m_joined += ',';
        sets.m_joined += items[sets.m_joinedCount];
    }
    Preferences::SetString(keys::Registry, sets.m_joined);
}

void Register(const KeyName& key) {
    if (Keys().m_gameKeys.insert(std::string(key)))
        StoreRegistry();
}

KeyName ChangeKey(std::string_view key) {
    return keys::Change.With(key);
}

// The comparison is made while the size is still signed, so a negative size gives 1 instead of a
// huge size_t.
size_t AtLeastOne(int size) {
    return std::max(size, 1);
}

template <class T>
std::vector<T> ReadArray(const KeyName& key, T (*parse)(std::string_view)) {
    std::vector<T> values;
    // Absent and empty text both give an empty array without a call to parse. The text "3|7" gives
    // 3 and 7.
    if (const std::string text = Preferences::GetString(key); !text.empty()) {
        for (const std::string& part : Split(text, '|'))
            values.push_back(parse(part));
    }
    return values;
}

template <class T>
bool WriteArray(const KeyName& key, const std::vector<T>& values) {
    std::vector<std::string> parts;
    parts.reserve(values.size());
    for (const T value : values)
        parts.push_back(ToText(value));
    return DB::SetStringArray(key, parts, '|');
}

// Must run before the new array is stored, since it reads the old one from the store. With 5|3
// stored, no change so far and 7 as the new array, the length is 2 and the missing second value
// counts as 0, so the change becomes 2|-3. A first write finds no old array and counts nothing.
void CountArrayChange(const KeyName& key, const std::vector<int>& values) {
    const std::vector<int> old = DB::GetIntArray(key);
    if (old.empty())
        return;
    const int length = std::max(Count(old), Count(values));
    std::vector<int> change = DB::GetIntArray(ChangeKey(key), 0, length);
    for (int i = 0; i < length; ++i) {
        const int value = i < Count(values) ? values[i] : 0;
        change[i] = i < Count(old) ? WrappingAdd(change[i], WrappingSubtract(value, old[i])) : value;
    }
    DB::SetIntArray(ChangeKey(key), change);
}

} // namespace

bool DB::HasKey(const KeyName& key) {
    return Preferences::Has(key);
}

int DB::GetInt(const KeyName& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

int64_t DB::GetLong(const KeyName& key, int64_t defaultValue) {
    const std::string text = Preferences::GetString(key, ToText(defaultValue));
    // An empty stored text counts as 0 and is kept from ParseLong.
    return text.empty() ? 0 : ParseLong(text);
}

float DB::GetFloat(const KeyName& key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

std::string DB::GetString(const KeyName& key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

Vec3 DB::GetVector3(const KeyName& key) {
    const std::vector<float> values = GetFloatArray(key);
    return values.size() < 3 ? Vec3(0) : Vec3(values[0], values[1], values[2]);
}

std::vector<int> DB::GetIntArray(const KeyName& key) {
    return ReadArray(key, &ParseInt);
}

std::vector<float> DB::GetFloatArray(const KeyName& key) {
    return ReadArray(key, &ParseFloat);
}

std::vector<bool> DB::GetBoolArray(const KeyName& key) {
    return ReadArray(key, &ParseBool);
}

std::vector<std::string> DB::GetStringArray(const KeyName& key, char separator) {
    return HasKey(key) ? Split(GetString(key), separator) : std::vector<std::string>();
}

std::vector<int> DB::GetIntArray(const KeyName& key, int defaultValue, int defaultSize) {
    std::vector<int> values = GetIntArray(key);
    // With 4|5 stored and a size of 4 the result is 4, 5, 0, 0. With no key, a default of 7 and a
    // size of 3 it is 7, 7, 7.
    values.resize(std::max(values.size(), AtLeastOne(defaultSize)), HasKey(key) ? 0 : defaultValue);
    return values;
}

std::vector<float> DB::GetFloatArray(const KeyName& key, float defaultValue, int defaultSize) {
    return HasKey(key) ? GetFloatArray(key) : std::vector(AtLeastOne(defaultSize), defaultValue);
}

std::vector<bool> DB::GetBoolArray(const KeyName& key, bool defaultValue, int defaultSize) {
    return HasKey(key) ? GetBoolArray(key) : std::vector(AtLeastOne(defaultSize), defaultValue);
}

std::vector<std::string> DB::GetStringArray(const KeyName& key, const std::string& defaultValue, int defaultSize) {
    return GetStringArray(key, '\n', defaultValue, defaultSize);
}

std::vector<std::string> DB::GetStringArray(const KeyName& key, char separator, const std::string& defaultValue,
                                            int defaultSize) {
    return HasKey(key) ? GetStringArray(key, separator) : std::vector(AtLeastOne(defaultSize), defaultValue);
}

void DB::SetInt(const KeyName& key, int value) {
    Register(key);
    // The difference needs the old value, so it is taken before the write below. With 10 stored, a
    // change of 3 and a new value of 14, the change becomes 7. The inner call goes no deeper as
    // long as the change key is not itself a sync key.
    if (CheckSyncKey(key))
        SetInt(ChangeKey(key), WrappingAdd(GetInt(ChangeKey(key)), WrappingSubtract(value, GetInt(key))));
    Preferences::SetInt(key, value);
}

void DB::SetLong(const KeyName& key, int64_t value) {
    if (CheckSyncKey(key))
        SetLong(ChangeKey(key), GetLong(ChangeKey(key)) + (value - GetLong(key)));
    SetString(key, ToText(value));
}

void DB::SetFloat(const KeyName& key, float value) {
    Register(key);
    if (CheckSyncKey(key))
        SetFloat(ChangeKey(key), GetFloat(ChangeKey(key)) + value - GetFloat(key));
    Preferences::SetFloat(key, value);
}

void DB::SetString(const KeyName& key, std::string_view value) {
    Register(key);
    if (IsSecret(key))
        Preferences::SetSecret(key, value);
    else
        Preferences::SetString(key, value);
}

bool DB::SetVector3(const KeyName& key, Vec3 value) {
    return SetFloatArray(key, {value.x, value.y, value.z});
}

bool DB::SetIntArray(const KeyName& key, const std::vector<int>& values) {
    if (!values.empty() && CheckSyncKey(key))
        CountArrayChange(key, values);
    return WriteArray(key, values);
}

bool DB::SetFloatArray(const KeyName& key, const std::vector<float>& values) {
    return WriteArray(key, values);
}

bool DB::SetBoolArray(const KeyName& key, const std::vector<bool>& values) {
    return WriteArray(key, values);
}

bool DB::SetStringArray(const KeyName& key, const std::vector<std::string>& values, char separator) {
    if (values.empty())
        return false;
    // The separator is not stored, so a reader has to pass the same one.
    SetString(key, Join(values, std::string(1, separator)));
    return true;
}

void DB::DeleteKey(const KeyName& key) {
    // The joined text can only grow, so it is dropped here and StoreRegistry joins the remaining
    // keys afresh.
    if (Keys().m_gameKeys.erase(std::string(key.Text())))
        ForgetJoined();
    StoreRegistry();
    Preferences::Delete(key);
}

void DB::DeleteAll() {
    // The sync key names stay, so changes go on being counted after everything is deleted.
    Keys().m_gameKeys.clear();
    ForgetJoined();
    Preferences::DeleteAll();
}

void DB::InitCoreResourcesSyncField(const std::vector<std::string>& keys) {
    Keys().m_coreResourceKeys.insert(keys.begin(), keys.end());
}

bool DB::CheckSyncKey(const KeyName& key) {
    return Keys().m_coreResourceKeys.contains(key.Text());
}

void DB::ClearCoreResourceChange() {
    // DeleteKey alters m_gameKeys and not the set walked here, so the loop's iterator stays valid.
    for (const std::string& key : Keys().m_coreResourceKeys)
        DeleteKey(ChangeKey(key));
}

} // namespace core
