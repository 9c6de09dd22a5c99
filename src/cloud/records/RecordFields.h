#pragma once

#include "cloud/objects/CloudObject.h"

// Plain records to and from JSON. A record lists its members once, by name, in
//
//     static void Members(auto& self, auto visit) { visit("Name", self.Name); }
//
// A member that a document lacks reads as the default of its type.
namespace cloud {

template <class Record>
std::vector<Record> ReadRecords(const std::vector<CloudFields>& documents);

template <class T>
void ReadMember(const CloudFields& document, const std::string& key, T& member) {
    member = document.Get<T>(key);
}

// By its name or its number.
template <engine::NamedEnum E>
void ReadMember(const CloudFields& document, const std::string& key, E& member) {
    const std::optional<E> named = engine::ParseEnum<E>(document.Get<std::string>(key));
    member = named ? *named : static_cast<E>(document.Get<int>(key));
}

template <class T>
void ReadMember(const CloudFields& document, const std::string& key, std::vector<T>& member) {
    if constexpr (std::is_same_v<T, std::string>)
        member = document.Texts(key);
    else
        member = ReadRecords<T>(document.Objects(key));
}

template <class Record>
void ReadMembers(const CloudFields& document, Record& record) {
    Record::Members(record, [&](const char* key, auto& member) { ReadMember(document, key, member); });
}

template <class Record>
std::vector<Record> ReadRecords(const std::vector<CloudFields>& documents) {
    std::vector<Record> records;
    for (const CloudFields& document : documents)
        ReadMembers(document, records.emplace_back());
    return records;
}

template <class Record>
std::vector<Record> RecordsFromJson(std::string_view json) {
    return ReadRecords<Record>(CloudFields::ParseList(json));
}

template <class Record>
std::string RecordsToJson(const std::vector<Record>& records) {
    std::vector<CloudFields> documents;
    for (const Record& record : records) {
        CloudFields& document = documents.emplace_back();
        Record::Members(record, [&](const char* key, const auto& member) { document.Set(key, member); });
    }
    return CloudFields::ToJson(documents);
}

template <class Record>
void CloudBucket::Query(const CloudQuery& query, RecordsCallback<Record> callback) const {
    Query(query, [callback](const CloudObjects& objects, const CloudRequestState& state) {
        std::vector<Record> records;
        for (const std::shared_ptr<CloudObject>& object : objects)
            ReadMembers(object->Fields(), records.emplace_back());
        engine::Invoke(callback, std::move(records), objects, state);
    });
}

// For the records that wrap an object.
template <class Record>
std::vector<Record> WrapObjects(const CloudObjects& objects) {
    std::vector<Record> records;
    for (const std::shared_ptr<CloudObject>& object : objects)
        records.emplace_back(object);
    return records;
}

} // namespace cloud
