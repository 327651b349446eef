// tw_pictures OUT_DIR RECIPES...: writes the pictures the recipe files
// describe (see recipe_book.h), the files read in the order given, so that a
// later file may use an earlier one's shapes. Stops at the first bad line.
#include "engine/render/png_codec.h"
#include "engine/storage/file_store.h"
#include "tools/pictures/recipe_book.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: tw_pictures OUT_DIR RECIPES...\n";
        return 2;
    }
    engine::FileStore out{std::filesystem::path(argv[1])};
    pictures::RecipeBook book;
    for (int file = 2; file < argc; ++file) {
        std::ifstream in(argv[file]);
        if (!in) {
            std::cerr << "tw_pictures: cannot read " << argv[file] << '\n';
            return 2;
        }
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            pictures::ParsedRecipe parsed = book.read(line);
            if (!parsed.error.empty()) {
                std::cerr << argv[file] << ":" << lineNumber << ": " << parsed.error << '\n';
                return 2;
            }
            if (!parsed.recipe) continue;
            if (!out.write(parsed.recipe->fileName, engine::encodePng(parsed.recipe->picture)).ok()) return 1;
        }
    }
    return 0;
}
