/*
 * Tests the saving of the two configuration files, from the exact bytes of their text to what
 * stays in the folder when a save fails. The text tests call ModeText and DriverTypeText alone;
 * others run WriteConfiguration in a fresh folder and compare the error's message, the folder's
 * entries and the files' contents. TFaultyFileOperations goes between the save and the system: it
 * makes a chosen call fail, limits the bytes accepted or alters what is read back, and reports
 * afterwards which temporaries and handles there were. Many expected values rest on "Mode.txt"
 * being handled before "Driver type.txt".
 */
#include "ConfigurationFiles.h"

#include "ConfigurationPaths.h"
#include "FaultyFileOperations.h"
#include "NamedCase.h"
#include "TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#endif

namespace fs = std::filesystem;

namespace {

// One row of the text tests: a model with its defaults, a change to them, and the exact bytes
// expected of both files. The case name belongs to the base, so it is the first value in each
// row's braces, and it becomes the test's name.
struct TTextCase : TNamedCase
{
    TDeviceModel model;
    std::function<void(TDeviceSettings&)> change;
    std::string mode;
    std::string driverType;
};

class FileText : public testing::TestWithParam<TTextCase>
{
};

TEST_P(FileText, IsExactToTheByte)
{
    const TTextCase& c = GetParam();
    TDeviceSettings settings(c.model);
    if (c.change)
        c.change(settings);
    EXPECT_EQ(ModeText(settings), c.mode);
    EXPECT_EQ(DriverTypeText(settings), c.driverType);
}

void Nothing(TDeviceSettings&) {}

// The rows also pin how one setting moves another. Setting only D's end to 0, or only its start,
// writes the port as "0,0". In the longest text D begins as 1 to 1024; moving its start to 2048
// takes the end along, so "2048,2048" is written. For Sarnik's DMX an end of 1 gives "1,1" and an
// end of 0 gives "0,0". Velmo has "0,0" there and no radio lines even after SetRfMode.
INSTANTIATE_TEST_SUITE_P(
    Lines, FileText,
    testing::Values(
        TTextCase{"VelmoDefaults", TDeviceModel::Velmo, Nothing,
                  "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n", "WS2813"},
        TTextCase{"SarnikDefaults", TDeviceModel::Sarnik, Nothing,
                  "Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n",
                  "WS2813"},
        TTextCase{"SarnikSlaveWithBrChange", TDeviceModel::Sarnik,
                  [](TDeviceSettings& s) {
                      (void)s.SetRfMode(TRfMode::Slave);
                      (void)s.SetRangeEnd(TPort::D, 0);
                  },
                  "Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"0,0,1025,2048,1,170\"\r\nBRCHANGE\r\n",
                  "WS2813"},
        TTextCase{"SarnikSlaveWithoutBrChange", TDeviceModel::Sarnik,
                  [](TDeviceSettings& s) {
                      (void)s.SetRfMode(TRfMode::Slave);
                      (void)s.SetBrChange(false);
                  },
                  "Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n",
                  "WS2813"},
        TTextCase{"SarnikNoneWritesNoChannel", TDeviceModel::Sarnik,
                  [](TDeviceSettings& s) {
                      (void)s.SetRfChannel(8);
                      (void)s.SetRfMode(TRfMode::None);
                  },
                  "RF-NONE\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n", "WS2813"},
        TTextCase{"SarnikMasterWritesChannelButNoBrChange", TDeviceModel::Sarnik,
                  [](TDeviceSettings& s) { (void)s.SetRfChannel(1); },
                  "Master\r\nCH1\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n",
                  "WS2813"},
        TTextCase{"SarnikDmxOff", TDeviceModel::Sarnik, [](TDeviceSettings& s) { (void)s.SetDmxEnd(0); },
                  "Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n", "WS2813"},
        TTextCase{"SarnikDmxOne", TDeviceModel::Sarnik, [](TDeviceSettings& s) { (void)s.SetDmxEnd(1); },
                  "Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,1\"\r\n", "WS2813"},
        TTextCase{"VelmoLowestValuesAndAnOffPort", TDeviceModel::Velmo,
                  [](TDeviceSettings& s) {
                      (void)s.SetBrightness(0);
                      (void)s.SetFps(1);
                      (void)s.SetRangeStart(TPort::D, 0);
                      (void)s.SetRangeStart(TPort::S, 5);
                  },
                  "BRIGHTNESS=0%\r\nFPS=1\r\nPORT:\"0,0,5,2048,0,0\"\r\n", "WS2813"},
        TTextCase{"VelmoNeverWritesRadioLines", TDeviceModel::Velmo,
                  [](TDeviceSettings& s) {
                      (void)s.SetRfMode(TRfMode::Slave);
                      (void)s.SetDmxEnd(0);
                      (void)s.SetBrightness(100);
                      (void)s.SetFps(100);
                  },
                  "BRIGHTNESS=100%\r\nFPS=100\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n", "WS2813"},
        TTextCase{"TheLongestText", TDeviceModel::Sarnik,
                  [](TDeviceSettings& s) {
                      (void)s.SetRfMode(TRfMode::Slave);
                      (void)s.SetRfChannel(8);
                      (void)s.SetBrightness(100);
                      (void)s.SetFps(100);
                      (void)s.SetRangeStart(TPort::D, 2048);
                      (void)s.SetRangeStart(TPort::S, 2048);
                      (void)s.SetDriverType(TDriverType::UCS1903);
                      (void)s.SetSpeed(TSpeed::Low);
                  },
                  "Slave\r\nCH8\r\nBRIGHTNESS=100%\r\nFPS=100\r\n"
                  "PORT:\"2048,2048,2048,2048,1,170\"\r\nBRCHANGE\r\n",
                  "UCS1903 LS"}),
    [](const testing::TestParamInfo<TTextCase>& info) { return info.param.name; });

TEST(FileText, WorkedExamplesHaveTheirLengths)
{
    // Velmo's 53 bytes are 16 for the brightness line, 8 for FPS and 29 for PORT, each with its
    // two line-end bytes. Sarnik's 68 add 8 for "Master", 5 for "CH3" and 2 more in PORT, where
    // "1,170" replaces "0,0". Fault cases below choose their byte limits from the 53, so a change
    // in the text moves them too.
    EXPECT_EQ(ModeText(TDeviceSettings(TDeviceModel::Velmo)).size(), 53u);
    EXPECT_EQ(ModeText(TDeviceSettings(TDeviceModel::Sarnik)).size(), 68u);
    TDeviceSettings longest(TDeviceModel::Sarnik);
    (void)longest.SetRfMode(TRfMode::Slave);
    (void)longest.SetRfChannel(8);
    (void)longest.SetBrightness(100);
    (void)longest.SetFps(100);
    (void)longest.SetRangeStart(TPort::D, 2048);
    (void)longest.SetRangeStart(TPort::S, 2048);
    EXPECT_EQ(ModeText(longest).size(), 82u);
}

TEST(FileText, DriverTypeNamesTheChipAndTheSpeedOnlyWhereItMatters)
{
    // Listed in the order of TDriverType's values, since the loop turns the index into the type:
    // index 1 must be WS2811. A new type needs its name here at the same place, or names[i] reads
    // past the twelve entries.
    const char* const names[] = {"WS2801", "WS2811",  "WS2812", "WS2812B", "WS2813", "WS2815",
                                 "WS2818", "UCS1903", "APA102", "PL9823",  "SK6812", "SK9822"};
    TDeviceSettings settings(TDeviceModel::Velmo);
    for (int i = 0; i < DriverTypeCount; ++i) {
        const auto type = static_cast<TDriverType>(i);
        const bool hasSpeed = type == TDriverType::WS2811 || type == TDriverType::UCS1903;
        (void)settings.SetDriverType(type);
        // Both speeds are tried with each chip, so one without a speed must give its bare name
        // both times: WS2813 stays "WS2813", while WS2811 gives "WS2811 HS" and then "WS2811 LS".
        for (const TSpeed speed : {TSpeed::High, TSpeed::Low}) {
            (void)settings.SetSpeed(speed);
            const std::string suffix = !hasSpeed ? "" : speed == TSpeed::High ? " HS" : " LS";
            EXPECT_EQ(DriverTypeText(settings), names[i] + suffix);
        }
    }
}

std::string Quoted(const fs::path& path)
{
    return "\"" + Utf8(path) + "\"";
}

// What writing the configuration says: the error's message, or "no error".
std::string WriteMessage(const TDeviceSettings& settings, const fs::path& folder,
                         TFileOperations& files = SystemFileOperations())
{
    // Only TWriteError is turned into text; an exception of another type goes on to the test and
    // fails it. Returning the text lets one EXPECT_EQ cover both outcomes, and a save that wrongly
    // succeeds shows up as "no error" beside the expected message.
    try {
        WriteConfiguration(settings, folder, files);
    } catch (const TWriteError& error) {
        return error.what();
    }
    return "no error";
}

// Takes the wording from the standard library at run time, since it differs between systems, so an
// expected message holds wherever the tests run.
std::string Reason(std::errc error)
{
    return std::make_error_code(error).message();
}

// A folder below `folder` whose path is at least `length` characters long.
fs::path Deep(fs::path folder, std::size_t length)
{
    // Each step adds a separator and 100 characters, well inside the usual limit of 255 for one
    // name, so only the whole path grows long. The result may pass `length` by up to 100. No
    // folder is created here.
    while (folder.native().size() < length)
        folder /= std::string(100, 'd');
    return folder;
}

// A fresh folder for each test, which can hold an earlier pair of files.
class WriteConfigurationTest : public TemporaryFolderTest
{
protected:
    void WriteEarlierPair()
    {
        WriteFile(folder_ / "Mode.txt", "earlier mode");
        WriteFile(folder_ / "Driver type.txt", "earlier driver");
    }
    // Comparing the whole list of entries also catches a temporary file left beside the pair.
    void ExpectEarlierPair()
    {
        EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
        EXPECT_EQ(ReadFile(folder_ / "Mode.txt"), "earlier mode");
        EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "earlier driver");
    }
};

TEST_F(WriteConfigurationTest, WritesBothFilesAndNothingElse)
{
    TDeviceSettings settings(TDeviceModel::Sarnik);
    (void)settings.SetDriverType(TDriverType::WS2811);
    (void)settings.SetSpeed(TSpeed::Low);
    WriteConfiguration(settings, folder_);
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
    EXPECT_EQ(ReadFile(folder_ / "Mode.txt"), ModeText(settings));
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "WS2811 LS");
}

TEST_F(WriteConfigurationTest, OverwritesAnEarlierPairWithoutAsking)
{
    // Longer than the new text's 53 bytes, so a save that wrote over the old bytes without
    // dropping the rest would leave a tail of x. The second save then replaces files the program
    // wrote itself.
    WriteFile(folder_ / "Mode.txt", std::string(5000, 'x'));
    WriteFile(folder_ / "Driver type.txt", "SK9822 and more");
    const TDeviceSettings settings(TDeviceModel::Velmo);
    WriteConfiguration(settings, folder_);
    WriteConfiguration(settings, folder_);
    EXPECT_EQ(ReadFile(folder_ / "Mode.txt"),
              "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n");
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "WS2813");
    EXPECT_EQ(Entries(folder_).size(), 2u);
}

TEST_F(WriteConfigurationTest, GivesTheFilesTheUsualPermissions)
{
    WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_);
    const auto permissions = fs::status(folder_ / "Mode.txt").permissions();
#ifdef _WIN32
    // Windows has no umask; the usual file is simply not read-only.
    EXPECT_EQ(permissions & fs::perms::owner_write, fs::perms::owner_write);
#else
    // The mask can be read only by setting it, so it is set to 0 and put back at once. With the
    // common mask 022 the file must have 0644: a temporary created with rights for its owner alone
    // would carry them through the rename.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(static_cast<mode_t>(permissions), 0666 & ~mask);
#endif
}

TEST_F(WriteConfigurationTest, JoinsThePathsAsTheyStand)
{
    const struct
    {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
#ifdef _WIN32
        {"E:\\card", ModeFileName, "E:\\card\\Mode.txt"},
        {"E:\\", DriverTypeFileName, "E:\\\\Driver type.txt"},
        {"E:/card/", ModeFileName, "E:/card/\\Mode.txt"},
#else
        {"/media/card", ModeFileName, "/media/card/Mode.txt"},
        {"/media/card/", DriverTypeFileName, "/media/card//Driver type.txt"},
        {"/", ModeFileName, "//Mode.txt"},
#endif
    };
    // Compared as text, for fs::path finds "/media/card//x" and "/media/card/x" equal and would
    // hide the doubled separator.
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(ConfigurationFilePath(c.folder, c.name)), c.path);

    // A folder named with a trailing separator, as a drive's root is, still works: the system reads two
    // as one.
    WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo),
                       folder_.native() + fs::path::preferred_separator);
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "WS2813");
}

TEST_F(WriteConfigurationTest, TakesFolderNamesInAnyScriptAndOfAnyLength)
{
    const fs::path script = folder_ / fs::path(u8"Карта памяти ✓ 設定");
    fs::create_directories(script);
    WriteConfiguration(TDeviceSettings(TDeviceModel::Sarnik), script);
    EXPECT_EQ(ReadFile(script / "Mode.txt").size(), 68u);

    const fs::path deep = Deep(folder_, 1000);
    // The test's own calls reach the long path through AnyLength, while WriteConfiguration gets
    // the path plain and has to cope with its length itself.
    fs::create_directories(AnyLength(deep));
    WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), deep);
    EXPECT_EQ(ReadFile(deep / "Mode.txt").size(), 53u);
}

#ifdef _WIN32
// Folders as Windows hands them over: past the old limit of 260 characters (which the program must
// not be held to), ended by a backslash, or written with forward slashes; each gets both files whole.
TEST_F(WriteConfigurationTest, TakesWindowsFolderNamesAsTheyCome)
{
    const fs::path cyrillic = folder_ / L"Карта памяти";
    const fs::path cjk = folder_ / L"設定フォルダ";
    const fs::path deep = Deep(folder_ / "a", 300);
    const fs::path deeper = Deep(folder_ / "b", 1000);
    for (const fs::path& folder : {cyrillic, cjk, deep, deeper})
        fs::create_directories(AnyLength(folder));
    // `given` is the form passed to the save and `folder` the plain form used to look at the
    // result; they name the same place. Five rows share the folder past 1000 characters, so a
    // later one finds an earlier one's files there.
    const struct
    {
        const char* form;
        fs::path given; // as the user chose it
        fs::path folder;
    } cases[] = {
        {"Cyrillic", cyrillic, cyrillic},
        {"CJK with a trailing backslash", cjk.native() + L"\\", cjk},
        {"past 260 characters", deep, deep},
        {"past 1000 characters", deeper, deeper},
        {"past 1000 characters with a trailing backslash", deeper.native() + L"\\", deeper},
        {"past 1000 characters with forward slashes", deeper.generic_wstring(), deeper},
        {"past 1000 characters with forward slashes and one at the end", deeper.generic_wstring() + L"/",
         deeper},
        {"past 1000 characters, relative to the working folder", deeper.lexically_relative(folder_), deeper},
    };
    const fs::path working = fs::current_path();
    // The relative row is resolved against the working folder, so the process moves into folder_
    // for the loop and back afterwards; tests that run later in the process would otherwise start
    // from this one's folder.
    fs::current_path(folder_);
    TDeviceSettings settings(TDeviceModel::Sarnik);
    // Each round takes the next radio channel, from 3 to 4, up to 8 and then round to 1, so the
    // text differs from the one an earlier row left in the same folder, and a save that wrote
    // nothing there would be seen.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        (void)settings.SetRfChannel(settings.RfChannel() % 8 + 1);
        try {
            WriteConfiguration(settings, c.given);
        } catch (const TWriteError& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        EXPECT_EQ(Entries(c.folder), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
        EXPECT_EQ(ReadFile(c.folder / "Mode.txt"), ModeText(settings));
        EXPECT_EQ(ReadFile(c.folder / "Driver type.txt"), "WS2813");
    }
    fs::current_path(working);
}

// Windows' errors reach the program as the conditions that the POSIX systems report in the same case:
// the checks hold alike, and the messages read alike.
TEST(WindowsErrors, MeanWhatThePosixSystemsReport)
{
    const struct
    {
        const char* when;
        DWORD code;
        std::errc condition;
    } cases[] = {
        {"a file not there", ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
        {"a folder not there", ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
        {"a temporary name taken", ERROR_FILE_EXISTS, std::errc::file_exists},
        {"a file the user may not write", ERROR_ACCESS_DENIED, std::errc::permission_denied},
        {"a full card", ERROR_DISK_FULL, std::errc::no_space_on_device},
        {"a full card, said by the handle", ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
        {"a card whose switch is at Lock", ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
        {"a card reader without its card", ERROR_NOT_READY, std::errc::no_such_device},
        {"a file another program holds open", ERROR_SHARING_VIOLATION, std::errc::device_or_resource_busy},
        {"a file another program has locked", ERROR_LOCK_VIOLATION, std::errc::device_or_resource_busy},
        {"a failing card", ERROR_CRC, std::errc::io_error},
        {"a path too long for the system", ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
    };
    for (const auto& c : cases) {
        const std::error_code error = WindowsFileError(c.code);
        EXPECT_EQ(error, std::make_error_code(c.condition)) << c.when;
        EXPECT_EQ(error.message(), Reason(c.condition)) << c.when;
    }

    // An error with no such counterpart keeps the system's own text, as a sentence after the file's name,
    // and means none of the conditions the program checks for.
    const std::error_code unknown = WindowsFileError(ERROR_INVALID_NAME);
    EXPECT_EQ(unknown.value(), ERROR_INVALID_NAME);
    for (const std::errc condition :
         {std::errc::no_such_file_or_directory, std::errc::invalid_argument, std::errc::file_too_large})
        EXPECT_NE(unknown, condition);
    const std::string reason = unknown.message();
    ASSERT_FALSE(reason.empty());
    // The system's texts commonly end with a full stop and a line end; both must be gone, as the
    // reason stands inside a longer message.
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
    EXPECT_NE(reason.back(), '.') << reason;
    EXPECT_NE(reason, "Windows error " + std::to_string(ERROR_INVALID_NAME));
    // A code the system has no text for (the customer bit is set).
    EXPECT_EQ(WindowsFileError(0x20001234).message(), "Windows error 536875572");
}
#endif

// Faults the system itself produces, even for root.
TEST_F(WriteConfigurationTest, ReportsFaultsOfTheRealFileSystem)
{
    const TDeviceSettings settings(TDeviceModel::Velmo);
    WriteFile(folder_ / "plain file", "x");
#ifndef _WIN32
    // Names of 200 characters are each within the usual limit of 255, so it is the whole path, at
    // least 5000 characters, that the system refuses. Another row does the reverse with one name
    // of 300.
    fs::path tooLong = "/";
    while (tooLong.native().size() < 5000)
        tooLong /= std::string(200, 'p');
#endif
    // The Deep row creates none of its folders, so a missing folder must be reported as missing
    // even where its path is long, and not as too long.
    const struct
    {
        fs::path folder;
        std::string reason;
    } cases[] = {
        {folder_ / "plain file", Reason(std::errc::not_a_directory)},
        {folder_ / "removed", Reason(std::errc::no_such_file_or_directory)},
        {folder_ / fs::path(u8"Нет такой папки 設定"), Reason(std::errc::no_such_file_or_directory)},
        {Deep(folder_, 1000) / "removed", Reason(std::errc::no_such_file_or_directory)},
#ifndef _WIN32
        // Past the limits of one name and of a whole path.
        {folder_ / std::string(300, 'n'), Reason(std::errc::filename_too_long)},
        {tooLong, Reason(std::errc::filename_too_long)},
#endif
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteMessage(settings, c.folder),
                  "Cannot write " + Quoted(c.folder / "Mode.txt") + ": " + c.reason);

    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"plain file"}) << "no temporaries are left";
}

TEST_F(WriteConfigurationTest, AFolderInPlaceOfModeTxtKeepsTheEarlierDriverType)
{
    // A rename cannot put a file over a folder. "Mode.txt" is the first to be replaced, so nothing
    // has changed yet and the message says nothing of putting back.
    fs::create_directory(folder_ / "Mode.txt");
    WriteFile(folder_ / "Driver type.txt", "earlier driver");
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), folder_),
              "Cannot write " + Quoted(folder_ / "Mode.txt") + ": " + Reason(std::errc::is_a_directory));
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "earlier driver");
}

TEST_F(WriteConfigurationTest, AFolderInPlaceOfDriverTypeTxtPutsTheEarlierModeBack)
{
    WriteFile(folder_ / "Mode.txt", "earlier mode");
    // Here the obstacle is met at the second file, after the new "Mode.txt" is in place. The
    // earlier one must then come back, or the folder would hold a new mode beside an old driver
    // type.
    fs::create_directory(folder_ / "Driver type.txt");
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), folder_),
              "Cannot write " + Quoted(folder_ / "Driver type.txt") + ": " +
                  Reason(std::errc::is_a_directory) + "; \"Mode.txt\" was put back as it was");
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
    EXPECT_EQ(ReadFile(folder_ / "Mode.txt"), "earlier mode");
}

// Marks a file read-only the way a card's read-only attribute shows on each system, and clears the mark
// again when it goes (Windows removes no read-only file).
class TReadOnlyMark
{
public:
    explicit TReadOnlyMark(fs::path file) : file_(std::move(file)) { Set(true); }
    ~TReadOnlyMark() { Set(false); }
    // A copy's destructor would make the file writable while the first mark still stands.
    TReadOnlyMark(const TReadOnlyMark&) = delete;
    TReadOnlyMark& operator=(const TReadOnlyMark&) = delete;

private:
    void Set(bool readOnly)
    {
        // The three write bits go and come together: a file of mode 0644 becomes 0444 and then
        // 0666, not 0644 again. The tests look at contents and names, so the difference does not
        // matter to them.
        constexpr auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        fs::permissions(file_, write, readOnly ? fs::perm_options::remove : fs::perm_options::add);
    }
    fs::path file_;
};

// The pair stays whichever file is marked, even for root, whom the system would let replace it.
TEST_F(WriteConfigurationTest, AWriteProtectedFileKeepsThePair)
{
    for (const char* marked : {"Mode.txt", "Driver type.txt"}) {
        SCOPED_TRACE(marked);
        WriteEarlierPair();
        // Declared after the pair is written and gone at the end of the round, so the next round
        // can write both files again.
        const TReadOnlyMark mark(folder_ / marked);
        const std::string message =
            "Cannot write " + Quoted(folder_ / marked) + ": the file is write-protected";
        EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Sarnik), folder_), message);
        ExpectEarlierPair();
        try {
            CheckConfigurationFolder(folder_);
            ADD_FAILURE() << "no error";
        } catch (const TWriteError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    // A read-only file of another name is none of the save's business.
    WriteFile(folder_ / "Mode.txt.bak", "kept");
    const TReadOnlyMark other(folder_ / "Mode.txt.bak");
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), folder_), "no error");
    EXPECT_NO_THROW(CheckConfigurationFolder(folder_));
}

// An empty name would be the root folder to the system (or the current drive's, on Windows).
TEST_F(WriteConfigurationTest, AnEmptyFolderIsRefusedBeforeAnythingIsTouched)
{
    // No fault is set: the object only counts, which shows that the refusal came before a write or
    // a temporary file.
    TFaultyFileOperations files;
    const std::string message = "Cannot write \"Mode.txt\" and \"Driver type.txt\": no folder was named";
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), fs::path(), files), message);
    EXPECT_EQ(files.Writes(), 0);
    EXPECT_TRUE(files.Temporaries().empty());
    try {
        CheckConfigurationFolder(fs::path(), files);
        ADD_FAILURE() << "no error";
    } catch (const TWriteError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

// Asked without writing: what the save would meet, in the words of the system.
TEST_F(WriteConfigurationTest, CheckingAFolderWritesNothing)
{
    WriteFile(folder_ / "plain file", "x");
    const struct
    {
        fs::path folder;
        std::string reason; // "" for a folder that can be written
    } cases[] = {
        {folder_, ""},
        {folder_ / "removed", Reason(std::errc::no_such_file_or_directory)},
        {folder_ / "plain file", Reason(std::errc::not_a_directory)},
    };
    for (const auto& c : cases) {
        TFaultyFileOperations files;
        std::string message = "no error";
        try {
            CheckConfigurationFolder(c.folder, files);
        } catch (const TWriteError& error) {
            message = error.what();
        }
        // This check speaks of writing into the folder, where a failed save names "Mode.txt", so
        // the two messages differ for the same cause.
        EXPECT_EQ(message,
                  c.reason.empty() ? "no error" : "Cannot write into " + Quoted(c.folder) + ": " + c.reason);
        EXPECT_EQ(files.Writes(), 0);
    }
    // A folder the system will not let this program write into, such as one on a card mounted read-only.
    TFaultyFileOperations readOnly;
    readOnly.FailOn(TFaultyFileOperations::TCall::CheckFolder, 1, std::errc::read_only_file_system);
    EXPECT_THROW(CheckConfigurationFolder(folder_, readOnly), TWriteError);
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"plain file"});
}

using TCall = TFaultyFileOperations::TCall;

// One fault and what must come of it. `occurrence` counts the calls of that kind from 1, so for
// calls made once a file 1 concerns "Mode.txt" and 2 "Driver type.txt"; 0 fails no call and leaves
// the fault to `acceptBytes`, which counts over both files together. `error` is still the reason
// expected in the message.
struct TFaultCase : TNamedCase
{
    TCall call;
    int occurrence;
    std::errc error;
    std::size_t acceptBytes; // SIZE_MAX: no limit
    const char* file;        // the file the message names, or "" for the folder
    const char* consequence;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in testing::Test a second
// time beside the fixture's own.
class WriteFaults : public WriteConfigurationTest, public testing::WithParamInterface<TFaultCase>
{
};

TEST_P(WriteFaults, NameTheFileAndReasonAndKeepTheEarlierPair)
{
    const TFaultCase& c = GetParam();
    WriteEarlierPair();
    TFaultyFileOperations files;
    files.FailOn(c.call, c.occurrence, c.error);
    files.AcceptBytes(c.acceptBytes);

    // An empty name means the folder itself, which is what a failed FlushFolder names, as by then
    // neither file is at fault.
    const fs::path named = *c.file ? folder_ / c.file : folder_;
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), folder_, files),
              "Cannot write " + Quoted(named) + ": " + Reason(c.error) + c.consequence);
    // Flushing the folder comes after both renames. The save does not go back from there, so the
    // new pair stays and the message warns that it may not have reached the medium whole.
    if (c.call == TCall::FlushFolder) {
        EXPECT_EQ(ReadFile(folder_ / "Mode.txt").size(), 53u) << "both files were renamed already";
        EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "WS2813");
    } else {
        ExpectEarlierPair();
    }
    for (const fs::path& temporary : files.Temporaries())
        EXPECT_FALSE(fs::exists(temporary)) << temporary;
}

constexpr std::size_t NoLimit = SIZE_MAX;

// The byte limits follow from the lengths: "Mode.txt" takes 53 bytes and "WS2813" 6. A limit of 10
// runs out in the first file; 55 leaves 2 bytes for the second. In the rows before
// RenameSecondFile neither file has been replaced, so their messages add no consequence. In that
// row "Mode.txt" is already new and has to be put back, and at FlushFolder both are new.
INSTANTIATE_TEST_SUITE_P(
    Device, WriteFaults,
    testing::Values(
        TFaultCase{"ReadOnlyMedium", TCall::CreateTemporary, 1, std::errc::read_only_file_system, NoLimit,
                   "Mode.txt", ""},
        TFaultCase{"CreateSecondFile", TCall::CreateTemporary, 2, std::errc::too_many_files_open, NoLimit,
                   "Driver type.txt", ""},
        TFaultCase{"WriteError", TCall::WriteSome, 1, std::errc::io_error, NoLimit, "Mode.txt", ""},
        TFaultCase{"DiskFullInTheFirstFile", TCall::WriteSome, 0, std::errc::no_space_on_device, 10,
                   "Mode.txt", ""},
        TFaultCase{"DiskFullInTheSecondFile", TCall::WriteSome, 0, std::errc::no_space_on_device, 55,
                   "Driver type.txt", ""},
        TFaultCase{"FlushFirstFile", TCall::Flush, 1, std::errc::io_error, NoLimit, "Mode.txt", ""},
        TFaultCase{"DelayedDiskFullOnFlush", TCall::Flush, 2, std::errc::no_space_on_device, NoLimit,
                   "Driver type.txt", ""},
        TFaultCase{"Close", TCall::Close, 1, std::errc::io_error, NoLimit, "Mode.txt", ""},
        TFaultCase{"ReadBackSecondFile", TCall::ReadBack, 2, std::errc::io_error, NoLimit, "Driver type.txt",
                   ""},
        TFaultCase{"RenameFirstFile", TCall::Rename, 1, std::errc::read_only_file_system, NoLimit, "Mode.txt",
                   ""},
        TFaultCase{"RenameSecondFile", TCall::Rename, 2, std::errc::io_error, NoLimit, "Driver type.txt",
                   "; \"Mode.txt\" was put back as it was"},
        TFaultCase{"FlushFolder", TCall::FlushFolder, 1, std::errc::io_error, NoLimit, "",
                   "; the files may not be complete on the medium"}),
    [](const testing::TestParamInfo<TFaultCase>& info) { return info.param.name; });

// Whichever call fails, each temporary file's handle is closed, once: a handle closed twice could close
// another file that has its number by then.
TEST_P(WriteFaults, CloseEveryHandleOnce)
{
    // Runs every fault of the list above again, now in an empty folder, so a failed second rename
    // takes the path with no earlier "Mode.txt" to restore.
    const TFaultCase& c = GetParam();
    TFaultyFileOperations files;
    files.FailOn(c.call, c.occurrence, c.error);
    files.AcceptBytes(c.acceptBytes);
    EXPECT_THROW(WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, files), TWriteError);
    EXPECT_EQ(files.OpenHandles(), 0u);
    EXPECT_EQ(files.ClosedTwice(), 0);
}

TEST_F(WriteConfigurationTest, ASecondFileThatCannotBeRenamedLeavesAnEmptyFolderEmpty)
{
    TFaultyFileOperations files;
    // The first rename has put a new "Mode.txt" in place by now. As there was none before, undoing
    // the save means removing it, where the tests with an earlier pair expect the old contents
    // back.
    files.FailOn(TCall::Rename, 2, std::errc::io_error);
    EXPECT_THROW(WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, files), TWriteError);
    EXPECT_TRUE(Entries(folder_).empty());
}

TEST_F(WriteConfigurationTest, SaysWhichFileIsNewWhenTheEarlierModeCannotBePutBack)
{
    WriteEarlierPair();
    TFaultyFileOperations files;
    // The limit below is used up by 53 bytes for "Mode.txt" and 6 for "WS2813", so the save gets
    // as far as the second rename and the restore cannot write one byte. The message then has to
    // admit the mixed pair.
    files.FailOn(TCall::Rename, 2, std::errc::io_error);
    // The restore would need a third temporary file; the card is full by then.
    files.AcceptBytes(59);
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), folder_, files),
              "Cannot write " + Quoted(folder_ / "Driver type.txt") + ": " + Reason(std::errc::io_error) +
                  "; \"Mode.txt\" is new, \"Driver type.txt\" is not");
    EXPECT_EQ(ReadFile(folder_ / "Mode.txt").size(), 53u);
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "earlier driver");
    EXPECT_EQ(Entries(folder_).size(), 2u);
}

struct TReadBackCase : TNamedCase
{
    int occurrence; // which file read back comes back changed: 1 "Mode.txt", 2 "Driver type.txt"
    std::function<void(std::string&)> change;
    const char* file;
};

class OtherBytesReadBack : public WriteConfigurationTest, public testing::WithParamInterface<TReadBackCase>
{
};

TEST_P(OtherBytesReadBack, FailTheSaveAndKeepTheEarlierPair)
{
    const TReadBackCase& c = GetParam();
    WriteEarlierPair();
    TFaultyFileOperations files;
    files.ChangeReadBack(c.occurrence, c.change);
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Sarnik), folder_, files),
              "Cannot write " + Quoted(folder_ / c.file) +
                  ": the card gave back other bytes than were written and may be faulty");
    ExpectEarlierPair();
    // One temporary for a fault in the first file and two for one in the second: "Mode.txt" is
    // read back before the other file is begun, so a first file that fails the check stops the
    // save there.
    ASSERT_EQ(files.Temporaries().size(), static_cast<std::size_t>(c.occurrence));
}

// OneBitFlipped keeps the length and changes a single letter: byte 20 of Sarnik's text is the E of
// "BRIGHTNESS", 0x45, which becomes 0x55, a U. Zeros also keeps the length, so comparing sizes
// would miss both. The rows for the second file change the length instead, down to nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Card, OtherBytesReadBack,
    testing::Values(TReadBackCase{"OneBitFlipped", 1, [](std::string& b) { b[20] ^= 0x10; }, "Mode.txt"},
                    TReadBackCase{"Zeros", 1, [](std::string& b) { b.assign(b.size(), '\0'); }, "Mode.txt"},
                    TReadBackCase{"CutShort", 2, [](std::string& b) { b.pop_back(); }, "Driver type.txt"},
                    // One byte more than was written, the most that is read back.
                    TReadBackCase{"OneByteLonger", 2, [](std::string& b) { b += '\xff'; }, "Driver type.txt"},
                    TReadBackCase{"Nothing", 2, [](std::string& b) { b.clear(); }, "Driver type.txt"}),
    [](const testing::TestParamInfo<TReadBackCase>& info) { return info.param.name; });

TEST_F(WriteConfigurationTest, AnEarlierModeThatCannotBeReadBackIsNotClaimedPutBack)
{
    WriteEarlierPair();
    TFaultyFileOperations files;
    // The failed rename starts the restore, which goes through the same reading back as the save.
    // Its first byte turns from e to E, so the restored file is not accepted and the new
    // "Mode.txt" stays.
    files.FailOn(TCall::Rename, 2, std::errc::io_error);
    files.ChangeReadBack(3, [](std::string& bytes) { bytes[0] = 'E'; }); // the earlier "Mode.txt" rewritten
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), folder_, files),
              "Cannot write " + Quoted(folder_ / "Driver type.txt") + ": " + Reason(std::errc::io_error) +
                  "; \"Mode.txt\" is new, \"Driver type.txt\" is not");
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "earlier driver");
    EXPECT_EQ(Entries(folder_).size(), 2u);
}

// An earlier "Mode.txt" is put back after a failed save up to a size this program could have written and
// well beyond; a bigger one is someone else's, and is not read.
TEST_F(WriteConfigurationTest, AnEarlierModeIsPutBackUpToItsSizeLimit)
{
    // This is 65536 bytes, and the rows sit on both sides of it: a file of just that size comes
    // back, while with one byte more the new "Mode.txt" stays.
    constexpr std::size_t limit = 64 * 1024;
    const struct
    {
        std::size_t size;
        const char* consequence;
    } cases[] = {
        {limit, "; \"Mode.txt\" was put back as it was"},
        {limit + 1, "; \"Mode.txt\" is new, \"Driver type.txt\" is not"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string earlier(c.size, 'm');
        WriteFile(folder_ / "Mode.txt", earlier);
        WriteFile(folder_ / "Driver type.txt", "earlier driver");
        TFaultyFileOperations files;
        files.FailOn(TCall::Rename, 2, std::errc::io_error);
        EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), folder_, files),
                  "Cannot write " + Quoted(folder_ / "Driver type.txt") + ": " + Reason(std::errc::io_error) +
                      c.consequence);
        EXPECT_EQ(ReadFile(folder_ / "Mode.txt"),
                  c.size == limit ? earlier : ModeText(TDeviceSettings(TDeviceModel::Velmo)));
        EXPECT_EQ(Entries(folder_).size(), 2u);
    }
}

// The system's own reader: what is on the medium, up to the limit, and the system's error otherwise.
TEST_F(WriteConfigurationTest, ReadingBackGivesWhatIsOnTheMedium)
{
    // 70020 bytes, with a zero byte near the end. The length 4 is given because a string made from
    // "\0end" alone would stop at the zero and be empty.
    const std::string bytes = "BRIGHTNESS=50%\r\n" + std::string(70000, 'x') + std::string("\0end", 4);
    WriteFile(folder_ / "file", bytes);
    // The limit is a ceiling and not an error: exactly the file's size gives all of it, 17 gives
    // the 16 bytes of the first line and one x, and 0 gives nothing.
    const struct
    {
        std::size_t limit;
        std::string expected;
    } cases[] = {
        {bytes.size() + 1, bytes},
        {bytes.size(), bytes},
        {17, "BRIGHTNESS=50%\r\nx"},
        {0, ""},
    };
    for (const auto& c : cases) {
        // Old contents in the result show that ReadBack replaces them and does not append, even at
        // a limit of 0.
        std::string read = "stale";
        EXPECT_FALSE(SystemFileOperations().ReadBack(folder_ / "file", c.limit, read)) << c.limit;
        EXPECT_EQ(read, c.expected) << c.limit;
    }
    std::string read;
    EXPECT_EQ(SystemFileOperations().ReadBack(folder_ / "missing", 10, read),
              std::errc::no_such_file_or_directory);
}

// Makes a file, or a folder holding one where `folder` is set.
void Make(const fs::path& path, bool folder = false)
{
    if (!folder)
        return WriteFile(path, "the user's");
    fs::create_directory(path);
    WriteFile(path / "inside", "the user's");
}

TEST_F(WriteConfigurationTest, TheNextSaveRemovesWhatACutOffSaveLeftAndNothingElse)
{
    // These names come near the form of a temporary name and miss it: more after it, capitals
    // among the digits, 15 or 17 digits, a g, a missing dot or tilde, another ending, another
    // target's name or none. The one in small letters starts its digits with 1, since on a system
    // that ignores case it would otherwise be the same file as the one with capital digits.
    const std::vector<std::string> usersOwn = {
        "Mode.txt.bak",
        "Mode.txt.backup",
        "Mode.txt.~parvenix-0123456789abcdef.tmp.bak",
        "Mode.txt.~parvenix-0123456789ABCDEF.tmp",
        "Mode.txt.~parvenix-0123456789abcde.tmp",
        "Mode.txt.~parvenix-0123456789abcdef0.tmp",
        "Mode.txt.~parvenix-0123456789abcdeg.tmp",
        "Mode.txt~parvenix-0123456789abcdef.tmp",
        "Mode.txt.~parvenix-0123456789abcdef.txt",
        "Mode.txt.parvenix-0123456789abcdef.tmp",
        "mode.txt.~parvenix-1123456789abcdef.tmp",
        "Notes.txt.~parvenix-0123456789abcdef.tmp",
        ".~parvenix-0123456789abcdef.tmp",
        "Mode (copy).txt",
    };
    // A folder of the user's that has the exact form stays too, with what is in it.
    const std::string folderOfTheExactForm = "Mode.txt.~parvenix-2123456789abcdef.tmp";
    for (const std::string& name : usersOwn)
        Make(folder_ / name);
    Make(folder_ / folderOfTheExactForm, true);
    // Left for the second file's name, in the exact form: this one must go, and the comparison of
    // the whole folder below shows it.
    WriteFile(folder_ / "Driver type.txt.~parvenix-fedcba9876543210.tmp", "left by an earlier version");

    // Both stops come when two temporaries exist and neither has been renamed: at the second
    // reading back, and at the first rename. TSaveStopped ends the save without its clean-up, as a
    // power cut would, so the next save has to remove what is left.
    for (const auto& [call, occurrence] : {std::pair{TCall::ReadBack, 2}, std::pair{TCall::Rename, 1}}) {
        TFaultyFileOperations stopped;
        stopped.StopOn(call, occurrence);
        EXPECT_THROW(WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, stopped),
                     TSaveStopped);
        ASSERT_EQ(stopped.Temporaries().size(), 2u);
        // Makes sure there is something to remove, or the check after the next save would pass for
        // nothing.
        for (const fs::path& temporary : stopped.Temporaries())
            ASSERT_TRUE(fs::exists(AnyLength(temporary))) << "the stopped save left " << temporary;

        TFaultyFileOperations files;
        WriteConfiguration(TDeviceSettings(TDeviceModel::Sarnik), folder_, files);
        std::vector<std::string> expected = usersOwn;
        expected.insert(expected.end(), {folderOfTheExactForm, "Mode.txt", "Driver type.txt"});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Entries(folder_), expected);
        EXPECT_EQ(ReadFile(folder_ / "Mode.txt").size(), 68u);
        for (const std::string& name : usersOwn)
            EXPECT_EQ(ReadFile(folder_ / name), "the user's") << name;
        EXPECT_EQ(ReadFile(folder_ / folderOfTheExactForm / "inside"), "the user's");
    }
}

TEST_F(WriteConfigurationTest, AFolderThatCannotBeListedIsStillWritten)
{
    TFaultyFileOperations files;
    // Listing serves to find leftovers of earlier saves, so when it is refused the save does
    // without that clean-up and must still succeed.
    files.FailOn(TCall::ListFolder, 1, std::errc::permission_denied);
    WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, files);
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
}

TEST(WriteError, ReadsAsTheUserSeesIt)
{
#ifdef _WIN32
    const char* const folder = "C:\\Users\\Public";
    const char* const expected = "Cannot write \"C:\\Users\\Public\\Mode.txt\": No space left on device";
#else
    const char* const folder = "/tmp";
    const char* const expected = "Cannot write \"/tmp/Mode.txt\": No space left on device";
#endif
    TFaultyFileOperations files;
    // With no byte accepted the save fails in its first file, before any rename, so a shared
    // folder can be used here. The expected text is spelled out and not taken from Reason, which
    // pins the whole sentence as a person reads it.
    files.AcceptBytes(0);
    EXPECT_EQ(WriteMessage(TDeviceSettings(TDeviceModel::Velmo), folder, files), expected);
}

#ifdef __linux__
// What a child says where the system allows it no mount namespace of its own, in which a real small card
// is mounted: a tmpfs of three pages.
constexpr int NoNamespace = 77;

// Runs `check` in a child process with a mount namespace of its own and returns its exit status: 0 when
// every expectation held, NoNamespace where the system allows no such namespace.
int InOwnMountNamespace(const std::function<int()>& check)
{
    // Empties the stdio buffers before the fork, or the child would hold a copy of unwritten
    // output and could print it a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Root may make a mount namespace directly. Another user needs a user namespace with it,
        // in which the process gains the right to mount.
        const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS;
        // Marking every mount private keeps what the child mounts from spreading back to the
        // parent's namespace. The child leaves by _exit, so it does not run the parent's exit
        // handlers or go on with the other tests.
        if (::unshare(flags) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(NoNamespace);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives 128 plus its number, 139 for a segmentation fault (11), so a
    // crash is not taken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Writes the configuration where the write is expected to fail; 0 when the message is `expected`.
int ExpectFailure(const fs::path& folder, const std::string& expected)
{
    // Reports through the return value and stderr, as a failed EXPECT in the child would be
    // recorded only in the child's memory: 1 means the save succeeded, 2 that its message was
    // another one.
    try {
        WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder);
    } catch (const TWriteError& error) {
        if (error.what() == expected)
            return 0;
        std::fprintf(stderr, "message: %s\nexpected: %s\n", error.what(), expected.c_str());
        return 2;
    }
    std::fprintf(stderr, "no error\n");
    return 1;
}

TEST_F(WriteConfigurationTest, ARealFullOrReadOnlyCardKeepsTheEarlierPair)
{
    // Each step has its own verdict: 11 or 12 for the full card, 20 for a damaged pair, 31 or 32
    // for the read-only card, 40 for a changed driver type. All stay clear of 77, which means the
    // test cannot run here. The mount goes with the child's namespace, so the parent has nothing
    // to unmount.
    const int verdict = InOwnMountNamespace([&] {
        // The mount covers folder_ under the same path, so the fixture's helpers work on the small
        // card without change. With pages of 4 KiB, 12k makes three.
        if (::mount("card", folder_.c_str(), "tmpfs", 0, "size=12k") != 0)
            return NoNamespace;
        // The earlier pair takes two of the three pages: "Mode.txt" finds room, "Driver type.txt" none.
        WriteEarlierPair();
        if (const int full = ExpectFailure(folder_, "Cannot write " + Quoted(folder_ / "Driver type.txt") +
                                                        ": " + Reason(std::errc::no_space_on_device)))
            return 10 + full;
        // Two entries mean that the temporary which took the third page has been removed.
        if (ReadFile(folder_ / "Mode.txt") != "earlier mode" || Entries(folder_).size() != 2)
            return 20;

        // Remounted with the pair still on it. Now even the first temporary cannot be created, so
        // the message names "Mode.txt".
        if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return NoNamespace;
        if (const int readOnly = ExpectFailure(folder_, "Cannot write " + Quoted(folder_ / "Mode.txt") +
                                                            ": " + Reason(std::errc::read_only_file_system)))
            return 30 + readOnly;
        if (ReadFile(folder_ / "Driver type.txt") != "earlier driver")
            return 40;
        return 0;
    });
    // Skipped and not failed: a system that forbids such namespaces says nothing about the save.
    if (verdict == NoNamespace)
        GTEST_SKIP() << "this system allows the test no mount namespace of its own";
    EXPECT_EQ(verdict, 0) << "see the child's messages above";
}
#endif

} // namespace
