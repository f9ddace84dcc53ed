#include "ConfigurationFiles.h"
#include "FaultyFileOperations.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// ---- The bytes of the two files ----

struct TTextCase
{
    const char* name;
    TDeviceModel model;
    std::function<void(TDeviceSettings&)> change;
    std::string mode;
    std::string driverType;
};

void PrintTo(const TTextCase& c, std::ostream* out)
{
    *out << c.name;
}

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

INSTANTIATE_TEST_SUITE_P(
    Lines, FileText,
    testing::Values(
        TTextCase{"VelmoDefaults", TDeviceModel::Velmo, Nothing,
                  "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n", "WS2813"},
        TTextCase{"SarnikDefaults", TDeviceModel::Sarnik, Nothing,
                  "Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n", "WS2813"},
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
                      s.SetBrChange(false);
                  },
                  "Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n", "WS2813"},
        TTextCase{"SarnikNoneWritesNoChannel", TDeviceModel::Sarnik,
                  [](TDeviceSettings& s) {
                      (void)s.SetRfChannel(8);
                      (void)s.SetRfMode(TRfMode::None);
                  },
                  "RF-NONE\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n", "WS2813"},
        TTextCase{"SarnikMasterWritesChannelButNoBrChange", TDeviceModel::Sarnik,
                  [](TDeviceSettings& s) { (void)s.SetRfChannel(1); },
                  "Master\r\nCH1\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n", "WS2813"},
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
                  "Slave\r\nCH8\r\nBRIGHTNESS=100%\r\nFPS=100\r\nPORT:\"2048,2048,2048,2048,1,170\"\r\nBRCHANGE\r\n",
                  "UCS1903 LS"}),
    [](const testing::TestParamInfo<TTextCase>& info) { return std::string(info.param.name); });

TEST(FileText, WorkedExamplesHaveTheirLengths)
{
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
    const char* const names[] = {"WS2801", "WS2811", "WS2812", "WS2812B", "WS2813", "WS2815",
                                 "WS2818", "UCS1903", "APA102", "PL9823", "SK6812", "SK9822"};
    TDeviceSettings settings(TDeviceModel::Velmo);
    for (int i = 0; i < DriverTypeCount; ++i) {
        const auto type = static_cast<TDriverType>(i);
        const bool hasSpeed = type == TDriverType::WS2811 || type == TDriverType::UCS1903;
        (void)settings.SetDriverType(type);
        for (const TSpeed speed : {TSpeed::High, TSpeed::Low}) {
            (void)settings.SetSpeed(speed);
            const std::string suffix = !hasSpeed ? "" : speed == TSpeed::High ? " HS" : " LS";
            EXPECT_EQ(DriverTypeText(settings), names[i] + suffix);
        }
    }
}

// ---- Writing the files ----

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Quoted(const fs::path& path)
{
    return "\"" + path.string() + "\"";
}

std::string Reason(std::errc error)
{
    return std::make_error_code(error).message();
}

// A fresh folder for each test, holding an earlier pair of files.
class WriteConfigurationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / (std::string("parvenix-") + test->test_suite_name() + "-" +
                                               test->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void WriteEarlierPair()
    {
        WriteFile(folder_ / "Mode.txt", "earlier mode");
        WriteFile(folder_ / "Driver type.txt", "earlier driver");
    }
    void ExpectEarlierPair()
    {
        EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
        EXPECT_EQ(ReadFile(folder_ / "Mode.txt"), "earlier mode");
        EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "earlier driver");
    }

    fs::path folder_;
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
    WriteFile(folder_ / "Mode.txt", std::string(5000, 'x'));
    WriteFile(folder_ / "Driver type.txt", "SK9822 and more");
    const TDeviceSettings settings(TDeviceModel::Velmo);
    WriteConfiguration(settings, folder_);
    WriteConfiguration(settings, folder_);
    EXPECT_EQ(ReadFile(folder_ / "Mode.txt"), "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n");
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "WS2813");
    EXPECT_EQ(Entries(folder_).size(), 2u);
}

TEST_F(WriteConfigurationTest, GivesTheFilesTheUsualPermissions)
{
    WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_);
    const auto permissions = fs::status(folder_ / "Mode.txt").permissions();
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(static_cast<mode_t>(permissions), 0666 & ~mask);
}

TEST_F(WriteConfigurationTest, JoinsThePathsAsTheyStand)
{
    EXPECT_EQ(ConfigurationFilePath("/media/card", ModeFileName).native(), "/media/card/Mode.txt");
    EXPECT_EQ(ConfigurationFilePath("/media/card/", DriverTypeFileName).native(), "/media/card//Driver type.txt");
    EXPECT_EQ(ConfigurationFilePath("/", ModeFileName).native(), "//Mode.txt");
    // A folder named with a trailing separator still works: the system reads two as one.
    WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_.native() + "/");
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "WS2813");
}

TEST_F(WriteConfigurationTest, TakesFolderNamesInAnyScriptAndOfAnyLength)
{
    const fs::path script = folder_ / fs::path(u8"Карта памяти ✓ 設定");
    fs::create_directories(script);
    WriteConfiguration(TDeviceSettings(TDeviceModel::Sarnik), script);
    EXPECT_EQ(ReadFile(script / "Mode.txt").size(), 68u);

    fs::path deep = folder_;
    while (deep.native().size() < 1000)
        deep /= std::string(100, 'd');
    fs::create_directories(deep);
    WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), deep);
    EXPECT_EQ(ReadFile(deep / "Mode.txt").size(), 53u);
}

// Faults the system itself produces, even for root.
TEST_F(WriteConfigurationTest, ReportsFaultsOfTheRealFileSystem)
{
    const TDeviceSettings settings(TDeviceModel::Velmo);
    const auto message = [&](const fs::path& folder) {
        try {
            WriteConfiguration(settings, folder);
        } catch (const TWriteError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };

    WriteFile(folder_ / "plain file", "x");
    EXPECT_EQ(message(folder_ / "plain file"),
              "Cannot write " + Quoted(folder_ / "plain file" / "Mode.txt") + ": " + Reason(std::errc::not_a_directory));

    EXPECT_EQ(message(folder_ / "removed"),
              "Cannot write " + Quoted(folder_ / "removed" / "Mode.txt") + ": " +
                  Reason(std::errc::no_such_file_or_directory));

    EXPECT_EQ(message(folder_ / std::string(300, 'n')),
              "Cannot write " + Quoted(folder_ / std::string(300, 'n') / "Mode.txt") + ": " +
                  Reason(std::errc::filename_too_long));

    fs::path tooLong = "/";
    while (tooLong.native().size() < 5000)
        tooLong /= std::string(200, 'p');
    EXPECT_EQ(message(tooLong), "Cannot write " + Quoted(tooLong / "Mode.txt") + ": " +
                                    Reason(std::errc::filename_too_long));

    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"plain file"}) << "no temporaries are left";
}

TEST_F(WriteConfigurationTest, AFolderInPlaceOfModeTxtKeepsTheEarlierDriverType)
{
    fs::create_directory(folder_ / "Mode.txt");
    WriteFile(folder_ / "Driver type.txt", "earlier driver");
    try {
        WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_);
        FAIL() << "no error";
    } catch (const TWriteError& error) {
        EXPECT_EQ(error.what(), "Cannot write " + Quoted(folder_ / "Mode.txt") + ": " +
                                    Reason(std::errc::is_a_directory));
    }
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "earlier driver");
}

TEST_F(WriteConfigurationTest, AFolderInPlaceOfDriverTypeTxtPutsTheEarlierModeBack)
{
    WriteFile(folder_ / "Mode.txt", "earlier mode");
    fs::create_directory(folder_ / "Driver type.txt");
    try {
        WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_);
        FAIL() << "no error";
    } catch (const TWriteError& error) {
        EXPECT_EQ(error.what(), "Cannot write " + Quoted(folder_ / "Driver type.txt") + ": " +
                                    Reason(std::errc::is_a_directory) + "; \"Mode.txt\" was put back as it was");
    }
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"Driver type.txt", "Mode.txt"}));
    EXPECT_EQ(ReadFile(folder_ / "Mode.txt"), "earlier mode");
}

// ---- Faults only a failing device produces, through the seam ----

using TCall = TFaultyFileOperations::TCall;

struct TFaultCase
{
    const char* name;
    TCall call;
    int occurrence;
    std::errc error;
    std::size_t acceptBytes; // SIZE_MAX: no limit
    const char* file;        // the file the message names, or "" for the folder
    const char* consequence;
};

void PrintTo(const TFaultCase& c, std::ostream* out)
{
    *out << c.name;
}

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

    try {
        WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, files);
        FAIL() << "no error";
    } catch (const TWriteError& error) {
        const fs::path named = *c.file ? fs::path(folder_.native() + "/" + c.file) : folder_;
        EXPECT_EQ(error.what(), "Cannot write " + Quoted(named) + ": " + Reason(c.error) + c.consequence);
    }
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

INSTANTIATE_TEST_SUITE_P(
    Device, WriteFaults,
    testing::Values(
        TFaultCase{"ReadOnlyMedium", TCall::CreateTemporary, 1, std::errc::read_only_file_system, NoLimit,
                   "Mode.txt", ""},
        TFaultCase{"CreateSecondFile", TCall::CreateTemporary, 2, std::errc::too_many_files_open, NoLimit,
                   "Driver type.txt", ""},
        TFaultCase{"WriteError", TCall::WriteSome, 1, std::errc::io_error, NoLimit, "Mode.txt", ""},
        TFaultCase{"DiskFullInTheFirstFile", TCall::WriteSome, 0, std::errc::no_space_on_device, 10, "Mode.txt", ""},
        TFaultCase{"DiskFullInTheSecondFile", TCall::WriteSome, 0, std::errc::no_space_on_device, 55,
                   "Driver type.txt", ""},
        TFaultCase{"FlushFirstFile", TCall::Flush, 1, std::errc::io_error, NoLimit, "Mode.txt", ""},
        TFaultCase{"DelayedDiskFullOnFlush", TCall::Flush, 2, std::errc::no_space_on_device, NoLimit,
                   "Driver type.txt", ""},
        TFaultCase{"Close", TCall::Close, 1, std::errc::io_error, NoLimit, "Mode.txt", ""},
        TFaultCase{"RenameFirstFile", TCall::Rename, 1, std::errc::read_only_file_system, NoLimit, "Mode.txt", ""},
        TFaultCase{"RenameSecondFile", TCall::Rename, 2, std::errc::io_error, NoLimit, "Driver type.txt",
                   "; \"Mode.txt\" was put back as it was"},
        TFaultCase{"FlushFolder", TCall::FlushFolder, 1, std::errc::io_error, NoLimit, "",
                   "; the files may not be complete on the medium"}),
    [](const testing::TestParamInfo<TFaultCase>& info) { return std::string(info.param.name); });

TEST_F(WriteConfigurationTest, ASecondFileThatCannotBeRenamedLeavesAnEmptyFolderEmpty)
{
    TFaultyFileOperations files;
    files.FailOn(TCall::Rename, 2, std::errc::io_error);
    EXPECT_THROW(WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, files), TWriteError);
    EXPECT_TRUE(Entries(folder_).empty());
}

TEST_F(WriteConfigurationTest, SaysWhichFileIsNewWhenTheEarlierModeCannotBePutBack)
{
    WriteEarlierPair();
    TFaultyFileOperations files;
    files.FailOn(TCall::Rename, 2, std::errc::io_error);
    // The restore would need a third temporary file; the card is full by then.
    files.AcceptBytes(59);
    try {
        WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, files);
        FAIL() << "no error";
    } catch (const TWriteError& error) {
        EXPECT_EQ(error.what(), "Cannot write " + Quoted(folder_ / "Driver type.txt") + ": " +
                                    Reason(std::errc::io_error) + "; \"Mode.txt\" is new, \"Driver type.txt\" is not");
    }
    EXPECT_EQ(ReadFile(folder_ / "Mode.txt").size(), 53u);
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "earlier driver");
    EXPECT_EQ(Entries(folder_).size(), 2u);
}

TEST(WriteError, ReadsAsTheUserSeesIt)
{
    TFaultyFileOperations files;
    files.AcceptBytes(0);
    try {
        WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), "/tmp", files);
        FAIL() << "no error";
    } catch (const TWriteError& error) {
        EXPECT_STREQ(error.what(), "Cannot write \"/tmp/Mode.txt\": No space left on device");
    }
}

} // namespace
