/*
 * Builds detached object trees, from specs or from a live object, in two passes. The first creates
 * the objects, placements and components; the second writes component fields, which may refer to
 * objects anywhere in the result and so need it complete. For specs, each placed template is
 * filled in and renamed before the outer fields are applied. For a live object, a remap from
 * source to copy is gathered on the way and handed to each field copy. Data that no longer fits is
 * logged and left out, and the rest of the tree is still built.
 */
#include "engine/scene/tree_builder.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_context.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <typeindex>

namespace engine {
namespace {

// Resolves "object:" paths against the built trees by their names in the file.
class BuildContext : public FieldContext {
public:
    BuildContext(const std::vector<SceneObject*>& roots, const SceneFile::Sources& sources)
        : mRoots(roots), mSources(sources) {}

    bool findObject(std::string_view path, SceneObject*& out) override {
        const std::size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        // For "Level/Door/Handle" the root must be named Level and the search below it gets
        // "Door/Handle". Roots may share a name: when one lacks the rest of the path, the next
        // match is tried. On failure the output is left untouched.
        for (SceneObject* root : mRoots) {
            if (root->name() != first) continue;
            if (slash == std::string_view::npos) {
                out = root;
                return true;
            }
            if (Transform* found = root->transform().find(path.substr(slash + 1))) {
                out = &found->sceneObject();
                return true;
            }
        }
        return false;
    }
    const Template* findTemplate(std::string_view name, std::string& error) override {
        return mSources.findTemplate(name, error);
    }
    const AssetResolvers& assets() override { return mSources.assets; }

private:
    // Held by reference, so the list of roots and the sources must outlive the context.
    const std::vector<SceneObject*>& mRoots;
    const SceneFile::Sources& mSources;
};

void setPlacement(SceneObject& object, const ObjectSpec& spec) {
    object.setTag(spec.tag);
    object.setLayer(spec.layer);
    object.setActive(spec.active);
    object.transform().setLocalPosition(spec.position);
    object.transform().setLocalRotation(spec.rotation);
    object.transform().setLocalScale(spec.scale);
}

void copyPlacement(const SceneObject& from, SceneObject& to) {
    to.setTag(from.tag());
    to.setLayer(from.layer());
    // Copies the object's own flag, not the hierarchy state; otherwise a copy taken under an
    // inactive parent would itself be switched off.
    to.setActive(from.activeSelf());
    const Transform& t = from.transform();
    to.transform().setLocalPosition(t.localPosition());
    to.transform().setLocalRotation(t.localRotation());
    to.transform().setLocalScale(t.localScale());
}

void assignFields(const ComponentSpec& spec, Component& target, const std::string& where, FieldContext& context) {
    for (const auto [name, value] : spec.fields.members()) {
        std::string error;
        // A failed assignment is logged and the loop goes on, so one bad value does not cost the
        // component its other fields.
        if (!spec.type->field(name)->assign(target, value, context, error)) {
            Log::error("[TreeBuilder] " + where + ", field '" + spec.type->name + "." + std::string(name) + "': " + error);
        }
    }
}

// An instance's template changed since the scene was checked (its root
// reloaded); the override is left out rather than set on the wrong component.
void applyOverride(const ComponentOverride& override, SceneObject& object, const std::string& where,
                   FieldContext& context) {
    // An index past the end becomes null: index 2 on an object with two components is refused. The
    // null test must stay first, as typeid reads the target. The type must match exactly; a
    // derived class is refused as well.
    Component* target = override.index < object.componentCount() ? &object.component(override.index) : nullptr;
    if (!target || std::type_index(typeid(*target)) != override.change.type->type) {
        Log::error("[TreeBuilder] " + where + ": the template no longer has the '" + override.change.type->name +
                   "' this entry changes");
        return;
    }
    target->setEnabled(override.change.enabled);
    assignFields(override.change, *target, where, context);
}

void applyFields(const ObjectSpec& spec, SceneObject& object, std::string_view file, FieldContext& context) {
    const std::string where = std::string(file) + ": object '" + object.name() + "'";
    // Specs and live objects are matched by position alone, so components and children must still
    // stand in the order in which makeObject added them.
    for (std::size_t i = 0; i < spec.components.size(); ++i) {
        assignFields(spec.components[i], object.component(int(i)), where, context);
    }
    for (const ComponentOverride& override : spec.overrides) applyOverride(override, object, where, context);
    for (std::size_t i = 0; i < spec.children.size(); ++i) {
        applyFields(spec.children[i], object.transform().child(int(i)).sceneObject(), file, context);
    }
}

}  // namespace

SceneObject& TreeBuilder::detachedObject(SceneManager& manager, std::string name, SceneObject* parent) {
    SceneObject& object = manager.createDetached(std::move(name));
    // The object is new and has no world placement worth keeping, so its local values are left as
    // they are.
    if (parent) manager.reparent(object, parent, false);
    return object;
}

SceneObject& TreeBuilder::makeObject(SceneManager& manager, const ObjectSpec& spec, SceneObject* parent,
                                     const SceneFile::Sources& sources, std::vector<Instance>& instances) {
    if (!spec.templateName.empty()) {
        std::string error;
        const Template* source = sources.findTemplate(spec.templateName, error);
        if (source && source->loaded()) {
            // Keeps the template root's name until the template's own fields are set.
            SceneObject& object = makeObject(manager, source->root(), parent, sources, instances);
            // Replaces the tag, layer, active flag and local placement that the template's root
            // has just set.
            setPlacement(object, spec);
            // Added after the recursion, so inner templates come before the ones that contain
            // them. If the scene places A as a1 and A's root places B, the list holds B, then A,
            // both for the same object; it takes the name of A's root first and a1 last.
            instances.push_back({source, &object, spec.name});
            return object;
        }
        Log::error("[TreeBuilder] object '" + spec.name + "' places template '" + spec.templateName +
                   "', which is gone: " + error);
    }
    // Also reached when the template is gone: a plain object with the entry's name and placement
    // stands in, which keeps the positions of its siblings in step with their specs.
    SceneObject& object = detachedObject(manager, spec.name, parent);
    setPlacement(object, spec);
    for (const ComponentSpec& component : spec.components) {
        std::unique_ptr<Component> made = component.type->create();
        // Set before attaching, so the manager already finds the right flag when it receives the
        // component.
        made->setEnabled(component.enabled);
        object.addComponent(std::move(made));
    }
    for (const ObjectSpec& child : spec.children) makeObject(manager, child, &object, sources, instances);
    return object;
}

SceneObject& TreeBuilder::cloneObject(SceneManager& manager, const ComponentRegistry& registry,
                                      const SceneObject& source, SceneObject* parent, ObjectRemap& remap,
                                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    SceneObject& copy = detachedObject(manager, source.name(), parent);
    copyPlacement(source, copy);
    // Recorded for each object, even one without components, so that fields referring to it can be
    // pointed at the copy.
    remap.objects.emplace(&source, &copy);
    for (int i = 0; i < source.componentCount(); ++i) {
        const Component& component = source.component(i);
        // Looks up the dynamic type, since the reference is to the base class. An unregistered
        // component enters neither the remap nor the pairs, so later component positions in the
        // copy may differ from the source.
        const ComponentType* type = registry.find(std::type_index(typeid(component)));
        if (!type) {
            Log::warning("[TreeBuilder] '" + component.className() + "' on '" + source.name() +
                         "' is not registered and cannot be copied");
            continue;
        }
        std::unique_ptr<Component> made = type->create();
        made->setEnabled(component.enabled());
        Component& added = copy.addComponent(std::move(made));
        remap.components.emplace(&component, &added);
        pairs.emplace_back(&component, &added);
    }
    const Transform& t = source.transform();
    for (int i = 0; i < t.childCount(); ++i) cloneObject(manager, registry, t.child(i).sceneObject(), &copy, remap, pairs);
    return copy;
}


std::vector<SceneObject*> TreeBuilder::build(SceneManager& manager, const std::vector<ObjectSpec>& roots,
                                             std::string_view file, const SceneFile::Sources& sources) {
    std::vector<SceneObject*> built;
    std::vector<Instance> instances;
    for (const ObjectSpec& root : roots) built.push_back(&makeObject(manager, root, nullptr, sources, instances));
    // A template's own references name its objects by the template's names.
    for (const Instance& placed : instances) {
        const std::vector<SceneObject*> tree{placed.object};
        // The context sees this one tree only, so two copies of a template each resolve a path
        // such as "Door" within themselves. The rename waits until after the fields, because those
        // paths start with the name of the template's root.
        BuildContext own(tree, sources);
        applyFields(placed.source->root(), *placed.object, placed.source->file(), own);
        placed.object->setName(placed.name);
    }
    // By now the templates' own values are in and the instances carry their final names. The
    // file's paths can therefore reach any root, including later ones, and its overrides land on
    // top of the template values.
    BuildContext context(built, sources);
    for (std::size_t i = 0; i < roots.size(); ++i) applyFields(roots[i], *built[i], file, context);
    return built;
}

SceneObject* TreeBuilder::clone(SceneManager& manager, const ComponentRegistry& registry, const SceneObject& source) {
    ObjectRemap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    SceneObject& copy = cloneObject(manager, registry, source, nullptr, remap, pairs);
    // Runs once the whole copy exists, so a field may refer to an object or component that comes
    // later in the tree. The type lookup succeeds here because cloneObject pairs registered
    // components only.
    for (const auto& [from, to] : pairs) {
        const ComponentType* type = registry.find(std::type_index(typeid(*from)));
        for (const FieldDescriptor& field : type->fields) field.copy(*from, *to, remap);
    }
    return &copy;
}

}  // namespace engine
