/*
 * Splits a reference into kind and name, then lets the resolver registered for that kind write the
 * value, stopping with a message in error at the first check that fails.
 */
#include "engine/scene/asset_resolvers.h"

namespace engine {

bool AssetResolvers::resolveErased(std::string_view reference, std::type_index type, void* out,
                                   std::string& error) const {
    const std::size_t colon = reference.find(':');
    if (colon == std::string_view::npos) {
        error = "expected an asset reference \"kind:NAME\"";
        return false;
    }
    const std::string_view kind = reference.substr(0, colon);
    // Only the first colon splits: "a:b:c" is kind "a" with name "b:c".
    const std::string_view name = reference.substr(colon + 1);
    auto it = mKinds.find(kind);
    if (it == mKinds.end()) {
        error = "unknown asset kind '" + std::string(kind) + "'";
        return false;
    }
    // The resolver casts out to its own type without a check, so this must come first.
    if (it->second.type != type) {
        error = "a '" + std::string(kind) + "' reference does not fit this field";
        return false;
    }
    if (!it->second.resolve(name, out)) {
        error = "no " + std::string(kind) + " named '" + std::string(name) + "'";
        return false;
    }
    return true;
}

}  // namespace engine
