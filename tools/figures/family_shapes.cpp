/*
 * Builds a character's figure as a list of coloured spheres, cubes and cylinders, from one row of
 * numbers per family and a palette. familyFigure picks the row by the family's number and hands it
 * to a Builder, whose constructor first works out where the face, the top and the sides lie.
 * build() then appends the body, belly and head, followed by ears, eyes, snout, tail, wings and
 * extra, which are placed by those derived values or by the body's own size. Here y is up, the
 * face looks towards -z, and mirrored parts lie on either side of x = 0.
 */
#include "tools/figures/family_shapes.h"

#include <algorithm>
#include <array>
#include <string>
#include <cassert>

namespace figures {
namespace {

using engine::MeshShape;
using engine::Vector3;
using tw::FamilyID;

// What grows on or beside the head. EyeBumps also affects eyes(), which then sets the eyes on the
// bumps instead of on the face.
enum class Ears { None, Round, Pointed, Long, Floppy, Big, Tufts, Horns, Antlers, Sprout, EyeBumps };
enum class Snout { None, Muzzle, Beak, Trunk, Long, Tusks, Nose };
enum class Tail { None, Thin, Bushy, Curl, Long, Wisp };
enum class Wings { None, Folded, Spread, Flippers };
// Mane needs a row with a separate head, since its size and height come from head and headY; with
// head 0 it would shrink to nothing across.
enum class Extra { None, Mane, Fluff, Paws, Ridge };

// A family's shape in numbers, ball radius 1: the body (and a head on it,
// unless the body is the head) as ellipsoids, then what sticks out.
struct Shape {
    // Read only by the assert in familyFigure, to check that the row stands at its family's
    // number.
    FamilyID family;
    Vector3 body;  // diameters
    // Height of the body's centre, 0 being the ball's centre: a body 1.0 tall at -0.05 reaches
    // from -0.55 to 0.45.
    float bodyY;
    float head;  // diameter; 0: the body is the head
    // Height of the head's centre, ignored when head is 0.
    float headY;
    Ears ears;
    // The width and height of Round ears and EyeBumps; for the other kinds a factor on the lengths
    // in ears(), some of which are fixed, such as the thickness of a horn.
    float earSize;
    Snout snout;
    Tail tail;
    Wings wings;
    Extra extra = Extra::None;
};


// Rows are found by position, so they must follow the order of FamilyID's values, and a new family
// needs its row at the matching place. A row left out at the end would be filled with zeros
// without a complaint from the compiler.
const std::array<Shape, 29> cShapes = {{
    {FamilyID::Pip, {1.15f, 1.0f, 1.0f}, -0.05f, 0.0f, 0.0f, Ears::Sprout, 0.5f, Snout::None, Tail::None, Wings::None},
    {FamilyID::Tora, {1.0f, 0.75f, 0.85f}, -0.45f, 1.0f, 0.2f, Ears::Round, 0.3f, Snout::Muzzle, Tail::Long, Wings::None},
    {FamilyID::Usa, {1.1f, 0.8f, 0.85f}, -0.5f, 1.0f, 0.0f, Ears::Long, 0.45f, Snout::Muzzle, Tail::None, Wings::None},
    {FamilyID::Gao, {0.8f, 0.65f, 0.75f}, -0.5f, 0.7f, 0.15f, Ears::Round, 0.2f, Snout::Muzzle, Tail::None, Wings::None,
     Extra::Mane},
    {FamilyID::Zou, {1.0f, 0.8f, 0.9f}, -0.45f, 0.8f, 0.15f, Ears::Big, 0.95f, Snout::Trunk, Tail::None, Wings::None},
    {FamilyID::Kuma, {1.15f, 0.95f, 0.95f}, -0.4f, 0.95f, 0.35f, Ears::Round, 0.45f, Snout::Muzzle, Tail::None,
     Wings::None},
    {FamilyID::Wan, {0.8f, 0.7f, 0.8f}, -0.5f, 0.85f, 0.15f, Ears::Floppy, 0.55f, Snout::Muzzle, Tail::Thin,
     Wings::None},
    {FamilyID::Chu, {0.7f, 0.6f, 0.65f}, -0.55f, 0.75f, -0.1f, Ears::Big, 0.6f, Snout::Nose, Tail::Long, Wings::None},
    {FamilyID::Risu, {0.55f, 0.6f, 0.55f}, -0.5f, 0.55f, 0.0f, Ears::Pointed, 0.25f, Snout::Nose, Tail::Bushy,
     Wings::None},
    {FamilyID::Kero, {1.5f, 0.8f, 1.1f}, -0.35f, 0.0f, 0.0f, Ears::EyeBumps, 0.4f, Snout::None, Tail::None,
     Wings::None},
    {FamilyID::How, {1.0f, 1.35f, 0.9f}, 0.0f, 0.0f, 0.0f, Ears::Tufts, 0.35f, Snout::Beak, Tail::None, Wings::Folded},
    {FamilyID::Ete, {0.7f, 0.75f, 0.7f}, -0.45f, 0.75f, 0.2f, Ears::Big, 0.35f, Snout::Muzzle, Tail::Curl, Wings::None},
    {FamilyID::Uma, {1.0f, 0.9f, 0.8f}, -0.35f, 0.8f, 0.4f, Ears::Pointed, 0.3f, Snout::Muzzle, Tail::Bushy,
     Wings::None, Extra::Ridge},
    {FamilyID::Mow, {1.2f, 0.8f, 0.95f}, -0.4f, 0.75f, 0.15f, Ears::Horns, 0.55f, Snout::Muzzle, Tail::None,
     Wings::None},
    {FamilyID::Fox, {0.75f, 0.7f, 0.65f}, -0.5f, 0.75f, 0.1f, Ears::Pointed, 0.55f, Snout::Long, Tail::Bushy,
     Wings::None},
    {FamilyID::Hiyo, {0.75f, 0.7f, 0.75f}, -0.5f, 0.0f, 0.0f, Ears::Sprout, 0.25f, Snout::Beak, Tail::None,
     Wings::Folded},
    {FamilyID::Shima, {0.8f, 1.25f, 0.7f}, -0.1f, 0.0f, 0.0f, Ears::Pointed, 0.3f, Snout::Muzzle, Tail::None,
     Wings::None, Extra::Ridge},
    {FamilyID::Pen, {0.95f, 1.35f, 0.85f}, -0.1f, 0.0f, 0.0f, Ears::None, 0.0f, Snout::Beak, Tail::None,
     Wings::Flippers},
    {FamilyID::Hawk, {0.8f, 0.95f, 0.7f}, -0.25f, 0.0f, 0.0f, Ears::Tufts, 0.2f, Snout::Beak, Tail::None,
     Wings::Spread},
    {FamilyID::Mee, {1.45f, 0.95f, 1.1f}, -0.35f, 0.5f, 0.2f, Ears::Horns, 0.3f, Snout::None, Tail::None, Wings::None,
     Extra::Fluff},
    {FamilyID::Nyan, {0.75f, 0.65f, 0.7f}, -0.5f, 0.85f, 0.1f, Ears::Pointed, 0.4f, Snout::Nose, Tail::Thin,
     Wings::None},
    {FamilyID::Yuu, {1.0f, 1.15f, 0.9f}, 0.1f, 0.0f, 0.0f, Ears::None, 0.0f, Snout::None, Tail::Wisp, Wings::None},
    {FamilyID::Kojo, {0.9f, 0.8f, 0.8f}, -0.45f, 0.9f, 0.2f, Ears::Big, 0.5f, Snout::Nose, Tail::None, Wings::None},
    {FamilyID::Tona, {1.1f, 0.75f, 0.85f}, -0.5f, 0.8f, 0.05f, Ears::Antlers, 0.5f, Snout::Nose, Tail::None,
     Wings::None},
    {FamilyID::Ino, {1.15f, 1.05f, 1.1f}, -0.3f, 0.0f, 0.0f, Ears::Pointed, 0.25f, Snout::Tusks, Tail::None,
     Wings::None, Extra::Ridge},
    {FamilyID::Shou, {0.95f, 0.85f, 0.75f}, -0.4f, 0.7f, 0.3f, Ears::Horns, 0.45f, Snout::Muzzle, Tail::Thin,
     Wings::Spread},
    {FamilyID::Moru, {1.0f, 0.95f, 1.0f}, -0.35f, 0.0f, 0.0f, Ears::None, 0.0f, Snout::Nose, Tail::None, Wings::None,
     Extra::Paws},
    {FamilyID::Chira, {0.85f, 0.75f, 0.8f}, -0.5f, 0.75f, 0.1f, Ears::Round, 0.7f, Snout::Nose, Tail::None,
     Wings::None},
    {FamilyID::Hyou, {0.95f, 0.95f, 0.75f}, -0.35f, 0.85f, 0.4f, Ears::Round, 0.25f, Snout::Muzzle, Tail::Thin,
     Wings::None},
}};

// Dark eyes, or light ones on a dark face.
std::string eyeColor(const std::string& body) {
    // Reads two hex digits, so the colour must have the form "#RRGGBB"; std::stoi throws where it
    // finds no digit.
    const auto channel = [&](int at) { return std::stoi(body.substr(at, 2), nullptr, 16); };
    // The weights add up to 10, so the sum runs from 0 to 2550 and the limit of 800 means an
    // average brightness of 80 out of 255. "#404040" gives 640 and gets light eyes, "#FFFFFF"
    // gives 2550 and gets dark ones.
    const int luma = 3 * channel(1) + 6 * channel(3) + channel(5);
    return luma < 800 ? "#F4F0E4" : "#2A2030";
}

// Makes one figure and is then spent, since build() moves the list of parts out.
class Builder {
public:
    // Settles the measures that the other methods share, so that they need not ask whether there
    // is a separate head. A head of 1.0 at 0.2 gives a face centred at 0.2, its front at z -0.5
    // and a top at 0.7. Without a head, a body 1.35 tall and 0.9 deep at height 0 gives 0.135,
    // -0.45 and 0.675; the face sits a tenth of the body's height above its centre.
    Builder(const Shape& shape, const Palette& palette) : mShape(shape), mPalette(palette) {
        mFace = shape.head > 0.0f ? shape.head : shape.body.y;
        mFaceY = shape.head > 0.0f ? shape.headY : shape.bodyY + 0.1f * shape.body.y;
        mFaceZ = shape.head > 0.0f ? -0.5f * shape.head : -0.5f * shape.body.z;
        mTop = shape.head > 0.0f ? shape.headY + 0.5f * shape.head : shape.bodyY + 0.5f * shape.body.y;
        mHalfWidth = shape.head > 0.0f ? 0.5f * shape.head : 0.5f * shape.body.x;
    }

    Figure build() {
        add("Body", MeshShape::Sphere, {0, mShape.bodyY, 0}, mShape.body, {}, mPalette.body);
        // The belly is narrower than the body but shifted forward: its front lies at 0.2 + 0.35 =
        // 0.55 of the body's depth, just past the body's own 0.5, so it shows as a patch in front
        // and stays hidden elsewhere.
        add("Belly", MeshShape::Sphere, {0, mShape.bodyY - 0.05f, -0.2f * mShape.body.z},
            {0.6f * mShape.body.x, 0.65f * mShape.body.y, 0.7f * mShape.body.z}, {}, mPalette.accent);
        if (mShape.head > 0.0f) {
            add("Head", MeshShape::Sphere, {0, mShape.headY, 0}, Vector3(mShape.head), {}, mPalette.body);
        }
        ears();
        eyes();
        snout();
        tail();
        wings();
        extra();
        // A member is not moved out by a plain return, so without std::move the whole list would
        // be copied.
        return std::move(mParts);
    }

private:
    void add(std::string name, MeshShape shape, Vector3 position, Vector3 scale, Vector3 rotation,
             const std::string& color) {
        mParts.push_back({std::move(name), shape, position, scale, rotation, color});
    }
    // A part and its mirror image across the figure's middle.
    void pair(const std::string& name, MeshShape shape, Vector3 position, Vector3 scale, Vector3 rotation,
              const std::string& color) {
        // Mirroring in x flips the position's x and the turns about y and z, while a turn about x
        // stays as it is. Callers give the part at positive x, which becomes the right one.
        add(name + "Left", shape, {-position.x, position.y, position.z}, scale, {rotation.x, -rotation.y, -rotation.z},
            color);
        add(name + "Right", shape, position, scale, rotation, color);
    }

    void ears() {
        const float s = mShape.earSize;
        // Used by Round and Pointed ears only; the other kinds set their own distance from the
        // middle.
        const float x = 0.6f * mHalfWidth;
        switch (mShape.ears) {
        case Ears::None: break;
        case Ears::Round: pair("Ear", MeshShape::Sphere, {x, mTop - 0.05f, 0}, {s, s, 0.5f * s}, {}, mPalette.body); break;
        case Ears::Pointed:
            // A square turned by 45 degrees stands on its corner; 10 less leans the upper corner
            // outwards.
            pair("Ear", MeshShape::Cube, {x, mTop - 0.05f, 0}, {0.7f * s, 0.7f * s, 0.2f * s}, {0, 0, 45 - 10},
                 mPalette.body);
            break;
        case Ears::Long:
            pair("Ear", MeshShape::Sphere, {0.4f * mHalfWidth, mTop + 0.35f * s, 0}, {0.45f * s, s, 0.2f * s},
                 {0, 0, -8}, mPalette.body);
            // Thinner than the ear but set forward, so it comes out of the front: at s = 0.45 its
            // front is at z -0.077, the ear's at -0.045.
            pair("InnerEar", MeshShape::Sphere, {0.4f * mHalfWidth, mTop + 0.35f * s, -0.05f},
                 {0.25f * s, 0.8f * s, 0.12f * s}, {0, 0, -8}, mPalette.accent);
            break;
        case Ears::Floppy:
            pair("Ear", MeshShape::Sphere, {mHalfWidth, mFaceY - 0.1f, 0}, {0.3f * s, s, 0.3f * s}, {0, 0, 15},
                 mPalette.accent);
            break;
        case Ears::Big:
            pair("Ear", MeshShape::Sphere, {mHalfWidth + 0.3f * s, mFaceY + 0.15f, 0.05f}, {s, s, 0.15f}, {},
                 mPalette.body);
            // Same centre as the ear seen from the front, but its surface reaches z -0.07 against
            // the ear's -0.025, which keeps the accent colour visible.
            pair("InnerEar", MeshShape::Sphere, {mHalfWidth + 0.3f * s, mFaceY + 0.15f, -0.02f},
                 {0.65f * s, 0.65f * s, 0.1f}, {}, mPalette.accent);
            break;
        case Ears::Tufts:
            pair("Tuft", MeshShape::Cube, {0.7f * mHalfWidth, mTop, 0}, {0.2f * s, s, 0.15f * s}, {0, 0, -25},
                 mPalette.body);
            break;
        case Ears::Horns:
            pair("Horn", MeshShape::Cylinder, {mHalfWidth + 0.1f, mTop - 0.05f, 0}, {0.12f, 0.5f * s, 0.12f},
                 {0, 0, -55}, mPalette.detail);
            break;
        case Ears::Antlers:
            pair("Antler", MeshShape::Cylinder, {0.5f * mHalfWidth, mTop + 0.25f * s, 0}, {0.08f, 0.35f * s, 0.08f},
                 {0, 0, -20}, mPalette.detail);
            pair("Tine", MeshShape::Cylinder, {0.5f * mHalfWidth + 0.3f * s, mTop + 0.35f * s, 0},
                 {0.07f, 0.2f * s, 0.07f}, {0, 0, -70}, mPalette.detail);
            break;
        case Ears::Sprout:
            add("Stalk", MeshShape::Cylinder, {0, mTop + 0.15f * s, 0}, {0.06f, 0.2f * s, 0.06f}, {}, mPalette.detail);
            pair("Leaf", MeshShape::Sphere, {0.22f * s, mTop + 0.35f * s, 0}, {0.45f * s, 0.18f * s, 0.25f * s},
                 {0, 0, 25}, mPalette.detail);
            break;
        case Ears::EyeBumps:
            // eyes() repeats the 0.45 and the -0.2 to find these bumps, so a change here must be
            // made there too.
            pair("EyeBump", MeshShape::Sphere, {0.45f * mHalfWidth, mTop, -0.2f}, Vector3(s), {}, mPalette.body);
            break;
        }
    }

    // Both eyes are added whatever the face: an expression changes only their sizes and tilt,
    // which keeps the parts the same across a family's palettes.
    void eyes() {
        const std::string eye = eyeColor(mPalette.body);
        const bool bumps = mShape.ears == Ears::EyeBumps;
        const float x = bumps ? 0.45f * mHalfWidth : 0.35f * mHalfWidth;
        const float y = bumps ? mTop + 0.02f : mFaceY + 0.08f * mFace;
        // The centre lies slightly behind the foremost point because the surface curves away to
        // the sides. On a head of 1.0 the eye is 0.175 out and 0.08 up, where the sphere's surface
        // is at z -0.46, exactly where the eye's centre goes. On a bump, its radius is taken off
        // first.
        const float z = bumps ? -0.2f - 0.5f * mShape.earSize + 0.02f : mFaceZ + 0.04f;
        // Small faces keep eyes of at least 0.13 * 0.7 = 0.091; a head of 0.5 would otherwise get
        // 0.065.
        const float d = 0.13f * std::max(mFace, 0.7f);
        Vector3 left{d, d, 0.5f * d}, right = left;
        Vector3 tilt{};
        switch (mPalette.face) {
        case Face::Plain: break;
        case Face::Smile: left = right = {1.3f * d, 0.45f * d, 0.5f * d}; break;
        case Face::Scared: left = right = {0.8f * d, 1.6f * d, 0.5f * d}; break;
        case Face::Zany: left = {1.4f * d, 1.4f * d, 0.5f * d}, right = {0.6f * d, 0.6f * d, 0.5f * d}; break;
        case Face::Angry: left = right = {1.4f * d, 0.5f * d, 0.5f * d}, tilt = {0, 0, -20}; break;
        }
        // Not done with pair(), since the Zany face has eyes of two sizes; the left tilt is
        // mirrored by hand.
        add("EyeLeft", MeshShape::Sphere, {-x, y, z}, left, {tilt.x, tilt.y, -tilt.z}, eye);
        add("EyeRight", MeshShape::Sphere, {x, y, z}, right, tilt, eye);
    }

    void snout() {
        const float y = mFaceY - 0.15f * mFace;
        const float z = mFaceZ;
        switch (mShape.snout) {
        case Snout::None: break;
        case Snout::Muzzle:
            add("Muzzle", MeshShape::Sphere, {0, y, z + 0.05f}, {0.4f * mFace, 0.28f * mFace, 0.25f * mFace}, {},
                mPalette.accent);
            // Set ahead of the muzzle's centre so that it is not swallowed: on a face of 1.0 it
            // reaches 0.095 before the face, the muzzle 0.075.
            add("Nose", MeshShape::Sphere, {0, y + 0.06f, z - 0.05f}, Vector3(0.09f), {}, mPalette.detail);
            break;
        case Snout::Nose: add("Nose", MeshShape::Sphere, {0, y + 0.05f, z}, Vector3(0.14f), {}, mPalette.detail); break;
        case Snout::Beak:
            // Turned by 45 degrees, the square end shows as a diamond about 0.23 across.
            add("Beak", MeshShape::Cube, {0, y + 0.05f, z}, {0.16f, 0.16f, 0.2f}, {0, 0, 45}, mPalette.detail);
            break;
        case Snout::Trunk:
            add("Trunk", MeshShape::Cylinder, {0, y - 0.2f, z - 0.05f}, {0.18f, 0.3f, 0.18f}, {-20, 0, 0},
                mPalette.body);
            break;
        case Snout::Long:
            add("Snout", MeshShape::Sphere, {0, y, z - 0.1f}, {0.35f * mFace, 0.3f * mFace, 0.6f * mFace}, {},
                mPalette.accent);
            // 0.3 is half of the snout's depth of 0.6, so the nose sits on its very tip; change
            // both together.
            add("Nose", MeshShape::Sphere, {0, y + 0.03f, z - 0.1f - 0.3f * mFace}, Vector3(0.1f), {},
                mPalette.detail);
            break;
        case Snout::Tusks:
            // Turned by 90 degrees about x so that the round end faces forwards.
            add("Snout", MeshShape::Cylinder, {0, y, z - 0.05f}, {0.3f, 0.1f, 0.3f}, {90, 0, 0}, mPalette.accent);
            pair("Tusk", MeshShape::Cylinder, {0.2f, y + 0.12f, z - 0.05f}, {0.05f, 0.12f, 0.05f}, {0, 0, -20},
                 mPalette.detail);
            break;
        }
    }

    // Tails stand at the positive x side and a little back, not mirrored, so they show past the
    // body from the front. Their sizes are fixed rather than scaled: a Bushy tail is 0.85 tall
    // even on a body of 0.6.
    void tail() {
        const float y = mShape.bodyY;
        const float side = 0.5f * mShape.body.x;
        switch (mShape.tail) {
        case Tail::None: break;
        case Tail::Thin:
            add("Tail", MeshShape::Cylinder, {side + 0.1f, y + 0.35f, 0.2f}, {0.08f, 0.35f, 0.08f}, {0, 0, -25},
                mPalette.body);
            break;
        case Tail::Bushy:
            add("Tail", MeshShape::Sphere, {side + 0.15f, y + 0.4f, 0.25f}, {0.4f, 0.85f, 0.4f}, {0, 0, -20},
                mPalette.body);
            break;
        case Tail::Curl:
            add("Tail", MeshShape::Cylinder, {side + 0.15f, y + 0.1f, 0.2f}, {0.07f, 0.25f, 0.07f}, {0, 0, -60},
                mPalette.body);
            // The disc's lowest point, 0.35 - 0.125 = 0.225 above the body's centre, meets the
            // upper end of the tail, which lies 0.25 * cos 60 = 0.125 above the tail's centre at
            // 0.1.
            add("TailCurl", MeshShape::Sphere, {side + 0.38f, y + 0.35f, 0.2f}, {0.25f, 0.25f, 0.08f}, {},
                mPalette.body);
            break;
        case Tail::Long:
            add("Tail", MeshShape::Cylinder, {side + 0.2f, y + 0.12f, 0.15f}, {0.09f, 0.28f, 0.09f}, {0, 0, -70},
                mPalette.body);
            // Placed at the tail's outer end, 0.28 from its centre along a tilt of 70 degrees:
            // 0.26 further out and 0.10 higher. It must be moved if the tail's length or tilt
            // changes.
            add("TailTip", MeshShape::Sphere, {side + 0.46f, y + 0.22f, 0.15f}, Vector3(0.16f), {}, mPalette.detail);
            break;
        case Tail::Wisp:
            add("Tail", MeshShape::Sphere, {side, y - 0.45f, 0.15f}, {0.45f, 0.3f, 0.35f}, {0, 0, 35}, mPalette.body);
            break;
        }
    }

    void wings() {
        const float y = mShape.bodyY + 0.05f;
        const float side = 0.5f * mShape.body.x;
        switch (mShape.wings) {
        case Wings::None: break;
        case Wings::Folded:
            // The positive turn brings the upper ends inwards and lets the lower ends stand out.
            // Only this kind grows with the body's height.
            pair("Wing", MeshShape::Sphere, {side, y, 0.05f}, {0.2f, 0.5f * mShape.body.y, 0.45f}, {0, 0, 12},
                 mPalette.accent);
            break;
        case Wings::Spread:
            pair("Wing", MeshShape::Sphere, {side + 0.15f, y + 0.2f, 0.1f}, {0.55f, 0.6f, 0.4f}, {0, 0, 20},
                 mPalette.body);
            break;
        case Wings::Flippers:
            pair("Flipper", MeshShape::Sphere, {side + 0.05f, y - 0.1f, 0}, {0.18f, 0.6f, 0.3f}, {0, 0, 30},
                 mPalette.body);
            break;
        }
    }

    void extra() {
        switch (mShape.extra) {
        case Extra::None: break;
        case Extra::Mane:
            // Almost a flat disc behind the head's centre, wider than the head by 35 percent, so
            // it frames the face: a head of 0.7 gets a mane of 0.945.
            add("Mane", MeshShape::Sphere, {0, mShape.headY, 0.2f}, {1.35f * mShape.head, 1.35f * mShape.head, 0.3f},
                {}, mPalette.accent);
            break;
        case Extra::Fluff:
            for (int i = 0; i < 4; ++i) {
                // Gives -0.55, -0.184, 0.182 and 0.548, an even row about the middle; at 0.45
                // across, neighbouring balls overlap.
                const float x = -0.55f + 0.366f * float(i);
                add("Fluff" + std::to_string(i), MeshShape::Sphere, {x, mShape.bodyY + 0.4f, 0.1f}, Vector3(0.45f), {},
                    mPalette.body);
            }
            break;
        case Extra::Paws:
            pair("Paw", MeshShape::Sphere, {0.5f * mShape.body.x - 0.05f, mShape.bodyY - 0.1f, -0.25f},
                 {0.35f, 0.22f, 0.3f}, {0, 0, 30}, mPalette.accent);
            break;
        case Extra::Ridge:
            // Stands 0.175 - 0.1 = 0.075 above the top, of the head if there is one and otherwise
            // of the body.
            add("Ridge", MeshShape::Cube, {0, mTop - 0.1f, 0.1f}, {0.08f, 0.35f, 0.5f}, {}, mPalette.detail);
            break;
        }
    }

    // Both are references, so the shape and the palette must outlive the builder.
    const Shape& mShape;
    const Palette& mPalette;
    float mFace, mFaceY, mFaceZ, mTop, mHalfWidth;
    Figure mParts;
};

}  // namespace

// The family's value must be a valid index into cShapes. The assert catches rows out of order only
// in builds that keep asserts.
Figure familyFigure(FamilyID family, const Palette& palette) {
    const Shape& shape = cShapes[static_cast<std::size_t>(family)];
    assert(shape.family == family && "shapes are in family order");
    return Builder(shape, palette).build();
}

}  // namespace figures
