#include "Show.h"

#include "ConfigurationFormat.h"
#include "ConfigurationReader.h"
#include "Console.h"
#include "SettingValues.h"
#include "SettingsJson.h"

namespace {

// One line per value, in the editors' words; only what the card's files state.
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
    if (HasChannel(settings.RfMode()))
        line("RF CHANNEL: ", std::string(ChannelPrefix) + std::to_string(settings.RfChannel()));
    if (HasBrChange(settings.RfMode()))
        line("BR change: ", settings.BrChange() ? "on" : "off");
    return text;
}

} // namespace

TShow::TShow(CLI::App& program)
    : TCommand(program, "show", "Print the configuration that the card in FOLDER holds.")
{}

void TShow::AddOptions()
{
    command_->add_flag("--json", json_, "Print it as one JSON object, as `write --json` takes it.");
    command_->add_option("FOLDER", folder_, "The folder holding \"Mode.txt\" and \"Driver type.txt\".")
        ->required();
}

int TShow::Run()
{
    const TDeviceSettings settings = ReadConfiguration(PathOfArgument(folder_));
    WriteOut(json_ ? SettingsJson(settings).dump() + "\n" : SettingsText(settings));
    return ExitSuccess;
}
