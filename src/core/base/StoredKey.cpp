/*
 * Matches the store's keys against table entries and builds the names the store takes, either as a
 * view of a table's name or as text of their own.
 */
#include "core/base/StoredKey.h"

#include "engine/util/Strings.h"

#include <stdexcept>

namespace core {

bool StoredKey::Matches(std::string_view key) const {
    switch (shape) {
    case KeyShape::Single:
        return key == name;
    case KeyShape::Prefix:
        return key.size() >= name.size() && key.starts_with(name);
    case KeyShape::Suffix:
        return key.size() >= name.size() && key.ends_with(name);
    }
    return false;
}

// A prefix Level_ with 3 gives Level_3, and a suffix _Change with Coin gives Coin_Change.
KeyName StoredKey::With(std::string_view other) const {
    if (shape == KeyShape::Single)
        throw std::logic_error("the stored key " + std::string(name) + " has no members");
    return KeyName(shape == KeyShape::Prefix ? std::string(name) + std::string(other)
                                             : std::string(other) + std::string(name));
}

KeyName::KeyName(const StoredKey& key) : m_view(key.name) {
    if (key.shape != KeyShape::Single)
        throw std::logic_error("the stored key " + std::string(key.name) + " names a family, not a key");
}

// m_owned is declared before m_view, so it is already filled when the view is taken.
KeyName::KeyName(std::string text) : m_owned(std::move(text)), m_view(m_owned) {}

KeyName KeyName::Unregistered(std::string_view text) {
    return KeyName(std::string(text));
}

void KeyName::Rebind(const KeyName& other) {
    // A copied view of owned text still points into the other object, so it is moved to this one's
    // copy. A view of a table's name stays as it is.
    if (other.m_view.data() == other.m_owned.data())
        m_view = m_owned;
}

KeyName& KeyName::operator=(const KeyName& other) {
    if (this != &other) {
        m_owned = other.m_owned;
        m_view = other.m_view;
        Rebind(other);
    }
    return *this;
}

} // namespace core
