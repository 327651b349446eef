#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Fields of an application/x-www-form-urlencoded body, sent in the order
// added. Names and values are UTF-8; every byte outside the URI unreserved set
// (letters, digits, "-", ".", "_", "~") is sent as %XX, a space included.
class WebForm {
public:
    static constexpr std::string_view cContentType = "application/x-www-form-urlencoded";

    WebForm& add(std::string name, std::string value);

    // "name=value&name=value".
    std::string encoded() const;

    static std::string percentEncode(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> mFields;
};

}  // namespace engine
