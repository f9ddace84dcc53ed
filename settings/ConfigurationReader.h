#pragma once

#include "DeviceSettings.h"
#include "FileOperations.h"
#include "Message.h"

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Reading back the pair that WriteConfiguration writes, as found on a card. Forgiving only of what a
// text editor may have changed: LF line ends, no line end after the last line, a UTF-8 byte-order mark,
// and a line end after the driver type. Anything else is refused as a whole.

// The most either file may hold; what this program writes is under a hundred bytes.
inline constexpr std::size_t ConfigurationReadLimit = 4096;

// A configuration that cannot be taken: which file, which line (0: the file or folder as a whole) and
// what is wrong, in the user's words. No file at all when no folder was named. what() is the whole
// message in English.
class TReadError : public std::runtime_error
{
public:
    TReadError(const std::string& file, int line, TMessage reason);

    [[nodiscard]] const std::string& File() const { return file_; }
    [[nodiscard]] int Line() const { return line_; }
    // What is wrong, in English.
    [[nodiscard]] std::string Reason() const { return EnglishText(reason_); }
    // The whole message (the file, the line and what is wrong), to be worded in the user's language.
    [[nodiscard]] TMessage Message() const;

private:
    std::string file_;
    int line_;
    TMessage reason_;
};

// The settings that the texts of "Mode.txt" and "Driver type.txt" state, on top of `current`: what the
// texts do not state (the channel under RF-NONE, "BR change" except for a slave, the speed of a chip
// without one) keeps its value from `current`. Throws TReadError for anything WriteConfiguration would
// not have written for `current`'s model.
[[nodiscard]] TDeviceSettings ParseConfiguration(std::string_view modeText, std::string_view driverTypeText,
                                                 const TDeviceSettings& current);

// Reads both files from `folder` (never writes) and parses them as ParseConfiguration does; a refusal
// names the file by its full path.
[[nodiscard]] TDeviceSettings ReadConfiguration(const std::filesystem::path& folder,
                                                const TDeviceSettings& current,
                                                TFileOperations& files = SystemFileOperations());

// The model whose "Mode.txt" this is: a Sarnik's first line is its radio mode, a Velmo's never is.
[[nodiscard]] TDeviceModel ModelOfModeText(std::string_view modeText);

// Reads both files from `folder` as above, for the model that "Mode.txt" itself shows; what the files do
// not state is that model's default.
[[nodiscard]] TDeviceSettings ReadConfiguration(const std::filesystem::path& folder,
                                                TFileOperations& files = SystemFileOperations());
