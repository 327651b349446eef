/*
 * Turns scene data into pixels that a test can probe. A test registers an asset table, writes its
 * PNG files, loads objects and then draws, which steps the engine, collects the canvases, builds a
 * draw list and renders it offscreen. Files go into a folder that belongs to the running test; the
 * draw list builder's picture store reads the same folder. Pictures should be written before the
 * first draw that needs them, because the store reads a picture once and keeps it.
 */
#pragma once

#include "engine/input/screen_size.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/png_codec.h"
#include "engine/ui/ui_module.h"
#include "tests/engine/render/render_scene_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace engine::testing {

// Scenes drawn into frames: an asset table and pictures of the test's own,
// drawn with a real offscreen context.
class DrawTest : public RenderSceneTest {
protected:
    DrawTest() {
        // Clears leftovers from a run that ended before its destructor could.
        std::filesystem::remove_all(mImages);
        std::filesystem::create_directories(mImages);
    }
    ~DrawTest() override { std::filesystem::remove_all(mImages); }

    // Loads objects and fails the test with the loader's error.
    void load(const std::string& name, const std::string& objects) {
        std::string error;
        // A failed ASSERT returns from this helper alone, so a caller that must stop wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(loadObjects(name, objects, &error)) << error;
    }

    void useTable(const std::string& table) {
        std::string error;
        ASSERT_TRUE(render.assets().load(table, "table", error)) << error;
    }

    void writePicture(const std::string& file, const Frame& picture) {
        const auto bytes = encodePng(picture);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(mImages / file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                              std::streamsize(bytes.size()));
    }

    // One frame is stepped first so canvases fit the screen.
    Frame draw(int width = 64, int height = 64) {
        engine.input().setScreen({width, height});
        engine.step();
        const auto canvases = UiRaycaster(engine.get<UiModule>().canvases(), scenes).drawOrder();
        const DrawList list = mBuilder.build(scenes, canvases, width, height);
        std::string error;
        std::optional<Frame> frame = mRenderer.draw(list, error);
        // ASSERT cannot be used in a function that returns a value, so a failed draw is recorded
        // here and an empty frame handed back.
        EXPECT_TRUE(frame) << error;
        return frame ? std::move(*frame) : Frame();
    }

    static Frame flat(int width, int height, Frame::Pixel color) {
        Frame frame(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) frame.setPixel(x, y, color);
        }
        return frame;
    }

    static std::filesystem::path imagesFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::temp_directory_path() / "tw_draw_tests" /
               (std::string(info->test_suite_name()) + "." + info->name());
    }

    // Declared before mBuilder, whose initialiser reads it; swapping the two would pass an
    // unconstructed path.
    std::filesystem::path mImages = imagesFolder();
    DrawListBuilder mBuilder{PictureStore(mImages)};
    FrameRenderer mRenderer;
};

inline bool reddish(Frame::Pixel p) { return p[0] > 100 && p[0] > 2 * p[1] && p[0] > 2 * p[2]; }
// The tolerance is inclusive and alpha is ignored: with 2, a channel of 253 matches 255 and 252
// does not.
inline bool near(Frame::Pixel p, Frame::Pixel q, int tolerance = 2) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(p[c]) - int(q[c])) > tolerance) return false;
    }
    return true;
}

}  // namespace engine::testing
