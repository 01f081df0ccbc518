/*
 * Holds the table of subcommands, from which the usage text and the dispatch are made, and the
 * small adapters that give some of them the common signature. Each row pairs a name and its help
 * with a function that returns the exit status.
 */
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/Harness.h"
#include "app/LanguageServer.h"
#include "app/Localise.h"
#include "app/NewChapter.h"
#include "app/Play.h"
#include "app/StoryCommands.h"
#include "app/StoryExplorer.h"
#include "app/VelbrinCommand.h"

namespace {

// Needs at least one argument. "-" reads the commands from standard input; a file that does not
// open gives status 2, before a Harness is made.
int RunScript(const CommandLine& cl) {
    const std::string& script = cl.arguments[0];
    if (script == "-")
        return Harness(cl, std::cin, std::cout).Run();
    std::ifstream in(script);
    if (!in) {
        std::cerr << "velbrin: cannot read " << script << "\n";
        return 2;
    }
    return Harness(cl, in, std::cout).Run();
}

int Check(const CommandLine& cl) {
    return CheckContent(cl, std::cout);
}

// The order matters: the usage lists the rows as they stand, and the first one, play, runs when no
// subcommand is given.
constexpr VelbrinCommand kCommands[] = {
    {"play", "", "the game (a window; offscreen with screenshots where there is no display)", Play},
    {"run", "SCRIPT", "a scripted run, headless; SCRIPT - reads the commands from standard input", RunScript},
    {"check", "", "validate all content", Check},
    {"localise", "ACTION [WHAT]",
     "the story's string tables: export SCENE|all, import FILE|all (ID.LANGUAGE.csv files), check",
     RunLocalise},
    {"new", "WHAT NAME",
     "make what a story needs in one step: new chapter NAME (scene, story, build and catalogue entries, "
     "title)",
     RunNew},
    {"flowchart", "SCENE", "list the flowcharts of a scene (or a .story file): blocks, items, summaries",
     RunFlowchart},
    {"explore", "SCENE|all",
     "walk every path of a chapter's flowcharts: dead ends, unreached blocks, achievements, translations",
     RunExplore},
    {"lsp", "", "the Language Server Protocol for .story files over standard input and output, for editors",
     RunLsp},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run.
std::span<const VelbrinCommand> VelbrinCommands() {
    return kCommands;
}
