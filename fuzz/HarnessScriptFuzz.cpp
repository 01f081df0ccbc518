// The reader of harness scripts: each line is a command with its arguments or a script error, and every typed
// read of an argument gives a value in range or a script error.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string text; std::getline(script, text);) {
        try {
            auto line = ReadScriptLine(text);
            if (!line)
                continue;
            for (size_t i = 0; i <= line->args.Count(); ++i) {
                line->args.Rest(i);
                try {
                    line->args.Whole(i, "n", -5, 5);
                } catch (const ScriptError&) {
                }
                try {
                    line->args.Float(i, "x");
                } catch (const ScriptError&) {
                }
            }
        } catch (const ScriptError&) {
        }
    }
    return 0;
}
