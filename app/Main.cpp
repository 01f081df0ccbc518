/*
 * Parses the command line, answers help and version itself and otherwise runs the chosen command,
 * whose result becomes the exit status.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/VelbrinCommand.h"
#include "engine/device/Device.h"

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(argc, argv);
    // Help is given even when the arguments have an error.
    if (cl.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (cl.version && cl.error.empty()) {
        std::cout << engine::Device::AppVersion() << "\n";
        return 0;
    }
    if (!cl.error.empty()) {
        std::cerr << "velbrin: " << cl.error << "\n(velbrin --help lists the commands and flags)\n";
        return 2;
    }
    return cl.command->run(cl);
}
