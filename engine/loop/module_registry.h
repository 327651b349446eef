/*
 * Keeps modules in a vector in the order they were inserted, each beside a key made from its type.
 * insert fills it, find walks it from the front, and get is find for callers that cannot go on
 * without the module. References handed out last until clear.
 */
#pragma once

#include "engine/loop/engine_module.h"

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// An engine's modules by type, owned, ended in the reverse of their making.
class ModuleRegistry {
public:
    ModuleRegistry() = default;
    ~ModuleRegistry() { clear(); }
    ModuleRegistry(const ModuleRegistry&) = delete;
    ModuleRegistry& operator=(const ModuleRegistry&) = delete;

    // Matches the exact type only: asking for a base class of an inserted module finds nothing.
    template <class M>
    M* find() const {
        for (const Entry& entry : mEntries) {
            if (entry.key == key<M>()) return static_cast<M*>(entry.module.get());
        }
        return nullptr;
    }

    template <class M>
    M& get() const {
        M* module = find<M>();
        if (!module) reportMissing(typeid(M).name());
        return *module;
    }

    // Does not look for an earlier M; find would keep returning the first one.
    template <class M>
    M& insert(std::unique_ptr<M> module) {
        // Taken before the move, which leaves `module` null.
        M& added = *module;
        mEntries.push_back({key<M>(), std::move(module)});
        return added;
    }

    void clear();

    static void reportDuplicate(const char* typeName);
    [[noreturn]] static void reportMissing(const char* typeName);

private:
    using Key = const void*;

    // One address per module type, the same in every translation unit.
    template <class M>
    static Key key() {
        static const char tag = 0;
        return &tag;
    }

    struct Entry {
        Key key;
        std::unique_ptr<EngineModule> module;
    };
    std::vector<Entry> mEntries;
};

}  // namespace engine
