/*
 * Checks how a list of arguments becomes a command with its options and operands, and how mistakes
 * in it are worded. Refusal turns the usage error that ParseCommandLine throws into text, so a
 * table can compare whole messages. The remaining tests cover a line that is taken, the way
 * arguments are shown inside messages, and the help texts. CommandSpecs supplies the commands for
 * both the parser and the help checks.
 */
#include "CommandLine.h"

#include "Command.h"
#include "Commands.h"

#include <gtest/gtest.h>

namespace {

// The usage error a command line gives, or "taken".
std::string Refusal(const std::vector<std::string>& arguments)
{
    // Only a usage error is turned into text. Any other exception passes through and fails the
    // test that called this.
    try {
        (void)ParseCommandLine(CommandSpecs(), arguments);
        return "taken";
    } catch (const TUsageError& error) {
        return error.what();
    }
}

TEST(CommandLine, RefusesMistakesNamingThemWithTheNearestKnownWord)
{
    // The hint depends on what is near: "wirte" leads to write, "frobnicate" to nothing, and
    // "Write" is refused though only its case differs. "--bright" is not taken as short for
    // --brightness. An option that belongs to another command is said to be one of that command.
    const struct
    {
        // Starts with the command; the program's own name is not part of the list.
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"wirte", "card"}, "unknown command 'wirte'; did you mean 'write'?"},
        {{"chekc", "card"}, "unknown command 'chekc'; did you mean 'check'?"},
        {{"frobnicate"}, "unknown command 'frobnicate'"},
        {{"Write"}, "unknown command 'Write'; did you mean 'write'?"},
        {{"--json", "show", "card"}, "unknown option '--json'; a command comes first"},
        {{"--versoin"}, "unknown option '--versoin'; did you mean '--version'?; a command comes first"},
        {{"write", "--brightnes", "5", "card"},
         "unknown option '--brightnes' for write; did you mean '--brightness'?"},
        {{"write", "--bright=5", "card"},
         "unknown option '--bright' for write; did you mean '--brightness'?"},
        {{"write", "--colour", "red", "card"}, "unknown option '--colour' for write"},
        {{"show", "--model", "velmo", "card"}, "unknown option '--model' for show; it is an option of write"},
        {{"write", "-b", "5", "card"}, "unknown option '-b' for write"},
        {{"write", "--brightness", "1", "--brightness=2", "card"},
         "--brightness is given twice, as 1 and as 2; give it once"},
        {{"write", "--from=", "card"}, "--from was given an empty value; it needs SOURCE"},
        {{"write", "--from", "", "card"}, "--from was given an empty value; it needs SOURCE"},
        {{"write", "card", "--model"}, "--model needs a value: velmo|sarnik"},
        {{"write", "--dry-run=yes", "card"}, "--dry-run takes no value"},
        {{"write", "--model", "velmo", ""},
         "an empty FOLDER was given; a folder needs its name (. is the current one)"},
        {{"check", "a", "", "b"},
         "an empty FOLDER was given; a folder needs its name (. is the current one)"},
        {{"write", "--model", "velmo"}, "write needs one FOLDER or more"},
        {{"show", "a", "b"}, "show takes one FOLDER; b is one too many"},
        {{"show", "a", "two words"}, "show takes one FOLDER; \"two words\" is one too many"},
        {{"completion"}, "completion needs one SHELL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.arguments), c.message) << testing::PrintToString(c.arguments);
}

TEST(CommandLine, TakesOptionsInEitherFormAnywhereAndOperandsAfterADoubleDash)
{
    // "--fps" takes the next argument whatever it looks like, here "--5". A lone "-" is an
    // operand. The "--" ends the options and is dropped itself, which makes "--b" an operand.
    const TCommandLine line = ParseCommandLine(
        CommandSpecs(), {"write", "a", "--model=velmo", "--json", "-", "--fps", "--5", "--", "--b"});
    // Stops the test here, as the next line would follow a null pointer.
    ASSERT_NE(line.command, nullptr);
    EXPECT_EQ(line.command->name, "write");
    EXPECT_EQ(line.operands, (std::vector<std::string>{"a", "-", "--b"}));
    EXPECT_EQ(*line.Value("--model"), "velmo");
    // The parser keeps the text as given; it does not check here that a value suits its option.
    EXPECT_EQ(*line.Value("--fps"), "--5");
    EXPECT_TRUE(line.Has("--json"));
    EXPECT_FALSE(line.Has("--dry-run"));
    // Value gives null for an option that was not on the line, so the results followed above count
    // on the option being there.
    EXPECT_EQ(line.Value("--from"), nullptr);

    // Help anywhere wins over what follows; nothing at all is neither help nor a command.
    EXPECT_TRUE(ParseCommandLine(CommandSpecs(), {"write", "--brightness", "5", "-h", "--colour"}).help);
    EXPECT_TRUE(ParseCommandLine(CommandSpecs(), {"--help"}).help);
    EXPECT_TRUE(ParseCommandLine(CommandSpecs(), {"--version"}).version);
    // An empty list is not a usage error: parsing returns with no command set.
    const TCommandLine nothing = ParseCommandLine(CommandSpecs(), {});
    EXPECT_EQ(nothing.command, nullptr);
    EXPECT_FALSE(nothing.help || nothing.version);
}

TEST(CommandLine, ShowsArgumentsOnOneLine)
{
    // Shown puts quotes around an empty argument or one with a space, so that its ends can be
    // seen. A line break becomes "?", which keeps the message on one line.
    EXPECT_EQ(Shown("5x"), "5x");
    EXPECT_EQ(Shown(""), "\"\"");
    EXPECT_EQ(Shown("a b"), "\"a b\"");
    EXPECT_EQ(Shown("a\nb"), "\"a?b\"");
    // ShownFolder leaves spaces and the bytes of UTF-8 letters as they are. It adds quotes only in
    // the cases below, where a control character was replaced by "?".
    EXPECT_EQ(ShownFolder("Karte \xC3\xA4 \xE6\x97\xA5"), "Karte \xC3\xA4 \xE6\x97\xA5");
    EXPECT_EQ(ShownFolder("/media/my card"), "/media/my card");
    EXPECT_EQ(ShownFolder("two\nlines"), "\"two?lines\"");
    EXPECT_EQ(ShownFolder("tab\there"), "\"tab?here\"");
}

TEST(CommandLine, HelpNamesEveryCommandAndOption)
{
    const std::string help = ProgramHelp();
    for (const TCommandSpec& command : CommandSpecs()) {
        // The spaces on both sides make this match an indented entry of the list, not the name
        // within a longer word.
        EXPECT_NE(help.find("  " + command.name + " "), std::string::npos) << command.name;
        const std::string text = CommandHelp(command);
        // A reverse search from position 0 can match only at the very start, so this asks whether
        // the help begins with the usage line.
        EXPECT_EQ(text.rfind("Usage: parvenix-cli " + command.usage + "\n", 0), 0) << text;
        for (const TOptionSpec& option : command.options)
            EXPECT_NE(text.find("  " + option.name), std::string::npos) << option.name;
    }
    // The ranges and words come from the format's home.
    const std::string write = CommandHelp(*CommandSpec("write"));
    // Written out here and not read from the specs, so a limit or word that changes in the help
    // fails until this list follows.
    for (const char* part : {"0 to 100", "1 to 100", "<= 2048", "0 to 170", "1 to 8", "WS2801, WS2811",
                             "SK9822", "WS2811 and UCS1903", "none|master|slave", "high|low"})
        EXPECT_NE(write.find(part), std::string::npos) << part;
}

} // namespace
