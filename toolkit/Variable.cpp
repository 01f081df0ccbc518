/*
 * Implements typed story variables and the conversion of their values to and from text. A
 * variable's kind is fixed by its initial value: Set guards it, and the typed getters convert
 * between numbers but fall back to false or 0 for other kinds.
 */
#include "toolkit/Variable.h"

#include <charconv>

namespace toolkit {

const char* KindName(VariableKind kind) {
    switch (kind) {
        case VariableKind::Boolean:
            return "boolean";
        case VariableKind::Integer:
            return "integer";
        case VariableKind::Float:
            return "float";
        case VariableKind::String:
            return "string";
    }
    return "";
}

// Relies on VariableKind listing its values in the same order as the alternatives of
// VariableValue; reordering one without the other breaks every kind check.
VariableKind KindOf(const VariableValue& value) {
    return static_cast<VariableKind>(value.index());
}

std::string ToText(const VariableValue& value) {
    switch (KindOf(value)) {
        case VariableKind::Boolean:
            return std::get<bool>(value) ? "true" : "false";
        case VariableKind::Integer:
            return std::to_string(std::get<int>(value));
        case VariableKind::Float: {
            char buf[32];
            // to_chars writes the shortest text that reads back as the same float, whatever the
            // locale, and adds no terminator, so the length comes from r.ptr.
            auto r = std::to_chars(buf, buf + sizeof buf, std::get<float>(value));
            return std::string(buf, r.ptr);
        }
        case VariableKind::String:
            return std::get<std::string>(value);
    }
    return {};
}

std::optional<VariableValue> ParseLiteral(std::string_view text) {
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        std::string out;
        for (size_t i = 1; i + 1 < text.size(); ++i) {
            // A backslash takes the next character as it is, while a bare quote inside the text
            // rejects the literal: "a\"b" gives a"b.
            if (text[i] == '\\' && i + 2 < text.size())
                ++i;
            else if (text[i] == '"')
                return std::nullopt;
            out += text[i];
        }
        return out;
    }
    if (text.empty())
        return std::nullopt;
    const char* end = text.data() + text.size();
    // Without a point or exponent the text must be an integer, so 12 is an int and 12.0 a float.
    if (text.find_first_of(".eE") == std::string_view::npos) {
        int i = 0;
        // from_chars does not accept a leading plus, so it is skipped. Testing p == end rejects
        // trailing characters such as 12a, and a number too large for int fails through ec.
        auto [p, ec] = std::from_chars(text.data() + (text.front() == '+'), end, i);
        if (ec == std::errc() && p == end)
            return i;
        return std::nullopt;
    }
    float f = 0;
    auto [p, ec] = std::from_chars(text.data(), end, f);
    // from_chars would read 1e5, but exponents are not part of the format and are refused.
    if (ec == std::errc() && p == end && text.find_first_of("eE") == std::string_view::npos)
        return f;
    return std::nullopt;
}

bool Variable::Set(const VariableValue& value) {
    // Only this direction converts; a float given to an integer variable is refused, so no
    // fraction is lost silently.
    if (kind_ == VariableKind::Float && KindOf(value) == VariableKind::Integer) {
        value_ = static_cast<float>(std::get<int>(value));
        return true;
    }
    if (KindOf(value) != kind_)
        return false;
    value_ = value;
    return true;
}

bool Variable::BoolValue() const {
    if (auto* b = std::get_if<bool>(&value_))
        return *b;
    return false;
}

int Variable::IntValue() const {
    if (auto* i = std::get_if<int>(&value_))
        return *i;
    if (auto* f = std::get_if<float>(&value_))
        return static_cast<int>(*f);
    return 0;
}

float Variable::FloatValue() const {
    if (auto* f = std::get_if<float>(&value_))
        return *f;
    if (auto* i = std::get_if<int>(&value_))
        return static_cast<float>(*i);
    return 0;
}

}  // namespace toolkit
