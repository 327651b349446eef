#include "engine/scene/scene_file.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_value.h"

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t begin = 0;
    for (std::size_t slash; (slash = path.find('/', begin)) != std::string_view::npos; begin = slash + 1) {
        segments.push_back(path.substr(begin, slash - begin));
    }
    segments.push_back(path.substr(begin));
    return segments;
}

// Answers references while the file is only checked: paths against the
// parsed tree, templates and assets through the sources.
class CheckContext : public FieldContext {
public:
    CheckContext(const std::vector<ObjectSpec>& roots, const SceneFile::Sources& sources)
        : mRoots(roots), mSources(sources) {}

    bool findObject(std::string_view path, SceneObject*& out) override {
        out = nullptr;
        const std::vector<ObjectSpec>* level = &mRoots;
        for (std::string_view segment : split(path)) {
            const ObjectSpec* next = nullptr;
            for (const ObjectSpec& spec : *level) {
                if (spec.name == segment) {
                    next = &spec;
                    break;
                }
            }
            if (!next) return false;
            level = &next->children;
        }
        return true;
    }
    const Template* findTemplate(std::string_view name, std::string& error) override {
        return mSources.findTemplate(name, error);
    }
    const AssetResolvers& assets() override { return mSources.assets; }

private:
    const std::vector<ObjectSpec>& mRoots;
    const SceneFile::Sources& mSources;
};

class Parser {
public:
    Parser(std::string_view file, const SceneFile::Sources& sources, std::string& error, CheckContext& context)
        : mFile(file), mSources(sources), mError(error), mContext(context) {}

    bool object(const json& j, const std::string& parentPath, ObjectSpec& out) {
        const std::string unnamed = parentPath.empty() ? "?" : parentPath + "/?";
        if (!j.is_object()) return fail(unnamed, "", "expected an object");
        if (!j.contains("name") || !j["name"].is_string() || j["name"].get_ref<const std::string&>().empty()) {
            return fail(unnamed, "name", "expected a non-empty name");
        }
        out.name = j["name"].get<std::string>();
        const std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        for (const auto& [key, value] : j.items()) {
            std::string message;
            bool ok = true;
            if (key == "name") {
                continue;
            } else if (key == "tag") {
                ok = readValue(value, out.tag, mContext, message);
            } else if (key == "layer") {
                ok = readValue(value, out.layer, mContext, message);
                if (ok && (out.layer < 0 || out.layer > 31)) ok = setMessage(message, "layer outside 0..31");
            } else if (key == "active") {
                ok = readValue(value, out.active, mContext, message);
            } else if (key == "transform") {
                if (!transform(value, path, out)) return false;
            } else if (key == "components") {
                if (!components(value, path, out)) return false;
            } else if (key == "children") {
                if (!value.is_array()) return fail(path, key, "expected an array");
                out.children.resize(value.size());
                for (std::size_t i = 0; i < value.size(); ++i) {
                    if (!object(value[i], path, out.children[i])) return false;
                }
            } else {
                ok = setMessage(message, "unknown key");
            }
            if (!ok) return fail(path, key, message);
        }
        return true;
    }

    // Applies every field to a scratch component of its type, so a value the
    // component would refuse is found now rather than at instantiation.
    bool checkFields(const ObjectSpec& spec, const std::string& parentPath) {
        const std::string path = parentPath.empty() ? spec.name : parentPath + "/" + spec.name;
        for (const ComponentSpec& component : spec.components) {
            std::unique_ptr<Component> scratch = component.type->create();
            for (const auto& [name, value] : component.fields.items()) {
                std::string message;
                if (!component.type->field(name)->assign(*scratch, value, mContext, message)) {
                    return fail(path, component.type->name + "." + name, message);
                }
            }
        }
        for (const ObjectSpec& child : spec.children) {
            if (!checkFields(child, path)) return false;
        }
        return true;
    }

    bool fail(const std::string& path, const std::string& field, const std::string& message) {
        mError = std::string(mFile) + ": object '" + path + "'" + (field.empty() ? "" : ", field '" + field + "'") +
                 ": " + message;
        return false;
    }

private:
    static bool setMessage(std::string& message, std::string text) {
        message = std::move(text);
        return false;
    }

    bool transform(const json& j, const std::string& path, ObjectSpec& out) {
        if (!j.is_object()) return fail(path, "transform", "expected an object");
        for (const auto& [key, value] : j.items()) {
            std::string message;
            bool ok = true;
            if (key == "position") {
                ok = readValue(value, out.position, mContext, message);
            } else if (key == "rotation") {
                Vector3 degrees{0.0f};
                ok = readValue(value, degrees, mContext, message);
                out.rotation = euler(degrees);
            } else if (key == "scale") {
                float uniform = 1.0f;
                if (value.is_number() && readValue(value, uniform, mContext, message)) {
                    out.scale = Vector3(uniform);
                } else {
                    ok = readValue(value, out.scale, mContext, message);
                }
            } else {
                ok = setMessage(message, "unknown key");
            }
            if (!ok) return fail(path, "transform." + key, message);
        }
        return true;
    }

    bool components(const json& j, const std::string& path, ObjectSpec& out) {
        if (!j.is_array()) return fail(path, "components", "expected an array");
        for (std::size_t i = 0; i < j.size(); ++i) {
            const json& entry = j[i];
            const std::string where = "components[" + std::to_string(i) + "]";
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                return fail(path, where, "expected {\"type\": NAME, \"fields\": {...}}");
            }
            ComponentSpec spec;
            const std::string typeName = entry["type"].get<std::string>();
            spec.type = mSources.registry.find(typeName);
            if (!spec.type) return fail(path, where, "unknown component type '" + typeName + "'");
            for (const auto& [key, value] : entry.items()) {
                if (key == "type") continue;
                if (key != "fields") return fail(path, typeName + "." + key, "unknown key");
                if (!value.is_object()) return fail(path, typeName + ".fields", "expected an object");
                for (const auto& [name, field] : value.items()) {
                    if (!spec.type->field(name)) return fail(path, typeName + "." + name, "unknown field");
                }
                spec.fields = value;
            }
            out.components.push_back(std::move(spec));
        }
        return true;
    }

    std::string_view mFile;
    const SceneFile::Sources& mSources;
    std::string& mError;
    CheckContext& mContext;
};

std::optional<json> parseJson(std::string_view text, std::string_view file, std::string& error) {
    if (text.size() > SceneFile::cMaxBytes) {
        error = std::string(file) + ": larger than " + std::to_string(SceneFile::cMaxBytes) + " bytes";
        return std::nullopt;
    }
    try {
        return json::parse(text.begin(), text.end(), [](int depth, json::parse_event_t, json&) {
            if (depth > SceneFile::cMaxDepth) throw std::length_error("nested deeper than the limit");
            return true;
        });
    } catch (const std::exception& e) {
        error = std::string(file) + ": invalid JSON: " + e.what();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ObjectSpec>> SceneFile::parse(std::string_view text, std::string_view file, Kind kind,
                                                         const Sources& sources, std::string& error) {
    std::optional<json> document = parseJson(text, file, error);
    if (!document) return std::nullopt;
    const char* topKey = kind == Kind::Scene ? "objects" : "root";
    if (!document->is_object() || document->size() != 1 || !document->contains(topKey)) {
        error = std::string(file) + ": expected an object with only \"" + topKey + "\"";
        return std::nullopt;
    }
    const json& top = (*document)[topKey];
    std::vector<ObjectSpec> roots;
    CheckContext context(roots, sources);
    Parser parser(file, sources, error, context);
    if (kind == Kind::Template) {
        roots.resize(1);
        if (!parser.object(top, "", roots[0])) return std::nullopt;
    } else {
        if (!top.is_array()) {
            error = std::string(file) + ": \"objects\" must be an array";
            return std::nullopt;
        }
        roots.resize(top.size());
        for (std::size_t i = 0; i < top.size(); ++i) {
            if (!parser.object(top[i], "", roots[i])) return std::nullopt;
        }
    }
    for (const ObjectSpec& root : roots) {
        if (!parser.checkFields(root, "")) return std::nullopt;
    }
    return roots;
}

}  // namespace engine
