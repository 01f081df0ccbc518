/*
 * Finds the candidate closest to a mistyped name and phrases it as a question for messages.
 * DidYouMean calls NearestName, which drops candidates by length before running Distance on the
 * rest.
 */
#include "toolkit/NearestName.h"

#include <algorithm>

namespace toolkit {

namespace {

// Folds the letters A to Z only; other bytes pass unchanged.
char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Edits from a to b, a swap of two neighbours counting as one.
size_t Distance(std::string_view a, std::string_view b) {
    // d[i][j] is the cost of turning the first i characters of a into the first j of b; the first
    // row and column are pure insertions or deletions. "form" to "from" costs 1 through the swap
    // below.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t change = Folded(a[i - 1]) == Folded(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) &&
                Folded(a[i - 2]) == Folded(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

}  // namespace

std::string NearestName(std::string_view name, const std::vector<std::string_view>& candidates) {
    // Names far longer than a name is are not compared: their distance is their length's difference at least.
    size_t most = std::max<size_t>(1, name.size() / 3);
    std::string_view best;
    // One above the limit, so only distances up to most pass the test below; a 7-letter name
    // allows 2. On a tie the earlier candidate stays.
    size_t bestDistance = most + 1;
    for (std::string_view c : candidates) {
        if (c == name || (c.size() > name.size() ? c.size() - name.size() : name.size() - c.size()) > most)
            continue;
        if (size_t d = Distance(name, c); d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return std::string(best);
}

std::string DidYouMean(std::string_view name, const std::vector<std::string_view>& candidates,
                       std::string_view prefix) {
    std::string nearest = NearestName(name, candidates);
    return nearest.empty() ? std::string() : " (did you mean \"" + std::string(prefix) + nearest + "\"?)";
}

}  // namespace toolkit
