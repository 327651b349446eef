#include "engine/scene/scene_file_json.h"

#include <charconv>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Builds the document straight from the parser's events, as the library's
// own builder does, while it keeps the depth limit and the place of the first
// key an object repeats. A repeat is found in the object being built, so
// keys cost no copies of their own.
class DocumentBuilder {
public:
    explicit DocumentBuilder(json& document) : mDocument(document) {}

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(json::number_integer_t v) { return value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return value(v); }
    bool string(json::string_t& v) { return value(std::move(v)); }
    bool binary(json::binary_t& v) { return value(std::move(v)); }

    bool start_object(std::size_t) { return open(json::value_t::object); }
    bool start_array(std::size_t) { return open(json::value_t::array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(json::string_t& name) {
        checkDepth();
        json::object_t& object = *mOpen.back()->get_ptr<json::object_t*>();
        auto [at, added] = object.try_emplace(name);
        if (!added && mFirst.empty()) repeated(name);
        mSlot = &at->second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& fault) {
        throw fault;
    }

    // Keys and array indices from the top down to the repeated key; empty
    // when there was none.
    const std::vector<std::string>& first() const { return mFirst; }

private:
    void checkDepth() const {
        if (mOpen.size() > std::size_t(SceneFile::cMaxDepth)) throw std::length_error("nested deeper than the limit");
    }

    // Where the next value goes: the document, the key just read, or the
    // end of the open array.
    json* place(json&& v) {
        if (mOpen.empty()) {
            mDocument = std::move(v);
            return &mDocument;
        }
        json& container = *mOpen.back();
        if (container.is_array()) {
            json::array_t& array = *container.get_ptr<json::array_t*>();
            array.push_back(std::move(v));
            return &array.back();
        }
        *mSlot = std::move(v);
        return mSlot;
    }

    template <class V>
    bool value(V&& v) {
        checkDepth();
        place(json(std::forward<V>(v)));
        return true;
    }

    bool open(json::value_t kind) {
        checkDepth();
        mOpen.push_back(place(json(kind)));
        return true;
    }

    bool close() {
        mOpen.pop_back();
        return true;
    }

    void repeated(const std::string& name) {
        for (std::size_t i = 0; i + 1 < mOpen.size(); ++i) {
            const json& outer = *mOpen[i];
            const json* inner = mOpen[i + 1];
            if (outer.is_array()) {
                mFirst.push_back(std::to_string(outer.size() - 1));
            } else {
                for (const auto& [k, v] : outer.items()) {
                    if (&v == inner) mFirst.push_back(k);
                }
            }
        }
        mFirst.push_back(name);
    }

    json& mDocument;
    std::vector<json*> mOpen;  // the containers being filled, outermost first
    json* mSlot = nullptr;     // the value of the key just read
    std::vector<std::string> mFirst;
};

// A later repeat may have replaced a container with one of another kind, so
// a segment need not fit the final document.
const json* element(const json& array, const std::string& index) {
    std::size_t i = 0;
    const auto [end, fault] = std::from_chars(index.data(), index.data() + index.size(), i);
    if (!array.is_array() || fault != std::errc() || end != index.data() + index.size()) return nullptr;
    return i < array.size() ? &array[i] : nullptr;
}

// Walks the repeated key's place through the scene objects it lies in, for
// a message like the loader's: "object 'A/B', key 'transform.scale'".
std::string describe(const json& document, const std::vector<std::string>& place, SceneFile::Kind kind) {
    std::string path;
    std::size_t at = 0;
    const json* node = &document;
    auto enter = [&](const json* object, std::size_t used) {
        if (!object || !object->is_object()) return false;
        const auto name = object->find("name");
        const std::string segment = name != object->end() && name->is_string() ? name->get<std::string>() : "?";
        path = path.empty() ? segment : path + "/" + segment;
        node = object;
        at += used;
        return true;
    };
    const std::size_t last = place.size() - 1;  // the repeated key itself
    if (kind == SceneFile::Kind::Template) {
        if (last > 0 && place[0] == "root" && document.contains("root")) enter(&document["root"], 1);
    } else if (last > 1 && place[0] == "objects" && document.contains("objects")) {
        enter(element(document["objects"], place[1]), 2);
    }
    while (!path.empty() && at + 2 <= last && place[at] == "children" && node->contains("children") &&
           enter(element((*node)["children"], place[at + 1]), 2)) {
    }
    std::string key;
    const json* inside = node;
    for (std::size_t i = at; i <= last; ++i) {
        if (inside && inside->is_array()) {
            key += "[" + place[i] + "]";
            inside = element(*inside, place[i]);
        } else {
            key += (key.empty() ? "" : ".") + place[i];
            inside = inside && inside->is_object() && inside->contains(place[i]) ? &(*inside)[place[i]] : nullptr;
        }
    }
    return (path.empty() ? "" : "object '" + path + "', ") + "key '" + key + "'";
}

}  // namespace

std::optional<json> SceneFileJson::read(std::string_view text, std::string_view file, SceneFile::Kind kind,
                                        std::string& error) {
    if (text.size() > SceneFile::cMaxBytes) {
        error = std::string(file) + ": larger than " + std::to_string(SceneFile::cMaxBytes) + " bytes";
        return std::nullopt;
    }
    std::optional<json> document(std::in_place);
    DocumentBuilder duplicates(*document);
    try {
        json::sax_parse(text.begin(), text.end(), &duplicates);
    } catch (const std::exception& e) {
        error = std::string(file) + ": invalid JSON: " + e.what();
        return std::nullopt;
    }
    if (!duplicates.first().empty()) {
        error = std::string(file) + ": " + describe(*document, duplicates.first(), kind) + ": given twice";
        return std::nullopt;
    }
    return document;
}

}  // namespace engine
