/*
 * Turns a figure's parts into the JSON text of template and sprite files, all held in ordered JSON
 * so that keys come out in the order they are written here. The template functions build a tree of
 * objects and pass it to text(), which wraps it under "root". Lengths go through rounded() on the
 * way in. Nothing is kept between calls, so the same arguments give the same text.
 */
#include "tools/figures/model_json.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace figures {
namespace {

using nlohmann::ordered_json;

// Short decimals, so the files read as authored ones and never differ in the last digit.
double rounded(float value) { return std::round(double(value) * 1000.0) / 1000.0; }

ordered_json vector3(engine::Vector3 v) { return ordered_json::array({rounded(v.x), rounded(v.y), rounded(v.z)}); }

ordered_json meshObject(const std::string& name, engine::MeshShape shape, const std::string& material) {
    return {{"name", name},
            {"components",
             ordered_json::array({{{"type", "MeshFilter"}, {"fields", {{"shape", std::string(enumName(shape))}}}},
                                  {{"type", "MeshRenderer"}, {"fields", {{"material", material}}}}})}};
}

ordered_json parts(const Figure& figure) {
    ordered_json children = ordered_json::array();
    for (const FigurePart& part : figure) {
        ordered_json object = meshObject(part.name, part.shape, "color:" + part.color);
        ordered_json transform = {{"position", vector3(part.position)}};
        // The rotation key is left out when all three angles are zero, so an unturned part has
        // only a position and a scale.
        if (part.rotation != engine::Vector3(0.0f)) transform["rotation"] = vector3(part.rotation);
        transform["scale"] = vector3(part.scale);
        object["transform"] = transform;
        children.push_back(object);
    }
    return children;
}

// Indented by one space a level and ended with a newline.
std::string text(const ordered_json& root) { return ordered_json{{"root", root}}.dump(1) + "\n"; }

}  // namespace

std::string characterTemplate(tw::RumbletID id, float radius, const Figure& figure) {
    const std::string name(enumName(id));
    ordered_json components = ordered_json::array({
        {{"type", "Rumblet"}, {"fields", {{"RumbletID", name}}}},
        {{"type", "TouchInput"}},
        {{"type", "RigidBody"}, {"fields", {{"mIsKinematic", true}}}},
        {{"type", "SphereCollider"},
         {"fields", {{"mRadius", rounded(radius)}, {"mFriction", 0.6}, {"mRestitution", 0.6}}}},
        {{"type", "MeshRenderer"}},
    });
    // Parts keep their own units and the figure's scale brings them to size: at radius 0.5, a part
    // placed at y 1 ends up 0.5 above the centre.
    ordered_json figureObject = {{"name", "Figure"}, {"transform", {{"scale", rounded(radius)}}}, {"children", parts(figure)}};
    ordered_json shell = meshObject("Ball", engine::MeshShape::Sphere, "color:#F4F8FF40");
    // Scaled by the diameter where the figure is scaled by the radius: at radius 0.5 the shell
    // gets 1.0 and the figure 0.5.
    shell["transform"] = {{"scale", rounded(2.0f * radius)}};
    ordered_json children = ordered_json::array({figureObject, shell,
                                                 {{"name", "HatPoint"}, {"transform", {{"position", vector3({0, radius * 1.1f, 0})}}}}});
    // The ghosts' forehead triangle, which a worn decoration replaces.
    if (id >= tw::RumbletID::Yuu && id <= tw::RumbletID::Yuu_Angry) {
        ordered_json sankaku = meshObject("Sankaku", engine::MeshShape::Cube, "color:#FFFFFF");
        // This object hangs from the root and not from the scaled figure, so each length is
        // multiplied by the radius here. At radius 0.5 it sits at y 0.275 and z -0.21.
        sankaku["transform"] = {{"position", vector3({0, radius * 0.55f, -radius * 0.42f})},
                                {"rotation", vector3({0, 0, 45})},
                                {"scale", vector3({radius * 0.22f, radius * 0.22f, radius * 0.05f})}};
        children.push_back(sankaku);
    }
    return text({{"name", name}, {"tag", "Ball"}, {"layer", 8}, {"components", components}, {"children", children}});
}

std::string decorationTemplate(tw::DecorID decor, const Figure& figure) {
    return text({{"name", std::string(enumName(decor))}, {"children", parts(figure)}});
}

// One line of compact JSON, unlike the indented templates; the picture is square, so side serves
// twice.
std::string pictureSprite(const std::string& image, int side) {
    return ordered_json{{"width", side}, {"height", side}, {"image", image}}.dump() + "\n";
}

std::string iconFile(std::string_view name) { return "Icon_" + std::string(name) + ".png"; }
std::string pictureFile(std::string_view name) { return "Picture_" + std::string(name) + ".png"; }

}  // namespace figures
