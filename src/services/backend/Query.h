#pragma once

#include "engine/util/Json.h"

#include <vector>

namespace services {

// Answers the body of a query or a count over the documents of one bucket. Clauses are evaluated here, so nothing in
// them ever reaches SQL. A malformed query is refused even when the bucket is empty.
engine::Json RunQuery(const engine::Json& request, std::vector<engine::Json> documents);

} // namespace services
