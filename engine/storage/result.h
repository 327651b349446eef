#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// A value or the text of what went wrong; storage calls return one instead of
// throwing. Reading the value of a failed result is a programmer error.
template <class T>
class [[nodiscard]] Result {
public:
    static Result success(T value) { return Result(std::in_place_index<0>, std::move(value)); }
    static Result failure(std::string error) { return Result(std::in_place_index<1>, std::move(error)); }

    bool ok() const { return mState.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& {
        assert(ok());
        return std::get<0>(mState);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(mState));
    }
    T valueOr(T fallback) const& { return ok() ? std::get<0>(mState) : std::move(fallback); }

    // Empty when ok.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(mState);
    }

private:
    template <std::size_t I, class U>
    Result(std::in_place_index_t<I> index, U&& payload) : mState(index, std::forward<U>(payload)) {}

    // Index, not type, tells the two apart: T may itself be a std::string.
    std::variant<T, std::string> mState;
};

template <>
class [[nodiscard]] Result<void> {
public:
    static Result success() { return Result(std::string(), true); }
    static Result failure(std::string error) { return Result(std::move(error), false); }

    bool ok() const { return mOk; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return mError; }

private:
    Result(std::string error, bool ok) : mError(std::move(error)), mOk(ok) {}

    std::string mError;
    bool mOk;
};

using Status = Result<void>;

}  // namespace engine
