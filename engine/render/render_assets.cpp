/*
 * Turns the JSON text of an asset table into named textures and materials, and looks them up by
 * name. load() parses the text and a TableReader walks it entry by entry, handing values to small
 * read functions that either fill their output or give a reason. TableReader::fail() puts the
 * file, entry and key in front of that reason, and the first fault ends the load. Results gather
 * in local maps that replace the members only when both sections have been read. loadFile() feeds
 * load() from disk and logs the error it reports.
 */
#include "engine/render/render_assets.h"

#include "engine/base/log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

using Textures = std::map<std::string, TextureHandle, std::less<>>;
using Materials = std::map<std::string, std::shared_ptr<Material>, std::less<>>;

// Fills `why` and returns false, so each check is one line.
bool refuse(std::string& why, std::string text) {
    why = std::move(text);
    return false;
}

bool readSize(const json& j, Texture& texture, std::string& why) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) {
        return refuse(why, "expected [width, height] in whole pixels");
    }
    const std::int64_t width = j[0].get<std::int64_t>();
    const std::int64_t height = j[1].get<std::int64_t>();
    // Checked as 64-bit values before narrowing: 4294967297 cast to int first could come out as 1
    // and pass.
    if (width < 1 || height < 1 || width > 65536 || height > 65536) return refuse(why, "size outside 1..65536");
    texture.width = int(width);
    texture.height = int(height);
    return true;
}

// A file name inside the pictures folder: no folders, nothing hidden.
bool readImage(const json& j, std::string& out, std::string& why) {
    // A value that is not a string becomes an empty name, so the check below refuses it with the
    // same message.
    const std::string name = j.is_string() ? j.get<std::string>() : std::string();
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string::npos) {
        return refuse(why, "expected a file name in the pictures folder");
    }
    out = name;
    return true;
}

bool readColor(const json& j, Color& out, std::string& why) {
    const auto parsed = j.is_string() ? Color::parse(j.get<std::string>()) : std::nullopt;
    if (!parsed) return refuse(why, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = *parsed;
    return true;
}

bool readOffset(const json& j, Vector2& out, std::string& why) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
        return refuse(why, "expected [x, y]");
    }
    out = {j[0].get<float>(), j[1].get<float>()};
    // A number such as 1e39 is finite as a double but not as a float, so the test comes after the
    // narrowing.
    if (!std::isfinite(out.x) || !std::isfinite(out.y)) return refuse(why, "offset out of float range");
    return true;
}

// Keeps a view of the file name and a reference to the caller's error text, so both must outlive
// the reader. textures() and materials() stop at the first fault with the error already filled in;
// `out` may then hold the entries read before it, and the caller must discard it.
class TableReader {
public:
    TableReader(std::string_view file, std::string& error) : mFile(file), mError(error) {}

    bool textures(const json& j, Textures& out) {
        if (!j.is_object()) return fail("textures", "", "expected an object of named textures");
        for (const auto& [name, entry] : j.items()) {
            Texture texture;
            texture.name = name;
            std::string why;
            // The size is required and the image optional. Without this check an entry lacking a
            // size would pass the loop below, which sees only the keys that are there.
            if (!entry.is_object() || !entry.contains("size")) {
                return fail("texture", name, "expected {\"size\": [w, h]}");
            }
            for (const auto& [key, value] : entry.items()) {
                const bool ok = key == "size"    ? readSize(value, texture, why)
                                : key == "image" ? readImage(value, texture.image, why)
                                                 : refuse(why, "unknown key");
                if (!ok) return fail("texture", name + "." + key, why);
            }
            out.emplace(name, std::make_shared<const Texture>(std::move(texture)));
        }
        return true;
    }

    bool materials(const json& j, const Textures& textures, Materials& out) {
        if (!j.is_object()) return fail("materials", "", "expected an object of named materials");
        for (const auto& [name, entry] : j.items()) {
            if (!entry.is_object()) return fail("material", name, "expected an object");
            auto material = std::make_shared<Material>(name);
            for (const auto& [key, value] : entry.items()) {
                std::string why;
                if (!property(*material, key, value, textures, why)) return fail("material", name + "." + key, why);
            }
            out.emplace(name, std::move(material));
        }
        return true;
    }

    // Returns false so that a caller can report and leave in one statement. File "a.json", kind
    // "material" and where "wall.color" give "a.json: material 'wall.color': " and then the
    // reason; an empty where leaves out the quoted part.
    bool fail(std::string_view kind, const std::string& where, const std::string& why) {
        mError = std::string(mFile) + ": " + std::string(kind) + (where.empty() ? "" : " '" + where + "'") + ": " + why;
        return false;
    }

private:
    static bool property(Material& material, const std::string& key, const json& value, const Textures& textures,
                         std::string& why) {
        if (key == "color" || key == "tintColor") {
            Color colour;
            if (!readColor(value, colour, why)) return false;
            material.setColor(key == "color" ? Material::cColor : Material::cTintColor, colour);
        } else if (key == "mainTexture") {
            // A value that is not a string takes the same path as an unknown name. dump() prints
            // either as JSON, so a name appears in quotes and a number bare.
            auto found = value.is_string() ? textures.find(value.get<std::string>()) : textures.end();
            if (found == textures.end()) return refuse(why, "no texture named " + value.dump());
            material.setMainTexture(found->second);
        } else if (key == "mainTextureOffset") {
            Vector2 offset{0.0f};
            if (!readOffset(value, offset, why)) return false;
            material.setMainTextureOffset(offset);
        } else {
            return refuse(why, "unknown key");
        }
        return true;
    }

    std::string_view mFile;
    std::string& mError;
};

}  // namespace

bool RenderAssets::load(std::string_view text, std::string_view file, std::string& error) {
    json table;
    try {
        table = json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        error = std::string(file) + ": invalid JSON: " + e.what();
        return false;
    }
    TableReader reader(file, error);
    if (!table.is_object()) return reader.fail("table", "", "expected {\"textures\": {...}, \"materials\": {...}}");
    Textures textures;
    Materials materials;
    for (const auto& [key, value] : table.items()) {
        // The section names are checked before an entry is read, so an unknown one is reported
        // ahead of faults inside the sections.
        if (key != "textures" && key != "materials") return reader.fail("table", key, "unknown key");
    }
    // Textures first: materials name them.
    if (table.contains("textures") && !reader.textures(table["textures"], textures)) return false;
    // Without a "textures" section the map is empty, so a material that gives a mainTexture is
    // refused.
    if (table.contains("materials") && !reader.materials(table["materials"], textures, materials)) return false;
    // Reached only when both sections passed. On a reload, materials handed out earlier live on
    // through their shared pointers, while lookups by name find the new ones.
    mTextures = std::move(textures);
    mMaterials = std::move(materials);
    return true;
}

bool RenderAssets::loadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::info("[RenderAssets] no table at " + path.string() + "; no textures or materials");
        return true;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (load(text.str(), path.filename().string(), error)) return true;
    Log::error("[RenderAssets] " + error);
    return false;
}

// The map's transparent comparison lets find() take the view without building a string.
TextureHandle RenderAssets::texture(std::string_view name) const {
    auto found = mTextures.find(name);
    return found == mTextures.end() ? nullptr : found->second;
}

std::shared_ptr<Material> RenderAssets::material(std::string_view name) const {
    auto found = mMaterials.find(name);
    return found == mMaterials.end() ? nullptr : found->second;
}

}  // namespace engine
