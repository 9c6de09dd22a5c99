#include "engine/util/JsonParse.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace engine {

namespace {

// Builds the document from the parser's events as its own reading does, but gathers each container's members first
// and moves them in at once. Grown a member at a time, an object's list of members copies every key it holds at each
// growth (the keys are constant), and that was most of the time spent reading a template.
class Builder {
public:
    using Object = Json::object_t;
    using Members = std::vector<std::pair<const std::string, Json>>;

    explicit Builder(Json& root) : m_root(root) {}

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json(std::move(value))); }

    bool start_object(std::size_t) {
        m_open.push_back({true, {}, {}, {}});
        return true;
    }

    bool key(Json::string_t& name) {
        m_open.back().key = std::move(name);
        return true;
    }

    bool end_object() {
        Open open = std::move(m_open.back());
        m_open.pop_back();
        Json object(Json::value_t::object);
        Object& members = object.get_ref<Object&>();
        members.reserve(open.members.size());
        for (auto& [name, value] : open.members) {
            // A name given twice keeps its first place and its last value, as in the parser's own reading.
            if (const auto known = members.find(name); known != members.end())
                known->second = std::move(value);
            else
                static_cast<Members&>(members).emplace_back(std::move(name), std::move(value));
        }
        return Add(std::move(object));
    }

    bool start_array(std::size_t) {
        m_open.push_back({false, {}, {}, {}});
        return true;
    }

    bool end_array() {
        Open open = std::move(m_open.back());
        m_open.pop_back();
        Json array(Json::value_t::array);
        array.get_ref<Json::array_t&>() = std::move(open.items);
        return Add(std::move(array));
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    struct Open {
        bool isObject;
        std::string key;
        std::vector<std::pair<std::string, Json>> members;
        Json::array_t items;
    };

    bool Add(Json value) {
        if (m_open.empty())
            m_root = std::move(value);
        else if (Open& open = m_open.back(); open.isObject)
            open.members.emplace_back(std::move(open.key), std::move(value));
        else
            open.items.push_back(std::move(value));
        return true;
    }

    Json& m_root;
    std::vector<Open> m_open;
};

} // namespace

Json ParseJson(std::string_view text) {
    Json root;
    Builder builder(root);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return root;
}

} // namespace engine
