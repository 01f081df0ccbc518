#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a harness script: the run stops with "error: line N: why".
struct ScriptError {
    std::string why;
};

/// The words after a harness command's name, with typed reads that refuse what is malformed or out of range.
class ScriptArgs {
  public:
    ScriptArgs() = default;
    /// text: the line after the command's name, comment removed.
    explicit ScriptArgs(std::string_view text);

    size_t Count() const { return words_.size(); }
    /// Empty when there is no word i.
    const std::string& Word(size_t i) const;
    /// The text from word i to the end of the line, inner spaces kept; empty when there is no word i.
    std::string Rest(size_t i) const;

    /// A whole number from min to max; what names it in the error.
    int64_t Whole(size_t i, const char* what, int64_t min, int64_t max) const;
    /// A finite number from min to max.
    double Number(size_t i, const char* what, double min, double max) const;
    /// Any value a float holds, finite.
    float Float(size_t i, const char* what) const;

    /// Parsers behind the reads: false on malformed text or a value outside the type.
    static bool ParseWhole(std::string_view text, int64_t& out);
    static bool ParseNumber(std::string_view text, double& out);

  private:
    std::string text_;
    std::vector<std::string> words_;
    std::vector<size_t> starts_;
};
