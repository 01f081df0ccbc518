#pragma once

#include <string_view>
#include <vector>

struct _ThBrk;

namespace engine {

/// Finds the word boundaries of Thai text, which writes no spaces between words (libthai's dictionary).
class ThaiWordBreaker {
  public:
    ThaiWordBreaker();
    ~ThaiWordBreaker();
    ThaiWordBreaker(const ThaiWordBreaker&) = delete;
    ThaiWordBreaker& operator=(const ThaiWordBreaker&) = delete;

    /// Byte offsets into utf8 (ascending, inside the text) where a Thai word begins after another one.
    std::vector<size_t> Breaks(std::string_view utf8);

  private:
    _ThBrk* brk_;
};

}  // namespace engine
