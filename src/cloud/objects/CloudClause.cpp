/*
 * Builds the JSON conditions of a bucket query and throws std::invalid_argument for operands that
 * it refuses. Builders for a single field start in OnField, which rejects an empty key and writes
 * the type and field name, then add their operands inside Making, so that a failure there arrives
 * nested in a general error. NotEquals and Combine wrap finished clauses instead, which is how
 * conditions come to be nested.
 */
#include "cloud/objects/CloudClause.h"

#include <stdexcept>

namespace cloud {

namespace {

// Makes the object of a single clause; a failure on the way comes out as one error that carries its cause.
template <class Make>
void Making(Make&& make) {
    try {
        make();
    } catch (...) {
        std::throw_with_nested(std::invalid_argument("Invalid param given!"));
    }
}

} // namespace

CloudClause CloudClause::OnField(const std::string& type, const std::string& key) {
    if (key.empty())
        throw std::invalid_argument("key is null");
    CloudClause clause;
    clause.mJson = {{"type", type}, {"field", key}};
    return clause;
}

CloudClause CloudClause::Equals(const std::string& key, const CloudValue& value) {
    CloudClause clause = OnField("eq", key);
    Making([&] { clause.mJson.Set("value", value); });
    return clause;
}

// There is no type of its own for "not equal": NotEquals("level", 3) gives
// {"type":"not","clause":{"type":"eq","field":"level","value":3}}. The value is checked here
// because Equals makes no such check.
CloudClause CloudClause::NotEquals(const std::string& key, const CloudValue& value) {
    CheckInstance1(value);
    const CloudClause equals = Equals(key, value);
    CloudClause clause;
    Making([&] {
        clause.mJson.Set("type", "not");
        clause.mJson.SetObject("clause", equals.mJson);
    });
    return clause;
}

// Sets one end of a range and leaves the other open. With side "lower", value 10 and included
// true, it adds "lowerLimit":10 and "lowerIncluded":true, so the side must be spelled as the
// member names begin. A range closed at both ends takes two clauses joined by And.
CloudClause CloudClause::Range(const std::string& key, const std::string& side, const CloudValue& value,
                               bool included) {
    CloudClause clause = OnField("range", key);
    Making([&] {
        // Inside Making, so a refused type reaches the caller as the nested cause, not as the
        // outer error as in NotEquals.
        CheckInstance2(value);
        clause.mJson.Set(side + "Limit", value);
        clause.mJson.Set(side + "Included", included);
    });
    return clause;
}

CloudClause CloudClause::GreaterThan(const std::string& key, const CloudValue& value) {
    return Range(key, "lower", value, false);
}

CloudClause CloudClause::GreaterThanOrEqual(const std::string& key, const CloudValue& value) {
    return Range(key, "lower", value, true);
}

CloudClause CloudClause::LessThan(const std::string& key, const CloudValue& value) {
    return Range(key, "upper", value, false);
}

CloudClause CloudClause::LessThanOrEqual(const std::string& key, const CloudValue& value) {
    return Range(key, "upper", value, true);
}

CloudClause CloudClause::In(const std::string& key, const std::vector<CloudValue>& values) {
    CloudClause clause = OnField("in", key);
    if (values.empty())
        throw std::invalid_argument("value is null");
    Making([&] { clause.mJson.SetValues("values", values); });
    return clause;
}

CloudClause CloudClause::InWithDoubleValue(const std::string& key, const std::vector<double>& values) {
    // The pair of iterators selects the vector's range constructor, which turns each number into a
    // CloudValue.
    return In(key, {values.begin(), values.end()});
}

CloudClause CloudClause::InWithIntValue(const std::string& key, const std::vector<int>& values) {
    return In(key, {values.begin(), values.end()});
}

CloudClause CloudClause::InWithLongValue(const std::string& key, const std::vector<int64_t>& values) {
    return In(key, {values.begin(), values.end()});
}

CloudClause CloudClause::InWithStringValue(const std::string& key, const std::vector<std::string>& values) {
    return In(key, {values.begin(), values.end()});
}

CloudClause CloudClause::StartsWith(const std::string& key, const std::string& prefix) {
    CloudClause clause = OnField("prefix", key);
    Making([&] { clause.mJson.Set("prefix", prefix); });
    return clause;
}

// Two or more clauses become {"type":"and","clauses":[a, b]}, in the order given. The parts are
// copied, so the caller's clauses can be used again.
CloudClause CloudClause::Combine(const std::string& type, const std::vector<CloudClause>& clauses) {
    if (clauses.empty())
        throw std::invalid_argument("No clause found");
    if (clauses.size() == 1)
        return clauses.front();
    CloudClause clause;
    try {
        std::vector<CloudFields> parts;
        parts.reserve(clauses.size());
        for (const CloudClause& part : clauses)
            parts.push_back(part.mJson);
        clause.mJson.Set("type", type);
        clause.mJson.SetObjects("clauses", parts);
    } catch (...) {
        std::throw_with_nested(std::invalid_argument("Invalid arugment."));
    }
    return clause;
}

// Works by exclusion: another alternative added to CloudValue would pass until it is named here.
void CloudClause::CheckInstance1(const CloudValue& value) {
    if (std::holds_alternative<std::nullptr_t>(value))
        throw std::invalid_argument("value is null");
    if (std::holds_alternative<engine::DateTime>(value))
        throw std::invalid_argument("Unsupported type: DateTime");
}

void CloudClause::CheckInstance2(const CloudValue& value) {
    CheckInstance1(value);
    if (std::holds_alternative<bool>(value))
        throw std::invalid_argument("Unsupported type: bool");
}

} // namespace cloud
