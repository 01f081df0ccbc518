/*
 * Splits the text after a harness command's name into words and reads them as checked numbers. The
 * constructor fills the words and their start offsets in step, so Word serves single arguments
 * while Rest cuts from the original text. Whole, Number and Float turn a failed parse or a value
 * out of range into a ScriptError that quotes the word; a missing word reads as empty and fails
 * the same way.
 */
#include "app/ScriptArgs.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

// The carriage return counts as space, so a line with a Windows ending leaves none in its last
// word.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Shown(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

ScriptArgs::ScriptArgs(std::string_view text) : text_(text) {
    for (size_t i = 0; i < text_.size();) {
        if (IsSpace(text_[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text_.size() && !IsSpace(text_[end]))
            ++end;
        starts_.push_back(i);
        words_.push_back(text_.substr(i, end - i));
        i = end;
    }
}

const std::string& ScriptArgs::Word(size_t i) const {
    static const std::string kNone;
    return i < words_.size() ? words_[i] : kNone;
}

std::string ScriptArgs::Rest(size_t i) const {
    if (i >= words_.size())
        return "";
    size_t end = text_.size();
    while (end > starts_[i] && IsSpace(text_[end - 1]))
        --end;
    return text_.substr(starts_[i], end - starts_[i]);
}

bool ScriptArgs::ParseWhole(std::string_view text, int64_t& out) {
    if (text.empty())
        return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it cannot use, so the pointer check refuses "12x",
    // which would otherwise read as 12.
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ScriptArgs::ParseNumber(std::string_view text, double& out) {
    if (text.empty())
        return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also accepts "inf" and "nan", which isfinite refuses; a NaN would pass the range
    // check in Number, where both comparisons are false.
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

int64_t ScriptArgs::Whole(size_t i, const char* what, int64_t min, int64_t max) const {
    int64_t v = 0;
    if (!ParseWhole(Word(i), v))
        throw ScriptError{std::string("bad number for ") + what + ": " + Word(i)};
    if (v < min || v > max)
        throw ScriptError{std::string(what) + " must be " + std::to_string(min) + " to " +
                          std::to_string(max) + ": " + Word(i)};
    return v;
}

double ScriptArgs::Number(size_t i, const char* what, double min, double max) const {
    double v = 0;
    if (!ParseNumber(Word(i), v))
        throw ScriptError{std::string("bad number for ") + what + ": " + Word(i)};
    if (v < min || v > max)
        throw ScriptError{std::string(what) + " must be " + Shown(min) + " to " + Shown(max) + ": " +
                          Word(i)};
    return v;
}

float ScriptArgs::Float(size_t i, const char* what) const {
    return static_cast<float>(Number(i, what, -FLT_MAX, FLT_MAX));
}
