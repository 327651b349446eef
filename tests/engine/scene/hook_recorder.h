/*
 * Records which component hooks ran, and in what order, as lines in a vector the test owns.
 * HookRecorder overrides the hooks and hands each name to note, which reaches the vector through
 * one shared pointer that RecordInto sets and clears; with no guard alive, nothing is recorded.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

#include <string>
#include <vector>

namespace engine::testing {

// Journal of "objectName:hook" lines written by every HookRecorder while a
// RecordInto guard lives.
inline std::vector<std::string>*& currentJournal() {
    static std::vector<std::string>* journal = nullptr;
    return journal;
}

class RecordInto {
public:
    // Keeps the vector's address, so the vector must outlive the guard. Guards don't nest: the end
    // of an inner one leaves no journal rather than the outer one's.
    explicit RecordInto(std::vector<std::string>& journal) { currentJournal() = &journal; }
    ~RecordInto() { currentJournal() = nullptr; }
    RecordInto(const RecordInto&) = delete;
    RecordInto& operator=(const RecordInto&) = delete;
};

class HookRecorder : public Component {
public:
    void note(const std::string& what) {
        if (currentJournal()) currentJournal()->push_back(sceneObject().name() + ":" + what);
    }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

}  // namespace engine::testing
