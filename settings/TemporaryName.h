#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

// Where a file is written before it replaces `target`: beside it, under a name no person would choose
// ("Mode.txt.~parvenix-0123456789abcdef.tmp"), so that what a save cut off half way leaves behind can be
// told from the user's own files.
[[nodiscard]] std::filesystem::path TemporaryPath(const std::filesystem::path& target, std::uint64_t number);

// Whether `name` (a name alone, without its folder) is exactly one TemporaryPath gives beside a file named
// `targetName`.
[[nodiscard]] bool IsTemporaryName(const std::filesystem::path& name, std::string_view targetName);
