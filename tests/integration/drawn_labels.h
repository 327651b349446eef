#pragma once

#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/render/frame.h"
#include "engine/render/screen_rect.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button_base.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_raycaster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::testing {

// A box on the screen in pixels from the lower-left corner.
struct PixelBox {
    engine::Vector2 min{0.0f};
    engine::Vector2 max{0.0f};

    // Overlaps by more than a pixel each way, so boxes that only touch pass.
    bool overlaps(const PixelBox& other) const {
        return std::min(max.x, other.max.x) - std::max(min.x, other.min.x) > 1.0f &&
               std::min(max.y, other.max.y) - std::max(min.y, other.min.y) > 1.0f;
    }
    bool contains(const PixelBox& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && max.x >= other.max.x && max.y >= other.max.y;
    }
    PixelBox joined(const PixelBox& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
};

// One character a label draws: its whole line cell (what the contrast check
// reads), the band its letters' ink takes (what the overlap check compares),
// and the colour and alpha it is drawn in.
struct DrawnChar {
    PixelBox cell;
    PixelBox ink;
    engine::Color color;
    float alpha = 1.0f;
    float baseline = 0.0f;  // pixels, tells one line from the next
};

struct DrawnLabel {
    std::string path;
    std::string text;
    // Who the label's object and its parents were, nearest first, for
    // telling them apart once the run has ended: never read through.
    std::vector<const engine::SceneObject*> lineage;
    std::vector<DrawnChar> chars;  // without spaces

    const engine::SceneObject* object() const { return lineage.front(); }
    const engine::SceneObject* parent() const { return lineage.size() > 1 ? lineage[1] : nullptr; }
    bool isUnder(const engine::SceneObject* ancestor) const {
        return std::find(lineage.begin() + 1, lineage.end(), ancestor) != lineage.end();
    }

    // The ink of each line.
    std::vector<PixelBox> lines() const {
        std::vector<PixelBox> boxes;
        std::vector<float> baselines;
        for (const DrawnChar& c : chars) {
            const auto at = std::find(baselines.begin(), baselines.end(), c.baseline);
            if (at == baselines.end()) {
                baselines.push_back(c.baseline);
                boxes.push_back(c.ink);
            } else {
                PixelBox& line = boxes[std::size_t(at - baselines.begin())];
                line = line.joined(c.ink);
            }
        }
        return boxes;
    }
};

inline std::vector<const engine::SceneObject*> lineageOf(const engine::SceneObject& object) {
    std::vector<const engine::SceneObject*> lineage{&object};
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        lineage.push_back(&t->sceneObject());
    }
    return lineage;
}

inline std::string pathOf(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        path = t->sceneObject().name() + "/" + path;
    }
    return path;
}

// An opaque image and how many labels were drawn before it.
struct Panel {
    PixelBox box;
    std::size_t labelsBefore = 0;
    std::string path;
    const engine::SceneObject* object = nullptr;  // never read through
    bool isButton = false;
};

// A button as a finger finds it: its picture, and whether a touch at its
// middle reaches it.
struct ShownButton {
    PixelBox box;
    std::string path;
    std::vector<const engine::SceneObject*> lineage;  // never read through
    bool reachable = false;
};

// A text field the player types into, with the text it holds.
struct ShownField {
    std::string path;
    std::string text;
    const engine::SceneObject* object = nullptr;  // never read through
};

// What the screen's canvases draw this frame, in drawing order.
struct DrawnUi {
    std::vector<DrawnLabel> labels;
    std::vector<Panel> panels;
    std::vector<ShownField> fields;
    std::vector<ShownButton> buttons;
    PixelBox screen;

    // A label wholly under a panel opened over it, such as a list under a
    // dialog, is not seen.
    bool seen(std::size_t i) const {
        const std::vector<PixelBox> lines = labels[i].lines();
        return std::none_of(panels.begin(), panels.end(), [&](const Panel& panel) {
            return panel.labelsBefore > i && std::all_of(lines.begin(), lines.end(), [&](const PixelBox& line) {
                       return panel.box.contains(line);
                   });
        });
    }
    // A line of the label hangs out of a plate it sits on (an opaque image
    // among its parents), or crosses the edge of a plate drawn under it.
    // A plate drawn later that holds the line covers that edge: a badge of
    // its own, or for the label's own plates a button, which may sit on a
    // window's edge. Lines running off the screen belong to scrolled lists.
    // Names the plate.
    std::optional<std::string> offPlate(std::size_t i) const {
        for (const PixelBox& line : labels[i].lines()) {
            if (!screen.contains(line)) continue;
            for (std::size_t p = 0; p < panels.size() && panels[p].labelsBefore <= i; ++p) {
                const Panel& plate = panels[p];
                if (plate.box.contains(line)) continue;
                const bool own = labels[i].isUnder(plate.object);
                if (!plate.box.overlaps(line)) {
                    if (own) return plate.path;
                    continue;
                }
                const auto coversEdge = [&](const Panel& q) {
                    return q.labelsBefore <= i && q.box.contains(line) && (!own || q.isButton);
                };
                const bool edgeCovered = std::any_of(panels.begin() + std::ptrdiff_t(p) + 1, panels.end(), coversEdge);
                if (!edgeCovered) return plate.path;
            }
        }
        return std::nullopt;
    }
    // Buttons of one canvas that a finger reaches whose pictures overlap,
    // so that one takes touches meant for the other.
    std::vector<std::string> crowdedButtons(std::string_view canvas) const {
        std::vector<std::string> pairs;
        const std::string prefix = std::string(canvas) + "/";
        const auto onCanvas = [&](const ShownButton& button) { return button.path.starts_with(prefix); };
        const auto holds = [](const ShownButton& outer, const ShownButton& inner) {
            return std::find(inner.lineage.begin(), inner.lineage.end(), outer.lineage.front()) != inner.lineage.end();
        };
        for (std::size_t a = 0; a < buttons.size(); ++a) {
            for (std::size_t b = a + 1; b < buttons.size(); ++b) {
                const ShownButton& x = buttons[a];
                const ShownButton& y = buttons[b];
                if (!onCanvas(x) || !onCanvas(y)) continue;
                if (x.reachable && y.reachable && x.box.overlaps(y.box) && !holds(x, y) && !holds(y, x)) {
                    pairs.push_back(x.path + " / " + y.path);
                }
            }
        }
        return pairs;
    }
    // Whether a label in the field shows the text it holds.
    bool drawsText(const ShownField& field) const {
        return std::any_of(labels.begin(), labels.end(), [&](const DrawnLabel& label) {
            return label.text == field.text && (label.object() == field.object || label.isUnder(field.object));
        });
    }
    // Two labels' ink meet; a banner laid over a line of text is as bad as
    // the text of another label there, so nothing between them excuses it.
    bool collide(std::size_t i, std::size_t j) const {
        for (const PixelBox& p : labels[i].lines()) {
            for (const PixelBox& q : labels[j].lines()) {
                if (p.overlaps(q)) return true;
            }
        }
        return false;
    }
};

// Every label the screen draws this frame, as the canvas draw walk lays it
// out (shown, on a screen-space canvas, with something to read), and the
// opaque images that may cover them.
inline DrawnUi drawnUi(engine::Engine& engine, int width, int height) {
    const engine::UiRaycaster raycaster(engine.get<engine::UiModule>().canvases(), engine.scenes());
    const engine::Vector2 screen{float(width), float(height)};
    std::vector<DrawnLabel> labels;
    std::vector<Panel> panels;
    std::vector<ShownField> fields;
    std::vector<ShownButton> buttons;
    for (const engine::Canvas* canvas : raycaster.drawOrder()) {
        if (!canvas->isScreenSpace()) continue;
        for (const engine::InputField* field :
             canvas->sceneObject().getComponentsInChildren<engine::InputField>(false)) {
            if (field->text().empty()) continue;
            fields.push_back({pathOf(field->sceneObject()), field->text(), &field->sceneObject()});
        }
        for (const engine::Graphic* graphic : canvas->sceneObject().getComponentsInChildren<engine::Graphic>(false)) {
            const engine::RectTransform* transform = graphic->rectTransform();
            if (!transform || !engine::UiRaycaster::isShown(*graphic)) continue;
            const engine::ScreenRect rect =
                engine::ScreenRect::fromCorners(transform->worldCorners(), transform->rect().size(), screen);
            if (rect.degenerate()) continue;
            const auto toScreen = [&](engine::Vector2 local) {
                return rect.origin + rect.across * (local.x / rect.size.x) + rect.upward * (local.y / rect.size.y);
            };
            const auto box = [&](engine::Vector2 a, engine::Vector2 b) {
                const engine::Vector2 p = toScreen(a), q = toScreen(b);
                return PixelBox{glm::min(p, q), glm::max(p, q)};
            };
            if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
                const engine::ButtonBase* handler = engine::UiRaycaster::handlerOf(image->sceneObject());
                const bool isButton = handler && &handler->sceneObject() == &image->sceneObject();
                const float spriteAlpha = image->sprite().image.empty() ? image->sprite().color.a : 1.0f;
                if (spriteAlpha * image->inheritedAlpha() < 0.99f || image->fillAmount() < 1.0f) continue;
                const PixelBox face = box({0.0f, 0.0f}, rect.size);
                panels.push_back({face, labels.size(), pathOf(image->sceneObject()), &image->sceneObject(), isButton});
                if (isButton) {
                    const engine::UiHit hit = raycaster.raycast((face.min + face.max) * 0.5f);
                    buttons.push_back(
                        {face, pathOf(image->sceneObject()), lineageOf(image->sceneObject()), hit.button == handler});
                }
                continue;
            }
            const auto* label = dynamic_cast<const engine::TextLabel*>(graphic);
            if (!label) continue;
            const float own = label->color().a;
            const float groups = own > 0.0f ? label->inheritedAlpha() / own : 0.0f;
            if (groups <= 0.0f) continue;
            const float em = label->fontSize();
            const engine::TextBox textBox{rect.size.x, rect.size.y, em, label->alignment()};
            DrawnLabel drawn{pathOf(label->sceneObject()), label->displayedText(), lineageOf(label->sceneObject()), {}};
            for (const engine::PlacedChar& c :
                 engine::TextLayout::place(label->richText(), label->color(), label->metrics(), textBox)) {
                if (c.c == U' ' || c.c == U'\u3000' || c.color.a * groups <= 0.0f) continue;
                const float right = c.x + c.width;
                drawn.chars.push_back({
                    .cell = box({c.x, c.baseline - 0.25f * em}, {right, c.baseline + 0.95f * em}),
                    .ink = box({c.x, c.baseline - 0.2f * em}, {right, c.baseline + 0.75f * em}),
                    .color = c.color,
                    .alpha = c.color.a * groups,
                    .baseline = toScreen({c.x, c.baseline}).y,
                });
            }
            if (!drawn.chars.empty()) labels.push_back(std::move(drawn));
        }
    }
    return {std::move(labels), std::move(panels), std::move(fields), std::move(buttons), {{0.0f, 0.0f}, screen}};
}

// WCAG's relative luminance of an sRGB colour, channels 0..1.
inline float luminance(float r, float g, float b) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

inline float contrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The share of the pixels under a label's characters that its text would
// not stand out from: where the character's colour, drawn over that pixel
// at its alpha, is within `minContrast` of the pixel. Letters cover well
// under half their cells, so a share near 1 means the text is lost in its
// backdrop.
inline float hiddenShare(const DrawnLabel& label, const engine::Frame& capture, float minContrast) {
    int hidden = 0;
    int total = 0;
    for (const DrawnChar& c : label.chars) {
        const int x0 = std::max(0, int(std::floor(c.cell.min.x)));
        const int y0 = std::max(0, int(std::floor(c.cell.min.y)));
        const int x1 = std::min(capture.width(), int(std::ceil(c.cell.max.x)));
        const int y1 = std::min(capture.height(), int(std::ceil(c.cell.max.y)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const engine::Frame::Pixel p = capture.pixel(x, y);
                const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
                const auto over = [&](float ink, float back) { return ink * c.alpha + back * (1.0f - c.alpha); };
                const float text = luminance(over(c.color.r, r), over(c.color.g, g), over(c.color.b, b));
                hidden += contrastRatio(text, luminance(r, g, b)) < minContrast ? 1 : 0;
                ++total;
            }
        }
    }
    return total > 0 ? float(hidden) / float(total) : 0.0f;
}

// A label's shadow or outline is a copy of its text on a child of its object.
inline bool isShadowPair(const DrawnLabel& a, const DrawnLabel& b) {
    return a.text == b.text && (a.parent() == b.object() || b.parent() == a.object());
}

}  // namespace tw::testing
