#pragma once

#include <initializer_list>
#include <string_view>

namespace ads_analytics {

// A range of values, and the text that is reported in place of any of them.
struct Bucket {
    // The greatest value in it.
    double limit;
    std::string_view name;
};

// The buckets go from low to high.
inline std::string_view BucketOf(double value, std::initializer_list<Bucket> buckets, std::string_view beyond) {
    for (const Bucket& bucket : buckets) {
        if (value <= bucket.limit)
            return bucket.name;
    }
    return beyond;
}

} // namespace ads_analytics
