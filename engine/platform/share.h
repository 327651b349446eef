#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SharedIntent {
    std::string text;  // the caller's text + TAB + url
    std::string mimeType;  // "image/png" with an image, else "text/plain"
    std::string imagePath;  // empty for text only
    friend bool operator==(const SharedIntent&, const SharedIntent&) = default;
};

// Local stand-in for the device's share sheet: returns at once and records
// what would have been handed to the other app.
class Share {
public:
    // An image path naming no file shares the text alone, with a warning.
    static void share(std::string_view text, std::string_view url, std::string_view imagePath);
    static void share(std::string_view text, std::string_view url) { share(text, url, {}); }

    static const std::vector<SharedIntent>& recorded();
    static void reset();
};

}  // namespace engine
