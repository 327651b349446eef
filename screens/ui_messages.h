#pragma once

#include "screens/language.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

// The localized texts of one language, by message id, from the text resource
// "Message00": two header lines, then rows "id,JP,EN,KR,CH,TW,FR,SP" with no
// quoting or trimming; in a text "@" is a line break and "*" a comma. A row
// without a column for the language shows its EN text (one warning a load).
// One table for the whole game, so every member is static; reset() returns
// it to program start for tests.
class UIMessages {
public:
    // Replaces the table by that language's texts; after the first load it
    // also clears the variables. A load that fails keeps the table and the
    // variables there were.
    static bool load(Language language);
    // As load, from text already in hand; `source` names it in log lines.
    static bool loadFromText(Language language, std::string_view text, std::string_view source = "Message00");

    // A missing id gives "" and a warning.
    static std::string getText(int id);
    // Every "###" replaced by value.
    static std::string getTextWith(int id, std::string_view value);
    // Every "#1#" replaced by first, then every "#2#" by second (also those
    // that first brought in).
    static std::string getTextWith(int id, std::string_view first, std::string_view second);
    // Every "#name#" of a set variable replaced by its value, in the order the
    // names were first set.
    static std::string getTextExpanded(int id);

    static void setVariable(std::string_view name, std::string_view value);
    static void clearVariables();

    static bool isLoaded() { return mLoaded; }
    static void reset();

    // The names other screens know these by.
    static bool setLanguage(Language language) { return load(language); }
    static bool loadMessages(Language language) { return load(language); }
    static std::string getMessage(int id) { return getText(id); }
    static std::string get(int id) { return getText(id); }
    static std::string format(int id, std::string_view value) { return getTextWith(id, value); }
    static std::string format(int id, std::string_view first, std::string_view second) {
        return getTextWith(id, first, second);
    }
    static void setPlaceholder(std::string_view name, std::string_view value) { setVariable(name, value); }
    static void setValue(std::string_view name, std::string_view value) { setVariable(name, value); }

private:
    static const std::string* find(int id);

    static std::map<int, std::string> mTexts;
    // In first-insertion order, the order getTextExpanded replaces in.
    static std::vector<std::pair<std::string, std::string>> mVariables;
    static bool mLoaded;
};

}  // namespace tw
