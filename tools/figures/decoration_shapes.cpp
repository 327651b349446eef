/*
 * Builds decorations, hats and wings, out of simple coloured shapes placed around a ball, and
 * gives the angles to view them from. A small builder collects the parts through chained calls,
 * and taking the figure ends the chain. Hats are placed by their height above the brim line, so
 * moving that constant moves them together; wings use heights of their own. Negative z is the
 * front, where visors and jewels sit, and positive z the back.
 */
#include "tools/figures/decoration_shapes.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string>

namespace figures {
namespace {

using engine::MeshShape;
using engine::Vector3;
using tw::DecorID;

constexpr float cTop = 0.95f;  // where a hat's brim rests, just inside the ball's top

// Collects parts in the order they are added. The adding methods return the builder itself, so a
// figure can be written as one expression that ends in take().
class Parts {
public:
    Parts& add(std::string name, MeshShape shape, Vector3 position, Vector3 scale, std::string color,
               Vector3 rotation = {}) {
        mFigure.push_back({std::move(name), shape, position, scale, rotation, std::move(color)});
        return *this;
    }
    Parts& pair(const std::string& name, MeshShape shape, Vector3 position, Vector3 scale, const std::string& color,
                Vector3 rotation = {}) {
        // Mirrors the part across x = 0: x changes sign, and so do the turns about y and z, while
        // the turn about x stays. A right wing at x 0.3 turned -30 about z gets a left one at -0.3
        // turned +30.
        add(name + "Left", shape, {-position.x, position.y, position.z}, scale, color,
            {rotation.x, -rotation.y, -rotation.z});
        return add(name + "Right", shape, position, scale, color, rotation);
    }
    // A cone as stacked discs narrowing upwards.
    Parts& cone(const std::string& name, Vector3 base, float width, float height, const std::string& color,
                int steps = 8) {
        for (int i = 0; i < steps; ++i) {
            const float t = float(i) / float(steps);
            // The last disc is not a point: with 8 steps t ends at 0.875, leaving an eighth of the
            // full width.
            const float w = width * (1.0f - t);
            // The centre lies half a step above the disc's lower edge. The y scale is half a step
            // too, which stacks the discs without gaps when a cylinder is two units tall at scale
            // 1.
            add(name + std::to_string(i), MeshShape::Cylinder, {base.x, base.y + height * (t + 0.5f / float(steps)), base.z},
                {w, 0.5f * height / float(steps), w}, color);
        }
        return *this;
    }
    // Moves the parts out, so it has to be the last call on a builder.
    Figure take() { return std::move(mFigure); }

private:
    Figure mFigure;
};

Figure crown() {
    Parts p;
    p.add("Band", MeshShape::Cylinder, {0, cTop + 0.12f, 0}, {0.7f, 0.12f, 0.7f}, "#E8B828");
    for (int i = 0; i < 5; ++i) {
        // Five points, 72 degrees apart on a circle of radius 0.3. Point 0 is at x 0, z -0.3, in
        // front, and its 45 degrees about z stand the square on a corner.
        const float a = glm::radians(72.0f * float(i));
        p.add("Point" + std::to_string(i), MeshShape::Cube, {0.3f * std::sin(a), cTop + 0.3f, -0.3f * std::cos(a)},
              {0.14f, 0.14f, 0.05f}, "#F2CC40", {0, 72.0f * float(i), 45});
    }
    return p.add("Jewel", MeshShape::Sphere, {0, cTop + 0.12f, -0.36f}, Vector3(0.1f), "#D83040").take();
}

}  // namespace

// Each case fills the builder and returns its figure, so no case falls through to the next. A
// decoration without a case gives an empty figure.
Figure decorationFigure(DecorID decor) {
    Parts p;
    switch (decor) {
    case DecorID::Hat_Academy:
        // The tassel at 0.38 lies just inside the board's front corner, whose edges are at 0.425,
        // and hangs down from there.
        return p.add("Cap", MeshShape::Sphere, {0, cTop + 0.05f, 0}, {0.7f, 0.55f, 0.7f}, "#3A4A80")
            .add("Board", MeshShape::Cube, {0, cTop + 0.25f, 0}, {0.85f, 0.05f, 0.85f}, "#2E3A66")
            .add("Button", MeshShape::Sphere, {0, cTop + 0.29f, 0}, Vector3(0.12f), "#E8C040")
            .add("Tassel", MeshShape::Sphere, {0.38f, cTop + 0.02f, -0.38f}, {0.12f, 0.45f, 0.12f}, "#F0C848")
            .take();
    case DecorID::Hat_Helmet:
        return p.add("Shell", MeshShape::Sphere, {0, cTop - 0.05f, 0}, {0.9f, 0.55f, 0.9f}, "#3A78D8")
            .add("Stripe", MeshShape::Cube, {0, cTop + 0.2f, 0}, {0.12f, 0.08f, 0.9f}, "#F2F2F2")
            .add("Visor", MeshShape::Cube, {0, cTop - 0.15f, -0.42f}, {0.55f, 0.05f, 0.25f}, "#2A3A58")
            .take();
    case DecorID::Hat_HW00:  // a witch's hat
        // The band is 0.57 wide against the cone's 0.55 and sits at the height of its lowest,
        // widest disc, so it shows all round.
        return p.add("Brim", MeshShape::Cylinder, {0, cTop + 0.02f, 0}, {1.1f, 0.03f, 1.1f}, "#3A2A4A")
            .cone("Crown", {0, cTop + 0.05f, 0}, 0.55f, 0.75f, "#4A3060")
            .add("Band", MeshShape::Cylinder, {0, cTop + 0.12f, 0}, {0.57f, 0.05f, 0.57f}, "#E88A20")
            .take();
    case DecorID::Hat_HW01:  // bat ears on a band
        return p.add("Band", MeshShape::Cylinder, {0, cTop + 0.03f, 0}, {0.75f, 0.04f, 0.75f}, "#2A2430")
            .pair("Wing", MeshShape::Sphere, {0.3f, cTop + 0.22f, 0}, {0.4f, 0.28f, 0.08f}, "#3A3048", {0, 0, -30})
            .take();
    case DecorID::Hat_HW02:  // little devil's horns
        // The turn of -20 about z leans the right horn outwards, and the mirrored left horn leans
        // the other way.
        return p.add("Band", MeshShape::Cylinder, {0, cTop + 0.03f, 0}, {0.75f, 0.04f, 0.75f}, "#2A1A1A")
            .pair("Horn", MeshShape::Cylinder, {0.22f, cTop + 0.2f, 0}, {0.1f, 0.18f, 0.1f}, "#C82828", {0, 0, -20})
            .take();
    case DecorID::Hat_Mini00:  // a tiny top hat, askew
        // The three parts share one tilt, and their x grows with height from 0.2 to 0.22, so the
        // stack follows its own lean.
        return p.add("Brim", MeshShape::Cylinder, {0.2f, cTop + 0.02f, 0}, {0.45f, 0.02f, 0.45f}, "#202028", {0, 0, -15})
            .add("Crown", MeshShape::Cylinder, {0.22f, cTop + 0.14f, 0}, {0.3f, 0.12f, 0.3f}, "#202028", {0, 0, -15})
            .add("Band", MeshShape::Cylinder, {0.21f, cTop + 0.06f, 0}, {0.31f, 0.03f, 0.31f}, "#D83838", {0, 0, -15})
            .take();
    case DecorID::Hat_Mini01:  // a ribbon bow
        // Each loop is 0.3 wide and centred 0.14 from the middle, so the two just meet there and
        // the knot covers the seam.
        return p.pair("Loop", MeshShape::Sphere, {0.14f, cTop + 0.12f, 0}, {0.3f, 0.34f, 0.3f}, "#F05A8A")
            .add("Knot", MeshShape::Sphere, {0, cTop + 0.12f, 0}, Vector3(0.2f), "#D83A6A")
            .take();
    case DecorID::Hat_Mini02:  // a little flower
        return p.add("Stem", MeshShape::Cylinder, {0, cTop + 0.1f, 0}, {0.04f, 0.1f, 0.04f}, "#3A9A3A")
            .add("Petals", MeshShape::Sphere, {0, cTop + 0.25f, 0}, {0.35f, 0.1f, 0.35f}, "#F8F0F8")
            .add("Heart", MeshShape::Sphere, {0, cTop + 0.28f, 0}, Vector3(0.12f), "#F0C830")
            .take();
    case DecorID::Hat_Pumpkin:
        // The ribs stand out from the body: at x 0.18 they reach 0.28 above the centre, the body
        // only about 0.25.
        return p.add("Pumpkin", MeshShape::Sphere, {0, cTop + 0.18f, 0}, {0.8f, 0.55f, 0.8f}, "#F08A1E")
            .pair("Rib", MeshShape::Sphere, {0.18f, cTop + 0.18f, 0}, {0.4f, 0.56f, 0.7f}, "#E07A18")
            .add("Stem", MeshShape::Cylinder, {0, cTop + 0.5f, 0}, {0.08f, 0.08f, 0.08f}, "#4A7A2A")
            .take();
    case DecorID::Hat_Crown: return crown();
    case DecorID::Hat_Silkhat:
        return p.add("Brim", MeshShape::Cylinder, {0, cTop + 0.02f, 0}, {0.95f, 0.03f, 0.95f}, "#1E1E26")
            .add("Crown", MeshShape::Cylinder, {0, cTop + 0.32f, 0}, {0.6f, 0.3f, 0.6f}, "#24242E")
            .add("Band", MeshShape::Cylinder, {0, cTop + 0.1f, 0}, {0.62f, 0.06f, 0.62f}, "#8A2A3A")
            .take();
    case DecorID::Hat_Straw:
        return p.add("Brim", MeshShape::Cylinder, {0, cTop + 0.02f, 0}, {1.5f, 0.03f, 1.5f}, "#E8C878")
            .add("Crown", MeshShape::Sphere, {0, cTop + 0.1f, 0}, {0.65f, 0.4f, 0.65f}, "#E0BC68")
            .add("Band", MeshShape::Cylinder, {0, cTop + 0.08f, 0}, {0.67f, 0.05f, 0.67f}, "#D83030")
            .take();
    case DecorID::AngelWing:
        // Placed at z 0.85, behind the ball, with heights measured from its centre instead of the
        // brim line.
        return p.pair("Wing", MeshShape::Sphere, {0.3f, 0.4f, 0.85f}, {0.7f, 0.8f, 0.15f}, "#FAFAFF", {0, 25, 25})
            .pair("Feather", MeshShape::Sphere, {0.5f, 0.15f, 0.85f}, {0.55f, 0.35f, 0.12f}, "#E0E6F6", {0, 25, 10})
            .take();
    case DecorID::EvilWing:
        return p.pair("Wing", MeshShape::Sphere, {0.3f, 0.4f, 0.85f}, {0.7f, 0.75f, 0.15f}, "#5A3A78", {0, 25, 30})
            .pair("Tip", MeshShape::Sphere, {0.55f, 0.7f, 0.8f}, {0.35f, 0.35f, 0.12f}, "#7A3A8A", {0, 25, 45})
            .take();
    case DecorID::Hat_Santa:
        // The cone ends at 0.7 above the brim line in a disc about 0.08 wide, which the pompom at
        // 0.72 hides.
        return p.add("Brim", MeshShape::Cylinder, {0, cTop + 0.05f, 0}, {0.75f, 0.08f, 0.75f}, "#F8F8F4")
            .cone("Cap", {0, cTop + 0.1f, 0}, 0.65f, 0.6f, "#D82A2A")
            .add("Pompom", MeshShape::Sphere, {0, cTop + 0.72f, 0}, Vector3(0.18f), "#FFFFFF")
            .take();
    case DecorID::Hat_Sunvisor:
        // The peak runs from z -0.3 to -0.7 and so overlaps the band, whose front edge is at -0.4.
        return p.add("Band", MeshShape::Cylinder, {0, cTop + 0.02f, 0}, {0.8f, 0.06f, 0.8f}, "#F8F8F8")
            .add("Peak", MeshShape::Cube, {0, cTop + 0.02f, -0.5f}, {0.6f, 0.03f, 0.4f}, "#30A0E8", {-8, 0, 0})
            .take();
    case DecorID::Hat_FlowerClown: {
        const char* colors[] = {"#F04A6A", "#F0C830", "#6AC8F0", "#9AE05A", "#C878F0", "#F8A040"};
        // The loop count has to match the colours above. Neighbouring flowers are 0.38 apart and
        // 0.22 wide, so the leaves show between them.
        for (int i = 0; i < 6; ++i) {
            const float a = glm::radians(60.0f * float(i));
            p.add("Flower" + std::to_string(i), MeshShape::Sphere,
                  {0.38f * std::sin(a), cTop + 0.05f, -0.38f * std::cos(a)}, Vector3(0.22f), colors[i]);
        }
        return p.add("Leaves", MeshShape::Cylinder, {0, cTop, 0}, {0.8f, 0.04f, 0.8f}, "#3A8A3A").take();
    }
    default: return {};
    }
}

ViewAngles decorationView(DecorID decor) {
    // Wings sit behind the ball, not on top, so their first angle is 10 where hats get 40; the
    // second is the same.
    if (decor == DecorID::AngelWing || decor == DecorID::EvilWing) return {10.0f, -20.0f};
    return {40.0f, -20.0f};
}

}  // namespace figures
