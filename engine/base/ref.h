#pragma once

#include <cstdint>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

// A slot in the handle table; generation changes when the slot's owner dies,
// so every handle still naming the old generation reads empty.
struct HandleId {
    std::uint32_t index = 0;  // 0 is never handed out
    std::uint32_t generation = 0;
    friend bool operator==(HandleId, HandleId) = default;
};

namespace HandleTable {
HandleId acquire();
void release(HandleId id);

namespace detail {
struct Table {
    std::vector<std::uint32_t> generations{0};  // slot 0 stays unused
    std::vector<std::uint32_t> freeSlots;
};
inline Table& table() {
    static Table t;
    return t;
}
}  // namespace detail

// Inline: every Ref read asks it, many times a frame.
inline bool alive(HandleId id) {
    const std::vector<std::uint32_t>& generations = detail::table().generations;
    return id.index != 0 && id.index < generations.size() && generations[id.index] == id.generation;
}
}  // namespace HandleTable

// Base of everything a Ref can point at (scene objects, components).
// invalidateRefs() empties every Ref at once, before the memory goes away.
class RefTarget {
public:
    RefTarget() : mHandle(HandleTable::acquire()) {}
    RefTarget(const RefTarget&) : mHandle(HandleTable::acquire()) {}
    RefTarget& operator=(const RefTarget&) { return *this; }
    virtual ~RefTarget() { HandleTable::release(mHandle); }

    HandleId refHandle() const { return mHandle; }
    bool refAlive() const { return HandleTable::alive(mHandle); }
    void invalidateRefs() { HandleTable::release(mHandle); }

private:
    HandleId mHandle;
};

// Generation-checked weak handle: never owns, reads empty from the moment its
// target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target), mHandle(target ? target->refHandle() : HandleId{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : mTarget(other.mTarget), mHandle(other.mHandle) {}

    T* get() const { return mTarget && HandleTable::alive(mHandle) ? mTarget : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // Empty when the target is not a U.
    template <class U>
    Ref<U> as() const {
        Ref<U> result;
        if (U* cast = dynamic_cast<U*>(get())) result = Ref<U>(cast);
        return result;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;

    T* mTarget = nullptr;
    HandleId mHandle;
};

}  // namespace engine
