/*
 * Parses comma-separated catalogue text into records and stops at the first bad line. The result
 * can carry both outcomes at once: the records gathered before the stop and an error saying what
 * caused it. The checks on category and repeated place come last, just before a record is kept.
 */
#include "screens/scout/shop_data_reader.h"

#include "core/game_utility_text.h"
#include "engine/base/format.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tw {
namespace {

constexpr int cHeaderLines = 2;

// Every piece between commas, empty ones included.
std::vector<std::string_view> splitFields(std::string_view line) {
    // An empty line gives one empty field, and "a,,b" gives three. The views point into the
    // caller's text, which must outlive them.
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

ShopDataReader::Result ShopDataReader::read(std::string_view text) {
    Result result;
    // Without a line feed there is at most one line, which would be skipped as header, so this is
    // reported instead of passing as an empty catalogue.
    if (text.find('\n') == std::string_view::npos) {
        result.error = "the text has no line feed";
        return result;
    }
    const auto products = GameUtility::enumNameMap<ProductId>();
    // (category, index) -> the line that took it, for the repeat message.
    std::vector<std::pair<std::pair<int, int>, int>> taken;
    int lineNumber = 0;
    // After a final line feed, start equals the size and one more, empty line is read. The last
    // line sets start to size + 1, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (++lineNumber <= cHeaderLines) continue;

        const std::vector<std::string_view> f = splitFields(line);
        // Short lines are skipped without an error. The reads below reach f[10], so cFieldCount
        // must be at least 11.
        if (int(f.size()) < cFieldCount) continue;
        PurchaseRewardData r;
        r.category = GameUtility::parseInt(f[0]);
        r.index = GameUtility::parseInt(f[2]);
        r.nameId = GameUtility::parseInt(f[3]);
        r.paymentKind = static_cast<PaymentKind>(GameUtility::parseInt(f[4]));
        r.price = GameUtility::parseInt(f[5]);
        // A blank product leaves Invalid and is accepted; only an unknown name is an error.
        if (!f[6].empty()) {
            const auto found = products.find(f[6]);
            if (found == products.end()) {
                result.error = engine::format("line {0}: no product named \"{1}\"", lineNumber, f[6]);
                return result;
            }
            r.productId = found->second;
        }
        r.shopFlagBit = GameUtility::parseInt(f[7]);
        for (std::size_t c = 0; c < r.contents.size(); ++c) r.contents[c] = GameUtility::parseInt(f[8 + c]);

        if (r.category < 0 || r.category >= cCategoryCount) {
            result.error = engine::format("line {0}: category {1} is outside 0-4", lineNumber, r.category);
            return result;
        }
        const std::pair<int, int> place{r.category, r.index};
        const auto earlier = std::find_if(taken.begin(), taken.end(), [&](const auto& t) { return t.first == place; });
        if (earlier != taken.end()) {
            result.error = engine::format("line {0}: item ({1}, {2}) repeats line {3}", lineNumber, r.category, r.index,
                                          earlier->second);
            return result;
        }
        taken.emplace_back(place, lineNumber);
        result.records.push_back(r);
    }
    return result;
}

}  // namespace tw
