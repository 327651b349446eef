/*
 * Appends values to one flat node array and reads them back by index. A container is opened, its
 * contents are added behind it, and close then records where they end, which lets a reader step
 * over a whole subtree at once.
 */
#include "engine/scene/data_tree.h"

namespace engine {

DataTree::Node& DataTree::add(Kind kind) {
    Node& node = mNodes.emplace_back();
    node.kind = kind;
    // One past this node, already final for a scalar; close() overwrites it for a container. The
    // returned reference lasts only until the next add, which may reallocate.
    node.next = std::uint32_t(mNodes.size());
    return node;
}

void DataTree::addNull() { add(Kind::Null); }
void DataTree::addBool(bool value) { add(Kind::Bool).boolean = value; }
void DataTree::addInteger(std::int64_t value) { add(Kind::Integer).integer = value; }
void DataTree::addUnsigned(std::uint64_t value) { add(Kind::Unsigned).whole = value; }
void DataTree::addNumber(double value) { add(Kind::Number).number = value; }

void DataTree::addString(std::string_view text) {
    Node& node = add(Kind::String);
    node.offset = std::uint32_t(mText.size());
    node.count = std::uint32_t(text.size());
    mText.append(text);
}

std::uint32_t DataTree::open(Kind container) {
    add(container);
    return std::uint32_t(mNodes.size() - 1);
}

void DataTree::close(std::uint32_t opened, std::size_t count) {
    mNodes[opened].count = std::uint32_t(count);
    // For {"a": 1} opened at index 0, the key and value take 1 and 2, so next becomes 3 while
    // count is 1.
    mNodes[opened].next = std::uint32_t(mNodes.size());
}

void DataTree::reserve(std::size_t nodes, std::size_t textBytes) {
    mNodes.reserve(nodes);
    mText.reserve(textBytes);
}

DataValue DataTree::root() const { return mNodes.empty() ? DataValue() : DataValue(this, 0); }

double DataValue::asNumber() const {
    const DataTree::Node& n = node();
    // The kind selects which union member to read, so callers check isNumber() first.
    return n.kind == Kind::Integer ? double(n.integer) : n.kind == Kind::Unsigned ? double(n.whole) : n.number;
}

std::string_view DataValue::asString() const {
    const DataTree::Node& n = node();
    return std::string_view(mTree->mText).substr(n.offset, n.count);
}

std::size_t DataValue::size() const { return isArray() || isObject() ? node().count : 0; }

DataValue DataValue::find(std::string_view key) const {
    for (const DataMember member : members()) {
        if (member.key == key) return member.value;
    }
    return {};
}

DataRange<false> DataValue::elements() const {
    return isArray() ? DataRange<false>(mTree, contentsBegin(), contentsEnd()) : DataRange<false>(mTree, 0, 0);
}

DataRange<true> DataValue::members() const {
    return isObject() ? DataRange<true>(mTree, contentsBegin(), contentsEnd()) : DataRange<true>(mTree, 0, 0);
}

}  // namespace engine
