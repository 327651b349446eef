#pragma once

#include "engine/base/color.h"
#include "engine/base/math_types.h"
#include "engine/scene/component.h"
#include "engine/scene/field_registrar_fwd.h"
#include "engine/scene/component_cache.h"

namespace engine {

class Canvas;
class Image;
class PlainTextLabel;
class RectTransform;
class TextLabel;

// Told which kind a graphic is, so a drawing walk needs no casts.
class GraphicVisitor {
public:
    virtual void visit(const Image& image) = 0;
    virtual void visit(const TextLabel& label) = 0;
    virtual void visit(const PlainTextLabel& label) = 0;

protected:
    ~GraphicVisitor() = default;
};

// Something a canvas draws over its object's rect: images and labels. With
// raycastTarget on, it can be hit by a pointer, and it blocks whatever lies
// below it whether or not anything handles the event.
class Graphic : public Component {
public:
    const Color& color() const { return mColor; }
    void setColor(const Color& color) { mColor = color; }
    bool raycastTarget() const { return mRaycastTarget; }
    void setRaycastTarget(bool target) { mRaycastTarget = target; }

    virtual void accept(GraphicVisitor& visitor) const = 0;

    RectTransform* rectTransform() const;
    // The nearest canvas on this object or above it; null outside any.
    Canvas* canvas() const;
    // The colour's alpha times every canvas group's alpha up the tree.
    float inheritedAlpha() const;

    // The point is in screen pixels from the lower-left corner. Screen-space
    // canvases place rects in pixels; a world-space canvas asks its camera.
    bool rectContainsScreenPoint(Vector2 point) const;

protected:
    template <class C>
    static void describeGraphic(FieldRegistrar<C>& r) {
        r.template field<Color>("mColor", &Graphic::mColor)
            .template field<bool>("mRaycastTarget", &Graphic::mRaycastTarget);
    }

    Color mColor = Color::white();
    bool mRaycastTarget = true;

private:
    ComponentCache<RectTransform> mRect;
};

}  // namespace engine
