/*
 * Collects capture requests and serves them together in draw(). capture() checks the name and
 * queues it; draw() takes the queue, draws and encodes one picture per set of scenes, and writes
 * it under each name that asked for it. A request that fails goes through fail(), which logs the
 * reason and removes an older file of that name, and the remaining requests still run.
 */
#include "engine/render/screen_capture.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/render/png_codec.h"
#include "engine/storage/file_store.h"
#include "engine/ui/ui_raycaster.h"

#include <map>

namespace engine {
namespace {

// A name FileStore would accept: relative, no "..", "." or empty segments.
bool staysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // Walks the segments between slashes; the last one ends at name.size(), which makes start
    // size() + 1 and ends the loop. "a//b" gives "a" and then an empty segment, so it is refused.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

ScreenCapture::ScreenCapture(Engine& engine) : mEngine(engine) { engine.addModule(*this); }

ScreenCapture::~ScreenCapture() { mEngine.removeModule(*this); }

void ScreenCapture::capture(const SceneManager& scenes, std::string fileName) {
    if (!staysInFolder(fileName)) {
        Log::error("[ScreenCapture] refused the capture name \"" + fileName + "\": it must name a file in the data folder");
        return;
    }
    // Only the address of the scenes is kept, so they must still exist when draw() runs.
    mRequests.push_back({&scenes, std::move(fileName)});
}

void ScreenCapture::fail(const std::string& fileName, const std::string& why) const {
    Log::error("[ScreenCapture] " + fileName + ": " + why + "; no file written");
    // What is there from an earlier capture is not this frame's picture.
    FileStore store;
    if (store.exists(fileName)) (void)store.remove(fileName);
}

void ScreenCapture::draw() {
    if (mRequests.empty()) return;
    // The queue is emptied before the work starts, so a request made meanwhile, such as from the
    // observer, waits for the next draw() and does not disturb the loop.
    const std::vector<Request> requests = std::exchange(mRequests, {});
    if (!mBuilder) mBuilder = std::make_unique<DrawListBuilder>();
    const ScreenSize screen = mEngine.input().screen();
    const std::vector<Canvas*> canvases = UiRaycaster(mEngine.get<UiModule>().canvases(), mEngine.scenes()).drawOrder();
    // One drawing per set of scenes asked for this frame.
    std::map<const SceneManager*, std::vector<std::uint8_t>> encoded;
    for (const Request& request : requests) {
        auto png = encoded.find(request.scenes);
        if (png == encoded.end()) {
            std::string error;
            const DrawList list = mBuilder->build(*request.scenes, canvases, screen.width, screen.height);
            std::optional<Frame> frame = mRenderer.draw(list, error);
            // A failed drawing is stored as empty bytes, so later requests for the same scenes do
            // not draw again. The first one reports the renderer's own error, the others the
            // general message below.
            png = encoded.emplace(request.scenes, frame ? encodePng(*frame) : std::vector<std::uint8_t>{}).first;
            if (!frame) {
                fail(request.fileName, error);
                continue;
            }
        }
        if (png->second.empty()) {
            fail(request.fileName, "the screen could not be drawn or encoded");
            continue;
        }
        FileStore store;
        if (Status written = store.write(request.fileName, png->second); !written.ok()) {
            fail(request.fileName, written.error());
            continue;
        }
        Log::info("[ScreenCapture] capture: " + request.fileName + " " + std::to_string(screen.width) + "x" +
                  std::to_string(screen.height));
        if (mObserver) mObserver(request.fileName, screen.width, screen.height);
    }
}

}  // namespace engine
