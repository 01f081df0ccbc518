// The translation tables' CSV: any text parses to rows or to a reason, and rows written back parse to the
// same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/Csv.h"
#include "toolkit/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::vector<std::string>> rows;
    std::string why;
    if (toolkit::ParseCsv(text, rows, why)) {
        std::string written;
        for (auto& row : rows)
            written += toolkit::CsvRow(row);
        std::vector<std::vector<std::string>> again;
        if (!toolkit::ParseCsv(written, again, why) || again != rows)
            std::abort();
    } else if (why.empty()) {
        std::abort();
    }
    toolkit::StringTable table;
    if (!table.ReadText(text, why) && why.empty())
        std::abort();
    return 0;
}
