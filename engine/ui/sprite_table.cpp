#include "engine/ui/sprite_table.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

bool readSide(const nlohmann::json& entry, const char* key, int& out) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer()) return false;
    const std::int64_t value = found->get<std::int64_t>();
    if (value <= 0 || value > std::numeric_limits<int>::max()) return false;
    out = int(value);
    return true;
}

}  // namespace

bool SpriteTable::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        mSprites.clear();
        error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string(), error);
}

bool SpriteTable::parse(std::string_view text, std::string_view file, std::string& error) {
    mSprites.clear();
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object()) {
        error = std::string(file) + ": expected an object of sprites";
        return false;
    }
    std::map<std::string, Sprite, std::less<>> sprites;
    for (const auto& [name, entry] : table.items()) {
        const std::string where = std::string(file) + ": sprite '" + name + "': ";
        Sprite sprite{.name = name};
        if (name.empty() || !entry.is_object()) {
            error = where + "expected {\"width\", \"height\", \"color\"}";
            return false;
        }
        if (!readSide(entry, "width", sprite.width) || !readSide(entry, "height", sprite.height)) {
            error = where + "width and height must be positive whole pixels";
            return false;
        }
        for (const auto& [key, value] : entry.items()) {
            if (key == "width" || key == "height") continue;
            if (key == "image") {
                sprite.image = value.is_string() ? value.get<std::string>() : std::string();
                if (sprite.image.empty() || sprite.image.front() == '.' ||
                    sprite.image.find_first_of("/\\") != std::string::npos) {
                    error = where + "expected an image file name in assets/images/";
                    return false;
                }
                continue;
            }
            if (key != "color") {
                error = where + "unknown key '" + key + "'";
                return false;
            }
            const auto colour = value.is_string() ? Color::parse(value.get<std::string>()) : std::nullopt;
            if (!colour) {
                error = where + "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
                return false;
            }
            sprite.color = *colour;
        }
        sprites.emplace(name, std::move(sprite));
    }
    mSprites = std::move(sprites);
    return true;
}

void SpriteTable::add(Sprite sprite) {
    std::string name = sprite.name;
    mSprites.insert_or_assign(std::move(name), std::move(sprite));
}

std::optional<Sprite> SpriteTable::find(std::string_view name) const {
    const auto found = mSprites.find(name);
    if (found == mSprites.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
