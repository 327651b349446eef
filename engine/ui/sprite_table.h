#pragma once

#include "engine/ui/sprite.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The packaged sprites scene data can name as "sprite:NAME", from one JSON
// table {"NAME": entry, ...} of Sprite::parse's entries.
class SpriteTable {
public:
    // Replaces the table. A missing or malformed file leaves it empty and
    // returns false with error naming the file and the entry.
    bool load(const std::filesystem::path& file, std::string& error);
    bool parse(std::string_view text, std::string_view file, std::string& error);

    void add(Sprite sprite);
    std::optional<Sprite> find(std::string_view name) const;
    int size() const { return int(mSprites.size()); }

private:
    std::map<std::string, Sprite, std::less<>> mSprites;
};

}  // namespace engine
