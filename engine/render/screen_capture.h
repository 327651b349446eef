#pragma once

#include "engine/loop/engine_module.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/frame_renderer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneManager;

// Screen captures to PNG files in the data folder. A request returns at
// once; in the drawing phase of the same frame the screen (scenes, then UI)
// is drawn once for all of that frame's requests and each file is written
// atomically, so a file that exists is complete. Nothing is drawn, and no
// GL context made, in frames without a request.
class ScreenCapture : public EngineModule {
public:
    using Observer = std::function<void(const std::string& fileName, int width, int height)>;

    explicit ScreenCapture(Engine& engine);
    ~ScreenCapture() override;
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    // fileName is relative to the data folder; an empty one or one that
    // leaves the folder is refused with an error.
    void capture(const SceneManager& scenes, std::string fileName);

    // Told of every file written, for the runner's trace.
    void setObserver(Observer observer) { mObserver = std::move(observer); }
    int framesDrawn() const { return mRenderer.framesDrawn(); }
    bool hasContext() const { return mRenderer.hasContext(); }

    void draw() override;

private:
    struct Request {
        const SceneManager* scenes;
        std::string fileName;
    };
    void fail(const std::string& fileName, const std::string& why) const;

    Engine& mEngine;
    std::vector<Request> mRequests;
    std::unique_ptr<DrawListBuilder> mBuilder;  // made with the first request
    FrameRenderer mRenderer;
    Observer mObserver;
};

}  // namespace engine
