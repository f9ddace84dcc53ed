#include "ConfigurationFiles.h"

#include "ConfigurationPaths.h"
#include "TemporaryName.h"

#include <string_view>

namespace {

using std::filesystem::path;

// A previous "Mode.txt" bigger than this is not something this program wrote: it is not read back.
constexpr std::size_t RestoreLimit = 64 * 1024;

void AddLine(std::string& text, std::string_view line)
{
    text += line;
    text += LineEnd;
}

std::string PortLine(const TDeviceSettings& settings)
{
    const bool sarnik = settings.Model() == TDeviceModel::Sarnik;
    const TPortRange& d = settings.Range(TPort::D);
    const TPortRange& s = settings.Range(TPort::S);
    // A Velmo has no DMX range: its place holds 0,0.
    const int dmxStart = sarnik ? DmxStart(settings) : 0;
    const int dmxEnd = sarnik ? settings.DmxEnd() : 0;
    std::string line(PortPrefix);
    for (const int number : {int{d.start}, int{d.end}, int{s.start}, int{s.end}, dmxStart})
        line += std::to_string(number) + PortSeparator;
    line += std::to_string(dmxEnd);
    return line += PortSuffix;
}

// `how` is CannotWrite or one of its forms that add what became of the files.
[[noreturn]] void Fail(const path& file, TMessage reason, TMessageId how = TMessageId::CannotWrite)
{
    throw TWriteError(Message(how, {Verbatim(DisplayName(file)), std::move(reason)}));
}

[[noreturn]] void Fail(const path& file, std::error_code error, TMessageId how = TMessageId::CannotWrite)
{
    Fail(file, Verbatim(error.message()), how);
}

// Removes what a save cut off half way (a card pulled, the program killed) left in the folder: this
// program's temporary files, recognised by their exact form, and nothing else.
void RemoveLeftovers(TFileOperations& files, const path& folder)
{
    std::vector<path> names;
    // A folder that cannot be listed cannot be written either; the save says why.
    if (files.ListFolder(folder, names))
        return;
    for (const path& name : names)
        if (IsTemporaryName(name, ModeFileName) || IsTemporaryName(name, DriverTypeFileName))
            (void)files.Remove(ConfigurationFilePath(folder, name));
}

// Writes `bytes` whole into a new file beside `target`, flushed, closed and read back from the medium, and
// returns its path. Leaves nothing behind when it fails.
path Prepare(TFileOperations& files, const path& target, const std::string_view meant)
{
    std::string_view bytes = meant;
    TFileOperations::Handle handle{};
    path temporary;
    if (const auto error = files.CreateTemporary(target, handle, temporary))
        Fail(target, error);

    const auto abandon = [&](std::error_code error, bool open) {
        if (open)
            (void)files.Close(handle);
        (void)files.Remove(temporary);
        Fail(target, error);
    };
    while (!bytes.empty()) {
        std::size_t written = 0;
        auto error = files.WriteSome(handle, bytes.data(), bytes.size(), written);
        if (!error && written == 0)
            error = std::make_error_code(std::errc::io_error);
        if (error)
            abandon(error, true);
        bytes.remove_prefix(written);
    }
    if (const auto error = files.Flush(handle))
        abandon(error, true);
    if (const auto error = files.Close(handle))
        abandon(error, false);

    // Cards that store something else than they accept are common: one byte more is read than was
    // written, so that a longer file shows too.
    std::string stored;
    if (const auto error = files.ReadBack(temporary, meant.size() + 1, stored))
        abandon(error, false);
    if (stored != meant) {
        (void)files.Remove(temporary);
        Fail(target, Message(TMessageId::OtherBytesReadBack));
    }
    return temporary;
}

// What stood at a path before it was replaced, so that it can be put back.
struct TPrevious
{
    enum
    {
        Absent,
        Known,
        Unknown
    } state;
    std::string bytes;
};

TPrevious ReadPrevious(TFileOperations& files, const path& file)
{
    TPrevious previous{TPrevious::Known, {}};
    if (const auto error = files.ReadSmallFile(file, RestoreLimit, previous.bytes))
        previous.state =
            error == std::errc::no_such_file_or_directory ? TPrevious::Absent : TPrevious::Unknown;
    return previous;
}

bool Restore(TFileOperations& files, const path& file, const TPrevious& previous)
{
    if (previous.state == TPrevious::Absent)
        return !files.Remove(file);
    if (previous.state == TPrevious::Unknown)
        return false;
    try {
        const path temporary = Prepare(files, file, previous.bytes);
        if (files.Rename(temporary, file)) {
            (void)files.Remove(temporary);
            return false;
        }
        return true;
    } catch (const TWriteError&) {
        return false;
    }
}

// What must hold before anything is written: a folder is named, and the pair in it may be replaced.
void CheckReplaceable(TFileOperations& files, const path& folder)
{
    if (folder.empty())
        throw TWriteError(Message(TMessageId::NoFolderToWrite));
    // A read-only file is the card owner's way of saying "keep this"; Linux would replace it regardless,
    // as the folder is what a rename changes.
    for (const char* name : {ModeFileName, DriverTypeFileName})
        if (const path file = ConfigurationFilePath(folder, name); files.WriteProtected(file))
            Fail(file, Message(TMessageId::WriteProtected));
}

} // namespace

TWriteError::TWriteError(TMessage message)
    : std::runtime_error(EnglishText(message)), message_(std::move(message))
{}

std::string ModeText(const TDeviceSettings& settings)
{
    std::string text;
    const bool sarnik = settings.Model() == TDeviceModel::Sarnik;
    if (sarnik) {
        AddLine(text, RfModeLine(settings.RfMode()));
        if (HasChannel(settings.RfMode()))
            AddLine(text, std::string(ChannelPrefix) + std::to_string(settings.RfChannel()));
    }
    AddLine(text, std::string(BrightnessPrefix) + std::to_string(settings.Brightness()) +
                      std::string(BrightnessSuffix));
    AddLine(text, std::string(FpsPrefix) + std::to_string(settings.Fps()));
    AddLine(text, PortLine(settings));
    if (sarnik && HasBrChange(settings.RfMode()) && settings.BrChange())
        AddLine(text, BrChangeLine);
    return text;
}

std::string DriverTypeText(const TDeviceSettings& settings)
{
    const TDriverType type = settings.DriverType();
    std::string text(DriverTypeName(type));
    if (HasSpeed(type))
        (text += ' ') += SpeedSuffix(settings.Speed());
    return text;
}

void WriteConfiguration(const TDeviceSettings& settings, const path& folder, TFileOperations& files)
{
    const path modePath = ConfigurationFilePath(folder, ModeFileName);
    const path driverPath = ConfigurationFilePath(folder, DriverTypeFileName);

    CheckReplaceable(files, folder);
    RemoveLeftovers(files, folder);

    // Both files are complete on the medium before either replaces its predecessor, so a full or
    // read-only card keeps the previous pair.
    const path modeTemporary = Prepare(files, modePath, ModeText(settings));
    path driverTemporary;
    try {
        driverTemporary = Prepare(files, driverPath, DriverTypeText(settings));
    } catch (const TWriteError&) {
        (void)files.Remove(modeTemporary);
        throw;
    }

    const TPrevious previousMode = ReadPrevious(files, modePath);
    if (const auto error = files.Rename(modeTemporary, modePath)) {
        (void)files.Remove(modeTemporary);
        (void)files.Remove(driverTemporary);
        Fail(modePath, error);
    }
    if (const auto error = files.Rename(driverTemporary, driverPath)) {
        (void)files.Remove(driverTemporary);
        const bool restored = Restore(files, modePath, previousMode);
        (void)files.FlushFolder(folder);
        Fail(driverPath, error,
             restored ? TMessageId::CannotWriteModePutBack : TMessageId::CannotWriteModeIsNew);
    }
    if (const auto error = files.FlushFolder(folder))
        Fail(folder, error, TMessageId::CannotWriteMaybeIncomplete);
}

void CheckConfigurationFolder(const path& folder, TFileOperations& files)
{
    if (!folder.empty())
        if (const auto error = files.CheckFolder(folder))
            throw TWriteError(Message(TMessageId::CannotWriteInto,
                                      {Verbatim(DisplayName(folder)), Verbatim(error.message())}));
    CheckReplaceable(files, folder);
}
