#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataValue;
template <bool OfMembers>
class DataRange;

// A scene or template file's JSON as read once and never changed: every
// value stored flat in document order, a container followed by its contents
// (an object's as key, value, key, value), the strings' bytes in one buffer.
// A whole file costs two allocations, and its values are views into it.
class DataTree {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Number, String, Array, Object };

    // Appended in document order; a container's contents go between its
    // open and its close, an object's keys as strings before their values.
    void addNull();
    void addBool(bool value);
    void addInteger(std::int64_t value);
    void addUnsigned(std::uint64_t value);
    void addNumber(double value);
    void addString(std::string_view text);
    std::uint32_t open(Kind container);
    void close(std::uint32_t opened, std::size_t count);  // count: elements, or members
    void reserve(std::size_t nodes, std::size_t textBytes);

    DataValue root() const;

private:
    friend class DataValue;
    template <bool>
    friend class DataRange;

    struct Node {
        Kind kind = Kind::Null;
        std::uint32_t count = 0;  // a container's elements or members, a string's bytes
        std::uint32_t next = 0;   // the node after this value and its contents
        union {
            std::int64_t integer = 0;
            std::uint64_t whole;
            double number;
            bool boolean;
            std::uint32_t offset;  // of a string's bytes in mText
        };
    };

    Node& add(Kind kind);

    std::vector<Node> mNodes;
    std::string mText;
};

struct DataMember;

// One value of a DataTree, or none (a key an object lacks). Cheap to copy;
// valid while its tree lives.
class DataValue {
public:
    using Kind = DataTree::Kind;

    DataValue() = default;

    bool exists() const { return mTree != nullptr; }
    bool isNull() const { return is(Kind::Null); }
    bool isBool() const { return is(Kind::Bool); }
    // Whole numbers without a sign read as Unsigned only beyond int64's range.
    bool isInteger() const { return is(Kind::Integer) || is(Kind::Unsigned); }
    bool isUnsigned() const { return is(Kind::Unsigned); }
    bool isNumber() const { return isInteger() || is(Kind::Number); }
    bool isString() const { return is(Kind::String); }
    bool isArray() const { return is(Kind::Array); }
    bool isObject() const { return is(Kind::Object); }

    bool asBool() const { return node().boolean; }
    std::int64_t asInteger() const { return node().integer; }
    std::uint64_t asUnsigned() const { return node().whole; }
    double asNumber() const;
    std::string_view asString() const;

    // Elements of an array, members of an object; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The first member named key; none when missing or not an object.
    DataValue find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key).exists(); }

    DataRange<false> elements() const;  // empty unless an array
    DataRange<true> members() const;    // empty unless an object

private:
    friend class DataTree;
    template <bool>
    friend class DataRange;
    DataValue(const DataTree* tree, std::uint32_t index) : mTree(tree), mIndex(index) {}

    bool is(Kind kind) const { return mTree && node().kind == kind; }
    const DataTree::Node& node() const { return mTree->mNodes[mIndex]; }
    std::uint32_t contentsBegin() const { return mIndex + 1; }
    std::uint32_t contentsEnd() const { return node().next; }

    const DataTree* mTree = nullptr;
    std::uint32_t mIndex = 0;
};

struct DataMember {
    std::string_view key;
    DataValue value;
};

// An array's elements (DataValue) or an object's members (DataMember), in
// document order.
template <bool OfMembers>
class DataRange {
public:
    class Iterator {
    public:
        auto operator*() const {
            if constexpr (OfMembers) {
                return DataMember{DataValue(mTree, mIndex).asString(), DataValue(mTree, mIndex + 1)};
            } else {
                return DataValue(mTree, mIndex);
            }
        }
        Iterator& operator++() {
            mIndex = mTree->mNodes[OfMembers ? mIndex + 1 : mIndex].next;
            return *this;
        }
        bool operator==(const Iterator& other) const { return mIndex == other.mIndex; }

    private:
        friend class DataRange;
        Iterator(const DataTree* tree, std::uint32_t index) : mTree(tree), mIndex(index) {}
        const DataTree* mTree;
        std::uint32_t mIndex;  // of an element, or of a member's key
    };
    Iterator begin() const { return {mTree, mBegin}; }
    Iterator end() const { return {mTree, mEnd}; }

private:
    friend class DataValue;
    DataRange(const DataTree* tree, std::uint32_t begin, std::uint32_t end) : mTree(tree), mBegin(begin), mEnd(end) {}
    const DataTree* mTree;
    std::uint32_t mBegin;
    std::uint32_t mEnd;
};

}  // namespace engine
