/*
 * Assembles the body of a bucket query from a clause, an optional order and optional paging. The
 * clause and order are kept together in mJson, while the limit and pagination key stay apart until
 * toJson puts them beside "bucketQuery".
 */
#include "cloud/objects/CloudQuery.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cloud {

CloudQuery::CloudQuery() {
    mJson.SetObject("clause", ALLCLAUSE);
}

CloudQuery::CloudQuery(const CloudClause& clause) {
    try {
        mJson.SetObject("clause", clause.ToJson());
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Query clause generate error"));
    }
}

CloudQuery& CloudQuery::SortBy(const std::string& key, bool descending) {
    if (key.empty())
        throw std::invalid_argument("Empty key is not acceptable.");
    try {
        // Either member is enough to refuse a second order, so the first one stays in force.
        if (mJson.Has("orderBy") || mJson.Has("descending"))
            throw std::invalid_argument("The query is sorted already.");
        mJson.Set("orderBy", key);
        mJson.Set("descending", descending);
    } catch (...) {
        std::throw_with_nested(std::invalid_argument("Invalid arugment."));
    }
    return *this;
}

CloudQuery& CloudQuery::Limit(int limit) {
    if (limit <= 0)
        throw std::invalid_argument("Expects value higher than 0 for limit");
    mLimit = limit;
    return *this;
}

CloudQuery& CloudQuery::NextPaginationKey(std::optional<std::string> key) {
    nextPaginationKey = std::move(key);
    return *this;
}

// SetPage(20, 40) asks for 20 objects with the pagination key "20/40".
CloudQuery& CloudQuery::SetPage(int size, int offset) {
    NextPaginationKey(fmt::format("{}/{}", size, offset));
    return Limit(size);
}

CloudFields CloudQuery::toJson() const {
    CloudFields body;
    try {
        body.SetObject("bucketQuery", mJson);
        if (nextPaginationKey)
            body.Set("paginationKey", *nextPaginationKey);
        // Zero means that no limit was set, as Limit refuses it; the member is then left out.
        if (mLimit > 0)
            body.Set("bestEffortLimit", mLimit);
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Unexpected error."));
    }
    return body;
}

} // namespace cloud
