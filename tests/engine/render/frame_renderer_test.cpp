#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

// The whole 4 x 4 screen covered by the picture.
DrawList covered(std::shared_ptr<const Frame> picture) {
    DrawBatch batch;
    batch.texture = std::move(picture);
    const Vector2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (Vector2 c : corners) batch.vertices.push_back({Vector4(c, 0.0f, 1.0f), c * 0.5f + 0.5f, Color::white()});
    DrawList list;
    list.width = 4;
    list.height = 4;
    list.cameras.push_back({});
    list.cameras[0].batches.push_back(std::move(batch));
    return list;
}

Frame flat(Frame::Pixel color) {
    Frame frame(1, 1);
    frame.setPixel(0, 0, color);
    return frame;
}

// Textures outlive a frame, so one must never stand for a newer picture
// that happens to live where a freed one did.
TEST(FrameRendererTest, PictureMadeWhereAFreedOneLivedIsDrawnAsItIs) {
    FrameRenderer renderer;
    std::string error;
    Frame picture = flat({255, 0, 0, 255});
    auto firstOwner = std::make_shared<int>(1);
    std::optional<Frame> drawn = renderer.draw(covered(std::shared_ptr<const Frame>(firstOwner, &picture)), error);
    ASSERT_TRUE(drawn) << error;
    EXPECT_EQ(drawn->pixel(2, 2), (Frame::Pixel{255, 0, 0, 255}));

    firstOwner.reset();
    picture = flat({0, 255, 0, 255});
    drawn = renderer.draw(covered(std::shared_ptr<const Frame>(std::make_shared<int>(2), &picture)), error);
    ASSERT_TRUE(drawn) << error;
    EXPECT_EQ(drawn->pixel(2, 2), (Frame::Pixel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
