#include "engine/base/ref.h"

#include <vector>

namespace engine::HandleTable {
namespace {

struct Table {
    std::vector<std::uint32_t> generations{0};  // slot 0 stays unused
    std::vector<std::uint32_t> freeSlots;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

HandleId acquire() {
    Table& t = table();
    if (!t.freeSlots.empty()) {
        std::uint32_t index = t.freeSlots.back();
        t.freeSlots.pop_back();
        return {index, t.generations[index]};
    }
    t.generations.push_back(1);
    return {std::uint32_t(t.generations.size() - 1), 1};
}

void release(HandleId id) {
    if (!alive(id)) return;  // releasing twice (invalidate, then destructor) is normal
    Table& t = table();
    ++t.generations[id.index];
    t.freeSlots.push_back(id.index);
}

bool alive(HandleId id) {
    const Table& t = table();
    return id.index != 0 && id.index < t.generations.size() && t.generations[id.index] == id.generation;
}

}  // namespace engine::HandleTable
