#include "app/StoredKeyRegister.h"
#include "dev/drive/Commands.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Json.h"
#include "engine/util/Numbers.h"
#include "services/analytics/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace dev {

using namespace engine;
using Value = std::optional<Preferences::Value>;

namespace {

Value ParseValue(const Step& step, int index) {
    const std::string text = step.Rest(index);
    if (text == "absent")
        return std::nullopt;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    if (const std::optional<int> number = TryParseInt(text))
        return *number;
    if (const std::optional<float> number = TryParseFloat(text); number && text.find('.') != std::string::npos)
        return *number;
    throw FormatError("expected a number, \"quoted\" text or absent");
}

// In the form that ParseValue reads.
std::string Describe(const std::string& key) {
    const Value value = Preferences::Find(key);
    if (!value)
        return "absent";
    if (Preferences::IsSecret(key))
        return "sealed";
    if (const auto* text = std::get_if<std::string>(&*value))
        return '"' + *text + '"';
    if (const auto* number = std::get_if<int>(&*value))
        return ToText(*number);
    return fmt::format("{:#}", std::get<float>(*value));
}

// The keys that the journey said it means although no table of the game has them, for the rest of the journey.
std::set<std::string, std::less<>>& UnregisteredKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

void Unregistered(GameRun&, const Step& step) {
    UnregisteredKeys().insert(step.Word(0));
}

// A key that the game does not store is most likely a mistyped one, which would test nothing.
const std::string& KeyOf(const Step& step) {
    const std::string& key = step.Word(0);
    if (!app::StoredKeyRegister::Find(key) && !UnregisteredKeys().contains(key))
        throw std::runtime_error(fmt::format(
            "no table of the game registers the stored key {}; a journey that means one says `unregistered {}` first",
            key, key));
    return key;
}

void Store(GameRun&, const Step& step) {
    const std::string& key = KeyOf(step);
    const Value value = ParseValue(step, 1);
    if (!value)
        Preferences::Delete(key);
    else if (const auto* text = std::get_if<std::string>(&*value))
        Preferences::SetString(key, *text);
    else if (const auto* number = std::get_if<int>(&*value))
        Preferences::SetInt(key, *number);
    else
        Preferences::SetFloat(key, std::get<float>(*value));
}

void Expect(GameRun& game, const Step& step) {
    const std::string& key = KeyOf(step);
    game.Start();
    const Value actual = Preferences::Find(key);
    if (step.Rest(1) == "present" ? !actual : actual != ParseValue(step, 1))
        throw std::runtime_error("it is " + Describe(key));
}

void Print(GameRun& game, const Step& step) {
    const std::string& key = KeyOf(step);
    game.Start();
    fmt::print("{}\n", Describe(key));
}

// A parameter as a journey writes it: text bare, numbers in decimal.
std::string Written(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Whether a line of the analytics record is the service's event by that name, with those parameters.
bool Matches(const Json& line, const Step& step) {
    if (line.value("service", "") != step.Word(0) || line.value("name", "") != step.Word(1))
        return false;
    const Json& parameters = line.contains("parameters") ? line["parameters"] : Json::object();
    for (int index = 2; index < step.Count(); ++index) {
        const std::string& pair = step.Word(index);
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            throw FormatError("expected KEY=VALUE");
        const auto found = parameters.find(pair.substr(0, equals));
        if (found == parameters.end() || Written(*found) != pair.substr(equals + 1))
            return false;
    }
    return true;
}

// Each service's events are looked for after the last one found, so that a journey can tell their order.
struct RecordCursor {
    std::map<std::string, size_t, std::less<>> nextLine;
};

void Reported(GameRun& game, const Step& step) {
    if (step.Count() < 2)
        throw FormatError("expected a service and an event's name");
    // It outlives a relaunch, as the record does.
    static RecordCursor cursor;
    size_t& next = cursor.nextLine[step.Word(0)];
    const auto find = [&] {
        std::ifstream file(services::AnalyticsRecord::File());
        std::string text;
        for (size_t index = 0; std::getline(file, text); ++index) {
            if (index < next)
                continue;
            const Json line = Json::parse(text, nullptr, false);
            if (!line.is_discarded() && Matches(line, step)) {
                next = index + 1;
                return true;
            }
        }
        return false;
    };
    if (!game.RunUntil(find))
        throw std::runtime_error("it was not reported after the last event of its service that was found");
}

} // namespace

Commands StoreCommands() {
    return {
        {"store", Store}, {"expect", Expect}, {"print", Print}, {"unregistered", Unregistered}, {"reported", Reported}};
}

} // namespace dev
