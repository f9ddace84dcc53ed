/*
 * Checks how the texts of "Mode.txt" and "Driver type.txt" become a TDeviceSettings, and how a
 * faulty text or folder ends in a TReadError. The first half hands both texts straight to
 * ParseConfiguration, with a settings record that supplies what the texts leave open. The second
 * half goes through ReadConfiguration and real files in a temporary folder, where messages carry
 * the full path instead of the bare file name. Refusals are compared word for word, so a change to
 * a message's wording has to be made here too.
 */
#include "ConfigurationReader.h"

#include "ConfigurationFiles.h"
#include "FaultyFileOperations.h"
#include "NamedCase.h"
#include "TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Every value the two files can state, as one comparable text.
std::string Stated(const TDeviceSettings& s)
{
    // Comparing through the writer's own text leaves out what the files do not hold: under RF-NONE
    // two records with different channels still compare equal. Tests that care about such a value
    // have to ask for it directly.
    return ModeText(s) + "|" + DriverTypeText(s);
}

// A record far from the defaults, so that a value the parser forgets to set shows.
TDeviceSettings Elsewhere(TDeviceModel model)
{
    // Brightness and frame rate 99 and DMX end 77 are in none of the lists the round-trip test
    // draws from, so a value left over from this record cannot pass there for one that was read.
    // Keep it so when either side changes.
    TDeviceSettings s(model);
    (void)s.SetBrightness(99);
    (void)s.SetFps(99);
    (void)s.SetRangeStart(TPort::D, 2000);
    (void)s.SetRangeEnd(TPort::D, 2048);
    (void)s.SetRangeStart(TPort::S, 0);
    (void)s.SetDmxEnd(77);
    (void)s.SetDriverType(TDriverType::SK9822);
    (void)s.SetSpeed(TSpeed::Low);
    (void)s.SetRfMode(TRfMode::Slave);
    (void)s.SetRfChannel(7);
    (void)s.SetBrChange(false);
    return s;
}

TEST(ParseConfiguration, ReadsBackEveryTextTheWriterProduces)
{
    // The pairs cover a usual range, a port that is off (0,0), a single address at the bottom and
    // at the top, and ranges that end just below and at 2048.
    const std::pair<int, int> ports[] = {{1, 1024}, {0, 0}, {1, 1}, {2048, 2048}, {700, 2047}, {1025, 2048}};
    const int brightness[] = {0, 7, 50, 100};
    const int fps[] = {1, 30, 100};
    // Brightness and DMX end are both picked by n % 4 below, so they move in step: brightness 7 is
    // set together with DMX end 1, and 100 with 170.
    const int dmx[] = {0, 1, 2, 170};
    int cases = 0;
    for (const TDeviceModel model : {TDeviceModel::Velmo, TDeviceModel::Sarnik})
        for (int type = 0; type < DriverTypeCount; ++type)
            for (const TSpeed speed : {TSpeed::High, TSpeed::Low})
                for (const TRfMode mode : {TRfMode::None, TRfMode::Master, TRfMode::Slave})
                    for (const bool brChange : {true, false}) {
                        // The other values vary with the case, so that each of theirs is met too.
                        const int n = cases++;
                        TDeviceSettings s(model);
                        (void)s.SetDriverType(static_cast<TDriverType>(type));
                        (void)s.SetSpeed(speed);
                        (void)s.SetRfMode(mode);
                        (void)s.SetRfChannel(1 + n % 8);
                        (void)s.SetBrChange(brChange);
                        (void)s.SetBrightness(brightness[n % 4]);
                        (void)s.SetFps(fps[n % 3]);
                        (void)s.SetDmxEnd(dmx[n % 4]);
                        // PORT D changes with each case and PORT S with every sixth, so 36 cases
                        // in a row meet each pairing of the six ranges once. Case 13 gives D
                        // ports[1], which is 0,0, and S ports[2], which is 1,1.
                        const auto [dStart, dEnd] = ports[n % 6];
                        const auto [sStart, sEnd] = ports[(n / 6) % 6];
                        (void)s.SetRangeStart(TPort::D, dStart);
                        (void)s.SetRangeEnd(TPort::D, dEnd);
                        (void)s.SetRangeStart(TPort::S, sStart);
                        (void)s.SetRangeEnd(TPort::S, sEnd);

                        SCOPED_TRACE(ModeText(s) + DriverTypeText(s));
                        // Reading starts from a record of the same model with other values, not
                        // from s or the defaults. A value the parser skips therefore stays at what
                        // Elsewhere set and differs from s.
                        const TDeviceSettings read =
                            ParseConfiguration(ModeText(s), DriverTypeText(s), Elsewhere(model));
                        EXPECT_EQ(Stated(read), Stated(s));
                        // The ranges and the driver type are also compared without the text
                        // functions, so a slip in those functions that made two different records
                        // look alike would still show.
                        EXPECT_EQ(read.Range(TPort::D), s.Range(TPort::D));
                        EXPECT_EQ(read.Range(TPort::S), s.Range(TPort::S));
                        EXPECT_EQ(read.DriverType(), s.DriverType());
                    }
    // The product is 288: models, driver types, speeds, radio modes and BR change on or off. It
    // guards against loops that silently cover less, and it fails when DriverTypeCount moves away
    // from 12, so the factor has to follow a new driver type.
    EXPECT_EQ(cases, 2 * 12 * 2 * 3 * 2);
}

TEST(ParseConfiguration, KeepsWhatTheFilesDoNotState)
{
    const TDeviceSettings current = Elsewhere(TDeviceModel::Sarnik); // Slave, CH7, no BR change, Low
    struct TCase
    {
        const char* mode;
        const char* driverType;
        TRfMode rfMode;
        int channel;
        bool brChange;
        TSpeed speed;
    };
    // In the first row neither text names a channel or a speed, so 7 and Low come through from
    // current. In the second, CH2 and "HS" replace both. The last two rows differ in the BRCHANGE
    // line: a Slave without it reads as false, with it as true, whatever current holds.
    const TCase cases[] = {
        {"RF-NONE\r\n", "WS2813", TRfMode::None, 7, false, TSpeed::Low},
        {"Master\r\nCH2\r\n", "WS2811 HS", TRfMode::Master, 2, false, TSpeed::High},
        {"Slave\r\nCH1\r\n", "APA102", TRfMode::Slave, 1, false, TSpeed::Low},
        {"Slave\r\nCH8\r\n", "UCS1903 LS", TRfMode::Slave, 8, true, TSpeed::Low},
    };
    for (const TCase& c : cases) {
        std::string mode =
            std::string(c.mode) + "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n";
        // The expected value also decides whether the line is written, and it has to come after
        // the port line, as the last one. Only a Slave row may set it, because the parser refuses
        // BRCHANGE under the other radio modes.
        if (c.brChange)
            mode += "BRCHANGE\r\n";
        SCOPED_TRACE(mode);
        const TDeviceSettings read = ParseConfiguration(mode, c.driverType, current);
        EXPECT_EQ(read.RfMode(), c.rfMode);
        EXPECT_EQ(read.RfChannel(), c.channel);
        EXPECT_EQ(read.BrChange(), c.brChange);
        EXPECT_EQ(read.Speed(), c.speed);
    }
    // A slave's "BR change" follows its line; under Master a set tick stays set.
    TDeviceSettings ticked(TDeviceModel::Sarnik);
    // A new Sarnik record starts with BR change set, and a Master text has no line that could
    // state it, so true can only come from the record passed in. The Master row above shows the
    // same for false.
    EXPECT_TRUE(
        ParseConfiguration("Master\nCH3\nBRIGHTNESS=1%\nFPS=1\nPORT:\"0,0,0,0,0,0\"", "WS2801", ticked)
            .BrChange());
}

TEST(ParseConfiguration, ForgivesWhatATextEditorMayHaveChanged)
{
    TDeviceSettings slave(TDeviceModel::Sarnik);
    (void)slave.SetRfMode(TRfMode::Slave);
    (void)slave.SetDriverType(TDriverType::UCS1903);
    (void)slave.SetSpeed(TSpeed::Low);
    const std::string crlf = ModeText(slave);
    // The variants below are cut out of this text by position, so its exact form is settled first.
    // ASSERT ends the test on a difference, before the variants could fail for a reason that has
    // nothing to do with line ends.
    ASSERT_EQ(crlf,
              "Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\nBRCHANGE\r\n");
    std::string lf = crlf;
    std::erase(lf, '\r');
    const std::string bom = "\xEF\xBB\xBF";
    // Dropping one character from the LF text, or two from the CRLF text, removes just the last
    // line end, while the driver type gains one. So a last line end may be there or not in either
    // file. A second one is not forgiven: the refusals below count it as a further line.
    const std::pair<std::string, std::string> variants[] = {
        {crlf, "UCS1903 LS"},
        {lf, "UCS1903 LS"},
        {lf.substr(0, lf.size() - 1), "UCS1903 LS\n"},
        {crlf.substr(0, crlf.size() - 2), "UCS1903 LS\r\n"},
        {bom + crlf, bom + "UCS1903 LS"},
        {"Slave\nCH3\r\nBRIGHTNESS=50%\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\nBRCHANGE", "UCS1903 LS"},
    };
    for (const auto& [mode, driverType] : variants) {
        SCOPED_TRACE(mode + driverType);
        // The variants must all give the same settings as the untouched text. Starting from
        // Elsewhere, with its different brightness, ports and driver type, keeps a text that was
        // only partly read from passing.
        EXPECT_EQ(Stated(ParseConfiguration(mode, driverType, Elsewhere(TDeviceModel::Sarnik))),
                  Stated(slave));
    }
}

// Rows are filled by position: the leading string goes to the base, then come these four in order.
// The last three are all strings, so swapping two of them still compiles and merely makes the rows
// mean something else.
struct TRefusal : TNamedCase
{
    TDeviceModel model;
    std::string mode;
    std::string driverType;
    std::string message;
};

// Holds nothing of its own; it lets one test body serve both tables below, one for faults in the
// mode text and one for faults in the driver type. Each row runs as a test of its own.
class Refusals : public testing::TestWithParam<TRefusal>
{
};

TEST_P(Refusals, NameTheFileTheLineAndTheFault)
{
    const TRefusal& c = GetParam();
    try {
        (void)ParseConfiguration(c.mode, c.driverType, TDeviceSettings(c.model));
        // Reached only when the parser returns instead of throwing. An exception of another type
        // passes the handler below and fails the test as well, so a refusal has to be a
        // TReadError.
        FAIL() << "taken";
    } catch (const TReadError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

const std::string Velmo = "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n";
const std::string Sarnik = "Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n";
const TDeviceModel V = TDeviceModel::Velmo;
const TDeviceModel S = TDeviceModel::Sarnik;

std::string VelmoPorts(const std::string& numbers)
{
    return "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"" + numbers + "\"\r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Mode, Refusals,
    testing::Values(
        TRefusal{
            "Sarnik card in the Velmo editor", V, Sarnik, "WS2813",
            "\"Mode.txt\", line 1: This card holds a Sarnik configuration: open it from the Sarnik editor."},
        TRefusal{
            "Velmo card in the Sarnik editor", S, Velmo, "WS2813",
            "\"Mode.txt\", line 1: This card holds a Velmo configuration: open it from the Velmo editor."},
        TRefusal{"empty", V, "", "WS2813",
                 "\"Mode.txt\", line 1: The brightness line, \"BRIGHTNESS=\" was expected, but the file ends "
                 "before it."},
        TRefusal{
            "cut short", S, "Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\n", "WS2813",
            "\"Mode.txt\", line 5: The port line, PORT:\"...\", was expected, but the file ends before it."},
        TRefusal{"unknown radio mode", S, "Mister\r\n", "WS2813",
                 "\"Mode.txt\", line 1: The radio mode, RF-NONE, Master or Slave, was expected; found "
                 "\"Mister\"."},
        // A long line is quoted up to its 40th character.
        TRefusal{"a long line", S, "RF~NONE RF~NONE RF~NONE RF~NONE RF~NONE RF~NONE\r\n", "WS2813",
                 "\"Mode.txt\", line 1: The radio mode, RF-NONE, Master or Slave, was expected; found "
                 "\"RF~NONE RF~NONE RF~NONE RF~NONE RF~NONE ...\"."},
        TRefusal{"channel outside 1 to 8", S, "Slave\r\nCH9\r\n", "WS2813",
                 "\"Mode.txt\", line 2: The radio channel 9 is outside 1 to 8."},
        TRefusal{"channel under RF-NONE", S, "RF-NONE\r\nCH3\r\n", "WS2813",
                 "\"Mode.txt\", line 2: A card with RF-NONE has no radio channel line."},
        TRefusal{"brightness outside its range", V, "BRIGHTNESS=101%\r\n", "WS2813",
                 "\"Mode.txt\", line 1: The brightness 101 is outside 0 to 100."},
        TRefusal{
            "brightness without its sign", V, "BRIGHTNESS=50\r\n", "WS2813",
            "\"Mode.txt\", line 1: The brightness line, \"BRIGHTNESS=\" and the brightness, was expected; "
            "found \"BRIGHTNESS=50\"."},
        TRefusal{"frame rate 0", V, "BRIGHTNESS=0%\r\nFPS=0\r\n", "WS2813",
                 "\"Mode.txt\", line 2: The frame rate 0 is outside 1 to 100."},
        TRefusal{"a leading zero", V, "BRIGHTNESS=050%\r\n", "WS2813",
                 "\"Mode.txt\", line 1: The brightness \"050\" is not a whole number from 0 to 100."},
        TRefusal{"blanks in a line", V, "BRIGHTNESS=50%\r\nFPS= 30\r\n", "WS2813",
                 "\"Mode.txt\", line 2: The frame rate \" 30\" is not a whole number from 1 to 100."},
        TRefusal{"a huge number", V, VelmoPorts("1,99999999999,1025,2048,0,0"), "WS2813",
                 "\"Mode.txt\", line 3: The PORT D end 99999999999 is outside 0 to 2048."},
        // Digits are quoted, and then cut short, only past 20 of them.
        TRefusal{"20 digits", V, "BRIGHTNESS=" + std::string(20, '9') + "%\r\n", "WS2813",
                 "\"Mode.txt\", line 1: The brightness 99999999999999999999 is outside 0 to 100."},
        TRefusal{"21 digits", V, "BRIGHTNESS=" + std::string(21, '9') + "%\r\n", "WS2813",
                 "\"Mode.txt\", line 1: The brightness \"999999999999999999999\" is outside 0 to 100."},
        TRefusal{"no brightness", V, "BRIGHTNESS=%\r\n", "WS2813",
                 "\"Mode.txt\", line 1: The brightness \"\" is not a whole number from 0 to 100."},
        TRefusal{"no frame rate", V, "BRIGHTNESS=50%\r\nFPS=\r\n", "WS2813",
                 "\"Mode.txt\", line 2: The frame rate \"\" is not a whole number from 1 to 100."},
        TRefusal{"a port value outside its range", V, VelmoPorts("1,1024,1025,2049,0,0"), "WS2813",
                 "\"Mode.txt\", line 3: The PORT S end 2049 is outside 0 to 2048."},
        TRefusal{"start above end", V, VelmoPorts("1500,1000,1025,2048,0,0"), "WS2813",
                 "\"Mode.txt\", line 3: PORT D reads 1500,1000: its start is above its end."},
        TRefusal{"half off", V, VelmoPorts("1,1024,0,5,0,0"), "WS2813",
                 "\"Mode.txt\", line 3: PORT S reads 0,5: a port that is off is written as 0,0."},
        TRefusal{"five numbers", V, VelmoPorts("1,1024,1025,2048,0"), "WS2813",
                 "\"Mode.txt\", line 3: The port line holds 5 numbers between its quotes; it should hold 6."},
        // Its one quote both opens and would close the numbers.
        TRefusal{"a single quote", V, "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"\r\n", "WS2813",
                 "\"Mode.txt\", line 3: The port line, PORT:\"...\", was expected; found \"PORT:\"\"."},
        TRefusal{"no quotes", V, "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:1,1024,1025,2048,0,0\r\n", "WS2813",
                 "\"Mode.txt\", line 3: The port line, PORT:\"...\", was expected; found "
                 "\"PORT:1,1024,1025,2048,0,0\"."},
        TRefusal{"a Velmo with a DMX range", V, VelmoPorts("1,1024,1025,2048,1,170"), "WS2813",
                 "\"Mode.txt\", line 3: A Velmo's port line ends with 0,0; this one ends with \"1,170\"."},
        // The card's bytes are never copied into a message: a NUL would cut the box's text short.
        TRefusal{"a Velmo's DMX place holding a NUL", V,
                 VelmoPorts(std::string("1,1024,1025,2048,\x00,0", 20)), "WS2813",
                 "\"Mode.txt\", line 3: A Velmo's port line ends with 0,0; this one ends with \"?,0\"."},
        TRefusal{"a Velmo's DMX place holding an escape sequence", V,
                 VelmoPorts("1,1024,1025,2048,\x1b[2J\x1b[31mred,0"), "WS2813",
                 "\"Mode.txt\", line 3: A Velmo's port line ends with 0,0; this one ends with "
                 "\"?[2J?[31mred,0\"."},
        TRefusal{
            "DMX start without its end", S,
            "RF-NONE\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,170\"\r\n", "WS2813",
            "\"Mode.txt\", line 4: The DMX start 0 does not go with the DMX end 170: the start is 1 when "
            "the end is above 0, else 0."},
        TRefusal{"DMX end outside its range", S,
                 "RF-NONE\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,171\"\r\n", "WS2813",
                 "\"Mode.txt\", line 4: The DMX end 171 is outside 0 to 170."},
        TRefusal{"BRCHANGE for a master", S, Sarnik + "BRCHANGE\r\n", "WS2813",
                 "\"Mode.txt\", line 6: Only a Slave has a BRCHANGE line; this card's radio mode is Master."},
        TRefusal{"BRCHANGE on a Velmo", V, Velmo + "BRCHANGE\r\n", "WS2813",
                 "\"Mode.txt\", line 4: A Velmo has no BRCHANGE line."},
        TRefusal{"a line too many", V, Velmo + "\r\n", "WS2813",
                 "\"Mode.txt\", line 4: Nothing more was expected; found an empty line."},
        TRefusal{
            "a lone CR", V, "BRIGHTNESS=50%\rFPS=30\r\n", "WS2813",
            "\"Mode.txt\", line 1: The brightness line, \"BRIGHTNESS=\" and the brightness, was expected; "
            "found \"BRIGHTNESS=50%?FPS=30\"."},
        TRefusal{
            "other bytes", V, "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,\xff\"\r\n", "WS2813",
            "\"Mode.txt\", line 3: The port line holds 3 numbers between its quotes; it should hold 6."}));

INSTANTIATE_TEST_SUITE_P(
    DriverType, Refusals,
    testing::Values(
        TRefusal{"unknown chip", V, Velmo, "WS2814",
                 "\"Driver type.txt\", line 1: \"WS2814\" is not a driver type this program knows."},
        TRefusal{"lower case", V, Velmo, "ws2813",
                 "\"Driver type.txt\", line 1: \"ws2813\" is not a driver type this program knows."},
        TRefusal{"empty", S, Sarnik, "",
                 "\"Driver type.txt\", line 1: The file is empty; it should hold the driver type, such as "
                 "\"WS2813\"."},
        TRefusal{"speed missing", V, Velmo, "WS2811",
                 "\"Driver type.txt\", line 1: WS2811 needs its speed after a blank, \"WS2811 HS\" or "
                 "\"WS2811 LS\"; found \"WS2811\"."},
        TRefusal{"unknown speed", V, Velmo, "UCS1903 MS",
                 "\"Driver type.txt\", line 1: UCS1903 needs its speed after a blank, \"UCS1903 HS\" or "
                 "\"UCS1903 LS\"; found \"UCS1903 MS\"."},
        TRefusal{"a speed where there is none", V, Velmo, "WS2813 HS",
                 "\"Driver type.txt\", line 1: WS2813 has no speed; the file should hold \"WS2813\" alone, "
                 "found \"WS2813 HS\"."},
        TRefusal{"a second line", V, Velmo, "WS2813\r\nWS2811 HS",
                 "\"Driver type.txt\", line 2: Only the driver type was expected, on one line."},
        TRefusal{"two line ends", V, Velmo, "WS2813\n\n",
                 "\"Driver type.txt\", line 2: Only the driver type was expected, on one line."}));

class ReadConfigurationTest : public TemporaryFolderTest
{
protected:
    void Put(const char* name, const std::string& bytes) { WriteFile(folder_ / name, bytes); }
    // Messages from ReadConfiguration name the file with its folder, so expected texts are built
    // from this and not from the bare name that ParseConfiguration reports.
    std::string PathOf(const char* name) const { return (folder_ / name).string(); }

    // The refusal's text, or "taken".
    std::string Refusal(const TDeviceSettings& current = TDeviceSettings(TDeviceModel::Velmo))
    {
        // The message is copied into the returned string while the exception still exists. Callers
        // can then compare one plain text, whether the folder was refused or accepted.
        try {
            (void)ReadConfiguration(folder_, current);
            return "taken";
        } catch (const TReadError& error) {
            return error.what();
        }
    }
};

TEST_F(ReadConfigurationTest, ReadsWhatWriteConfigurationWrote)
{
    TDeviceSettings written(TDeviceModel::Sarnik);
    (void)written.SetRfMode(TRfMode::None);
    (void)written.SetRangeEnd(TPort::S, 0);
    (void)written.SetDriverType(TDriverType::WS2811);
    (void)written.SetSpeed(TSpeed::Low);
    WriteConfiguration(written, folder_);
    // Taken after writing and before reading, so that the later comparison shows that reading
    // leaves "Mode.txt" untouched. The count of two entries adds that neither writing nor reading
    // leaves a further file behind.
    const auto before = fs::last_write_time(folder_ / ModeFileName);
    EXPECT_EQ(Stated(ReadConfiguration(folder_, Elsewhere(TDeviceModel::Sarnik))), Stated(written));
    EXPECT_EQ(fs::last_write_time(folder_ / ModeFileName), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

TEST_F(ReadConfigurationTest, RefusesWhatIsNotACompletePairNamingTheFile)
{
    // The steps of this test build on one folder: empty here, then with the mode file alone, then
    // with both, then with a driver type file that is too large or is a folder. Moving a step
    // changes what the later ones find.
    EXPECT_EQ(Refusal(), "\"" + folder_.string() +
                             "\": This folder holds neither \"Mode.txt\" nor \"Driver type.txt\".");
    // A folder that is not there says so, in the system's words; no folder at all is no root folder.
    try {
        (void)ReadConfiguration(folder_ / "missing");
        // ADD_FAILURE notes the fault and goes on, where FAIL would leave the test and skip the
        // steps that follow.
        ADD_FAILURE() << "taken";
    } catch (const TReadError& error) {
        EXPECT_EQ(error.what(), "\"" + PathOf("missing") + "\": The folder cannot be read: " +
                                    std::make_error_code(std::errc::no_such_file_or_directory).message() +
                                    ".");
    }
    TFaultyFileOperations files;
    // The first read is set to fail, so the message expected below can only appear if the empty
    // path is refused before a file is read. Joined to an empty path, "Mode.txt" would otherwise
    // mean a file in the current directory.
    files.FailOn(TFaultyFileOperations::TCall::ReadSmallFile, 1, std::errc::io_error);
    try {
        (void)ReadConfiguration(fs::path(), files);
        ADD_FAILURE() << "taken";
    } catch (const TReadError& error) {
        EXPECT_STREQ(error.what(), "No folder was named to read \"Mode.txt\" and \"Driver type.txt\" from.");
        EXPECT_EQ(error.File(), "");
    }

    Put(ModeFileName, Velmo);
    EXPECT_EQ(
        Refusal(),
        "\"" + PathOf(DriverTypeFileName) +
            "\": The file is missing; a configuration needs both \"Mode.txt\" and \"Driver type.txt\".");

    Put(DriverTypeFileName, "WS2813");
    // The same two files that are accepted here are refused next, for a Sarnik record. The
    // difference therefore lies in the model alone, and the message gains a line number because
    // the fault is in the text.
    EXPECT_EQ(Refusal(), "taken");
    EXPECT_EQ(Refusal(TDeviceSettings(TDeviceModel::Sarnik)),
              "\"" + PathOf(ModeFileName) +
                  "\", line 1: This card holds a Velmo configuration: open it from the Velmo editor.");

    // Far larger than anything this program writes: refused without being read.
    Put(DriverTypeFileName, std::string(ConfigurationReadLimit + 1, 'W'));
    // One byte over the limit is enough. A run of W is no driver type either, so this message also
    // shows that the size is judged before the content.
    EXPECT_EQ(Refusal(),
              "\"" + PathOf(DriverTypeFileName) +
                  "\": The file is larger than any configuration this program writes; it was not read.");

    // A folder where a file should be, and a file where the folder should be, read alike on every system.
    fs::remove(folder_ / DriverTypeFileName);
    // The file has to be removed first, since a folder cannot be created under a name that a file
    // holds.
    fs::create_directory(folder_ / DriverTypeFileName);
    EXPECT_EQ(Refusal(), "\"" + PathOf(DriverTypeFileName) + "\": This is not a file.");
    const fs::path plainFile = folder_ / ModeFileName;
    try {
        (void)ReadConfiguration(plainFile, TDeviceSettings(TDeviceModel::Velmo));
        FAIL() << "taken";
    } catch (const TReadError& error) {
        // The path given as the folder is itself "Mode.txt", so the file looked for inside it
        // carries that name twice.
        EXPECT_EQ(error.File(), (plainFile / ModeFileName).string());
        EXPECT_EQ(error.Reason(), "The file cannot be read: " +
                                      std::make_error_code(std::errc::not_a_directory).message() + ".");
    }
}

TEST_F(ReadConfigurationTest, RecognisesTheModelFromModeTxtItself)
{
    for (const TDeviceModel model : {TDeviceModel::Velmo, TDeviceModel::Sarnik}) {
        // Elsewhere makes a Slave on channel 7, which the mode text would state. Switching to
        // RF-NONE keeps the channel out of the file, so the check at the end of the loop can tell
        // a default from a value that was read.
        TDeviceSettings written = Elsewhere(model);
        (void)written.SetRfMode(TRfMode::None);
        WriteConfiguration(written, folder_);
        // Without a settings record the model has to come from the files. The second round writes
        // the Sarnik pair into the folder that held the Velmo pair, so a Velmo answer there would
        // mean old content or a fixed model.
        const TDeviceSettings read = ReadConfiguration(folder_);
        EXPECT_EQ(read.Model(), model);
        EXPECT_EQ(Stated(read), Stated(written));
        // Not stated under RF-NONE: the channel is the default's, not Elsewhere's 7.
        EXPECT_EQ(read.RfChannel(), TDeviceSettings(model).RfChannel());
    }
    // With a byte-order mark and LF line ends too; anything else is read as a Velmo's and refused so.
    EXPECT_EQ(ModelOfModeText("\xEF\xBB\xBFSlave\nCH1\n"), TDeviceModel::Sarnik);
    // The first line decides, with or without a line end.
    EXPECT_EQ(ModelOfModeText("RF-NONE"), TDeviceModel::Sarnik);
    EXPECT_EQ(ModelOfModeText("BRIGHTNESS=50%\r\n"), TDeviceModel::Velmo);
    // Upper and lower case matter: "slave" is no radio mode, so the text counts as a Velmo's.
    EXPECT_EQ(ModelOfModeText("slave\r\n"), TDeviceModel::Velmo);
    EXPECT_EQ(ModelOfModeText(""), TDeviceModel::Velmo);
}

TEST_F(ReadConfigurationTest, AnUnreadableCardIsRefusedAndNeverWritten)
{
    // Never the real card's error: the first read fails.
    TFaultyFileOperations card;
    card.FailOn(TFaultyFileOperations::TCall::ReadSmallFile, 1, std::errc::io_error);
    try {
        (void)ReadConfiguration(folder_, TDeviceSettings(TDeviceModel::Velmo), card);
        FAIL() << "taken";
    } catch (const TReadError& error) {
        // The folder is empty here, yet the refusal names the mode file and the system's error,
        // not a folder that holds neither file. A failed read must not be mistaken for a missing
        // file.
        EXPECT_EQ(error.File(), PathOf(ModeFileName));
        // Zero stands for a fault of the file as a whole, as lines of text count from 1.
        EXPECT_EQ(error.Line(), 0);
        EXPECT_EQ(error.Reason(),
                  "The file cannot be read: " + std::make_error_code(std::errc::io_error).message() + ".");
    }
    // The two checks complement each other: the count covers writes asked of card, the listing
    // covers whatever might have reached the folder by another way.
    EXPECT_EQ(card.Writes(), 0);
    EXPECT_TRUE(Entries(folder_).empty());
}

} // namespace
