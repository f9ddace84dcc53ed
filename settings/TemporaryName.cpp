/*
 * Builds and recognises the names of temporary files from the same constants, so a change to the
 * infix, digit count or suffix reaches both functions at once.
 */
#include "TemporaryName.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view Infix = ".~parvenix-";
constexpr std::string_view Suffix = ".tmp";
constexpr std::size_t Digits = 16;
constexpr char HexDigits[] = "0123456789abcdef";

} // namespace

std::filesystem::path TemporaryPath(const std::filesystem::path& target, std::uint64_t number)
{
    std::string tail(Infix);
    // Highest digit first, from shift 60 down to 0, so leading zeros are kept: the number 10 ends
    // in "00a".
    for (int shift = 4 * (Digits - 1); shift >= 0; shift -= 4)
        tail += HexDigits[(number >> shift) & 0xf];
    tail += Suffix;
    return target.native() + std::filesystem::path(tail).native();
}

bool IsTemporaryName(const std::filesystem::path& name, std::string_view targetName)
{
    const std::u8string text = name.u8string();
    const std::string_view whole(reinterpret_cast<const char*>(text.data()), text.size());
    // The exact length is checked first, so the substr calls below cannot start past the end.
    if (whole.size() != targetName.size() + Infix.size() + Digits + Suffix.size() ||
        !whole.starts_with(targetName) || !whole.ends_with(Suffix))
        return false;
    std::string_view rest = whole.substr(targetName.size());
    if (!rest.starts_with(Infix))
        return false;
    rest = rest.substr(Infix.size(), Digits);
    return std::all_of(rest.begin(), rest.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
