#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

// Turns "sprite:NAME", "texture:NAME", "material:NAME" (and any kind a module
// adds) into the value a field holds. Modules that own the assets register
// a resolver per kind; an unknown kind or a missing asset is a load error.
class AssetResolvers {
public:
    template <class T>
    void add(std::string kind, std::function<std::optional<T>(std::string_view name)> resolve) {
        mKinds[std::move(kind)] = {std::type_index(typeid(T)), [resolve = std::move(resolve)](std::string_view name,
                                                                                              void* out) {
                                       std::optional<T> found = resolve(name);
                                       if (!found) return false;
                                       *static_cast<T*>(out) = std::move(*found);
                                       return true;
                                   }};
    }

    bool hasKind(std::string_view kind) const { return mKinds.find(kind) != mKinds.end(); }

    // "kind:name" into out; on failure, error says why.
    template <class T>
    bool resolve(std::string_view reference, T& out, std::string& error) const {
        return resolveErased(reference, std::type_index(typeid(T)), &out, error);
    }

private:
    struct Kind {
        std::type_index type{typeid(void)};
        std::function<bool(std::string_view, void*)> resolve;
    };
    bool resolveErased(std::string_view reference, std::type_index type, void* out, std::string& error) const;

    std::map<std::string, Kind, std::less<>> mKinds;
};

}  // namespace engine
