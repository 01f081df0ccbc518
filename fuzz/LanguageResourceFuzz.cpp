// The reader of language tables: any bytes give a table or a refusal.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "game/start/LanguageResource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto resource = LanguageResource::Parse({reinterpret_cast<const char*>(data), size});
    if (resource) {
        std::unordered_map<std::string, std::string> table;
        resource->AddTo(table, false);
        resource->AddTo(table, true);
    }
    return 0;
}
