#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/Harness.h"
#include "app/Play.h"

int main(int argc, char** argv) {
    CommandLine cl = CommandLine::Parse(argc, argv);
    if (cl.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (!cl.error.empty()) {
        std::cerr << "velbrin: " << cl.error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (cl.command == "run") {
        if (cl.arguments.size() != 1) {
            std::cerr << "velbrin: run needs one SCRIPT (or - for standard input)\n";
            return 2;
        }
        if (cl.arguments[0] == "-")
            return Harness(cl, std::cin, std::cout).Run();
        std::ifstream script(cl.arguments[0]);
        if (!script) {
            std::cerr << "velbrin: cannot read " << cl.arguments[0] << "\n";
            return 2;
        }
        return Harness(cl, script, std::cout).Run();
    }
    if (cl.command == "check")
        return CheckContent(cl, std::cout);
    if (cl.command == "play" || cl.command.empty())
        return Play(cl);
    std::cerr << "velbrin: unknown command " << cl.command << "\n" << CommandLine::Usage();
    return 2;
}
