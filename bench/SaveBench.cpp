// SAVE's own work — both files' texts and their durable writing — into a folder on tmpfs, against the
// same system calls made directly: list the folder; for each file open a temporary, write, fsync, close,
// open it again, drop its cached pages, read it back and compare, close and rename over it; then open the
// folder and fsync it. On tmpfs the device costs nothing, so what remains is the program's own overhead.

#include "BenchReport.h"
#include "ConfigurationFiles.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

bool WriteDirectly(const std::string& folder, const char* name, const std::string& bytes)
{
    const std::string target = folder + "/" + name;
    const std::string temporary = target + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool flushed = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || !flushed)
        return false;
    const int readFd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    if (readFd < 0)
        return false;
    (void)::posix_fadvise(readFd, 0, 0, POSIX_FADV_DONTNEED);
    std::string stored(bytes.size() + 1, '\0');
    const ssize_t count = ::read(readFd, stored.data(), stored.size());
    const bool same = count >= 0 && std::string_view(stored.data(), static_cast<std::size_t>(count)) == bytes;
    return (::close(readFd) == 0) && same && ::rename(temporary.c_str(), target.c_str()) == 0;
}

bool ListFolder(const std::string& folder)
{
    DIR* const entries = ::opendir(folder.c_str());
    if (!entries)
        return false;
    while (::readdir(entries))
        ;
    return ::closedir(entries) == 0;
}

bool FlushFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
    return (::close(fd) == 0) && flushed;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* const base = std::getenv("BENCH_TMPFS") ? std::getenv("BENCH_TMPFS") : "/dev/shm";
    std::string pattern = std::string(base) + "/parvenix-bench-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make a folder in %s: %s\n", base, std::strerror(errno));
        return 1;
    }
    const std::string folder = pattern;
    struct statfs system
    {
    };
    if (::statfs(folder.c_str(), &system) != 0 || system.f_type != TMPFS_MAGIC)
        std::fprintf(stderr, "warning: %s is not on tmpfs; the device's own time is in both figures\n",
                     folder.c_str());

    const TDeviceSettings settings(TDeviceModel::Velmo);
    RegisterFigure("save.program", [&](benchmark::State& state) {
        for (auto _ : state)
            WriteConfiguration(settings, folder);
    });
    const std::string mode = ModeText(settings);
    const std::string driverType = DriverTypeText(settings);
    RegisterFigure("save.reference", [&](benchmark::State& state) {
        for (auto _ : state)
            if (!ListFolder(folder) || !WriteDirectly(folder, ModeFileName, mode) ||
                !WriteDirectly(folder, DriverTypeFileName, driverType) || !FlushFolder(folder))
                state.SkipWithError(std::strerror(errno));
    });
    const int status = RunFigures(argc, argv);
    std::filesystem::remove_all(folder);
    return status;
}
