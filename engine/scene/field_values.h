#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace engine {

// A component's authored field values as parsed, a JSON object. Boxed so
// the headers that carry scene data stay clear of the JSON library, which
// every component would otherwise parse. Moving hands the box over, so
// scene data moves without copying its JSON; a moved-from one may only be
// assigned to or destroyed.
class FieldValues {
public:
    FieldValues();
    FieldValues(const nlohmann::json& values);
    FieldValues(const FieldValues& other);
    FieldValues(FieldValues&& other) noexcept;
    FieldValues& operator=(const FieldValues& other);
    FieldValues& operator=(FieldValues&& other) noexcept;
    ~FieldValues();

    nlohmann::json& operator*() { return *mValues; }
    const nlohmann::json& operator*() const { return *mValues; }
    nlohmann::json* operator->() { return mValues.get(); }
    const nlohmann::json* operator->() const { return mValues.get(); }

private:
    std::unique_ptr<nlohmann::json> mValues;  // null only once moved from
};

}  // namespace engine
