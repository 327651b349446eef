#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Callbacks told in the order they were added, walked in place so that
// telling them allocates nothing. A callback may add or remove callbacks while
// it is told: one added hears from the next call on, one removed hears
// nothing more (and is freed once no call is under way, as it may be running).
template <class Callback>
class ListenerList {
public:
    // Returns an id for remove; ids are never reused.
    int add(Callback callback) {
        mEntries.push_back({mNextId, std::make_unique<Callback>(std::move(callback))});
        ++mLive;
        return mNextId++;
    }
    void remove(int id) {
        for (Entry& entry : mEntries) {
            if (entry.id != id || id == 0) continue;
            entry.id = 0;
            --mLive;
        }
        dropRemoved();
    }
    void clear() {
        for (Entry& entry : mEntries) entry.id = 0;
        mLive = 0;
        dropRemoved();
    }
    bool empty() const { return mLive == 0; }

    template <class... Args>
    void tell(const Args&... args) {
        ++mTelling;
        const std::size_t count = mEntries.size();
        // By index: an added callback may move the entries, never the callbacks.
        for (std::size_t i = 0; i < count; ++i) {
            if (mEntries[i].id != 0) (*mEntries[i].callback)(args...);
        }
        --mTelling;
        dropRemoved();
    }

private:
    struct Entry {
        int id = 0;  // 0 once removed
        std::unique_ptr<Callback> callback;
    };
    void dropRemoved() {
        if (mTelling == 0 && std::ssize(mEntries) != mLive)
            std::erase_if(mEntries, [](const Entry& entry) { return entry.id == 0; });
    }

    std::vector<Entry> mEntries;
    int mLive = 0;
    int mTelling = 0;  // calls of tell under way, nested ones included
    int mNextId = 1;
};

}  // namespace engine
