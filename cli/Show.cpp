/*
 * Prints what a card holds, as lines of text or as one line of JSON. RunShow reads the folder
 * named by the first operand and picks the form. SettingsText leaves out a value under the same
 * conditions as SettingsJson, so a change to one usually needs the same change in the other.
 */
#include "Show.h"

#include "Command.h"
#include "ConfigurationFormat.h"
#include "ConfigurationReader.h"
#include "Console.h"
#include "SettingValues.h"
#include "SettingsJson.h"

std::string SettingsText(const TDeviceSettings& settings)
{
    std::string text = "Model: " + std::string(ModelName(settings.Model())) + "\n";
    const auto line = [&text](const std::string& words, const std::string& value) {
        text += words + value + "\n";
    };
    line("Brightness = ", std::to_string(settings.Brightness()) + " %");
    line("FPS = ", std::to_string(settings.Fps()));
    for (const TPort port : {TPort::D, TPort::S}) {
        const std::string name = port == TPort::D ? "PORT D" : "PORT S";
        line(name + " Start = ", std::to_string(settings.Range(port).start));
        line(name + " End = ", std::to_string(settings.Range(port).end));
    }
    line("Driver type: ", std::string(DriverTypeName(settings.DriverType())));
    if (HasSpeed(settings.DriverType()))
        line("Speed: ", settings.Speed() == TSpeed::High ? "Hight" : "Low");
    if (settings.Model() != TDeviceModel::Sarnik)
        return text;
    line("DMX End = ", std::to_string(settings.DmxEnd()));
    line("RF Mode: ", std::string(RfModeWord(settings.RfMode())));
    // The prefix belongs to the text form alone; the JSON holds the bare number.
    if (HasChannel(settings.RfMode()))
        line("RF CHANNEL: ", std::string(ChannelPrefix) + std::to_string(settings.RfChannel()));
    if (HasBrChange(settings.RfMode()))
        line("BR change: ", std::string(SwitchWord(settings.BrChange())));
    return text;
}

int RunShow(const TCommandLine& line)
{
    // `front` needs at least one operand, so the command line must have been checked for that
    // before this runs.
    const TDeviceSettings settings = ReadConfiguration(PathOfArgument(line.operands.front()));
    WriteOut(line.Has("--json") ? JsonLine(SettingsJson(settings)) : SettingsText(settings));
    return ExitSuccess;
}
