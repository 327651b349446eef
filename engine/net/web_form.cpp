/*
 * Builds a form body by percent-encoding names and values before joining them, so a "&" or "="
 * inside a field goes out as %26 or %3D and is not taken for a separator.
 */
#include "engine/net/web_form.h"

namespace engine {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

WebForm& WebForm::add(std::string name, std::string value) {
    mFields.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::string WebForm::encoded() const {
    std::string body;
    for (const auto& [name, value] : mFields) {
        // Empty only before the first field, since even an empty field adds its "=".
        if (!body.empty()) body += '&';
        body += percentEncode(name);
        body += '=';
        body += percentEncode(value);
    }
    return body;
}

std::string WebForm::percentEncode(std::string_view text) {
    static constexpr char cHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A negative char would give a negative index below; the UTF-8 bytes C3 A9 come out as
        // "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += cHex[byte >> 4];
            encoded += cHex[byte & 0xF];
        }
    }
    return encoded;
}

}  // namespace engine
