#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Reused lists for work that hooks may re-enter (an onEnable that activates
// another object, a contact handler that sends another contact): each
// nesting depth leases a list of its own, which keeps its capacity, so
// steady frames allocate nothing.
template <class T>
class ScratchLists {
public:
    class Lease {
    public:
        explicit Lease(ScratchLists& owner) : mOwner(owner), mList(owner.acquire()) {}
        ~Lease() { --mOwner.mDepth; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        std::vector<T>& operator*() const { return mList; }
        std::vector<T>* operator->() const { return &mList; }

    private:
        ScratchLists& mOwner;
        std::vector<T>& mList;
    };

    // Empty, until the lease ends.
    Lease lease() { return Lease(*this); }

private:
    std::vector<T>& acquire() {
        if (mDepth == mLists.size()) mLists.push_back(std::make_unique<std::vector<T>>());
        std::vector<T>& list = *mLists[mDepth++];
        list.clear();
        return list;
    }

    std::vector<std::unique_ptr<std::vector<T>>> mLists;  // stable while leased
    std::size_t mDepth = 0;
};

}  // namespace engine
