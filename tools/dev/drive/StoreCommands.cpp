#include "dev/drive/Commands.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Json.h"
#include "engine/util/Numbers.h"
#include "services/analytics/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

#include <fstream>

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

void Store(GameRun&, const Step& step) {
    const std::string& key = step.Word(0);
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
    game.Start();
    const Value actual = Preferences::Find(step.Word(0));
    if (step.Rest(1) == "present" ? !actual : actual != ParseValue(step, 1))
        throw std::runtime_error("it is " + Describe(step.Word(0)));
}

void Print(GameRun& game, const Step& step) {
    game.Start();
    fmt::print("{}\n", Describe(step.Word(0)));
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
    return {{"store", Store}, {"expect", Expect}, {"print", Print}, {"reported", Reported}};
}

} // namespace dev
