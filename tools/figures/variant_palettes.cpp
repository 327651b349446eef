/*
 * Holds the colours of each character in one table and hands them out by id. The id's numeric
 * value is the row number, so a lookup is a single index with no search, and the table's order is
 * part of its meaning. Each row repeats its id only so that paletteOf can check that the order
 * still holds. The table is read-only after it is built, and callers get copies, so nothing they
 * do to a palette reaches another caller.
 */
#include "tools/figures/variant_palettes.h"

#include <array>
#include <cassert>

namespace figures {
namespace {

using tw::RumbletID;

// One line of the table. The braces below fill the members by position, so swapping the two
// members here, or the members of Palette, would change what each row means without any name in
// the table showing it.
struct Row {
    // Must equal the row's own position, counted from 0. A new character therefore goes where its
    // id falls and not beside its relatives: Hato_White stands in the last row, far from Hato. The
    // array's size of 102 has to grow with it; rows left unfilled would hold empty colours.
    RumbletID id;
    // Body, accent and detail, each written as # and six hex digits, then the face. A row that
    // names no face gets Face::Plain from the default in Palette, and that is true of Wan_Smile
    // too, whatever its name suggests. Only the five Yuu rows give a face.
    Palette palette;
};

// Every character in id order: the family's own colours first, its
// variants after. No colour is pure magenta, the key the pictures are cut
// out against.
const std::array<Row, 102> cPalettes = {{
    {RumbletID::Pip, {"#F2C94C", "#FFF3C4", "#E2683C"}},
    {RumbletID::Pip_White, {"#F4F1EA", "#FFFFFF", "#9FB8D8"}},
    {RumbletID::Pip_Black, {"#3A3540", "#6E6878", "#E8C547"}},
    {RumbletID::Pip_Gold, {"#E0A81E", "#FFE27A", "#B5651D"}},
    {RumbletID::Pip_Kuma, {"#9A6A44", "#D9B48C", "#4A3222"}},
    {RumbletID::Tora, {"#F0922E", "#FFF0D8", "#3B2A20"}},
    {RumbletID::Tora_White, {"#EEEEF2", "#FFFFFF", "#3C3C48"}},
    {RumbletID::Tora_Dark, {"#4B3B5A", "#8C7AA0", "#E0B040"}},
    {RumbletID::Usa, {"#F6E7DA", "#F5B3C0", "#D56A7E"}},
    {RumbletID::Usa_White, {"#FFFFFF", "#FFD1DC", "#E07A90"}},
    {RumbletID::Usa_Noble, {"#C8A8E0", "#F4E6FF", "#7A4FA0"}},
    {RumbletID::Usa_Dark, {"#4A4450", "#8E7E96", "#D04060"}},
    {RumbletID::Gao, {"#E8B65A", "#B5642A", "#5A3418"}},
    {RumbletID::Gao_Red, {"#D8584A", "#8C2A22", "#3E1410"}},
    {RumbletID::Gao_White, {"#F2EEE4", "#D8C8A8", "#6A5A48"}},
    {RumbletID::Zou, {"#9AA6B8", "#C8D0DC", "#F2F0E6"}},
    {RumbletID::Zou_White, {"#EDEFF2", "#FFFFFF", "#D8C8A0"}},
    {RumbletID::Zou_Pink, {"#F0A0C0", "#FFD0E0", "#FFFFFF"}},
    {RumbletID::Zou_Ancient, {"#8A6A4A", "#B89A70", "#F0E6C8"}},
    {RumbletID::Kuma, {"#8A5A36", "#D8B088", "#2E1C12"}},
    {RumbletID::Kuma_Tsuki, {"#2E2A30", "#F2F0E8", "#141214"}},
    {RumbletID::Kuma_White, {"#F4F4F0", "#FFFFFF", "#2A2A30"}},
    {RumbletID::Kuma_Panda, {"#F8F8F6", "#202024", "#181818"}},
    {RumbletID::Kuma_Patch, {"#C89868", "#7AA8D8", "#D84848"}},
    {RumbletID::Wan, {"#E6C08A", "#8A5A34", "#2A1C14"}},
    {RumbletID::Wan_Black, {"#2C2A2E", "#C8A070", "#0E0E10"}},
    {RumbletID::Chu, {"#A8A8B0", "#F4C0C8", "#E07888"}},
    {RumbletID::Chu_White, {"#FAFAFA", "#FFC8D0", "#E06878"}},
    {RumbletID::Chu_Dobu, {"#6A6058", "#A89888", "#3A2E28"}},
    {RumbletID::Chu_Pink, {"#F6B0C8", "#FFE0EA", "#D85078"}},
    {RumbletID::Risu, {"#C8782E", "#F6D8B0", "#5A3014"}},
    {RumbletID::Risu_Shima, {"#B07848", "#F0E0C8", "#3A2414"}},
    {RumbletID::Risu_Fly, {"#9A9088", "#E8E0D8", "#4A4038"}},
    {RumbletID::Kero, {"#6CC24A", "#E8F4A0", "#2A6A20"}},
    {RumbletID::Kero_Poison, {"#3A6AD8", "#F0D030", "#101830"}},
    {RumbletID::Kero_Hosome, {"#A8C83A", "#F0F0C0", "#5A6A18"}},
    {RumbletID::Kero_Buriki, {"#A8B0B8", "#D8DDE2", "#C04030"}},
    {RumbletID::How, {"#9A7A58", "#E8D8B8", "#F0B030"}},
    {RumbletID::How_Konoha, {"#7A8A48", "#C8B888", "#E08830"}},
    {RumbletID::How_White, {"#F2F2EE", "#FFFFFF", "#F0C040"}},
    {RumbletID::Ete, {"#A86A3A", "#F2D0B0", "#5A3418"}},
    {RumbletID::Ete_Black, {"#3A3236", "#C8A898", "#181416"}},
    {RumbletID::Ete_White, {"#ECE6DC", "#FFD8C8", "#9A8878"}},
    {RumbletID::Uma, {"#B0703A", "#F2E2C8", "#3A2010"}},
    {RumbletID::Uma_Blue, {"#5A7AC8", "#D0E0F8", "#1E2E5A"}},
    {RumbletID::Uma_White, {"#F4F2EC", "#D8D0C8", "#9A8A7A"}},
    {RumbletID::Unicorn, {"#FAF6FF", "#F8C8E8", "#E8C040"}},
    {RumbletID::Mow, {"#F6F4F0", "#2A2628", "#F2C8A8"}},
    {RumbletID::Mow_Moca, {"#8A5E3E", "#E8D8C8", "#F2C8A8"}},
    {RumbletID::Mow_Horn, {"#B8845A", "#F0E4D4", "#E8DCC0"}},
    {RumbletID::Fox, {"#E8852A", "#FFF2E2", "#2A1A10"}},
    {RumbletID::Fox_Cross, {"#B86A3A", "#3A2A24", "#141010"}},
    {RumbletID::Fox_Polar, {"#F6F8FA", "#DDE8F0", "#303440"}},
    {RumbletID::Fox_Silver, {"#7A7E88", "#D8DCE2", "#202228"}},
    {RumbletID::Fox_Fenek, {"#F0D2A0", "#FFF0DA", "#A06A3A"}},
    {RumbletID::Hiyoko, {"#FFE04A", "#FFF4A8", "#F08A20"}},
    {RumbletID::Hiyoko_Red, {"#E84A3A", "#FFA898", "#F0C020"}},
    {RumbletID::Hiyoko_Orange, {"#F89A2A", "#FFD8A0", "#E05A20"}},
    {RumbletID::Hiyoko_Lime, {"#B8E040", "#E8F8B0", "#F08A20"}},
    {RumbletID::Hiyoko_Sky, {"#7AC8F0", "#D0F0FF", "#F0A030"}},
    {RumbletID::Hiyoko_Blue, {"#3A6AE0", "#A8C0F8", "#F0B030"}},
    {RumbletID::Hiyoko_Purple, {"#9A5AD8", "#D8B8F8", "#F0A030"}},
    {RumbletID::Shima, {"#F4F4F2", "#2A2A30", "#181818"}},
    {RumbletID::Hato, {"#8A96AA", "#7AC0A8", "#E8A040"}},
    {RumbletID::Pen, {"#2E3448", "#F6F6F2", "#F0A020"}},
    {RumbletID::Pen_Baby, {"#9AA0A8", "#F2F2F0", "#303038"}},
    {RumbletID::Hawk, {"#7A5232", "#F2E8D8", "#F0C028"}},
    {RumbletID::Mee, {"#F6F2E8", "#4A3E36", "#C8A878"}},
    {RumbletID::Mee_Pink, {"#F8C8DC", "#6A4A58", "#E8A8C0"}},
    {RumbletID::Mee_Electric, {"#F8EC5A", "#3A3A50", "#40A8F0"}},
    {RumbletID::Nyan, {"#E8A05A", "#FFF0E0", "#E87890"}},
    {RumbletID::Nyan_Blue, {"#8A9AB8", "#D8E0F0", "#6070A0"}},
    {RumbletID::Nyan_Nora, {"#6A6A60", "#B8B8A8", "#2A2A26"}},
    {RumbletID::Nyan_Mike, {"#F6F2EA", "#E8962E", "#2A2220"}},
    {RumbletID::Yuu, {"#EEF2FA", "#C8D8F0", "#6A7AA0", Face::Plain}},
    {RumbletID::Yuu_Smile, {"#F2F8EE", "#D0ECC0", "#6A9A58", Face::Smile}},
    {RumbletID::Yuu_Scared, {"#EEF0FF", "#C8C8F8", "#5A5AA0", Face::Scared}},
    {RumbletID::Yuu_Zany, {"#FFF4E8", "#F8D8B0", "#C8783A", Face::Zany}},
    {RumbletID::Yuu_Angry, {"#FFECEC", "#F8C0C0", "#C04848", Face::Angry}},
    {RumbletID::Mee_CM, {"#EAF4FF", "#2A4A8A", "#F04848"}},
    {RumbletID::Wan_Smile, {"#F6E2B8", "#D8A060", "#3A2818"}},
    {RumbletID::Kojo, {"#A8A8B2", "#E8E8EE", "#2A2A30"}},
    {RumbletID::Kojo_Brown, {"#9A7A60", "#E0D0C0", "#2A2020"}},
    {RumbletID::Tona, {"#B0784A", "#F0DCC0", "#E84030"}},
    {RumbletID::Tona_Gray, {"#8A8A90", "#DCDCE0", "#2A2A30"}},
    {RumbletID::Ino, {"#7A5A3E", "#B8987A", "#F2ECDC"}},
    {RumbletID::Ino_Eto, {"#C8925A", "#F2DCC0", "#FFFFFF"}},
    {RumbletID::Shou, {"#4AA86A", "#E8E0A0", "#F0D050"}},
    {RumbletID::Shou_Blue, {"#3A78D0", "#C8E0F8", "#F0E0A0"}},
    {RumbletID::Shou_Yellow, {"#F0C830", "#FFF0B0", "#D86A20"}},
    {RumbletID::Shou_Gold, {"#D8A020", "#F8E090", "#A83A20"}},
    {RumbletID::Moru, {"#5A4A58", "#F0A8B8", "#E88898"}},
    {RumbletID::Moru_Black, {"#222026", "#D89098", "#C86878"}},
    {RumbletID::Moru_Brown, {"#7A5A40", "#F0B8A8", "#D88070"}},
    {RumbletID::Moru_Purple, {"#7A4A9A", "#F0B8E0", "#D878B8"}},
    {RumbletID::Chira, {"#B8B4B0", "#F2EEEA", "#E8A0A8"}},
    {RumbletID::Chira_White, {"#FAFAF8", "#FFFFFF", "#F0A8B0"}},
    {RumbletID::Hyou, {"#E8C060", "#FFF4DC", "#3A2A18"}},
    {RumbletID::Hyou_Black, {"#2A282C", "#5A5660", "#E8D040"}},
    {RumbletID::Hyou_Pink, {"#F4B8C8", "#FFF0F4", "#A04060"}},
    {RumbletID::Hyou_Green, {"#8AC86A", "#E8F8D8", "#2A5A20"}},
    {RumbletID::Hato_White, {"#F6F6F4", "#E8ECF0", "#E8A040"}},
}};

}  // namespace

// Gives the colours of one character. The id must be one that has a row, since neither the cast
// nor the index checks the range. The table holds strings and may be filled only as the program
// starts, so this is not for use in the initializer of another file's global object.
Palette paletteOf(RumbletID id) {
    // The ids have to run from 0 without gaps for this to find the right row. Gao, for example,
    // follows five Pip, three Tora and four Usa rows, so its value is 12 and it reads the
    // thirteenth row, whose body is #E8B65A.
    const Row& row = cPalettes[static_cast<std::size_t>(id)];
    // Catches a row that was inserted, dropped or moved out of step with the ids. It compares only
    // the row asked for, so a mistake shows up when a character at or after it is looked up, and
    // only in builds that keep asserts.
    assert(row.id == id && "palettes are in id order");
    // Returned by value: the caller owns the strings and may change them.
    return row.palette;
}

}  // namespace figures
