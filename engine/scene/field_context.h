#pragma once

#include <string>
#include <string_view>

namespace engine {

class AssetResolvers;
class SceneObject;
class Template;

// What a field's text can name while a file is applied. Object paths are
// relative to the file's top level: the first segment names a root of the
// scene (or the template's root), then one direct child per segment;
// inactive objects count. While a file is only checked, paths are tested
// against its tree and resolve to nullptr.
class FieldContext {
public:
    virtual bool findObject(std::string_view path, SceneObject*& out) = 0;
    virtual const Template* findTemplate(std::string_view name, std::string& error) = 0;
    virtual const AssetResolvers& assets() = 0;

protected:
    ~FieldContext() = default;
};

}  // namespace engine
