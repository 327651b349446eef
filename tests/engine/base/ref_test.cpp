/*
 * Checks that a Ref does not keep its target alive and reads empty once the target is invalidated
 * or destroyed.
 */
#include "engine/base/ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

struct Base : RefTarget {
    int value = 1;
};
struct Derived : Base {};

TEST(Ref, ReadsEmptyFromInvalidationAndAfterDestruction) {
    auto target = std::make_unique<Derived>();
    Ref<Derived> ref(target.get());
    Ref<Base> widened = ref;
    ASSERT_TRUE(ref);
    EXPECT_EQ(widened->value, 1);

    // Invalidation empties both handles, the widened one included, while the object still exists.
    // Destroying it afterwards must leave them empty.
    target->invalidateRefs();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(widened);
    EXPECT_EQ(ref.get(), nullptr);
    target.reset();
    EXPECT_FALSE(ref);
}

TEST(Ref, ReusedSlotDoesNotReviveAnOldHandle) {
    auto first = std::make_unique<Base>();
    Ref<Base> stale(first.get());
    first.reset();
    auto second = std::make_unique<Base>();  // likely takes the freed slot
    Ref<Base> fresh(second.get());
    EXPECT_FALSE(stale);
    EXPECT_TRUE(fresh);
}

TEST(Ref, AsCastsOrReadsEmpty) {
    Derived derived;
    Base base;
    Ref<Base> toDerived(&derived);
    Ref<Base> toBase(&base);
    EXPECT_EQ(toDerived.as<Derived>().get(), &derived);
    // The cast goes by the object's real type, so a plain Base gives an empty handle.
    EXPECT_FALSE(toBase.as<Derived>());
    EXPECT_EQ(Ref<Base>(), Ref<Base>(nullptr));
}

TEST(Ref, CopiedTargetGetsItsOwnHandle) {
    Base original;
    Base copy = original;
    Ref<Base> toCopy(&copy);
    // Only the original's handles are dropped; a copy sharing its slot would make toCopy empty
    // here.
    original.invalidateRefs();
    EXPECT_TRUE(toCopy);
}

}  // namespace
}  // namespace engine
