#pragma once

#include "engine/render/frame.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pictures of textures and sprites, read from PNG files in one folder on
// first use and kept. A picture that cannot be used is reported once and
// then drawn flat by its users.
class PictureStore {
public:
    static constexpr int cMaxSide = 4096;  // pixels

    // Where the picture maker put them at build time, unless env
    // TIDDLEWHIRL_PICTURES points elsewhere.
    static std::filesystem::path defaultFolder();
    // Where the build's tools put the pictures they make (build/<preset>/pictures).
    static std::filesystem::path generatedFolder();

    // The packaged pictures, then the made ones.
    PictureStore() : mFolders{defaultFolder(), generatedFolder()} {}
    explicit PictureStore(std::filesystem::path folder) : mFolders{std::move(folder)} {}

    // Null, with one warning per file, when the file is missing, unreadable,
    // above cMaxSide on a side or unlike the size its entry gives.
    std::shared_ptr<const Frame> picture(const std::string& file, int width, int height);

private:
    std::shared_ptr<const Frame> load(const std::string& file, int width, int height) const;

    std::vector<std::filesystem::path> mFolders;  // searched in order
    std::map<std::string, std::shared_ptr<const Frame>, std::less<>> mPictures;
};

}  // namespace engine
