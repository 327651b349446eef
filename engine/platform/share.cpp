/*
 * Turns each share call into an intent and appends it to a process-wide list that lasts until
 * reset.
 */
#include "engine/platform/share.h"

#include "engine/base/log.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::vector<SharedIntent>& intents() {
    static std::vector<SharedIntent> recorded;
    return recorded;
}

}  // namespace

void Share::share(std::string_view text, std::string_view url, std::string_view imagePath) {
    // The tab is added even when url is empty.
    SharedIntent intent{std::string(text) + '\t' + std::string(url), "text/plain", {}};
    if (!imagePath.empty()) {
        std::error_code ec;
        // With the error_code overload, a path that cannot be examined counts as missing instead
        // of throwing; a directory is refused too.
        if (std::filesystem::is_regular_file(std::filesystem::path(imagePath), ec)) {
            intent.mimeType = "image/png";
            intent.imagePath = imagePath;
        } else {
            Log::warning("[Share] image " + std::string(imagePath) + " is missing; sharing the text alone");
        }
    }
    intents().push_back(std::move(intent));
}

const std::vector<SharedIntent>& Share::recorded() { return intents(); }

void Share::reset() { intents().clear(); }

}  // namespace engine
