#pragma once

#include "engine/base/ref.h"
#include "engine/sequence/sequence_entry.h"

namespace engine {

// Names a started sequence. Reads done once it has finished, failed or been
// stopped, and when it was never started (a refused start).
class [[nodiscard]] SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(SequenceEntry* entry) : mEntry(entry) {}

    bool isDone() const { return !mEntry; }
    SequenceEntry* entry() const { return mEntry.get(); }

private:
    Ref<SequenceEntry> mEntry;
};

}  // namespace engine
