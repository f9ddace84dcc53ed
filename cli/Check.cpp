/*
 * Checks each folder named on the command line and writes one line for it, in the order given. The
 * reader either returns settings, from which the model's name is taken, or throws TReadError,
 * which FolderRefusal turns into a short reason. A refused folder doesn't stop the loop; it only
 * makes the final exit status a failure.
 */
#include "Check.h"

#include "Command.h"
#include "ConfigurationFormat.h"
#include "ConfigurationPaths.h"
#include "Console.h"
#include "SettingsJson.h"

std::string FolderRefusal(const TReadError& error, const std::filesystem::path& folder)
{
    // Both sides go through DisplayName, so the comparison holds for the form the error carries;
    // the line is added when above 0.
    for (const char* name : {ModeFileName, DriverTypeFileName})
        if (error.File() == DisplayName(ConfigurationFilePath(folder, name)))
            return "\"" + std::string(name) + "\"" +
                   (error.Line() > 0 ? ", line " + std::to_string(error.Line()) : std::string()) + ": " +
                   error.Reason();
    return error.Reason();
}

int RunCheck(const TCommandLine& line)
{
    const bool json = line.Has("--json");
    int status = ExitSuccess;
    for (const std::string& folder : line.operands) {
        const std::filesystem::path path = PathOfArgument(folder);
        nlohmann::ordered_json report = {{"folder", folder}};
        std::string verdict;
        try {
            const TDeviceSettings settings = ReadConfiguration(path);
            verdict = ModelName(settings.Model());
            report["ok"] = true;
            report["configuration"] = SettingsJson(settings);
        } catch (const TReadError& error) {
            verdict = FolderRefusal(error, path);
            report["ok"] = false;
            report["error"] = verdict;
            status = ExitFailure;
        }
        WriteOut(json ? JsonLine(report) : ShownFolder(folder) + ": " + verdict + "\n");
    }
    return status;
}
