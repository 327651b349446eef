#pragma once

#include "engine/scene/data_tree.h"

#include <memory>

namespace engine {

// A component's authored field values as parsed: an object of its file's
// tree, which it keeps alive. Copies share the tree; none read as no fields.
class FieldValues {
public:
    FieldValues() = default;
    FieldValues(std::shared_ptr<const DataTree> tree, DataValue object)
        : mTree(std::move(tree)), mObject(object) {}

    DataRange<true> members() const { return mObject.members(); }
    bool empty() const { return mObject.empty(); }

private:
    std::shared_ptr<const DataTree> mTree;
    DataValue mObject;
};

}  // namespace engine
