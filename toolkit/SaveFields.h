#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace toolkit {

/// Typed reads of a save's JSON: a field of another type is a damaged save, never an exception.

/// A whole number an int holds; larger ones are refused, never wrapped.
std::optional<int> IntOf(const nlohmann::json& j);
/// The field, or null when it is not there.
const nlohmann::json* FieldOf(const nlohmann::json& object, const char* key);
/// An optional text field: absent gives "", present must be a text.
bool ReadText(const nlohmann::json& object, const char* key, std::string& out);
/// An optional whole number of 0 or more: absent gives 0.
bool ReadCount(const nlohmann::json& object, const char* key, int& out);

}  // namespace toolkit
