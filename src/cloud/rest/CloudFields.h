#pragma once

#include "engine/util/DateTime.h"
#include "engine/util/Json.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cloud {

// A date travels as ISO 8601 text.
using CloudValue = std::variant<std::nullptr_t, bool, int, int64_t, double, std::string, engine::DateTime>;

// A JSON object, read leniently: what is absent or null reads as the default of its type, numbers and texts convert
// into each other, and anything else throws engine::FormatError. Members keep the order in which they were set.
class CloudFields {
public:
    CloudFields();
    CloudFields(std::initializer_list<std::pair<std::string, CloudValue>> members);
    CloudFields(const CloudFields& other);
    CloudFields& operator=(const CloudFields& other);
    ~CloudFields();

    // What these throw quotes nothing of the text, which may hold a token.
    static CloudFields Parse(std::string_view json);
    static std::vector<CloudFields> ParseList(std::string_view json);

    std::string ToJson() const;
    static std::string ToJson(const std::vector<CloudFields>& list);

    bool IsEmpty() const;
    std::vector<std::string> Keys() const;
    // False for a member that is null.
    bool Has(const std::string& key) const;

    // For bool, int, int64_t, float, std::string and engine::DateTime, and std::optional<std::string>, which tells
    // an absent text from an empty one.
    template <class T>
    T Get(const std::string& key) const;
    // Throws for a member that is absent or null.
    void Require(const std::string& key) const;
    CloudFields Object(const std::string& key) const;
    std::vector<CloudFields> Objects(const std::string& key) const;
    std::vector<std::string> Texts(const std::string& key) const;

    void Set(const std::string& key, const CloudValue& value);
    void SetObject(const std::string& key, const CloudFields& object);
    void SetObjects(const std::string& key, const std::vector<CloudFields>& objects);
    void SetValues(const std::string& key, const std::vector<CloudValue>& values);
    // Sets null when the other lacks it.
    void CopyMember(const std::string& key, const CloudFields& other);
    void Merge(const CloudFields& other);
    void Remove(std::initializer_list<std::string> keys);

    // The members that the other lacks or holds with another text, so that 5 and "5" are the same.
    CloudFields ChangedFrom(const CloudFields& other) const;

private:
    static CloudFields Of(const engine::Json& object);
    static std::vector<CloudFields> ListOf(const engine::Json& list);

    const engine::Json& Member(const std::string& key) const;

    std::unique_ptr<engine::Json> m_json;
};

} // namespace cloud
