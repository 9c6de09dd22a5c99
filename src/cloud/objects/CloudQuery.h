#pragma once

#include "cloud/objects/CloudClause.h"

namespace cloud {

// A clause with an optional order and page. The setters throw std::invalid_argument for nonsense.
class CloudQuery {
public:
    // Matches every object.
    CloudQuery();
    explicit CloudQuery(const CloudClause& clause);

    // A query can be sorted only once.
    CloudQuery& SortByAsc(const std::string& key) { return SortBy(key, false); }
    CloudQuery& SortByDesc(const std::string& key) { return SortBy(key, true); }
    CloudQuery& SetLimit(int limit);
    // Sets both the limit and the pagination key.
    CloudQuery& SetPage(int size, int offset);

    CloudFields toJson() const;
    std::string ToString() const { return toJson().ToJson(); }

    std::optional<std::string> NextPaginationKey;

private:
    CloudQuery& SortBy(const std::string& key, bool descending);

    CloudFields m_json;
    int m_limit = 0;
};

} // namespace cloud
