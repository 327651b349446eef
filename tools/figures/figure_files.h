#pragma once

#include <filesystem>
#include <string>

namespace figures {

// The generated files of every character and decoration: the bundle folders
// the packer packs (one per family, one per decoration, named as the game
// asks for them) and their pictures, drawn from the models in those folders.
class FigureFiles {
public:
    FigureFiles(std::filesystem::path bundles, std::filesystem::path pictures)
        : mBundles(std::move(bundles)), mPictures(std::move(pictures)) {}

    // False, with error, at the first thing that cannot be made.
    bool writeModels(std::string& error) const;
    bool drawPictures(std::string& error) const;

private:
    std::filesystem::path mBundles;
    std::filesystem::path mPictures;
};

}  // namespace figures
