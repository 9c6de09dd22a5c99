#include "core/config/FirebaseSyncManager.h"

#include "core/Ports.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

using Field = FirebaseConfig::Field;
using IntList = std::vector<int>;

// How a file's text for a value turned out. A flawed list is taken all the same.
enum class Outcome { Skipped, Taken, Flawed };

template <class Visitor>
auto VisitValue(const Field& field, Visitor visit) {
    return std::visit([&visit](auto member) { return visit(FirebaseConfig::Instance().*member); }, field.member);
}

bool Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Parse(std::string_view text, int& value) {
    const std::optional<int> number = TryParseInt(text);
    value = number.value_or(value);
    return number.has_value();
}

bool Parse(std::string_view text, float& value) {
    const std::optional<float> number = TryParseFloat(text);
    value = number.value_or(value);
    return number.has_value();
}

bool Parse(std::string_view text, IntList& value) {
    try {
        IntList list = CapsConfig::ParseStringToIntArray(text);
        if (list.empty())
            return false;
        value = std::move(list);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

// In a file, zero and the empty text mean "no opinion".
template <class T>
Outcome TakeFromFile(std::string_view text, T& value) {
    T read{};
    if (!Parse(text, read) || read == T{})
        return Outcome::Skipped;
    value = std::move(read);
    return Outcome::Taken;
}

// From the first bad part on, the list is zeros.
Outcome TakeFromFile(std::string_view text, IntList& value) {
    if (text.empty())
        return Outcome::Skipped;
    const std::vector<std::string> parts = Split(text, ',');
    value.assign(parts.size(), 0);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!Parse(parts[i], value[i]))
            return Outcome::Flawed;
    }
    return Outcome::Taken;
}

Outcome LoadFromFile(const Field& field, const ConfigOperator& file) {
    const std::string text = file.GetStringValue(field.name);
    const Outcome outcome = VisitValue(field, [&text](auto& value) { return TakeFromFile(text, value); });
    if (outcome != Outcome::Skipped)
        Debug::LogFormat("FireBase配置，读取本地配置：({0} = {1})", field.name, text);
    return outcome;
}

std::string RemoteDefault(const Field& field, const ConfigOperator& file) {
    const bool isNumber = VisitValue(field, []<class T>(const T&) { return std::is_arithmetic_v<T>; });
    return isNumber && !file.Find(field.name) ? "0" : file.GetStringValue(field.name);
}

} // namespace

FirebaseSyncManager::FirebaseSyncManager() {
    const CapsConfig& caps = CapsConfig::Instance();
    for (const Field& field : FirebaseConfig::Fields()) {
        if (LoadFromFile(field, caps.GameConfig) != Outcome::Taken)
            Debug::LogErrorFormat("FireBase配置，GameConfig配置错误: {}", field.name);
        m_FirebaseDefaults.emplace(std::string(field.name), RemoteDefault(field, caps.GameConfig));
        LoadFromFile(field, caps.BuildConfig);
    }
}

void FirebaseSyncManager::SyncFromFireBase() {
    for (const Field& field : FirebaseConfig::Fields()) {
        const std::optional<std::string> text = RemoteValues::Get().Find(std::string(field.name));
        if (!text) {
            Debug::LogWarning(fmt::format("the remote configuration has no {}, which keeps its value", field.name));
            continue;
        }
        if (!VisitValue(field, [&text](auto& value) { return Parse(*text, value); }))
            Debug::LogErrorFormat("FireBase配置，从Firebase同步数据错误: {0},{1}", field.name, *text);
        Debug::LogFormat("FireBase配置，从Firebase同步数据：({0} = {1})", field.name, *text);
    }
}

} // namespace core
