#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Writes an enumeration and its name table once. Members are listed by an
// X-macro, each with an optional explicit value:
//
//   #define SOUND_EFFECT_MEMBERS(X) X(Snow) X(Cannon) X(Jump01, 10)
//   TW_ENUM(SoundEffect, int, SOUND_EFFECT_MEMBERS)
//
// gives `enum class SoundEffect : int` and, found by argument-dependent lookup,
// `enumName(SoundEffect)`; engine::enumFromName<SoundEffect>, enumCount and
// enumValues work for it. Names are exact and case-sensitive, in declaration
// order; a value shared by two members reads back as the first one's name.
// Use at namespace scope (any namespace).
#define TW_ENUM_DECLARE_MEMBER_(name, ...) name __VA_OPT__(= __VA_ARGS__),
#define TW_ENUM_TABLE_ENTRY_(name, ...) ::engine::EnumEntry<TwEnum>{TwEnum::name, #name},

#define TW_ENUM(Name, Underlying, MEMBERS)                                       \
    enum class Name : Underlying { MEMBERS(TW_ENUM_DECLARE_MEMBER_) };           \
    [[maybe_unused]] constexpr auto twEnumEntries(Name) {                        \
        using TwEnum = Name;                                                     \
        return std::array{MEMBERS(TW_ENUM_TABLE_ENTRY_)};                        \
    }                                                                            \
    [[maybe_unused]] constexpr std::string_view enumName(Name value) {           \
        return ::engine::detail::nameOf(value);                                  \
    }

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace detail {

template <class E>
inline constexpr auto cEnumEntries = twEnumEntries(E{});

template <class E>
constexpr std::string_view nameOf(E value) {
    for (const EnumEntry<E>& entry : cEnumEntries<E>) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <class E>
inline constexpr auto cEnumValues = [] {
    std::array<E, cEnumEntries<E>.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = cEnumEntries<E>[i].value;
    return values;
}();

}  // namespace detail

// Exact, case-sensitive; nullopt for a name the enumeration does not have.
template <class E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    for (const EnumEntry<E>& entry : detail::cEnumEntries<E>) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

template <class E>
constexpr std::size_t enumCount() {
    return detail::cEnumEntries<E>.size();
}

// Every member in declaration order.
template <class E>
constexpr const auto& enumValues() {
    return detail::cEnumValues<E>;
}

}  // namespace engine
