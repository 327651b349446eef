/*
 * Finds a picture file in the folders, decodes it, checks its size and shares the result as a
 * read-only frame. picture() answers from its map and calls load() only for a name it has not met.
 */
#include "engine/render/picture_store.h"

#include "engine/base/log.h"
#include "engine/render/png_codec.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

std::filesystem::path PictureStore::defaultFolder() {
    const char* fromEnv = std::getenv("TIDDLEWHIRL_PICTURES");
    // A variable that is set but empty counts as unset.
    if (fromEnv != nullptr && *fromEnv != '\0') return std::filesystem::path(fromEnv);
    return std::filesystem::path(TW_PICTURE_DIR);
}

std::filesystem::path PictureStore::generatedFolder() { return TW_PICTURE_DIR; }

std::shared_ptr<const Frame> PictureStore::picture(const std::string& file, int width, int height) {
    auto found = mPictures.find(file);
    // A null result is stored too, which keeps a bad file from being read and reported again. The
    // key is the name alone, so width and height count only on the first request.
    if (found == mPictures.end()) found = mPictures.emplace(file, load(file, width, height)).first;
    return found->second;
}

std::shared_ptr<const Frame> PictureStore::load(const std::string& file, int width, int height) const {
    std::ifstream in;
    for (const std::filesystem::path& folder : mFolders) {
        in.open(folder / file, std::ios::binary);
        // The first folder that opens the file wins; if that copy then fails to decode, later
        // folders are not tried.
        if (in) break;
    }
    if (!in) {
        Log::warning("[PictureStore] " + file + ": missing; drawn flat");
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    DecodedPng decoded = decodePng(bytes, cMaxSide);
    if (!decoded.frame) {
        Log::warning("[PictureStore] " + file + ": " + decoded.error + "; drawn flat");
        return nullptr;
    }
    if (decoded.frame->width() != width || decoded.frame->height() != height) {
        Log::warning("[PictureStore] " + file + ": " + std::to_string(decoded.frame->width()) + "x" +
                     std::to_string(decoded.frame->height()) + " where its entry says " + std::to_string(width) +
                     "x" + std::to_string(height) + "; drawn flat");
        return nullptr;
    }
    return std::make_shared<const Frame>(std::move(*decoded.frame));
}

}  // namespace engine
