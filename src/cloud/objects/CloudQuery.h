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
    // The best-effort page size.
    CloudQuery& Limit(int limit);
    // Sets both the limit and the pagination key.
    CloudQuery& SetPage(int size, int offset);

    // Sent as it stands; no key is ever read from a reply.
    const std::optional<std::string>& NextPaginationKey() const { return nextPaginationKey; }
    CloudQuery& NextPaginationKey(std::optional<std::string> key);

    CloudFields toJson() const;
    std::string ToString() const { return toJson().ToJson(); }

    // The clause of a query made without one.
    static inline const CloudFields ALLCLAUSE{{"type", "all"}};

private:
    CloudQuery& SortBy(const std::string& key, bool descending);

    CloudFields mJson;
    int mLimit = 0;
    std::optional<std::string> nextPaginationKey;
};

} // namespace cloud
