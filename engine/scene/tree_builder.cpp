#include "engine/scene/tree_builder.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_context.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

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
    const std::vector<SceneObject*>& mRoots;
    const SceneFile::Sources& mSources;
};

void copyPlacement(const SceneObject& from, SceneObject& to) {
    to.setTag(from.tag());
    to.setLayer(from.layer());
    to.setActive(from.activeSelf());
    const Transform& t = from.transform();
    to.transform().setLocalPosition(t.localPosition());
    to.transform().setLocalRotation(t.localRotation());
    to.transform().setLocalScale(t.localScale());
}

void applyFields(const ObjectSpec& spec, SceneObject& object, std::string_view file, FieldContext& context) {
    for (std::size_t i = 0; i < spec.components.size(); ++i) {
        const ComponentSpec& component = spec.components[i];
        Component& target = object.component(int(i));
        for (const auto& [name, value] : component.fields.items()) {
            std::string error;
            if (!component.type->field(name)->assign(target, value, context, error)) {
                Log::error("[TreeBuilder] " + std::string(file) + ": object '" + object.name() + "', field '" +
                           component.type->name + "." + name + "': " + error);
            }
        }
    }
    for (std::size_t i = 0; i < spec.children.size(); ++i) {
        applyFields(spec.children[i], object.transform().child(int(i)).sceneObject(), file, context);
    }
}

}  // namespace

SceneObject& TreeBuilder::detachedObject(SceneManager& manager, std::string name, SceneObject* parent) {
    SceneObject& object = manager.createDetached(std::move(name));
    if (parent) manager.reparent(object, parent, false);
    return object;
}

SceneObject& TreeBuilder::makeObject(SceneManager& manager, const ObjectSpec& spec, SceneObject* parent) {
    SceneObject& object = detachedObject(manager, spec.name, parent);
    object.setTag(spec.tag);
    object.setLayer(spec.layer);
    object.setActive(spec.active);
    object.transform().setLocalPosition(spec.position);
    object.transform().setLocalRotation(spec.rotation);
    object.transform().setLocalScale(spec.scale);
    for (const ComponentSpec& component : spec.components) object.addComponent(component.type->create());
    for (const ObjectSpec& child : spec.children) makeObject(manager, child, &object);
    return object;
}

SceneObject& TreeBuilder::cloneObject(SceneManager& manager, const ComponentRegistry& registry,
                                      const SceneObject& source, SceneObject* parent, ObjectRemap& remap,
                                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    SceneObject& copy = detachedObject(manager, source.name(), parent);
    copyPlacement(source, copy);
    remap.objects.emplace(&source, &copy);
    for (int i = 0; i < source.componentCount(); ++i) {
        const Component& component = source.component(i);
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
    for (const ObjectSpec& root : roots) built.push_back(&makeObject(manager, root, nullptr));
    BuildContext context(built, sources);
    for (std::size_t i = 0; i < roots.size(); ++i) applyFields(roots[i], *built[i], file, context);
    return built;
}

SceneObject* TreeBuilder::clone(SceneManager& manager, const ComponentRegistry& registry, const SceneObject& source) {
    ObjectRemap remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    SceneObject& copy = cloneObject(manager, registry, source, nullptr, remap, pairs);
    for (const auto& [from, to] : pairs) {
        const ComponentType* type = registry.find(std::type_index(typeid(*from)));
        for (const FieldDescriptor& field : type->fields) field.copy(*from, *to, remap);
    }
    return &copy;
}

}  // namespace engine
