#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace engine::detail {

// Records addressed by generation-checked ids {index, generation}. Slot 0 is
// never used, so a default id is "none". Freed slots are reused last-freed
// first, so the same calls always produce the same ids.
template <class Id, class Record>
class SlotTable {
public:
    SlotTable() : mSlots(1) {}

    Id add(Record record) {
        std::uint32_t index = 0;
        if (!mFree.empty()) {
            index = mFree.back();
            mFree.pop_back();
        } else {
            index = static_cast<std::uint32_t>(mSlots.size());
            mSlots.emplace_back();
        }
        Slot& slot = mSlots[index];
        slot.record.emplace(std::move(record));
        return Id{index, slot.generation};
    }

    void remove(Id id) {
        if (!get(id)) return;
        Slot& slot = mSlots[id.index];
        slot.record.reset();
        ++slot.generation;
        mFree.push_back(id.index);
    }

    Record* get(Id id) {
        if (id.index == 0 || id.index >= mSlots.size()) return nullptr;
        Slot& slot = mSlots[id.index];
        return slot.generation == id.generation && slot.record ? &*slot.record : nullptr;
    }
    const Record* get(Id id) const { return const_cast<SlotTable*>(this)->get(id); }

    // The live record in a slot, whatever its generation (Bullet objects carry the index only).
    Record* atIndex(int index) {
        if (index <= 0 || static_cast<std::size_t>(index) >= mSlots.size()) return nullptr;
        auto& record = mSlots[static_cast<std::size_t>(index)].record;
        return record ? &*record : nullptr;
    }
    const Record* atIndex(int index) const { return const_cast<SlotTable*>(this)->atIndex(index); }

    // Visits live records in index order.
    template <class Fn>
    void forEach(Fn&& fn) {
        for (auto& slot : mSlots) {
            if (slot.record) fn(*slot.record);
        }
    }

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::optional<Record> record;
    };
    std::vector<Slot> mSlots;
    std::vector<std::uint32_t> mFree;
};

}  // namespace engine::detail
