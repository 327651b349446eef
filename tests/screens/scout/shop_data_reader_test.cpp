/*
 * Feeds literal shop texts to ShopDataReader::read and compares both the records and the error
 * text it returns. One parameterised test body serves a table of cases, so a new rule of the
 * format needs a new row and no new test. The rows build on a shared header, a shared valid line
 * and the record that line must give. A text that fails still returns the records read before the
 * bad line, which is why the error rows also state records.
 */
#include "screens/scout/shop_data_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* cHead = "h0\nh1\n";

// The parameters follow the text's columns, except that the second column, a label, has no place
// in the record.
PurchaseRewardData record(int category, int index, int nameId, PaymentKind kind, int price, ProductId product,
                          int bit, std::array<int, 3> contents) {
    return {category, index, nameId, kind, price, product, bit, contents};
}

struct ReadCase {
    const char* name;
    std::string text;
    std::vector<PurchaseRewardData> records;
    const char* error;  // a part of it; "" for none
};

class ShopDataRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ShopDataRead, GivesTheRecordsAndTheFirstError) {
    const ReadCase& c = GetParam();
    const ShopDataReader::Result result = ShopDataReader::read(c.text);
    EXPECT_EQ(result.records, c.records);
    // HasSubstr("") would match any error, so a case without one needs its own check for
    // emptiness.
    if (*c.error == '\0') {
        EXPECT_THAT(result.error, IsEmpty());
    } else {
        EXPECT_THAT(result.error, HasSubstr(c.error));
    }
}

const PurchaseRewardData cGao = record(0, 1, 20001, PaymentKind::Stardust, 300, ProductId::Scout_gao, 0, {12, -1, -1});
const std::string cGaoLine = "0,Gao,1,20001,1,300,Scout_gao,0,12,-1,-1";

// An empty or unreadable number gives 0 ("1x", "9999999999", "0x10"), while "+64" gives 64. Spaces
// are trimmed around numbers but count in product names. A place is the pair of category and
// index, so (1, 1) may follow (0, 1). Blank lines are skipped yet counted: in RepeatedPlace the
// good line is 3, the blank one 4 and the repeat 5.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShopDataRead,
    ::testing::Values(
        ReadCase{"HeadersAndFinalLineFeed", cHead, {}, ""},
        ReadCase{"HeadersWithoutFinalLineFeed", "h0\nh1", {}, ""},
        ReadCase{"NoLineFeedAtAll", "0,Gao,1,20001,1,300,Scout_gao,0,12,-1,-1", {}, "no line feed"},
        ReadCase{"Empty", "", {}, "no line feed"},
        ReadCase{"HeaderLinesAreNeverRead", cGaoLine + "\n" + cGaoLine + "\n" + cGaoLine + "\n", {cGao}, ""},
        ReadCase{"TenFieldsSkipped", cHead + std::string("0,a,1,2,3,4,,5,6,7\n") + cGaoLine, {cGao}, ""},
        ReadCase{"TwelfthFieldIgnored", cHead + cGaoLine + ",junk,more\n", {cGao}, ""},
        ReadCase{"EmptyColumns", cHead + std::string("2,,7,,,,,,,,\n"),
                 {record(2, 7, 0, PaymentKind::Purchase, 0, ProductId::Invalid, 0, {0, 0, 0})}, ""},
        ReadCase{"CarriageReturnsAndSpaces", "h0\r\nh1\r\n 0 ,Gao,\t1,20001 ,1,300,Scout_gao,0,12,-1,-1\r\n",
                 {cGao}, ""},
        ReadCase{"UnreadableNumbersGiveZero", cHead + std::string("3,x,1x,abc,2,9999999999,,+64,-,1e3,0x10\n"),
                 {record(3, 0, 0, PaymentKind::Halloween, 0, ProductId::Invalid, 64, {0, 0, 0})}, ""},
        ReadCase{"KindStoredUnchecked", cHead + std::string("0,a,0,1,9,5,,0,-1,-1,-1\n"),
                 {record(0, 0, 1, PaymentKind(9), 5, ProductId::Invalid, 0, {-1, -1, -1})}, ""},
        ReadCase{"ProductInOtherCase", cHead + cGaoLine + "\n0,b,2,1,1,1,scout_gao,0,0,0,0\n" + cGaoLine, {cGao},
                 "line 4: no product named \"scout_gao\""},
        ReadCase{"ProductWithSpace", cHead + std::string("0,b,2,1,1,1, Starter,0,0,0,0\n"), {}, "no product"},
        ReadCase{"CategoryOutsideTabs", cHead + cGaoLine + "\n5,b,0,1,1,1,,0,0,0,0\n", {cGao},
                 "line 4: category 5 is outside 0-4"},
        ReadCase{"NegativeCategory", cHead + std::string("-1,b,0,1,1,1,,0,0,0,0\n"), {}, "category -1"},
        ReadCase{"RepeatedPlace", cHead + cGaoLine + "\n\n0,other,1,5,1,1,,0,0,0,0\n", {cGao},
                 "line 5: item (0, 1) repeats line 3"},
        ReadCase{"SameIndexOtherCategory", cHead + cGaoLine + "\n1,other,1,5,4,1,Max,0,0,0,0\n",
                 {cGao, record(1, 1, 5, PaymentKind::Moondust, 1, ProductId::Max, 0, {0, 0, 0})}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tw
