/*
 * Parses numbers by checking the accepted grammar by hand and leaving the conversion to
 * std::from_chars, which ignores the locale. Each text must be used up completely, so trailing
 * characters make it fail instead of giving a partial number. The parse functions wrap their
 * tryParse partners and turn failure into 0; use the latter where a real 0 must be told from bad
 * text.
 */
#include "engine/base/number_parse.h"

#include <charconv>
#include <string>
#include <system_error>

namespace engine {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::int32_t> tryParseInt(std::string_view text) {
    text = trimmed(text);
    // from_chars takes "-" but not "+", and must never see "+-1".
    std::size_t firstDigit = 0;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    } else if (!text.empty() && text.front() == '-') {
        firstDigit = 1;
    }
    // Rejects empty text, a lone sign and doubled signs: "+-1" has become "-1" with firstDigit 0,
    // and "-" is no digit.
    if (text.size() <= firstDigit || !isDigit(text[firstDigit])) return std::nullopt;

    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The error covers values outside int32 such as "2147483648"; the end test covers leftovers
    // such as "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::int32_t parseInt(std::string_view text) { return tryParseInt(text).value_or(0); }

std::optional<float> tryParseFloat(std::string_view text) {
    text = trimmed(text);
    // Checked here by hand and handed on without group separators and "+",
    // because from_chars also takes "inf", "nan" and other spellings.
    std::string plain;
    plain.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    // Counts digits on both sides of the point, so ".5" and "5." pass while "." fails.
    int mantissaDigits = 0;
    // A comma counts only after a digit, so ",5" stops here with no digits and fails. "+1,234.5e2"
    // is handed on as "1234.5e2" and gives 123450.
    for (; i < text.size() && (isDigit(text[i]) || (text[i] == ',' && mantissaDigits > 0)); ++i) {
        if (text[i] == ',') continue;
        plain += text[i];
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        plain += text[i++];
        for (; i < text.size() && isDigit(text[i]); ++i, ++mantissaDigits) plain += text[i];
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        int exponentDigits = 0;
        for (; i < text.size() && isDigit(text[i]); ++i, ++exponentDigits) plain += text[i];
        // An exponent mark needs at least one digit after it: "1e" and "1e+" fail.
        if (exponentDigits == 0) return std::nullopt;
    }
    // Anything the grammar did not take, such as a comma after the point or a second point, ends
    // here.
    if (i != text.size()) return std::nullopt;

    float value = 0.0f;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

float parseFloat(std::string_view text) { return tryParseFloat(text).value_or(0.0f); }

int parseStatusCode(std::string_view statusLine) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < statusLine.size(); ++i) {
        // Any non-digit restarts the run, so the single digits of "1.1" in "HTTP/1.1 200 OK" never
        // add up to three.
        run = isDigit(statusLine[i]) ? run + 1 : 0;
        if (run == 3) {
            // Three digits in a row have just been seen, so i is at least 2 and the look back
            // stays inside the text.
            return (statusLine[i - 2] - '0') * 100 + (statusLine[i - 1] - '0') * 10 + (statusLine[i] - '0');
        }
    }
    return 0;
}

}  // namespace engine
