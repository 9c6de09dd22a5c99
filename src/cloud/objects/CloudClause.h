#pragma once

#include "cloud/rest/CloudFields.h"

namespace cloud {

// One condition of a bucket query. The builders throw std::invalid_argument for what the server would not take; a
// failure while the object is made is thrown nested in one that names the builder's kind of error.
class CloudClause {
public:
    static CloudClause Equals(const std::string& key, const CloudValue& value);
    static CloudClause NotEquals(const std::string& key, const CloudValue& value);

    static CloudClause GreaterThan(const std::string& key, const CloudValue& value);
    static CloudClause GreaterThanOrEqual(const std::string& key, const CloudValue& value);
    static CloudClause LessThan(const std::string& key, const CloudValue& value);
    static CloudClause LessThanOrEqual(const std::string& key, const CloudValue& value);

    static CloudClause InWithDoubleValue(const std::string& key, const std::vector<double>& values);
    static CloudClause InWithIntValue(const std::string& key, const std::vector<int>& values);
    static CloudClause InWithLongValue(const std::string& key, const std::vector<int64_t>& values);
    static CloudClause InWithStringValue(const std::string& key, const std::vector<std::string>& values);

    static CloudClause StartsWith(const std::string& key, const std::string& prefix);

    // A single clause comes back as it is.
    static CloudClause And(const std::vector<CloudClause>& clauses) { return Combine("and", clauses); }
    static CloudClause Or(const std::vector<CloudClause>& clauses) { return Combine("or", clauses); }

    // Throws unless the value is a number, a text or a truth value.
    static void CheckInstance1(const CloudValue& value);
    // Throws unless it is a number or a text.
    static void CheckInstance2(const CloudValue& value);

    const CloudFields& ToJson() const { return mJson; }

private:
    CloudClause() = default;

    static CloudClause OnField(const std::string& type, const std::string& key);
    static CloudClause Range(const std::string& key, const std::string& side, const CloudValue& value, bool included);
    static CloudClause In(const std::string& key, const std::vector<CloudValue>& values);
    static CloudClause Combine(const std::string& type, const std::vector<CloudClause>& clauses);

    CloudFields mJson;
};

} // namespace cloud
