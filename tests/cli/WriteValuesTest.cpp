/*
 * Turns command-line options into settings and compares the outcome with an exact string: the text
 * of both files, or the message of the usage error that refused them. Written does this for the
 * tables and the card tests alike, so accepted and refused command lines go through the same
 * comparison. The tables give the options of interest and rest on defaults for the others, while
 * the card tests first save a configuration to a temporary folder and name it with --from.
 * Messages are compared whole, so a changed wording, range or default shows up here.
 */
#include "Command.h"
#include "Commands.h"
#include "ConfigurationFiles.h"
#include "ConfigurationReader.h"
#include "NamedCase.h"
#include "TemporaryFolder.h"
#include "Write.h"

#include <gtest/gtest.h>

namespace {

// What `write` makes of its options: both files' text, or the usage error's message.
std::string Written(std::vector<std::string> arguments)
{
    // The command's name has to come first and its target last, so a case lists options only:
    // {"--model", "velmo", "--fps", "0"} is parsed as `write --model velmo --fps 0 card`.
    arguments.insert(arguments.begin(), "write");
    arguments.emplace_back("card");
    try {
        // Parsing and settling the values share one try, so a case need not know which of the two
        // refuses it. An exception of another type is not caught here and fails the test.
        const TDeviceSettings settings = WriteSettings(ParseCommandLine(CommandSpecs(), arguments));
        return ModeText(settings) + "|" + DriverTypeText(settings);
    } catch (const TUsageError& error) {
        // The bare message is returned in place of the files' text, so a refusal where settings
        // were expected, or the reverse, appears in full in the failed comparison.
        return error.what();
    }
}

std::string CommandLineText(const std::vector<std::string>& arguments)
{
    std::string text;
    // A separator is added only once there is text, so none leads. Nothing is quoted: "--fps" and
    // " 5" join as `--fps  5` with two spaces, which serves as a label but could not be split back
    // into the arguments.
    for (const std::string& argument : arguments)
        text += (text.empty() ? "" : " ") + argument;
    return text;
}

// Named by its command line.
struct TValueCase : TNamedCase
{
    // The base is initialised before the members, so `given` is still whole when the name is made
    // from it and is moved from only afterwards.
    TValueCase(std::vector<std::string> given, std::string written)
        : TNamedCase(CommandLineText(given)), arguments(std::move(given)), expected(std::move(written))
    {}

    std::vector<std::string> arguments;
    std::string expected; // both files' text, "|" between them, or the message
};

// Holds no state: each case is a command line of its own, so the cases do not depend on their
// order.
class WriteValues : public testing::TestWithParam<TValueCase>
{
};

TEST_P(WriteValues, AreTakenAsTheFilesWriteThemOrRefusedQuotingWhatWasGiven)
{
    EXPECT_EQ(Written(GetParam().arguments), GetParam().expected);
}

// The mode text of a Velmo given no brightness, fps or ports, so that cases about other options
// need to spell out only the driver part. PORT holds three START,END pairs: the first is set by
// --port-d and the second by --port-s, while the third is 0,0 for a Velmo and 1,170 for a Sarnik
// by default.
const std::string VelmoPorts = "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n";

// Two refusals are told apart. Text that is not a plain number, such as 5x, -1, +5 or 010 with its
// leading zero, is refused for its form; a plain number past a limit, such as brightness 101 or
// fps 0, is refused for its range. So -1 is not reported as out of range. The first case takes
// brightness 0 and fps 100 to show that the limits themselves are accepted. The value with a
// leading blank is quoted in its message, where the blank would otherwise be easy to miss.
INSTANTIATE_TEST_SUITE_P(
    Numbers, WriteValues,
    testing::Values(
        TValueCase{{"--model", "velmo", "--brightness", "0", "--fps", "100"},
                   "BRIGHTNESS=0%\r\nFPS=100\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n|WS2813"},
        TValueCase{{"--model", "velmo", "--brightness", "101"}, "--brightness 101 is outside 0 to 100."},
        // Too long for any integer type, and still said against the range, as typed.
        TValueCase{{"--model", "velmo", "--brightness", "99999999999999999999"},
                   "--brightness 99999999999999999999 is outside 0 to 100."},
        TValueCase{{"--model", "velmo", "--brightness", "010"},
                   "--brightness should be a whole number from 0 to 100, not 010."},
        TValueCase{{"--model", "velmo", "--fps", "5x"},
                   "--fps should be a whole number from 1 to 100, not 5x."},
        TValueCase{{"--model", "velmo", "--fps", "-1"},
                   "--fps should be a whole number from 1 to 100, not -1."},
        TValueCase{{"--model", "velmo", "--fps", "+5"},
                   "--fps should be a whole number from 1 to 100, not +5."},
        TValueCase{{"--model", "velmo", "--fps", "0"}, "--fps 0 is outside 1 to 100."},
        TValueCase{{"--model", "velmo", "--fps", " 5"},
                   "--fps should be a whole number from 1 to 100, not \" 5\"."},
        TValueCase{{"--model", "sarnik", "--dmx-end", "171"}, "--dmx-end 171 is outside 0 to 170."},
        TValueCase{{"--model", "sarnik", "--channel", "9"}, "--channel 9 is outside 1 to 8."}));

// Form, range and order each have their own message: 01,5 fails on form, 5,1048577 on the range of
// its end, and 5,3 on order. With both ends out of range, as in 2049,2049, the start is the one
// reported. Equal ends are allowed, as 2048,2048 shows. Zero lies within 0 to 2048, yet 0,5 is
// refused because a start of 0 is kept for a port that is off, written 0,0.
INSTANTIATE_TEST_SUITE_P(
    Ports, WriteValues,
    testing::Values(
        TValueCase{{"--model", "velmo", "--port-d", "OFF", "--port-s", "2048,2048"},
                   "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"0,0,2048,2048,0,0\"\r\n|WS2813"},
        // Past the end of the earlier range: the pair rules still end exactly where asked.
        TValueCase{{"--model", "velmo", "--port-d", "1500,1600", "--port-s", "1,2"},
                   "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1500,1600,1,2,0,0\"\r\n|WS2813"},
        TValueCase{{"--model", "velmo", "--port-d", "99999999999,5"},
                   "--port-d 99999999999,5: its start 99999999999 is outside 0 to 2048."},
        TValueCase{{"--model", "velmo", "--port-d", "524289,5"},
                   "--port-d 524289,5: its start 524289 is outside 0 to 2048."},
        TValueCase{{"--model", "velmo", "--port-d", "2049,2049"},
                   "--port-d 2049,2049: its start 2049 is outside 0 to 2048."},
        TValueCase{{"--model", "velmo", "--port-s", "5,1048577"},
                   "--port-s 5,1048577: its end 1048577 is outside 0 to 2048."},
        TValueCase{{"--model", "velmo", "--port-d", "01,5"},
                   "--port-d should be START,END of whole numbers from 0 to 2048, or off, not 01,5."},
        TValueCase{{"--model", "velmo", "--port-d", "1x,5"},
                   "--port-d should be START,END of whole numbers from 0 to 2048, or off, not 1x,5."},
        TValueCase{{"--model", "velmo", "--port-d", "5,x"},
                   "--port-d should be START,END of whole numbers from 0 to 2048, or off, not 5,x."},
        TValueCase{{"--model", "velmo", "--port-d", "5,"},
                   "--port-d should be START,END of whole numbers from 0 to 2048, or off, not 5,."},
        TValueCase{{"--model", "velmo", "--port-d", "1,2,3"},
                   "--port-d should be START,END of whole numbers from 0 to 2048, or off, not 1,2,3."},
        TValueCase{{"--model", "velmo", "--port-s", "12"}, "--port-s should be START,END or off, not 12."},
        TValueCase{{"--model", "velmo", "--port-d", "5,3"}, "--port-d 5,3: its start is above its end."},
        TValueCase{{"--model", "velmo", "--port-d", "0,5"},
                   "--port-d 0,5: a port that is off is written as 0,0."}));

// A refused word is quoted as typed, next to the words that would be accepted. BR change is
// written as a BRCHANGE line at the end or as no line at all, so the two Slave cases differ there
// as well as in their channel: an explicit OFF removes the line that Slave would bring by itself.
INSTANTIATE_TEST_SUITE_P(
    Words, WriteValues,
    testing::Values(
        // Any case on the command line; the files spell each word one way.
        TValueCase{{"--model", "VeLmO", "--driver", "ws2811", "--speed", "LOW"}, VelmoPorts + "|WS2811 LS"},
        TValueCase{{"--model", "SARNIK", "--radio", "Slave", "--br-change", "OFF", "--channel", "8"},
                   "Slave\r\nCH8\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n|WS2813"},
        // Slave alone ticks BR change, as the editor does.
        TValueCase{
            {"--model", "sarnik", "--radio", "slave"},
            "Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\nBRCHANGE\r\n|"
            "WS2813"},
        TValueCase{{"--model", "ford"}, "--model should be Velmo or Sarnik, not ford."},
        TValueCase{
            {"--model", "velmo", "--driver", "WS9999"},
            "--driver should be one of WS2801, WS2811, WS2812, WS2812B, WS2813, WS2815, WS2818, UCS1903, "
            "APA102, PL9823, SK6812 or SK9822, not WS9999."},
        TValueCase{{"--model", "velmo", "--driver", "WS2811", "--speed", "fast"},
                   "--speed should be High or Low, not fast."},
        TValueCase{{"--model", "sarnik", "--radio", "on"},
                   "--radio should be None, Master or Slave, not on."},
        TValueCase{{"--model", "sarnik", "--radio", "slave", "--br-change", "yes"},
                   "--br-change should be on or off, not yes."}));

// A value for what the finished configuration has no place for is refused, naming what decided it,
// whatever the order of the options.
INSTANTIATE_TEST_SUITE_P(
    NotApplicable, WriteValues,
    testing::Values(
        TValueCase{{"--model", "velmo", "--driver", "WS2812", "--speed", "low"},
                   "--speed low does not apply to WS2812 (--driver): only WS2811 and UCS1903 have a speed."},
        TValueCase{
            {"--model", "sarnik", "--speed", "low"},
            "--speed low does not apply to WS2813 (the default): only WS2811 and UCS1903 have a speed."},
        TValueCase{{"--speed", "low", "--model", "velmo", "--driver", "UCS1903"}, VelmoPorts + "|UCS1903 LS"},
        TValueCase{{"--model", "sarnik", "--radio", "none", "--channel", "4"},
                   "--channel 4 does not apply to radio mode None (--radio): only Master and Slave have a "
                   "channel."},
        TValueCase{{"--model", "sarnik", "--channel", "4", "--radio", "master"},
                   "Master\r\nCH4\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n|WS2813"},
        TValueCase{{"--model", "sarnik", "--radio", "master", "--br-change", "on"},
                   "--br-change on does not apply to radio mode Master (--radio): only Slave has BR change."},
        TValueCase{{"--model", "sarnik", "--br-change", "off"},
                   "--br-change off does not apply to radio mode Master (the default): only Slave has BR "
                   "change."},
        TValueCase{{"--model", "velmo", "--radio", "slave"},
                   "--radio is for a Sarnik only; this is a Velmo."},
        TValueCase{{"--model", "velmo", "--dmx-end", "5"},
                   "--dmx-end is for a Sarnik only; this is a Velmo."},
        TValueCase{
            {"--brightness", "5"},
            "Which model? Give --model velmo or --model sarnik, or --from a card or a JSON object with "
            "\"model\"."}));

// A card named by --from: what it states but the command line does not name stays the card's business.
class WriteFromCard : public TemporaryFolderTest
{
protected:
    // Written still puts the command in front, giving `write --from <folder> ... card`; the folder
    // is the source and the last argument the target.
    std::string From(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"--from", Utf8(folder_)});
        return Written(arguments);
    }
};

TEST_F(WriteFromCard, KeepsWhatTheCardStatesAndRefusesWhatItHasNoPlaceFor)
{
    TDeviceSettings card(TDeviceModel::Velmo);
    (void)card.SetDriverType(TDriverType::WS2811);
    (void)card.SetSpeed(TSpeed::Low);
    // Saved as real files, so the cases below also cover reading the card back.
    WriteConfiguration(card, folder_);
    EXPECT_EQ(From({}), VelmoPorts + "|WS2811 LS");
    // WS2812 has no speed, so the card's Low is dropped without complaint: the command line did
    // not ask for it. UCS1903 has one, and there Low carries over.
    EXPECT_EQ(From({"--driver", "WS2812"}), VelmoPorts + "|WS2812");
    EXPECT_EQ(From({"--driver", "UCS1903"}), VelmoPorts + "|UCS1903 LS");
    // A model that contradicts the card is refused; the card's settings are not converted to the
    // other model.
    EXPECT_EQ(From({"--model", "sarnik"}),
              "--model sarnik is for a Sarnik, but the card in " + Utf8(folder_) + " is for a Velmo.");

    (void)card.SetDriverType(TDriverType::WS2813);
    // Replaces the first card in the same folder, so the next --from finds WS2813.
    WriteConfiguration(card, folder_);
    // Here the speed is named on the command line, so it is refused, and the message gives the
    // card as the source of the driver, where the tables show "--driver" or "the default".
    EXPECT_EQ(From({"--speed", "high"}), "--speed high does not apply to WS2813 (the card in " +
                                             Utf8(folder_) + "): only WS2811 and UCS1903 have a speed.");
}

} // namespace
