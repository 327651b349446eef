#include "engine/scene/scene_file_json.h"

#include <simdjson.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace dom = simdjson::dom;

// One step down from the document to the value being copied: a key or an
// index, and the value it leads to.
struct Step {
    std::string_view key;  // empty for an array's element
    std::size_t index = 0;
    dom::element value;
};

// Copies the parsed document into a DataTree, depth first in document order,
// and stops at the first key an object repeats, keeping the steps to it.
class TreeCopy {
public:
    explicit TreeCopy(DataTree& tree) : mTree(tree) {}

    // False at a repeated key; steps() then lead to it, the key last.
    bool copy(dom::element value) {
        switch (value.type()) {
            case dom::element_type::ARRAY: return array(value.get_array().value_unsafe());
            case dom::element_type::OBJECT: return object(value.get_object().value_unsafe());
            case dom::element_type::INT64: mTree.addInteger(value.get_int64().value_unsafe()); break;
            case dom::element_type::UINT64: mTree.addUnsigned(value.get_uint64().value_unsafe()); break;
            case dom::element_type::DOUBLE: mTree.addNumber(value.get_double().value_unsafe()); break;
            case dom::element_type::STRING: mTree.addString(value.get_string().value_unsafe()); break;
            case dom::element_type::BOOL: mTree.addBool(value.get_bool().value_unsafe()); break;
            case dom::element_type::NULL_VALUE: mTree.addNull(); break;
        }
        return true;
    }

    const std::vector<Step>& steps() const { return mSteps; }

private:
    bool array(dom::array elements) {
        const std::uint32_t opened = mTree.open(DataTree::Kind::Array);
        std::size_t count = 0;
        for (dom::element element : elements) {
            mSteps.push_back({{}, count++, element});
            if (!copy(element)) return false;
            mSteps.pop_back();
        }
        mTree.close(opened, count);
        return true;
    }

    bool object(dom::object members) {
        const std::size_t repeat = firstRepeat(members);
        const std::uint32_t opened = mTree.open(DataTree::Kind::Object);
        std::size_t count = 0;
        for (dom::key_value_pair member : members) {
            mSteps.push_back({member.key, count, member.value});
            if (count++ == repeat) return false;
            mTree.addString(member.key);
            if (!copy(member.value)) return false;
            mSteps.pop_back();
        }
        mTree.close(opened, count);
        return true;
    }

    // The position of the first key that an earlier one repeats, or npos.
    // Most objects hold a handful of keys; only a long one is sorted.
    std::size_t firstRepeat(dom::object members) {
        const std::size_t base = mKeys.size();
        for (dom::key_value_pair member : members) mKeys.emplace_back(member.key, mKeys.size() - base);
        const auto begin = mKeys.begin() + std::ptrdiff_t(base);
        std::size_t repeat = std::string_view::npos;
        if (mKeys.size() - base <= cShortObject) {
            for (auto later = begin; later != mKeys.end() && repeat == std::string_view::npos; ++later) {
                for (auto earlier = begin; earlier != later; ++earlier) {
                    if (earlier->first == later->first) repeat = later->second;
                }
            }
        } else {
            std::sort(begin, mKeys.end());
            for (auto it = begin; it + 1 != mKeys.end(); ++it) {
                if (it->first == (it + 1)->first) repeat = std::min(repeat, (it + 1)->second);
            }
        }
        mKeys.resize(base);
        return repeat;
    }

    static constexpr std::size_t cShortObject = 12;

    DataTree& mTree;
    std::vector<Step> mSteps;
    std::vector<std::pair<std::string_view, std::size_t>> mKeys;  // scratch, one object's keys at a time
};

std::string nameOf(dom::element object) {
    std::string_view name;
    return object.at_key("name").get(name) == simdjson::SUCCESS ? std::string(name) : std::string("?");
}

// The scene objects the steps pass through, then the rest of the way as a
// key, for a message like the loader's: "object 'A/B', key 'transform.scale'".
std::string describe(const std::vector<Step>& steps, SceneFile::Kind kind) {
    std::string path;
    std::size_t at = 0;
    const std::size_t last = steps.size() - 1;  // the repeated key itself
    auto enter = [&](std::size_t step) {
        if (!steps[step].value.is_object()) return false;
        const std::string segment = nameOf(steps[step].value);
        path = path.empty() ? segment : path + "/" + segment;
        at = step + 1;
        return true;
    };
    if (kind == SceneFile::Kind::Template) {
        if (last > 0 && steps[0].key == "root") enter(0);
    } else if (last > 1 && steps[0].key == "objects" && steps[1].key.empty()) {
        enter(1);
    }
    while (!path.empty() && at + 2 <= last && steps[at].key == "children" && steps[at + 1].key.empty() &&
           enter(at + 1)) {
    }
    std::string key;
    for (std::size_t i = at; i <= last; ++i) {
        if (steps[i].key.empty()) {
            key += "[" + std::to_string(steps[i].index) + "]";
        } else {
            key += (key.empty() ? "" : ".") + std::string(steps[i].key);
        }
    }
    return (path.empty() ? "" : "object '" + path + "', ") + "key '" + key + "'";
}

// One parser a thread, kept: its buffers grow to the largest file read.
dom::parser& parser() {
    thread_local dom::parser kept;
    return kept;
}

}  // namespace

std::shared_ptr<const DataTree> SceneFileJson::read(std::string_view text, std::string_view file,
                                                    SceneFile::Kind kind, std::string& error) {
    if (text.size() > SceneFile::cMaxBytes) {
        error = std::string(file) + ": larger than " + std::to_string(SceneFile::cMaxBytes) + " bytes";
        return nullptr;
    }
    dom::parser& reader = parser();
    simdjson::error_code fault = simdjson::SUCCESS;
    if (reader.max_depth() != std::size_t(SceneFile::cMaxDepth)) {
        fault = reader.allocate(std::max<std::size_t>(text.size(), 1), std::size_t(SceneFile::cMaxDepth));
    }
    dom::element document;
    if (!fault) fault = reader.parse(text.data(), text.size()).get(document);
    if (fault) {
        error = std::string(file) + ": invalid JSON: " +
                (fault == simdjson::DEPTH_ERROR ? std::string("nested deeper than the limit")
                                                : std::string(simdjson::error_message(fault)));
        return nullptr;
    }
    auto tree = std::make_shared<DataTree>();
    // About a value every eight bytes of JSON, half of them in strings' text.
    tree->reserve(text.size() / 8, text.size() / 2);
    TreeCopy copy(*tree);
    if (!copy.copy(document)) {
        error = std::string(file) + ": " + describe(copy.steps(), kind) + ": given twice";
        return nullptr;
    }
    return tree;
}

}  // namespace engine
