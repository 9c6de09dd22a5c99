/*
 * Turns the JSON clause of a query into nested predicates and runs them over documents held in
 * memory. RunQuery compiles the clause, drops the documents that do not match, and then either
 * counts what is left or sorts it and cuts out a page. Compile chooses the predicate by the
 * clause's type and recurses for clauses inside clauses. Predicates own copies of the values they
 * compare with, and malformed input ends in a thrown refusal.
 */
#include "services/backend/Query.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "services/backend/Call.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace services {

using namespace engine;

namespace {

using Predicate = std::function<bool(const Json& document)>;

// The outermost clause has depth 0, so depths 0 to 16 are accepted and depth 17 is refused. This
// bounds the recursion both when compiling and when the nested predicates run.
constexpr int DeepestClause = 16;

Predicate Compile(const Json& clause, int depth);

[[noreturn]] void RefuseQuery(const std::string& reason) {
    throw Refused(Status::BadRequest, reason);
}

// Numbers are ordered among numbers and texts among texts; a field of another type is in no range.
bool IsBefore(const Json& a, const Json& b, bool orEqual) {
    const bool comparable = (a.is_number() && b.is_number()) || (a.is_string() && b.is_string());
    return comparable && (orEqual ? a <= b : a < b);
}

Predicate CompileRange(const Json& clause) {
    const Json& lower = Member(clause, "lowerLimit");
    const Json& upper = Member(clause, "upperLimit");
    if (lower.is_null() && upper.is_null())
        RefuseQuery("A range needs a limit.");
    // Only a literal false leaves the limit itself out. With a lower limit of 5, the value 5 is in
    // the range unless lowerIncluded is false.
    const bool lowerIncluded = Member(clause, "lowerIncluded") != false;
    const bool upperIncluded = Member(clause, "upperIncluded") != false;
    // The limits are references into the request here, but capturing by value copies them, so the
    // predicate does not depend on the clause staying alive.
    return [=, field = RequireText(clause, "field")](const Json& document) {
        const Json& value = Member(document, field);
        return (lower.is_null() || IsBefore(lower, value, lowerIncluded)) &&
               (upper.is_null() || IsBefore(value, upper, upperIncluded));
    };
}

Predicate CompileMembership(const Json& clause, Json values) {
    return [values = std::move(values), field = RequireText(clause, "field")](const Json& document) {
        return std::find(values.begin(), values.end(), Member(document, field)) != values.end();
    };
}

Predicate CompilePrefix(const Json& clause) {
    // This check must come before the lines below: indexing a constant object by an absent key is
    // undefined, and get would throw the library's own type error instead of a refusal.
    if (!Member(clause, "prefix").is_string())
        RefuseQuery("\"prefix\" must be a text.");
    return [prefix = clause["prefix"].get<std::string>(), field = RequireText(clause, "field")](const Json& document) {
        const Json& value = Member(document, field);
        return value.is_string() && value.get_ref<const std::string&>().starts_with(prefix);
    };
}

Predicate CompileCombination(const Json& clause, bool needsAll, int depth) {
    std::vector<Predicate> parts;
    for (const Json& part : RequireList(clause, "clauses"))
        parts.push_back(Compile(part, depth + 1));
    // For an empty list of parts, "and" holds for every document and "or" for none.
    return [parts = std::move(parts), needsAll](const Json& document) {
        const auto holds = [&](const Predicate& part) { return part(document); };
        return needsAll ? std::all_of(parts.begin(), parts.end(), holds)
                        : std::any_of(parts.begin(), parts.end(), holds);
    };
}

Predicate Compile(const Json& clause, int depth) {
    if (depth > DeepestClause)
        RefuseQuery("The clause is nested too deeply.");
    const std::string type = RequireText(clause, "type");
    if (type == "all")
        return [](const Json&) { return true; };
    // Equality is membership in a list of one. A value that is itself a list stays a single
    // element, so it is compared whole.
    if (type == "eq")
        return CompileMembership(clause, Json::array({Member(clause, "value")}));
    if (type == "in")
        return CompileMembership(clause, RequireList(clause, "values"));
    // The negation also holds where the inner clause fails for a mismatched type: "not" around a
    // numeric range accepts a document whose field is a text.
    if (type == "not")
        return std::not_fn(Compile(Member(clause, "clause"), depth + 1));
    if (type == "range")
        return CompileRange(clause);
    if (type == "prefix")
        return CompilePrefix(clause);
    if (type == "and" || type == "or")
        return CompileCombination(clause, type == "and", depth);
    RefuseQuery("There is no such type of clause.");
}

void Sort(const Json& query, std::vector<Json>& documents) {
    if (!query.contains("orderBy"))
        return;
    const std::string field = RequireText(query, "orderBy");
    const bool descending = Member(query, "descending") == true;
    // Descending order swaps the operands instead of reversing the result, so documents with equal
    // fields keep their incoming order both ways.
    std::stable_sort(documents.begin(), documents.end(), [&](const Json& a, const Json& b) {
        return descending ? Member(b, field) < Member(a, field) : Member(a, field) < Member(b, field);
    });
}

// The key reads as size/offset: "20/40" gives documents 40 to 59, counted from 0. A part that does
// not parse, or a key without exactly two parts, becomes -1 and is refused below. Without a key
// the page is everything, and bestEffortLimit replaces the size in either case.
Json Page(const Json& request, std::vector<Json>& documents) {
    int64_t size = std::ssize(documents);
    int64_t offset = 0;
    if (request.contains("paginationKey")) {
        const std::vector<std::string> key = Split(RequireText(request, "paginationKey"), '/');
        size = TryParseInt(key.front()).value_or(-1);
        offset = key.size() == 2 ? TryParseInt(key.back()).value_or(-1) : -1;
    }
    if (request.contains("bestEffortLimit"))
        size = RequireNumber(request, "bestEffortLimit");
    if (size < 0 || offset < 0)
        RefuseQuery("The page is malformed.");

    Json page = Json::array();
    // Comparing i - offset with the size avoids the sum of offset and size, which could overflow.
    // An offset past the end gives an empty page.
    for (int64_t i = offset; i < std::ssize(documents) && i - offset < size; ++i)
        page.push_back(std::move(documents[i]));
    return page;
}

} // namespace

Json RunQuery(const Json& request, std::vector<Json> documents) {
    const Json& query = Member(request, "bucketQuery");
    std::erase_if(documents, std::not_fn(Compile(Member(query, "clause"), 0)));
    // The count is taken before sorting and paging, so it covers all the matches and ignores any
    // page limits.
    if (query.contains("aggregations"))
        return {{"aggregations", {{"count_field", documents.size()}}}};
    Sort(query, documents);
    return {{"results", Page(request, documents)}};
}

} // namespace services
