#pragma once

#include "cloud/rest/CloudFields.h"
#include "cloud/rest/ServerHeads.h"

namespace cloud {

// The fields of an account or an object as the game sees them. For the Ombrix dialect, which sends only what has
// changed, it also remembers what the server is known to hold.
class CloudDocument {
public:
    virtual ~CloudDocument() = default;

    bool Has(const std::string& key) const { return m_clientdata.Has(key); }
    void Set(const std::string& key, const CloudValue& value) { m_clientdata.Set(key, value); }

    // See CloudFields::Get.
    template <class T>
    T Get(const std::string& key) const {
        return m_clientdata.Get<T>(key);
    }

    const CloudFields& Fields() const { return m_clientdata; }
    std::string ToJson() const { return m_clientdata.ToJson(); }

protected:
    virtual CloudServerType Dialect() const = 0;
    bool SendsOnlyChanges() const { return Dialect() == CloudServerType::Ombrix; }

    void NoteOnServer(const CloudFields& fields) {
        if (SendsOnlyChanges())
            m_serverdata.Merge(fields);
    }

    void TakeFromServer(const CloudFields& fields) {
        m_clientdata.Merge(fields);
        NoteOnServer(fields);
    }

    CloudFields m_clientdata;
    CloudFields m_serverdata;
};

} // namespace cloud
