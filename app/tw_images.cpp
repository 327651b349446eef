// tw_images RECIPES OUT_DIR: writes the pictures a recipe file describes,
// one recipe a line (see picture_recipe.h); blank lines and lines starting
// with "# " are skipped. Stops at the first bad line.
#include "app/picture_recipe.h"
#include "engine/render/png_codec.h"
#include "engine/storage/file_store.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tw_images RECIPES OUT_DIR\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "tw_images: cannot read " << argv[1] << '\n';
        return 2;
    }
    engine::FileStore out{std::filesystem::path(argv[2])};
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string::npos || line.starts_with("# ")) continue;
        app::ParsedRecipe parsed = app::parsePictureRecipe(line);
        if (!parsed.recipe) {
            std::cerr << argv[1] << ":" << lineNumber << ": " << parsed.error << '\n';
            return 2;
        }
        const engine::Frame& picture = parsed.recipe->picture;
        if (!out.write(parsed.recipe->fileName, engine::encodePng(picture)).ok()) return 1;
        std::cout << parsed.recipe->fileName << " " << picture.width() << "x" << picture.height() << '\n';
    }
    return 0;
}
