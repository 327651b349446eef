/*
 * Fills the sprite table from a file or from JSON text and looks sprites up by name. load reads
 * the whole file and hands it to parse, which clears the table, builds a new map and installs it
 * only once every entry has parsed.
 */
#include "engine/ui/sprite_table.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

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
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object()) {
        error = std::string(file) + ": expected an object of sprites";
        return false;
    }
    std::map<std::string, Sprite, std::less<>> sprites;
    for (const auto& [name, entry] : table.items()) {
        Result<Sprite> sprite = Sprite::parse(name, entry);
        if (!sprite) {
            error = std::string(file) + ": sprite '" + name + "': " + sprite.error();
            return false;
        }
        sprites.emplace(name, std::move(sprite).value());
    }
    mSprites = std::move(sprites);
    return true;
}

void SpriteTable::add(Sprite sprite) {
    // The key is copied out first because the sprite itself is moved into the map in the same
    // call.
    std::string name = sprite.name;
    mSprites.insert_or_assign(std::move(name), std::move(sprite));
}

std::optional<Sprite> SpriteTable::find(std::string_view name) const {
    const auto found = mSprites.find(name);
    if (found == mSprites.end()) return std::nullopt;
    return found->second;
}

}  // namespace engine
