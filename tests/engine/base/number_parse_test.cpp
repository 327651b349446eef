/*
 * Runs tables of text through the number parsers and compares them with exact results. The try
 * forms return an empty optional for bad text, and the plain forms turn that into 0. Parsing has
 * to cover the whole text and follow fixed rules whatever the locale of the process.
 */
#include "engine/base/number_parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(NumberParse, IntegersAreSignedDecimalInTheInt32Range) {
    // The smallest value is written as -2147483647 - 1 because 2147483648 is not an int literal on
    // its own.
    const std::pair<std::string_view, std::optional<std::int32_t>> cases[] = {
        {"0", 0},
        {"42", 42},
        {"-42", -42},
        {"+42", 42},
        {"  17\t\r\n", 17},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1 2", std::nullopt},
        {"12a", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"- 1", std::nullopt},
    };
    for (auto [text, expected] : cases) {
        EXPECT_EQ(tryParseInt(text), expected) << '"' << text << '"';
        // With the plain form, failure and a real 0 look the same, so callers who must tell them
        // apart need the try form.
        EXPECT_EQ(parseInt(text), expected.value_or(0)) << '"' << text << '"';
    }
}

TEST(NumberParse, FloatsFollowInvariantRules) {
    // Commas are skipped wherever they follow a digit before the point, without checking groups of
    // three, so 1,5 is 15. Too large a value fails, and so does a nonzero one that would shrink to
    // zero, such as 1e-50; the denormal 1e-40 and a true zero like 0e999 pass.
    const std::pair<std::string_view, std::optional<float>> cases[] = {
        {"1.5", 1.5f},
        {"-0.25", -0.25f},
        {"+3", 3.0f},
        {" 2.5 ", 2.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1,000.5", 1000.5f},
        {"1,234,567", 1234567.0f},
        {"12,34", 1234.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"-1e+2", -100.0f},
        {"1.7", 1.7f},
        {"3.4028235e38", 3.4028235e38f},
        {"", std::nullopt},
        {".", std::nullopt},
        {",5", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1,5", 15.0f},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"Infinity", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e39", std::nullopt},
        {"1e-50", std::nullopt},
        {"1e-40", 1e-40f},
        {"0e999", 0.0f},
        {"--1", std::nullopt},
        {"1 .5", std::nullopt},
    };
    for (auto [text, expected] : cases) {
        EXPECT_EQ(tryParseFloat(text), expected) << '"' << text << '"';
        EXPECT_EQ(parseFloat(text), expected.value_or(0.0f)) << '"' << text << '"';
    }
}

TEST(NumberParse, FloatsIgnoreACommaDecimalLocale) {
    // Copied, since a later setlocale call may overwrite the returned text.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool found = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
        // A null result means the locale is not installed and leaves the current one in place, so
        // the next name can be tried.
        if (std::setlocale(LC_ALL, name)) {
            found = true;
            break;
        }
    }
    if (!found) GTEST_SKIP() << "no comma-decimal locale installed";
    // The results are stored and the locale put back before the checks, because the locale belongs
    // to the whole process.
    const std::optional<float> dotted = tryParseFloat("1.5");
    const std::optional<float> grouped = tryParseFloat("1,500");
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(dotted, 1.5f);
    EXPECT_EQ(grouped, 1500.0f);
}

TEST(NumberParse, StatusCodeIsTheFirstThreeDigitRun) {
    // Shorter runs are passed over, as with 20 before 301, and a longer run gives its first three
    // digits, so 2000 reads as 200. Text without such a run gives 0, the same as 000.
    const std::pair<std::string_view, int> cases[] = {
        {"HTTP/1.1 200 OK", 200},
        {"HTTP/2 404", 404},
        {"HTTP/1.0 503 Service Unavailable", 503},
        {"HTTP/1.1 2000 OK", 200},
        {"HTTP/1.1 20 OK 301", 301},
        {"000", 0},
        {"HTTP/1.1 OK", 0},
        {"", 0},
    };
    for (auto [line, expected] : cases) EXPECT_EQ(parseStatusCode(line), expected) << line;
}

}  // namespace
}  // namespace engine
