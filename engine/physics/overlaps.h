#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

class Collider;

// Where the physics module keeps what overlap queries found: one list that
// the results held at once share, cleared once none is held, so a query in a
// steady frame allocates nothing.
struct OverlapStore {
    std::vector<Collider*> colliders;
    int held = 0;  // Overlaps alive that read from it
};

// The colliders one overlap query found, read in place from the module's
// store. Hold it for a walk over it, not across frames: a query made during
// the walk (a trigger handler's, say) adds its own results after these and
// leaves these as they were.
class Overlaps {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Collider*;
        using difference_type = std::ptrdiff_t;
        using pointer = Collider* const*;
        using reference = Collider*;

        Iterator() = default;
        // By index, not pointer: a query made during the walk may move the store.
        Collider* operator*() const { return mStore->colliders[mAt]; }
        Iterator& operator++() {
            ++mAt;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++mAt;
            return before;
        }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        friend class Overlaps;
        Iterator(const OverlapStore* store, std::size_t at) : mStore(store), mAt(at) {}
        const OverlapStore* mStore = nullptr;
        std::size_t mAt = 0;
    };

    Overlaps() = default;  // found nothing
    Overlaps(OverlapStore& store, std::size_t first) : mStore(&store), mFirst(first), mEnd(store.colliders.size()) {
        ++store.held;
    }
    Overlaps(const Overlaps&) = delete;
    Overlaps& operator=(const Overlaps&) = delete;
    ~Overlaps() {
        if (mStore && --mStore->held == 0) mStore->colliders.clear();
    }

    std::size_t size() const { return mEnd - mFirst; }
    bool empty() const { return mEnd == mFirst; }
    Collider* operator[](std::size_t i) const { return mStore->colliders[mFirst + i]; }
    Iterator begin() const { return {mStore, mFirst}; }
    Iterator end() const { return {mStore, mEnd}; }

private:
    OverlapStore* mStore = nullptr;
    std::size_t mFirst = 0;
    std::size_t mEnd = 0;
};

}  // namespace engine
