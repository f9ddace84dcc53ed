#pragma once

#include "ConfigurationFormat.h"
#include "DeviceSettings.h"
#include "FileOperations.h"
#include "Message.h"

#include <filesystem>
#include <stdexcept>
#include <string>

// The program's whole output: "Mode.txt" and "Driver type.txt", written into the folder the user chose.

// A configuration file that could not be written; the message names the file and the system's reason.
// what() is the message in English.
class TWriteError : public std::runtime_error
{
public:
    explicit TWriteError(TMessage message);

    [[nodiscard]] const TMessage& Message() const { return message_; }

private:
    TMessage message_;
};

// What the editors and the command line say once WriteConfiguration has returned.
inline constexpr char RecordedMessage[] = "Configuration successfully recorded!";

// The bytes of "Mode.txt": one line per setting, each ended by CR LF.
[[nodiscard]] std::string ModeText(const TDeviceSettings& settings);

// The bytes of "Driver type.txt": the chip's name (with the speed for two chips) and no line end.
[[nodiscard]] std::string DriverTypeText(const TDeviceSettings& settings);

// Writes both files so that, once this returns, both are complete on the medium; on any failure it
// throws TWriteError and leaves the previous pair as it was wherever the system allows. An empty folder
// name (which the system would take as the root folder) and a write-protected file of the pair are
// refused before anything is written.
void WriteConfiguration(const TDeviceSettings& settings, const std::filesystem::path& folder,
                        TFileOperations& files = SystemFileOperations());

// Whether WriteConfiguration could write into `folder`, asked without writing anything: a folder is
// named, exists and lets files be made in it, and neither file of the pair in it is write-protected.
// Throws TWriteError saying what stands in the way.
void CheckConfigurationFolder(const std::filesystem::path& folder,
                              TFileOperations& files = SystemFileOperations());
