#pragma once

#include <vector>

namespace tw {

// A list of message ids for the hub's talk steps, built outside the
// coroutines: GCC cannot keep a braced list's array in a coroutine frame.
template <class... Id>
std::vector<int> messageIds(Id... id) {
    return {id...};
}

}  // namespace tw
