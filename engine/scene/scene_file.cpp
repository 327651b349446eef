/*
 * Turns the text of a scene or template file into a tree of ObjectSpec in two passes.
 * SceneFile::parse has the JSON read into a DataTree, and Parser walks it to fill in names,
 * placement, components and template overrides. Once that tree is complete, a second walk assigns
 * the field values to throwaway components, with CheckContext answering object paths from the
 * tree. The passes can't be merged, because a field may name an object that stands later in the
 * file. The first fault sets the shared error string, and a false return carries it out through
 * the levels.
 */
#include "engine/scene/scene_file.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_value.h"
#include "engine/scene/scene_file_json.h"
#include "engine/scene/template.h"

#include <memory>

namespace engine {
namespace {

// An empty path gives one empty segment rather than none, and "A/" gives "A" and "". Object names
// are non-empty, so an empty segment matches nothing and the lookup fails. The segments are views
// into path, whose text must outlive them.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t begin = 0;
    for (std::size_t slash; (slash = path.find('/', begin)) != std::string_view::npos; begin = slash + 1) {
        segments.push_back(path.substr(begin, slash - begin));
    }
    segments.push_back(path.substr(begin));
    return segments;
}

std::string joinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Answers references while the file is only checked: paths against the
// parsed tree (an instance's children are its template's), templates and
// assets through the sources.
class CheckContext : public FieldContext {
public:
    // Holds a reference to roots, not a copy: parse builds this while the vector is still empty
    // and fills it afterwards, so lookups in the second pass see the whole tree.
    CheckContext(const std::vector<ObjectSpec>& roots, const SceneFile::Sources& sources)
        : mRoots(roots), mSources(sources) {}

    // Can tell only whether the object exists, as no SceneObject has been made yet: a path that
    // resolves gives true with out null. For "A/B" it looks for A among the roots, then for B
    // among A's children. Where siblings share a name the first is taken, with no return to try
    // the second.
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
            level = &childrenOf(*next);
        }
        return true;
    }
    const Template* findTemplate(std::string_view name, std::string& error) override {
        return mSources.findTemplate(name, error);
    }
    const AssetResolvers& assets() override { return mSources.assets; }

private:
    // An instance's own children stay empty, so a path such as "LeftOrb/Core" goes on in the tree
    // of the template it places. The error is dropped because a template that isn't found leaves
    // that empty list, and the lookup then fails as an unknown path.
    const std::vector<ObjectSpec>& childrenOf(const ObjectSpec& spec) {
        if (spec.templateName.empty()) return spec.children;
        std::string error;
        const Template* placed = mSources.findTemplate(spec.templateName, error);
        return placed ? placed->root().children : spec.children;
    }

    const std::vector<ObjectSpec>& mRoots;
    const SceneFile::Sources& mSources;
};

class Parser {
public:
    Parser(std::shared_ptr<const DataTree> document, std::string_view file, SceneFile::Kind kind,
           const SceneFile::Sources& sources, std::string& error, CheckContext& context)
        : mDocument(std::move(document)), mFile(file), mKind(kind), mSources(sources), mError(error),
          mContext(context) {}

    bool object(DataValue j, const std::string& parentPath, ObjectSpec& out) {
        // The name is read first, wherever its key stands in the file, because the messages that
        // follow need the full path.
        if (!name(j, parentPath, out)) return false;
        const std::string path = joinPath(parentPath, out.name);
        // An entry with a template key has its own, shorter list of keys; "tag", "layer" and
        // "children" are refused there.
        if (const DataValue reference = j.find("template"); reference.exists()) return instance(j, reference, path, out);
        for (const auto [key, value] : j.members()) {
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
                if (!value.isArray()) return fail(path, key, "expected an array");
                // Sized before the recursion, since the call for a child holds a reference to its
                // element, and growing the vector meanwhile could move it.
                out.children.resize(value.size());
                std::size_t i = 0;
                for (DataValue child : value.elements()) {
                    if (!object(child, path, out.children[i++])) return false;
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
        const std::string path = joinPath(parentPath, spec.name);
        for (const ComponentSpec& component : spec.components) {
            if (!checkFields(component, path)) return false;
        }
        // References in overrides are looked up in the tree of the scene being parsed, not in the
        // template's, so they can name the scene's own objects.
        for (const ComponentOverride& override : spec.overrides) {
            if (!checkFields(override.change, path)) return false;
        }
        for (const ObjectSpec& child : spec.children) {
            if (!checkFields(child, path)) return false;
        }
        return true;
    }

    // Returns false every time, so a caller can set the message and leave in one statement. A bad
    // layer on B under A in file F reads "F: object 'A/B', field 'layer': layer outside 0..31"; an
    // empty field drops the middle part.
    bool fail(const std::string& path, std::string_view field, const std::string& message) {
        mError = std::string(mFile) + ": object '" + path + "'" +
                 (field.empty() ? "" : ", field '" + std::string(field) + "'") + ": " + message;
        return false;
    }

private:
    static bool setMessage(std::string& message, std::string text) {
        message = std::move(text);
        return false;
    }

    bool name(DataValue j, const std::string& parentPath, ObjectSpec& out) {
        // Until a valid name is known, the object shows in messages as "?" below its parent, as in
        // "A/?".
        const std::string unnamed = joinPath(parentPath, "?");
        if (!j.isObject()) return fail(unnamed, "", "expected an object");
        const DataValue found = j.find("name");
        if (!found.isString() || found.asString().empty()) return fail(unnamed, "name", "expected a non-empty name");
        out.name = found.asString();
        // Path lookups split at "/" and would never reach these.
        if (out.name.find('/') != std::string::npos || out.name == "..") {
            return fail(unnamed, "name", "'" + out.name + "' cannot name an object: it contains '/' or is '..'");
        }
        return true;
    }

    bool instance(DataValue j, DataValue reference, const std::string& path, ObjectSpec& out) {
        if (mKind != SceneFile::Kind::Scene) return fail(path, "template", "only scene files place templates");
        if (!reference.isString() || reference.asString().empty()) {
            return fail(path, "template", "expected a template name");
        }
        std::string message;
        const Template* placed = mSources.findTemplate(reference.asString(), message);
        if (!placed) return fail(path, "template", message);
        const ObjectSpec& root = placed->root();
        // The template root's values go in before the other keys are read, so key order doesn't
        // matter and a key left out keeps the template's value: a root scale of 2 stays when the
        // entry gives just a position.
        out.templateName = placed->name();
        out.tag = root.tag;
        out.layer = root.layer;
        out.active = root.active;
        out.position = root.position;
        out.rotation = root.rotation;
        out.scale = root.scale;
        for (const auto [key, value] : j.members()) {
            if (key == "name" || key == "template") continue;
            if (key == "active") {
                if (!readValue(value, out.active, mContext, message)) return fail(path, key, message);
            } else if (key == "transform") {
                if (!transform(value, path, out)) return false;
            } else if (key == "components") {
                if (!overrides(value, path, *placed, out)) return false;
            } else {
                return fail(path, key, "unknown key for a template instance");
            }
        }
        return true;
    }

    // Writes just the keys present, so what out held before stays for the rest: the ObjectSpec
    // defaults for a plain object, the template root's placement for an instance.
    bool transform(DataValue j, const std::string& path, ObjectSpec& out) {
        if (!j.isObject()) return fail(path, "transform", "expected an object");
        for (const auto [key, value] : j.members()) {
            std::string message;
            bool ok = true;
            if (key == "position") {
                ok = readValue(value, out.position, mContext, message);
            } else if (key == "rotation") {
                Vector3 degrees{0.0f};
                ok = readValue(value, degrees, mContext, message);
                out.rotation = euler(degrees);
            } else if (key == "scale") {
                // A single number scales all three axes, so 2 becomes (2, 2, 2). Other values go
                // to the vector read, which decides whether they are accepted.
                float uniform = 1.0f;
                if (value.isNumber() && readValue(value, uniform, mContext, message)) {
                    out.scale = Vector3(uniform);
                } else {
                    ok = readValue(value, out.scale, mContext, message);
                }
            } else {
                ok = setMessage(message, "unknown key");
            }
            if (!ok) return fail(path, "transform." + std::string(key), message);
        }
        return true;
    }

    bool components(DataValue j, const std::string& path, ObjectSpec& out) {
        if (!j.isArray()) return fail(path, "components", "expected an array");
        out.components.resize(j.size());
        std::size_t i = 0;
        for (DataValue entry : j.elements()) {
            if (!component(entry, path, i, out.components[i])) return false;
            ++i;
        }
        return true;
    }

    // The n-th entry of a type changes the n-th component of that type on
    // the template's root.
    bool overrides(DataValue j, const std::string& path, const Template& placed, ObjectSpec& out) {
        if (!j.isArray()) return fail(path, "components", "expected an array");
        const std::vector<ComponentSpec>& own = placed.root().components;
        out.overrides.reserve(j.size());
        std::size_t i = 0;
        for (DataValue entry : j.elements()) {
            ComponentOverride override;
            if (!component(entry, path, i, override.change)) return false;
            const ComponentType* type = override.change.type;
            // wanted counts the earlier entries of this type, and the loop below picks the
            // component with that many of its type before it. With Spinner, Spawner, Spinner on
            // the root, the first Spinner entry gets index 0 and the second, with wanted at 1,
            // gets index 2. A third has wanted at 2, leaves the index at -1 and is refused with
            // "only 2".
            int wanted = 0;
            for (const ComponentOverride& o : out.overrides) wanted += o.change.type == type ? 1 : 0;
            override.index = -1;
            for (std::size_t c = 0, seen = 0; c < own.size() && override.index < 0; ++c) {
                // seen advances only on a matching type, because && skips the increment otherwise.
                if (own[c].type == type && int(seen++) == wanted) override.index = int(c);
            }
            if (override.index < 0) {
                const std::string count = wanted == 0 ? "no" : "only " + std::to_string(wanted);
                return fail(path, "components[" + std::to_string(i) + "]",
                            "template '" + placed.name() + "' has " + count + " '" + type->name + "' on its root");
            }
            // A ComponentSpec starts out enabled, so without this an entry that leaves the key out
            // would switch on a component the template has disabled.
            if (!entry.contains("enabled")) override.change.enabled = own[std::size_t(override.index)].enabled;
            out.overrides.push_back(std::move(override));
            ++i;
        }
        return true;
    }

    // Serves both components and overrides. It settles the type, the enabled flag and the field
    // names; the field values wait for checkFields, when the objects they may name have all been
    // read.
    bool component(DataValue entry, const std::string& path, std::size_t index, ComponentSpec& spec) {
        const DataValue type = entry.find("type");
        if (!entry.isObject() || !type.isString()) {
            return fail(path, "components[" + std::to_string(index) + "]",
                        "expected {\"type\": NAME, \"enabled\": BOOL, \"fields\": {...}}");
        }
        const std::string_view typeName = type.asString();
        spec.type = mSources.registry.find(typeName);
        if (!spec.type) {
            return fail(path, "components[" + std::to_string(index) + "]",
                        "unknown component type '" + std::string(typeName) + "'");
        }
        for (const auto [key, value] : entry.members()) {
            std::string message;
            if (key == "type") continue;
            if (key == "enabled") {
                if (!readValue(value, spec.enabled, mContext, message)) return fail(path, where(typeName, key), message);
                continue;
            }
            if (key != "fields") return fail(path, where(typeName, key), "unknown key");
            if (!value.isObject()) return fail(path, where(typeName, key), "expected an object");
            // Checking the names here lets checkFields use the result of field(name) without a
            // null test.
            for (const auto [name, field] : value.members()) {
                if (!spec.type->field(name)) return fail(path, where(typeName, name), "unknown field");
            }
            spec.fields = FieldValues(mDocument, value);
        }
        return true;
    }

    bool checkFields(const ComponentSpec& component, const std::string& path) {
        // One fresh component takes the values in turn and is destroyed on return. Nothing of it
        // reaches the spec; only success or the message counts.
        std::unique_ptr<Component> scratch = component.type->create();
        for (const auto [name, value] : component.fields.members()) {
            std::string message;
            if (!component.type->field(name)->assign(*scratch, value, mContext, message)) {
                return fail(path, where(component.type->name, name), message);
            }
        }
        return true;
    }

    static std::string where(std::string_view type, std::string_view key) {
        return std::string(type) + "." + std::string(key);
    }

    std::shared_ptr<const DataTree> mDocument;
    std::string_view mFile;
    SceneFile::Kind mKind;
    const SceneFile::Sources& mSources;
    std::string& mError;
    CheckContext& mContext;
};

}  // namespace

std::optional<std::vector<ObjectSpec>> SceneFile::parse(std::string_view text, std::string_view file, Kind kind,
                                                         const Sources& sources, std::string& error) {
    // The tree stands apart from the JSON parser kept for the thread. That matters because placing
    // a template below can start another parse on this thread before this one ends.
    std::shared_ptr<const DataTree> document = SceneFileJson::read(text, file, kind, error);
    if (!document) return std::nullopt;
    const char* topKey = kind == Kind::Scene ? "objects" : "root";
    const DataValue top = document->root().find(topKey);
    if (!document->root().isObject() || document->root().size() != 1 || !top.exists()) {
        error = std::string(file) + ": expected an object with only \"" + topKey + "\"";
        return std::nullopt;
    }
    std::vector<ObjectSpec> roots;
    CheckContext context(roots, sources);
    Parser parser(document, file, kind, sources, error, context);
    if (kind == Kind::Template) {
        // A template becomes a list of one root, so both kinds share the second pass and the
        // return type.
        roots.resize(1);
        if (!parser.object(top, "", roots[0])) return std::nullopt;
    } else {
        if (!top.isArray()) {
            error = std::string(file) + ": \"objects\" must be an array";
            return std::nullopt;
        }
        roots.resize(top.size());
        std::size_t i = 0;
        for (DataValue root : top.elements()) {
            if (!parser.object(root, "", roots[i++])) return std::nullopt;
        }
    }
    // Starts only when the roots are all filled in: a field on the first root may refer to the
    // last, which the loop above would not have reached yet.
    for (const ObjectSpec& root : roots) {
        if (!parser.checkFields(root, "")) return std::nullopt;
    }
    return roots;
}

}  // namespace engine
