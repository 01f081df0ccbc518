/*
 * Reads optional fields from JSON and reports a wrong type through the return value; ReadText and
 * ReadCount look the field up with FieldOf and reset out before checking it, so a refused field
 * leaves "" or 0.
 */
#include "toolkit/SaveFields.h"

#include <climits>

namespace toolkit {

std::optional<int> IntOf(const nlohmann::json& j) {
    // Tested first, because is_number_integer is true for unsigned numbers too, and a value above
    // the int64_t range would wrap there.
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        return v <= INT_MAX ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        return v >= INT_MIN && v <= INT_MAX ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    return std::nullopt;
}

const nlohmann::json* FieldOf(const nlohmann::json& object, const char* key) {
    // find gives end() on JSON that is not an object, so that case reads as an absent field.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool ReadText(const nlohmann::json& object, const char* key, std::string& out) {
    const nlohmann::json* j = FieldOf(object, key);
    out.clear();
    if (!j)
        return true;
    if (!j->is_string())
        return false;
    out = j->get<std::string>();
    return true;
}

bool ReadCount(const nlohmann::json& object, const char* key, int& out) {
    const nlohmann::json* j = FieldOf(object, key);
    out = 0;
    if (!j)
        return true;
    std::optional<int> v = IntOf(*j);
    if (!v || *v < 0)
        return false;
    out = *v;
    return true;
}

}  // namespace toolkit
