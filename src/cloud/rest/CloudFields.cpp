#include "cloud/rest/CloudFields.h"

#include "engine/util/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace cloud {

using namespace engine;

namespace {

// Copying and printing a document recurse, so a reply must not choose their depth.
constexpr int DeepestDocument = 100;

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestDocument)
            throw FormatError("The JSON text is nested too deeply");
        return true;
    };
    Json document = Json::parse(text, limitDepth, false);
    if (document.is_discarded())
        throw FormatError("The text is not JSON");
    return document;
}

std::string Print(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json JsonOf(const CloudValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, DateTime>)
                return Json(held.ToIso8601());
            else
                return Json(held);
        },
        value);
}

std::string TextOf(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return ToText(value.get<bool>());
    if (value.is_number_float())
        return ToText(value.get<double>());
    return value.is_null() ? std::string() : Print(value);
}

// A fraction is rounded; whether the result fits is left to the parse.
std::string WholeNumberTextOf(const Json& value) {
    if (value.is_boolean())
        return value == true ? "1" : "0";
    return value.is_number_float() ? fmt::format("{:.0f}", value.get<double>()) : TextOf(value);
}

const Json::array_t& RequireList(const Json& value) {
    if (!value.is_array())
        throw FormatError("A JSON array was expected");
    return value.get_ref<const Json::array_t&>();
}

} // namespace

CloudFields::CloudFields() : m_json(std::make_unique<Json>(Json::object())) {}

CloudFields::CloudFields(std::initializer_list<std::pair<std::string, CloudValue>> members) : CloudFields() {
    for (const auto& [key, value] : members)
        Set(key, value);
}

CloudFields::CloudFields(const CloudFields& other) : m_json(std::make_unique<Json>(*other.m_json)) {}

CloudFields& CloudFields::operator=(const CloudFields& other) {
    *m_json = *other.m_json;
    return *this;
}

CloudFields::~CloudFields() = default;

CloudFields CloudFields::Of(const Json& object) {
    if (!object.is_object())
        throw FormatError("A JSON object was expected");
    CloudFields fields;
    *fields.m_json = object;
    return fields;
}

std::vector<CloudFields> CloudFields::ListOf(const Json& list) {
    std::vector<CloudFields> objects;
    for (const Json& element : RequireList(list))
        objects.push_back(Of(element));
    return objects;
}

CloudFields CloudFields::Parse(std::string_view json) {
    return Of(ParseJson(json));
}

std::vector<CloudFields> CloudFields::ParseList(std::string_view json) {
    return ListOf(ParseJson(json));
}

std::string CloudFields::ToJson() const {
    return Print(*m_json);
}

std::string CloudFields::ToJson(const std::vector<CloudFields>& list) {
    CloudFields holder;
    holder.SetObjects("list", list);
    return Print(holder.Member("list"));
}

bool CloudFields::IsEmpty() const {
    return m_json->empty();
}

std::vector<std::string> CloudFields::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : m_json->items())
        keys.push_back(member.key());
    return keys;
}

const Json& CloudFields::Member(const std::string& key) const {
    static const Json absent;
    const auto found = m_json->find(key);
    return found == m_json->end() ? absent : *found;
}

bool CloudFields::Has(const std::string& key) const {
    return !Member(key).is_null();
}

template <class T>
T CloudFields::Get(const std::string& key) const {
    const Json& value = Member(key);
    if (value.is_null())
        return T();
    if constexpr (std::is_same_v<T, bool>)
        return value.is_number() ? value != 0 : ParseBool(TextOf(value));
    else if constexpr (std::is_same_v<T, int>)
        return ParseInt(WholeNumberTextOf(value));
    else if constexpr (std::is_same_v<T, int64_t>)
        return ParseLong(WholeNumberTextOf(value));
    else if constexpr (std::is_same_v<T, float>)
        return ParseFloat(TextOf(value));
    else if constexpr (std::is_same_v<T, DateTime>)
        return DateTime::Parse(TextOf(value));
    else
        return TextOf(value);
}

template bool CloudFields::Get(const std::string&) const;
template int CloudFields::Get(const std::string&) const;
template int64_t CloudFields::Get(const std::string&) const;
template float CloudFields::Get(const std::string&) const;
template DateTime CloudFields::Get(const std::string&) const;
template std::string CloudFields::Get(const std::string&) const;
template std::optional<std::string> CloudFields::Get(const std::string&) const;

void CloudFields::Require(const std::string& key) const {
    if (!Has(key))
        throw FormatError(fmt::format("The member \"{}\" is missing", key));
}

CloudFields CloudFields::Object(const std::string& key) const {
    return Has(key) ? Of(Member(key)) : CloudFields();
}

std::vector<CloudFields> CloudFields::Objects(const std::string& key) const {
    return Has(key) ? ListOf(Member(key)) : std::vector<CloudFields>();
}

std::vector<std::string> CloudFields::Texts(const std::string& key) const {
    std::vector<std::string> texts;
    if (Has(key)) {
        for (const Json& element : RequireList(Member(key)))
            texts.push_back(TextOf(element));
    }
    return texts;
}

void CloudFields::Set(const std::string& key, const CloudValue& value) {
    (*m_json)[key] = JsonOf(value);
}

void CloudFields::SetObject(const std::string& key, const CloudFields& object) {
    (*m_json)[key] = *object.m_json;
}

void CloudFields::SetObjects(const std::string& key, const std::vector<CloudFields>& objects) {
    Json& list = (*m_json)[key] = Json::array();
    for (const CloudFields& object : objects)
        list.push_back(*object.m_json);
}

void CloudFields::SetValues(const std::string& key, const std::vector<CloudValue>& values) {
    Json& list = (*m_json)[key] = Json::array();
    for (const CloudValue& value : values)
        list.push_back(JsonOf(value));
}

void CloudFields::CopyMember(const std::string& key, const CloudFields& other) {
    (*m_json)[key] = other.Member(key);
}

void CloudFields::Merge(const CloudFields& other) {
    m_json->update(*other.m_json);
}

void CloudFields::Remove(std::initializer_list<std::string> keys) {
    for (const std::string& key : keys)
        m_json->erase(key);
}

CloudFields CloudFields::ChangedFrom(const CloudFields& other) const {
    CloudFields changed;
    for (const auto& member : m_json->items()) {
        if (!other.m_json->contains(member.key()) || TextOf(member.value()) != TextOf(other.Member(member.key())))
            changed.CopyMember(member.key(), *this);
    }
    return changed;
}

} // namespace cloud
