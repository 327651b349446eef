#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace tw {

// The one picture every share hands on: "share_image.png" in the data
// folder, removed before each capture so that only a new one is shared.
class ShareImage {
public:
    static constexpr std::string_view cFileName = "share_image.png";

    static std::string path();
    // False, logged by `who`, when an old picture is still there.
    static bool remove(std::string_view who);
    static bool exists();
    // Asks the engine to capture the next drawn frame into the file.
    static void capture(const engine::Component& host);
    // The picture when `fresh` and written; otherwise the text alone, said.
    static void share(std::string_view who, const std::string& text, bool fresh);
};

}  // namespace tw
