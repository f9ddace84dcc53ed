#include "ConfigurationFiles.h"
#include "FileOperations.h"
#include "NamedCase.h"
#include "TemporaryFolder.h"
#include "WrappedSystemCalls.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

// The system's file operations over the wrapped system calls, in a fresh folder; no faults until a test
// sets them.
class PosixFileLayer : public TemporaryFolderTest
{
protected:
    void SetUp() override
    {
        TemporaryFolderTest::SetUp();
        ResetSystemCalls();
    }
    void TearDown() override
    {
        ResetSystemCalls();
        TemporaryFolderTest::TearDown();
    }

    // The calls made on each descriptor opened since the last reset, in order, as "open read close".
    static std::vector<std::string> Traces()
    {
        std::vector<std::string> traces;
        std::map<int, std::size_t> open; // descriptor -> its trace
        for (const TSystemCall& call : SystemCalls()) {
            if (call.name == "open") {
                if (call.fd >= 0) {
                    open[call.fd] = traces.size();
                    traces.emplace_back("open");
                }
                continue;
            }
            const auto trace = open.find(call.fd);
            if (trace == open.end())
                continue;
            traces[trace->second] += " " + call.name + (call.detail.empty() ? "" : "(" + call.detail + ")");
            if (call.name == "close")
                open.erase(trace);
        }
        return traces;
    }

    // The descriptors opened since the last reset and not closed.
    static std::set<int> LeftOpen()
    {
        std::set<int> open;
        for (const TSystemCall& call : SystemCalls()) {
            if (call.name == "open" && call.fd >= 0)
                open.insert(call.fd);
            if (call.name == "close")
                open.erase(call.fd);
        }
        return open;
    }

    std::unique_ptr<TFileOperations> files_ = NewSystemFileOperations();
};

struct TReadCase : TNamedCase
{
    std::size_t mostRead;
    int interrupted;
};

class ReadThrough : public PosixFileLayer, public testing::WithParamInterface<TReadCase>
{
};

// A read may give fewer bytes than asked or be interrupted before it gives any; either way the file is
// read whole, by both readers.
TEST_P(ReadThrough, ShortAndInterruptedReads)
{
    const std::string bytes = "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n";
    WriteFile(folder_ / "Mode.txt", bytes);
    SystemCallFaults().mostRead = GetParam().mostRead;
    SystemCallFaults().readsInterrupted = GetParam().interrupted;
    std::string read;
    EXPECT_FALSE(files_->ReadSmallFile(folder_ / "Mode.txt", 4096, read));
    EXPECT_EQ(read, bytes);

    SystemCallFaults().readsInterrupted = GetParam().interrupted;
    read.clear();
    EXPECT_FALSE(files_->ReadBack(folder_ / "Mode.txt", bytes.size() + 1, read));
    EXPECT_EQ(read, bytes);
}

INSTANTIATE_TEST_SUITE_P(Posix, ReadThrough,
                         testing::Values(TReadCase{"OneByteAtATime", 1, 0},
                                         TReadCase{"SevenBytesAtATime", 7, 0},
                                         TReadCase{"InterruptedThreeTimes", SIZE_MAX, 3},
                                         TReadCase{"ShortAndInterrupted", 5, 2}),
                         [](const testing::TestParamInfo<TReadCase>& info) { return info.param.name; });

// Writes likewise: the save writes both files whole through writes that take little or are interrupted.
TEST_F(PosixFileLayer, WritesThroughShortAndInterruptedWrites)
{
    SystemCallFaults().mostWritten = 3;
    SystemCallFaults().writesInterrupted = 4;
    TDeviceSettings settings(TDeviceModel::Sarnik);
    (void)settings.SetDriverType(TDriverType::WS2811);
    WriteConfiguration(settings, folder_, *files_);
    EXPECT_EQ(ReadFile(folder_ / "Mode.txt"), ModeText(settings));
    EXPECT_EQ(ReadFile(folder_ / "Driver type.txt"), "WS2811 HS");
}

// A read-back asks the device itself: the file's pages are dropped from the cache before its first read.
TEST_F(PosixFileLayer, ReadingBackDropsTheCacheFirst)
{
    WriteFile(folder_ / "file", "bytes");
    std::string read;
    ASSERT_FALSE(files_->ReadBack(folder_ / "file", 10, read));
    EXPECT_EQ(Traces(), std::vector<std::string>{"open fadvise(0,0,DONTNEED) read read close"});

    // And so for each file the save reads back.
    ResetSystemCalls();
    WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, *files_);
    int reads = 0;
    for (const std::string& trace : Traces())
        if (trace.find(" read") != std::string::npos) {
            ++reads;
            EXPECT_TRUE(trace.starts_with("open fadvise(0,0,DONTNEED) read")) << trace;
        }
    EXPECT_EQ(reads, 2) << "one read-back of each file, and no earlier file to read";
}

struct TFolderFlushCase : TNamedCase
{
    int error;
    bool fails;
};

class FolderFlush : public PosixFileLayer, public testing::WithParamInterface<TFolderFlushCase>
{
};

// A folder's flush that fails fails the save, saying so; only a file system that cannot flush a folder at
// all (EINVAL, ENOTSUP) lets the save succeed without it.
TEST_P(FolderFlush, FailsTheSaveUnlessTheFileSystemHasNone)
{
    const TFolderFlushCase& c = GetParam();
    SystemCallFaults().folderFlushError = c.error;
    std::string message = "no error";
    try {
        WriteConfiguration(TDeviceSettings(TDeviceModel::Velmo), folder_, *files_);
    } catch (const TWriteError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, c.fails ? "Cannot write \"" + Utf8(folder_) +
                                     "\": " + std::error_code(c.error, std::generic_category()).message() +
                                     "; the files may not be complete on the medium"
                               : "no error");
    EXPECT_EQ(LeftOpen(), std::set<int>{});

    ResetSystemCalls();
    SystemCallFaults().folderFlushError = c.error;
    EXPECT_EQ(files_->FlushFolder(folder_),
              c.fails ? std::error_code(c.error, std::generic_category()) : std::error_code());
    EXPECT_EQ(Traces(), std::vector<std::string>{"open fsync close"});
}

INSTANTIATE_TEST_SUITE_P(Posix, FolderFlush,
                         testing::Values(TFolderFlushCase{"IoError", EIO, true},
                                         TFolderFlushCase{"NoSpace", ENOSPC, true},
                                         TFolderFlushCase{"NotPermitted", EPERM, true},
                                         TFolderFlushCase{"NotSupportedByTheFileSystem", EINVAL, false},
                                         TFolderFlushCase{"NotSupported", ENOTSUP, false}),
                         [](const testing::TestParamInfo<TFolderFlushCase>& info) {
                             return info.param.name;
                         });

// Every descriptor a read opens is closed again, whatever the read meets.
TEST_F(PosixFileLayer, ReadingLeavesNoDescriptorOpen)
{
    WriteFile(folder_ / "file", "bytes");
    WriteFile(folder_ / "large", std::string(100, 'x'));
    fs::create_directory(folder_ / "folder");
    const std::error_code none;
    const auto io = std::make_error_code(std::errc::io_error);
    const struct
    {
        const char* what;
        bool readBack; // else ReadSmallFile
        fs::path path;
        int readError;
        std::error_code expected;
    } cases[] = {
        {"a file", false, folder_ / "file", 0, none},
        {"a file that cannot be read", false, folder_ / "file", EIO, io},
        {"a file too large", false, folder_ / "large", 0, std::make_error_code(std::errc::file_too_large)},
        {"a folder", false, folder_ / "folder", 0, std::make_error_code(std::errc::invalid_argument)},
        {"a file read back", true, folder_ / "file", 0, none},
        {"a file that cannot be read back", true, folder_ / "file", EIO, io},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSystemCalls();
        SystemCallFaults().readError = c.readError;
        std::string read;
        EXPECT_EQ(c.readBack ? files_->ReadBack(c.path, 10, read) : files_->ReadSmallFile(c.path, 10, read),
                  c.expected);
        EXPECT_EQ(Traces().size(), 1u);
        EXPECT_EQ(LeftOpen(), std::set<int>{});
    }
}

} // namespace
