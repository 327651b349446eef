/*
 * Checks that the images in the authored scenes, templates and bundles have real artwork. One test
 * gathers the sprite names from the JSON files, looks them up in the engine's sprite table, lays
 * those with pictures out in a single scene, draws it once and judges each sprite by its pixels.
 * The other walks the same files for visible images that name no sprite. Both start from
 * authoredFiles(), and both gather their findings so that one run can report many.
 */
#include "engine/storage/asset_paths.h"
#include "engine/ui/sprite_table.h"
#include "tests/engine/render/draw_fixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Fades and masks stay flat boxes on purpose.
const std::set<std::string> cFlatOnPurpose = {"fade_black", "flash_white"};
// Has to stay the same colour as the camera's "#FF00FF" in scene(): a drawn pixel equal to it is
// taken as see-through.
constexpr Frame::Pixel cBackdrop{255, 0, 255, 255};

// Looks at string values at any depth, under whatever key they stand. "sprite:" is seven
// characters long, so "sprite:fade_black" adds "fade_black".
void collectSprites(const nlohmann::json& value, std::set<std::string>& out) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.starts_with("sprite:")) out.insert(text.substr(7));
    }
    // Only arrays and objects are walked. Iterating over a plain JSON value such as a number
    // yields that same value, so the recursion would not end without this check.
    for (const nlohmann::json& child : value.is_structured() ? value : nlohmann::json::array()) {
        collectSprites(child, out);
    }
}

// Every authored scene and template, bundles' too, with its file's name.
std::vector<std::pair<std::string, nlohmann::json>> authoredFiles() {
    std::vector<std::pair<std::string, nlohmann::json>> files;
    for (const char* folder : {"scenes", "templates", "bundles"}) {
        for (const auto& entry : fs::recursive_directory_iterator(AssetPaths::root() / folder)) {
            // JSON under a folder named "sprites" describes sprites and is no scene or template.
            if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "sprites") continue;
            std::ifstream in(entry.path());
            // With exceptions turned off, text that doesn't parse becomes a discarded value, which
            // is neither string, array nor object, so the collectors find nothing in it.
            files.emplace_back(entry.path().filename().string(), nlohmann::json::parse(in, nullptr, false));
        }
    }
    // Directories are walked in no fixed order; sorting by file name keeps the failure lists in a
    // steady order.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return files;
}

// Every "sprite:NAME" in the authored files.
std::set<std::string> namedSprites() {
    std::set<std::string> names;
    for (const auto& [file, json] : authoredFiles()) collectSprites(json, names);
    return names;
}

// The path of every enabled Image that names no sprite and can be seen: its
// colour's alpha is not zero (clear catchers of taps are drawn as nothing).
void collectBareImages(const nlohmann::json& value, const std::string& path, std::vector<std::string>& out) {
    if (value.is_object()) {
        // The path grows by one name per object, so a finding reads like "file.json/Parent/Child".
        // An object without a name adds nothing to it.
        const std::string here = value.contains("name") && value["name"].is_string()
                                     ? path + "/" + value["name"].get<std::string>()
                                     : path;
        const nlohmann::json components = value.value("components", nlohmann::json::array());
        for (const nlohmann::json& component : components.is_array() ? components : nlohmann::json::array()) {
            // An Image without an "enabled" entry counts as enabled.
            if (!component.is_object() || component.value("type", "") != "Image" || !component.value("enabled", true)) {
                continue;
            }
            const nlohmann::json fields = component.value("fields", nlohmann::json::object());
            // A missing colour counts as opaque white, so such an image is reported when it has no
            // sprite.
            const std::string colour = fields.value("mColor", "#FFFFFF");
            // The length tells alpha from blue: "#FFFFFF00" is clear, while "#FFFF00" also ends in
            // 00 but is an opaque yellow.
            const bool clear = colour.size() == 9 && colour.ends_with("00");
            if (fields.value("mSprite", "").empty() && !clear) out.push_back(here);
        }
        for (const auto& [key, child] : value.items()) {
            // Components were dealt with above. Any other key is followed, so objects are found
            // wherever they are nested.
            if (key != "components") collectBareImages(child, here, out);
        }
    } else if (value.is_array()) {
        for (const nlohmann::json& child : value) collectBareImages(child, path, out);
    }
}

// True when some bundle has the file sprites/NAME.json.
bool bundleCarries(const std::string& name) {
    for (const auto& bundle : fs::directory_iterator(AssetPaths::root() / "bundles")) {
        if (fs::exists(bundle.path() / "sprites" / (name + ".json"))) return true;
    }
    return false;
}

// The characters' and decorations' own pictures are made with their models.
bool figuresOwn(const std::string& name) {
    // The prefixes are tried first, so the bundle folders are searched just for the names that
    // have neither.
    return name.starts_with("Icon_") || name.starts_with("Picture_") || bundleCarries(name);
}

// A sprite and where layOut() put it. The test reads the same place back from the drawn frame.
struct Placed {
    Sprite sprite;
    int x = 0, y = 0;  // lower-left corner, pixels
};

class SpritePicturesTest : public testing::DrawTest {
protected:
    // The largest gap in red, green or blue; alpha is left out.
    static int difference(Frame::Pixel a, Frame::Pixel b) {
        int most = 0;
        for (std::size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[c]) - int(b[c])));
        return most;
    }
    // Lays the sprites out in rows at their own size, a gap between.
    static std::vector<Placed> layOut(const std::vector<Sprite>& sprites, int width, int& height) {
        std::vector<Placed> placed;
        int x = 0, y = 0, row = 0;
        for (const Sprite& sprite : sprites) {
            if (x + sprite.width > width) {
                x = 0;
                y += row + 4;
                row = 0;
            }
            placed.push_back({sprite, x, y});
            x += sprite.width + 4;
            row = std::max(row, sprite.height);
        }
        height = y + row;
        return placed;
    }
    // Anchors and pivots are all at 0, so an image's anchored position is its lower-left corner,
    // the same point that Placed holds and that the frame's bottom-up rows use. The text is a list
    // of two objects, a camera and a canvas, without enclosing brackets.
    static std::string scene(const std::vector<Placed>& placed) {
        std::string images;
        for (const Placed& p : placed) {
            if (!images.empty()) images += ",";
            images += R"({"name": ")" + p.sprite.name + R"(", "components": [{"type": "RectTransform", "fields": {
                "mAnchorMin": [0, 0], "mAnchorMax": [0, 0], "mPivot": [0, 0],
                "mAnchoredPosition": [)" + std::to_string(p.x) + ", " + std::to_string(p.y) + R"(],
                "mSizeDelta": [)" + std::to_string(p.sprite.width) + ", " + std::to_string(p.sprite.height) + R"(]}},
                {"type": "Image", "fields": {"mSprite": "sprite:)" + p.sprite.name + R"("}}]})";
        }
        return R"({"name": "Cam", "components": [{"type": "Camera", "fields": {"backgroundColor": "#FF00FF"}}]},
                  {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" + images + "]}";
    }

    DrawListBuilder mPackaged{PictureStore()};
};

TEST_F(SpritePicturesTest, EveryNamedSpriteIsAPictureOfItsOwn) {
    const SpriteTable& table = engine.get<UiModule>().sprites();
    std::vector<Sprite> pictured;
    for (const std::string& name : namedSprites()) {
        if (figuresOwn(name)) continue;
        const std::optional<Sprite> sprite = table.find(name);
        if (!sprite) {
            // Adds a failure and goes on, so that one run names all the unknown sprites.
            ADD_FAILURE() << "a scene names the unknown sprite " << name;
            continue;
        }
        // The exceptions are checked the other way round: giving one of them a picture fails the
        // test.
        if (cFlatOnPurpose.contains(name)) {
            EXPECT_TRUE(sprite->image.empty()) << name << " is a fade or a mask: a flat box";
            continue;
        }
        EXPECT_FALSE(sprite->image.empty()) << name << " is drawn as a flat box; it needs a picture";
        if (!sprite->image.empty()) pictured.push_back(*sprite);
    }
    // The checks below run once per sprite and would pass on an empty list.
    ASSERT_GT(pictured.size(), 40u);

    constexpr int cWidth = 2048;
    int height = 0;
    const std::vector<Placed> placed = layOut(pictured, cWidth, height);
    load("sprites", scene(placed));
    // The screen has the size of the frame to be drawn, so that a sprite's layout position is also
    // its pixel position. The step comes before the canvases are read for drawing.
    engine.input().setScreen({cWidth, height});
    engine.step();
    std::string error;
    const auto canvases = UiRaycaster(engine.get<UiModule>().canvases(), scenes).drawOrder();
    const std::optional<Frame> frame = mRenderer.draw(mPackaged.build(scenes, canvases, cWidth, height), error);
    ASSERT_TRUE(frame) << error;

    // Keyed by the sprite's red, green and blue bytes, row by row. Backdrop pixels go in as well,
    // so two shapes of one colour with different outlines stay distinct.
    std::map<std::vector<std::uint8_t>, std::string> seen;  // each drawn picture, to find twins
    for (const Placed& p : placed) {
        const int w = p.sprite.width, h = p.sprite.height;
        std::set<std::array<std::uint8_t, 3>> colours;
        bool seeThrough = false, innerEdge = false;
        std::vector<std::uint8_t> drawn;
        for (int y = p.y; y < p.y + h; ++y) {
            for (int x = p.x; x < p.x + w; ++x) {
                const Frame::Pixel c = frame->pixel(x, y);
                drawn.insert(drawn.end(), c.begin(), c.begin() + 3);
                if (difference(c, cBackdrop) == 0) {
                    seeThrough = true;
                    continue;
                }
                colours.insert({c[0], c[1], c[2]});
                // A sharp step in the middle two thirds: a glyph, not a gradient.
                const bool middle = x >= p.x + w / 6 && x + 2 < p.x + w - w / 6 && y >= p.y + h / 6 &&
                                    y + 2 < p.y + h - h / 6;
                // Compares with the pixels two to the right and two up. For a sprite 60 wide, x
                // runs from 10 to 47, so both pixels of a pair stay within the middle 40 columns
                // and the sprite's own border can't count as a glyph.
                if (middle && (difference(c, frame->pixel(x + 2, y)) >= 64 || difference(c, frame->pixel(x, y + 2)) >= 64)) {
                    innerEdge = true;
                }
            }
        }
        EXPECT_GE(colours.size(), 8u) << p.sprite.name << " is drawn in too few colours";
        // Either is enough: a backdrop pixel shows an outline other than the full box, and an
        // inner edge shows a drawing on a full box.
        EXPECT_TRUE(seeThrough || innerEdge) << p.sprite.name << " is a plain rectangle: no shape and no glyph";
        // emplace keeps the first sprite with these pixels, so on a clash twin points to the
        // earlier one and the message can name both.
        const auto [twin, fresh] = seen.emplace(drawn, p.sprite.name);
        EXPECT_TRUE(fresh) << p.sprite.name << " looks the same as " << twin->second;
    }
}

// A fade or a mask names a flat sprite (fade_black, flash_white), so no
// visible image is left to draw as a bare white box.
TEST(AuthoredImages, EveryVisibleImageNamesASprite) {
    std::vector<std::string> bare;
    // The file name starts each path, so the list tells which file to open.
    for (const auto& [file, json] : authoredFiles()) collectBareImages(json, file, bare);
    std::string listed;
    for (const std::string& path : bare) listed += "\n  " + path;
    EXPECT_TRUE(bare.empty()) << bare.size() << " images draw as white boxes:" << listed;
}

}  // namespace
}  // namespace engine
