#include "engine/scene/scene_file_json.h"

#include <charconv>
#include <set>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Follows the parser's events to know where in the document it is, and keeps
// the place of the first key an object repeats.
class DuplicateKeys {
public:
    bool onEvent(int depth, json::parse_event_t event, const json& parsed) {
        if (depth > SceneFile::cMaxDepth) throw std::length_error("nested deeper than the limit");
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                mFrames.emplace_back().isObject = event == json::parse_event_t::object_start;
                break;
            case json::parse_event_t::key: {
                Frame& frame = mFrames.back();
                frame.key = parsed.get<std::string>();
                if (!frame.keys.insert(frame.key).second && mFirst.empty()) {
                    for (const Frame& f : mFrames) mFirst.push_back(f.isObject ? f.key : std::to_string(f.index));
                }
                break;
            }
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                mFrames.pop_back();
                elementDone();
                break;
            case json::parse_event_t::value:
                elementDone();
                break;
        }
        return true;
    }

    // Keys and array indices from the top down to the repeated key; empty
    // when there was none.
    const std::vector<std::string>& first() const { return mFirst; }

private:
    struct Frame {
        bool isObject = false;
        std::string key;
        std::size_t index = 0;
        std::set<std::string> keys;
    };

    void elementDone() {
        if (!mFrames.empty() && !mFrames.back().isObject) ++mFrames.back().index;
    }

    std::vector<Frame> mFrames;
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
    DuplicateKeys duplicates;
    std::optional<json> document;
    try {
        document = json::parse(text.begin(), text.end(), [&duplicates](int depth, json::parse_event_t event,
                                                                       json& parsed) {
            return duplicates.onEvent(depth, event, parsed);
        });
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
