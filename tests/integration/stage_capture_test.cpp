// What a person sees in a capture of each authored stage and of the home
// hub, judged from the pixels: a picture of many colours, none covering the
// screen, with the ground, the ball and the goal star where the camera puts
// them.
#include "app/authored_bundle_scene.h"
#include "app/runner.h"
#include "ball/rumblet.h"
#include "engine/base/quaternion_math.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scene_object.h"
#include "tests/integration/world_fixture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace tw::testing {
namespace {

constexpr int cWidth = 540;
constexpr int cHeight = 960;

struct Rgb {
    float r, g, b;
};

Rgb fromCode(std::uint32_t code) {
    return {float((code >> 16) & 0xFF), float((code >> 8) & 0xFF), float(code & 0xFF)};
}

// How strongly a surface's colour is lit: a curved body anywhere from the
// ambient 0.45 to full sun; flat ground facing up 0.45 + 0.55 x 0.808 =
// 0.894 of its colour, which the haze lightens a little. The walls' darker
// tone and a shadow fall outside it.
struct Light {
    float least, most;
    float haze;  // how far off the lit colour a pixel may be, per channel step
};
constexpr Light cAnyLight{0.4f, 1.15f, 30.0f};
constexpr Light cGroundLight{0.8f, 1.1f, 20.0f};

// Rows from the bottom, as screen points count them.
class Picture {
public:
    static std::optional<Picture> decode(const std::string& bytes) {
        int w = 0, h = 0, channels = 0;
        stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &w,
                                              &h, &channels, 3);
        if (!data) return std::nullopt;
        Picture picture;
        picture.width = w;
        picture.height = h;
        picture.rgb.assign(data, data + std::size_t(w) * std::size_t(h) * 3);
        stbi_image_free(data);
        return picture;
    }
    std::uint32_t at(int x, int y) const {
        const std::size_t i = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 3;
        return std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
    }
    // The share of the pixels that the commonest colour covers.
    double commonestShare() const {
        std::map<std::uint32_t, int> counts;
        int most = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) most = std::max(most, ++counts[at(x, y)]);
        }
        return double(most) / double(width * height);
    }
    std::size_t distinctOnGrid(int step) const {
        std::set<std::uint32_t> seen;
        for (int y = 0; y < height; y += step) {
            for (int x = 0; x < width; x += step) seen.insert(at(x, y));
        }
        return seen.size();
    }
    // Whether some pixel within `radius` of the point is the colour lit at
    // one of the given strengths, give or take a little haze.
    bool showsNear(engine::Vector3 point, int radius, Rgb base, Light light) const {
        if (point.z <= 0.0f) return false;  // behind the camera
        for (int y = int(point.y) - radius; y <= int(point.y) + radius; ++y) {
            for (int x = int(point.x) - radius; x <= int(point.x) + radius; ++x) {
                if (x >= 0 && y >= 0 && x < width && y < height && isShadeOf(at(x, y), base, light)) return true;
            }
        }
        return false;
    }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

private:
    static bool isShadeOf(std::uint32_t pixel, Rgb base, Light light) {
        const Rgb p = fromCode(pixel);
        const float k = (p.r * base.r + p.g * base.g + p.b * base.b) / (base.r * base.r + base.g * base.g + base.b * base.b);
        if (k < light.least || k > light.most) return false;
        const float dr = p.r - k * base.r, dg = p.g - k * base.g, db = p.b - k * base.b;
        return dr * dr + dg * dg + db * db < light.haze * light.haze;
    }
};

struct StageShot {
    const char* scene;
    const char* bundle;  // the authored bundle folder it comes in; empty for a packaged scene
    std::uint32_t themeColor;  // cThemeColors of the stage number's theme
    bool hasIntro;  // a stage with a goal star opens on it
};

void PrintTo(const StageShot& shot, std::ostream* out) { *out << shot.scene; }

// One row a stage; a generated stage of each theme is one more.
const StageShot cShots[] = {
    {"Stage0001", "", 0x82AEC9, true},        // Blue Sky Town
    {"Stage0002", "", 0x82AEC9, true},
    {"Stage0003", "", 0x82AEC9, true},
    {"Stage0012", "", 0x40BD50, true},        // Singing Forest
    {"Stage0013", "", 0x40BD50, true},
    {"Stage1001", "", 0x82AEC9, true},        // City of Beginning
    {"Stage0075", "canyon", 0xDFA75F, false},  // a boss stage: its star drops when the boss falls
    {"Stage0080", "island", 0x2AD5F8, true},  // Breezy Beach
    {"Stage0300", "miyako", 0xF8592A, true},  // Miyako
    {"HomeStage", "", 0x82AEC9, false},
    // One generated stage of each theme.
    {"Stage0004", "", 0x82AEC9, true},
    {"Stage0007", "", 0x95DD34, true},        // Sunshine Hill
    {"Stage0014", "", 0x40BD50, true},
    {"Stage0066", "canyon", 0xDFA75F, true},
    {"Stage0081", "island", 0x2AD5F8, true},
    {"Stage0101", "harbor", 0x2D525D, true},  // Harbor
    {"Stage0121", "", 0xC97EDA, true},        // Sweetland
    {"Stage0201", "halloween", 0x773D1D, true},  // Halloween
    {"Stage0211", "snowland", 0x88908F, true},   // Snowland
    // The last and narrowest generated stage of each theme, open at the
    // sides, where the most sky shows around the way.
    {"Stage0026", "", 0x40BD50, true},
    {"Stage0037", "", 0x95DD34, true},
    {"Stage0059", "", 0x82AEC9, true},
    {"Stage0079", "canyon", 0xDFA75F, true},
    {"Stage0099", "island", 0x2AD5F8, true},
    {"Stage0119", "harbor", 0x2D525D, true},
    {"Stage0140", "", 0xC97EDA, true},
    {"Stage0209", "halloween", 0x773D1D, true},
    {"Stage0222", "snowland", 0x88908F, true},
    // The generated stages of the two themes whose ground stands out from
    // their sky: the first, the next and the narrowest of Miyako, and lessons.
    {"Stage0301", "miyako", 0xF8592A, true},
    {"Stage0302", "miyako", 0xF8592A, true},
    {"Stage0320", "miyako", 0xF8592A, true},
    {"Stage1002", "", 0x82AEC9, true},
    {"Stage1003", "", 0x82AEC9, true},
    {"Stage1005", "", 0x82AEC9, true},
};

const Rgb cStarGold = fromCode(0xFFD700);

// The back key, and one finger the test puts down, drags and lifts.
class FingerInput : public engine::InputSource {
public:
    void pressBack() { mBack = true; }
    void touch(engine::TouchPhase phase, engine::Vector2 at) { mTouch = engine::Touch{0, phase, at}; }
    void produceFrame(std::int64_t, engine::InputFrame& out) override {
        out.backKeyDown = std::exchange(mBack, false);
        if (!mTouch) return;
        out.touches.push_back(*mTouch);
        if (mTouch->phase == engine::TouchPhase::Ended) {
            mTouch.reset();
        } else {
            mTouch->phase = engine::TouchPhase::Stationary;
        }
    }

private:
    bool mBack = false;
    std::optional<engine::Touch> mTouch;
};

class StageCaptureTest : public WorldTest, public ::testing::WithParamInterface<StageShot> {
protected:
    StageCaptureTest() {
        engine.input().setScreen({cWidth, cHeight});
        engine::Input::setSource(&mFinger);
    }
    void pressBack() override { mFinger.pressBack(); }

    void open(const StageShot& shot) {
        if (*shot.bundle) {
            std::string error;
            ASSERT_TRUE(mBundle.lend(engine.library(), shot.bundle, shot.scene, error)) << error;
        }
        loadScene(shot.scene);
    }

    Picture capture(const std::string& file) {
        engine.get<engine::ScreenCapture>().capture(engine.scenes(), file);
        step();
        std::ifstream in(temp.path() / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::optional<Picture> picture = Picture::decode(bytes);
        EXPECT_TRUE(picture) << file;
        return picture ? std::move(*picture) : Picture();
    }

    engine::Vector3 onScreen(engine::Vector3 world) {
        const engine::Camera* camera = engine::Camera::main(engine.scenes());
        return camera ? camera->worldToScreenPoint(world) : engine::Vector3(0.0f, 0.0f, -1.0f);
    }

    // The colours of the figure in the ball, as its character's materials
    // give them; the see-through ball itself is left out.
    std::vector<Rgb> ballColors() {
        std::vector<Rgb> colors;
        Rumblet* rider = ball();
        if (!rider) return colors;
        for (engine::MeshRenderer* r : rider->sceneObject().getComponentsInChildren<engine::MeshRenderer>(false)) {
            if (!r->enabled() || !r->sharedMaterial()) continue;
            const engine::Color c = r->sharedMaterial()->color();
            if (c.a < 1.0f) continue;
            colors.push_back(Rgb{c.r * 255.0f, c.g * 255.0f, c.b * 255.0f});
        }
        return colors;
    }

    // A first visit's or a boss's talk and the hub's news board hold the
    // ball until the back key ends them; a tutorial's tap hint may stay
    // open over play.
    bool readUntilInPlay() {
        const World* hub = world();
        const UIManagerWindow* window = hub ? hub->getUIWindow() : nullptr;
        const bool talking = window && (window->isTalking() || window->isAsking());
        const bool held = ball() && ball()->isCharaState(CharaState::Freeze);
        if (talking || (held && ++mHeldFrames % 30 == 0)) {
            pressBack();
            return false;
        }
        return ball() && ball()->isCharaState(CharaState::Idle);
    }

    static void expectVaried(const Picture& picture, const std::string& moment) {
        EXPECT_LE(picture.commonestShare(), 0.40) << moment << ": one colour covers the screen";
        EXPECT_GE(picture.distinctOnGrid(8), 64u) << moment << ": too few colours to be a picture";
    }

    void expectGroundAndBall(const Picture& picture, const StageShot& shot, const std::string& moment) {
        Rumblet* rider = ball();
        ASSERT_TRUE(rider) << moment;
        // Straight down from the ball, wherever it flies.
        const std::optional<engine::PhysicsHit> ground =
            engine::Physics::raycast(rider->getPos(), {0.0f, -1.0f, 0.0f}, 30.0f, Rumblet::cGroundMask, engine::QueryTriggers::Ignore);
        ASSERT_TRUE(ground) << moment << ": no ground under the ball";
        const engine::Vector3 foot = ground->point;
        EXPECT_TRUE(picture.showsNear(onScreen(foot), 40, fromCode(shot.themeColor), cGroundLight)) << moment << ": ground under the ball";
        const std::vector<Rgb> figure = ballColors();
        ASSERT_FALSE(figure.empty()) << moment << ": the ball has no drawn figure";
        EXPECT_TRUE(std::any_of(figure.begin(), figure.end(),
                                [&](const Rgb& c) { return picture.showsNear(onScreen(rider->getPos()), 8, c, cAnyLight); }))
            << moment << ": the ball";
    }

    app::AuthoredBundleScene mBundle;
    FingerInput mFinger;
    int mHeldFrames = 0;
};

TEST_P(StageCaptureTest, IntroRestAimAndRollShowTheStageGroundBallAndStar) {
    const StageShot& shot = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(shot));
    if (shot.hasIntro) {
        // Half a second in, the intro camera holds on the star.
        step(30);
        ASSERT_TRUE(ball() && ball()->isCharaState(CharaState::Intro)) << "no intro";
        const Picture intro = capture("intro.png");
        expectVaried(intro, "intro");
        ASSERT_TRUE(world() && world()->hasStar());
        EXPECT_TRUE(intro.showsNear(onScreen(world()->getStarPos()), 24, cStarGold, cAnyLight)) << "intro: the star";
        EXPECT_TRUE(intro.showsNear(onScreen(world()->getStarPos() - engine::Vector3(0.0f, 0.8f, 0.0f)), 40,
                                    fromCode(shot.themeColor), cGroundLight))
            << "intro: ground under the star";
    }
    // Once more after a while: a boss takes the ball as its stage starts.
    ASSERT_TRUE(stepUntil([&] { return readUntilInPlay(); }, 1800)) << "never in play";
    step(30);
    ASSERT_TRUE(stepUntil([&] { return readUntilInPlay(); }, 1800)) << "never back in play";
    const Picture play = capture("play.png");
    expectVaried(play, "in play");
    expectGroundAndBall(play, shot, "in play");
}

INSTANTIATE_TEST_SUITE_P(Stages, StageCaptureTest, ::testing::ValuesIn(cShots),
                         [](const ::testing::TestParamInfo<StageShot>& info) { return std::string(info.param.scene); });

// A run in a process of its own would start from nothing; the class-wide
// tables of an earlier run are cleared to stand in for that.
std::string captureOfStageOne(const std::filesystem::path& data) {
    resetClassWideState();
    std::filesystem::create_directories(data);
    const std::string dir = data.string();
    std::ostringstream out, err;
    EXPECT_EQ(app::runTiddlewhirl({"--scene", "Stage0001", "--frames", "400", "--screen", "540x960", "--capture",
                                   "399", "--data", dir},
                                  out, err),
              0)
        << err.str();
    std::ifstream in(data / "capture_00399.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StageCapture, IsTheSameBytesEveryRun) {
    engine::testing::TempFolder data;
    const std::string bytes = captureOfStageOne(data.path() / "first");
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == captureOfStageOne(data.path() / "second"));
}

}  // namespace
}  // namespace tw::testing
