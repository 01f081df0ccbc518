/*
 * Checks the command line parser through its result: the subcommand, its arguments, the options
 * and an error text that is empty on success. Parse puts the program name in front, as in a real
 * argv, so the tests list just what a user would type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"
#include "app/VelbrinCommand.h"

namespace {

CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "velbrin");
    return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsTheSubcommandItsArgumentsAndTheSharedFlags) {
    // The seed is 2^64 - 1, which a signed or floating-point conversion would not keep. 0.25 is
    // exact in binary, so comparing floats for equality holds. "-" has to count as an argument,
    // not as a flag.
    CommandLine cl = Parse({"run", "-", "--seed", "18446744073709551615", "--store", "other", "--ads-fill",
                            "0.25", "--date", "2024-12-24 20:00", "--lang", "Thai"});
    ASSERT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_EQ(cl.command->name, "run");
    EXPECT_EQ(cl.arguments, std::vector<std::string>{"-"});
    EXPECT_EQ(cl.options.seed, 18446744073709551615u);
    EXPECT_EQ(cl.options.store, "other");
    EXPECT_EQ(cl.adsFill, 0.25f);
    EXPECT_EQ(cl.options.date, "2024-12-24 20:00");
    EXPECT_EQ(cl.options.language, "Thai");
}

TEST(CommandLine, NoSubcommandPlays) {
    CommandLine cl = Parse({"--window", "360x640"});
    ASSERT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_EQ(cl.command->name, "play");
    EXPECT_EQ(cl.window, "360x640");
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // "nan" needs a case of its own because its comparisons are false and can slip through a range
    // check. "run" takes one argument, so none and two are both refused; the last row leaves out a
    // flag's value.
    const std::vector<std::vector<const char*>> refused = {
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--ads-fill", "nan"},
        {"--ads-fill", "1.5"},
        {"--store", "apple"},
        {"--date", "2024-02-30"},
        {"--window", "10x10"},
        {"--unknown"},
        {"run"},
        {"run", "a", "b"},
        {"fly"},
        {"check", "--content"},
    };
    for (auto& args : refused) {
        CommandLine cl = Parse(args);
        EXPECT_FALSE(cl.error.empty()) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

TEST(CommandLine, UsageComesFromBothTables) {
    std::string usage = CommandLine::Usage();
    for (const VelbrinCommand& c : VelbrinCommands())
        EXPECT_NE(usage.find(std::string(c.help)), std::string::npos) << c.name;
    EXPECT_NE(usage.find("print field TYPE.FIELD [NAME]"), std::string::npos);
    EXPECT_TRUE(Parse({"--help"}).help);
}

}  // namespace
