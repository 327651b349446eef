#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The header lines of one HTTP answer, looked up by name in any case. The
// status line itself ("HTTP/1.1 200 OK") is the entry "STATUS", so an answer
// that never came has no "STATUS"; a header the server names Status is
// dropped in its favour. A repeated header reads as its values joined by ", ".
class ResponseHeaders {
public:
    static constexpr std::string_view cStatus = "STATUS";

    struct Entry {
        std::string name;  // as the server first spelled it
        std::string value;
    };

    // One raw line as it arrives, CR LF included or not. A status line starts
    // a new answer and forgets the last one's headers (an interim
    // "100 Continue" or similar); the blank line and unparsable lines are ignored.
    void addLine(std::string_view line);

    std::optional<std::string> find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name).has_value(); }
    // In arrival order, "STATUS" first.
    const std::vector<Entry>& entries() const { return mEntries; }

private:
    // entries().size() when absent.
    std::size_t indexOf(std::string_view name) const;

    std::vector<Entry> mEntries;
};

}  // namespace engine
