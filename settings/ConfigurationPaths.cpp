#include "ConfigurationPaths.h"

std::string DisplayName(const std::filesystem::path& file)
{
    const std::u8string text = file.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path ConfigurationFilePath(const std::filesystem::path& folder,
                                            const std::filesystem::path& name)
{
    // Plain concatenation rather than operator/: nothing is stripped or normalised, so a folder that ends
    // in a separator, as a drive's root does, gives two in a row.
    std::filesystem::path::string_type text = folder.native();
    text += std::filesystem::path::preferred_separator;
    text += name.native();
    return text;
}
