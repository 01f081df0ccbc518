#include "app/Play.h"

#include <iostream>
#include <sstream>

#include "app/Harness.h"

namespace {

// The road of a first start: splash, language screen, a tap on thai, continue, the menu.
const char* kFirstStart = R"(start
seconds 5
print scenes
print selected
click Btn-3
print text Title
print settings
click Continue
seconds 2
print scenes
print text Greeting
)";

}  // namespace

int Play(const CommandLine& cl) {
    std::cout << "No drawing backend in this build: playing the first start headless.\n";
    std::istringstream script(kFirstStart);
    return Harness(cl, script, std::cout).Run();
}
