// Any bytes as a message file, loaded in every language: no crash, a load
// that fails leaves the table that worked before, and lookups of any id
// (loaded or not) come back.
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "screens/ui_messages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::string_view cWorking = "h\nh\n1,known,known,known,known,known,known,known\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool muted = (engine::Log::setConsoleEnabled(false), true);
    (void)muted;

    using tw::UIMessages;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const tw::Language language : engine::enumValues<tw::Language>()) {
        UIMessages::reset();
        if (!UIMessages::loadFromText(language, cWorking)) std::abort();
        UIMessages::setVariable("A", "#B#");
        UIMessages::setVariable("B", text.substr(0, 8));
        if (!UIMessages::loadFromText(language, text)) {
            if (UIMessages::getText(1) != "known") std::abort();
            continue;
        }
        for (int id : {0, 1, -1, 2, 10}) {
            (void)UIMessages::getTextExpanded(id);
            (void)UIMessages::getTextWith(id, "#2#", text.substr(0, 4));
        }
    }
    UIMessages::reset();
    return 0;
}
