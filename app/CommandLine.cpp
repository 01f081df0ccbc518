/*
 * Turns argv into a CommandLine with CLI11. Parser's constructor declares the flags and makes one
 * subcommand per row of VelbrinCommands(), binding them to fields of the CommandLine or to text of
 * its own; after a successful parse, Finish converts that text and copies it over. Validators run
 * during the parse, so Finish sees only text they accepted. Help requests and refusals end the
 * parse by exception, which Parse turns into the help flag or the error text, leaving command
 * null.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

#include "app/Backends.h"
#include "app/ContentLocation.h"
#include "app/ScriptReader.h"
#include "app/VelbrinCommand.h"
#include "engine/device/Device.h"

namespace {

// CLI11 takes an empty string from a validator as acceptance and anything else as the error to
// show. Only the pointer is captured from what, so pass a string literal or other text that
// outlives the parser.
CLI::Validator Checked(const char* what, bool (*valid)(const std::string&)) {
    return CLI::Validator([=](std::string& text) { return valid(text) ? std::string() : std::string(what); },
                          "", "");
}

// The whole text must be used up: "12x" stops at the x and fails, as do a leading sign or space
// and a number too big for 64 bits.
bool IsSeed(const std::string& text) {
    uint64_t seed = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), seed);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// The range test also turns away "nan" and "inf", which from_chars reads as numbers: no comparison
// with NaN holds, and infinity exceeds 1.
bool IsFill(const std::string& text) {
    float fill = -1;
    auto r = std::from_chars(text.data(), text.data() + text.size(), fill);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && fill >= 0 && fill <= 1;
}

bool IsDate(const std::string& text) {
    engine::LocalDateTime date;
    return engine::Device::ParseDate(text, date);
}

bool IsWindow(const std::string& text) {
    int w = 0, h = 0;
    return ParseWindowSize(text, w, h);
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    ScriptArgs args{text};
    for (size_t i = 0; i < args.Count(); ++i)
        words.push_back(args.Word(i));
    return words;
}

/// The parser; what it reads lands in cl and in the given holders of text.
struct Parser {
    CLI::App app{"Velbrin Story: a story game with a picture puzzle.", "velbrin"};
    // These stay text until Finish, where an empty seed, fill or signIn means the flag was not
    // given; store starts with its default instead and is copied without a test.
    std::string seed, fill, signIn, store = "google";
    // Both lists are indexed by row of VelbrinCommands(), then by argument, so that Finish can
    // pair each text with the option that tells whether it was given.
    std::vector<std::vector<std::string>> positionals;
    std::vector<std::vector<CLI::Option*>> positionalOptions;

    explicit Parser(CommandLine& cl) {
        app.get_formatter()->column_width(26);
        app.require_subcommand(0, 1);
        app.add_option("--content", cl.options.content,
                       "the content folder (default: the one beside the executable)")
            ->option_text("DIR");
        app.add_option("--settings", cl.options.settingsPath,
                       "the settings store (run: an empty one in memory unless given)")
            ->option_text("PATH");
        app.add_option("--lang", cl.options.language,
                       "the device language by its English name (Thai, French...)")
            ->option_text("LANGUAGE");
        app.add_option("--date", cl.options.date,
                       "the local date and time, YYYY-MM-DD HH:MM (run: 2026-03-14 10:00 unless given)")
            ->option_text("ISO")
            ->check(Checked("needs a real date, YYYY-MM-DD HH:MM", IsDate));
        app.add_option("--seed", seed, "repeatable random numbers")
            ->option_text("N")
            ->check(Checked("needs a whole number", IsSeed));
        app.add_option("--store", store, "the build's store")
            ->option_text("google|other")
            ->check(CLI::IsMember({"google", "other"}));
        app.add_option("--screenshots", cl.screenshots, "run: draw offscreen and allow `screenshot FILE`")
            ->option_text("DIR");
        app.add_option("--window", cl.window, "play: the window size (default 720x1280)")
            ->option_text("WxH")
            ->check(Checked("needs WxH, for example 720x1280", IsWindow));
        app.add_option("--ads-fill", fill, "the share of advert loads that are filled (default 1)")
            ->option_text("0..1")
            ->check(Checked("needs a number from 0 to 1", IsFill));
        app.add_flag("--json", cl.json, "explore: a machine-readable report");
        app.add_flag("--deep", cl.deep,
                     "check: decode every picture in full (by default only their headers)");
        app.add_flag("--quick", cl.quick, "explore: every line, choice and branch once, not every path");
        app.add_flag("--strict", cl.strict, "explore: pending translations fail too");
        app.add_option("--max-states", cl.maxStates, "explore: the states a walk may keep (default 1000000)")
            ->option_text("N")
            ->check(CLI::Range(int64_t{1}, int64_t{1'000'000'000}));
        app.add_flag("--watch", cl.watch, "play: reload a story file when it is saved, at the same line");
        app.add_flag("--version", cl.version, "the build's version, as the menu shows it");
        app.add_option("--signin", signIn, "how sign-ins to the game service end (default ok)")
            ->option_text("ok|fail|never")
            ->check(CLI::IsMember({"ok", "fail", "never"}));
        std::string commands =
            "run commands, one a line; a line that starts with # is a comment:\n" + HarnessUsage();
        app.footer(commands);

        auto rows = VelbrinCommands();
        positionals.resize(rows.size());
        positionalOptions.resize(rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            CLI::App* sub = app.add_subcommand(std::string(rows[r].name), std::string(rows[r].help));
            // Lets shared flags follow the subcommand, as in `run ... --seed 5`, by handing what
            // it does not know to the main parser.
            sub->fallthrough();
            std::vector<std::string> names = Words(rows[r].arguments);
            // CLI11 keeps a reference to each of these strings, so the row gets its full size
            // before the first option is bound; growing it later would move them.
            positionals[r].resize(names.size());
            for (size_t i = 0; i < names.size(); ++i) {
                bool optional = names[i].front() == '[';
                // Strips the brackets: "[FILE]" has 6 characters, so substr(1, 4) gives "FILE".
                std::string name = optional ? names[i].substr(1, names[i].size() - 2) : names[i];
                CLI::Option* o = sub->add_option(name, positionals[r][i])->type_name("");
                if (!optional)
                    o->required();
                positionalOptions[r].push_back(o);
            }
            if (rows[r].name == "run")
                sub->footer(commands);
        }
    }

    void Finish(CommandLine& cl) {
        auto rows = VelbrinCommands();
        // With no subcommand given, the first row of the table stands, so the order of the table
        // matters and it must not be empty.
        cl.command = &rows[0];
        for (size_t r = 0; r < rows.size(); ++r) {
            if (!app.got_subcommand(std::string(rows[r].name)))
                continue;
            cl.command = &rows[r];
            // An omitted optional argument is left out rather than passed as an empty string, so
            // the size of arguments is the number given.
            for (size_t i = 0; i < positionals[r].size(); ++i)
                if (positionalOptions[r][i]->count() > 0)
                    cl.arguments.push_back(positionals[r][i]);
        }
        if (!seed.empty())
            cl.options.seed = std::stoull(seed);
        if (!fill.empty())
            cl.adsFill = std::stof(fill);
        if (!signIn.empty())
            cl.signIn = games::SignInOutcomeNamed(signIn);
        cl.options.store = store;
    }
};

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine cl;
    // Set before the parse so that --content, when given, overwrites it.
    cl.options.content = FindContent();
    Parser parser(cl);
    try {
        parser.app.parse(argc, argv);
        parser.Finish(cl);
    } catch (const CLI::CallForHelp&) {
        cl.help = true;
    } catch (const CLI::CallForAllHelp&) {
        cl.help = true;
    } catch (const CLI::ParseError& e) {
        // ParseError is a base of both help exceptions, so this handler has to stay last.
        cl.error = e.what();
    }
    return cl;
}

// Builds a parser that never parses, just for its help text; the CommandLine only gives the
// options something to bind to.
std::string CommandLine::Usage() {
    CommandLine cl;
    return Parser(cl).app.help();
}
