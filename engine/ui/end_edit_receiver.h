#pragma once

#include <string>
#include <string_view>

namespace engine {

// A component that takes an input field's end-edit event by method name, as
// scene data binds it ("mEndEditTarget" + "mEndEditMethod" on InputField).
// Implemented beside Component by the game's receivers.
class EndEditReceiver {
public:
    // False when the receiver has no method of that name.
    virtual bool receiveEndEdit(std::string_view method, const std::string& text) = 0;

protected:
    ~EndEditReceiver() = default;
};

}  // namespace engine
