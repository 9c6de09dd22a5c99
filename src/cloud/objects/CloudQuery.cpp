#include "cloud/objects/CloudQuery.h"

#include <fmt/format.h>

#include <stdexcept>

namespace cloud {

CloudQuery::CloudQuery() {
    m_json.SetObject("clause", {{"type", "all"}});
}

CloudQuery::CloudQuery(const CloudClause& clause) {
    m_json.SetObject("clause", clause.ToJson());
}

CloudQuery& CloudQuery::SortBy(const std::string& key, bool descending) {
    if (key.empty())
        throw std::invalid_argument("Empty key is not acceptable.");
    if (m_json.Has("orderBy"))
        throw std::invalid_argument("Invalid arugment.");
    m_json.Set("orderBy", key);
    m_json.Set("descending", descending);
    return *this;
}

CloudQuery& CloudQuery::SetLimit(int limit) {
    if (limit <= 0)
        throw std::invalid_argument("Expects value higher than 0 for limit");
    m_limit = limit;
    return *this;
}

CloudQuery& CloudQuery::SetPage(int size, int offset) {
    NextPaginationKey = fmt::format("{}/{}", size, offset);
    return SetLimit(size);
}

CloudFields CloudQuery::toJson() const {
    CloudFields body;
    body.SetObject("bucketQuery", m_json);
    if (NextPaginationKey)
        body.Set("paginationKey", *NextPaginationKey);
    if (m_limit > 0)
        body.Set("bestEffortLimit", m_limit);
    return body;
}

} // namespace cloud
