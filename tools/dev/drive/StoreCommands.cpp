#include "dev/drive/Commands.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Numbers.h"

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

} // namespace

Commands StoreCommands() {
    return {{"store", Store}, {"expect", Expect}, {"print", Print}};
}

} // namespace dev
