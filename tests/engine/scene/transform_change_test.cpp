/*
 * Checks the change stamps on transforms: a change to an object marks it and what lies below it,
 * never what lies above it, and reading marks nothing. One table of changes runs against a single
 * parent and child, each measured from a stamp taken just before it.
 */
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

TEST(TransformChange, EveryChangeStampsTheObjectAndItsDescendantsButReadsDoNot) {
    Engine engine;
    SceneManager& scenes = engine.scenes();
    SceneObject& parent = scenes.createObject("Parent");
    SceneObject& child = scenes.createObject("Child", &parent.transform());
    SceneObject& other = scenes.createObject("Other");

    struct Case {
        const char* name;
        std::function<void()> change;
        // Expectation for the parent only; the child must be marked in every case.
        bool parentChanges;
    };
    // The lambdas hold references to the objects above. Layer counts as a change although it moves
    // nothing.
    const Case cases[] = {
        {"local position", [&] { parent.transform().setLocalPosition({1.0f, 0.0f, 0.0f}); }, true},
        {"local rotation", [&] { parent.transform().setLocalRotation(euler(0, 30, 0)); }, true},
        {"local scale", [&] { parent.transform().setLocalScale(2.0f); }, true},
        {"world position", [&] { parent.transform().setPosition({0.0f, 3.0f, 0.0f}); }, true},
        {"rotate", [&] { parent.transform().rotate({0.0f, 1.0f, 0.0f}, 10.0f); }, true},
        {"translate", [&] { parent.transform().translate({1.0f, 0.0f, 0.0f}, Space::World); }, true},
        {"layer", [&] { parent.setLayer(4); }, true},
        {"the child alone", [&] { child.transform().setLocalPosition({0.0f, 1.0f, 0.0f}); }, false},
        {"the child's parent", [&] { child.transform().setParent(&other.transform(), false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = Transform::latestChange();
        (void)parent.transform().position();
        (void)child.transform().rotation();
        // The stamp equals the latest change, so only something newer than it counts.
        EXPECT_FALSE(child.transform().changedSince(before));
        c.change();
        EXPECT_GT(Transform::latestChange(), before);
        EXPECT_EQ(parent.transform().changedSince(before), c.parentChanges);
        EXPECT_TRUE(child.transform().changedSince(before));
        // Undoes the reparenting case, so each round starts from the same hierarchy. Any stamp
        // this makes is older than the next round's starting point.
        child.transform().setParent(&parent.transform(), false);
    }
}

}  // namespace
}  // namespace engine
