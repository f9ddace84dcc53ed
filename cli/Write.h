#pragma once

#include "Command.h"
#include "DeviceSettings.h"
#include "SettingValues.h"

#include <vector>

// parvenix-cli write [--model M] [--from FOLDER | --json FILE] [VALUES] [--dry-run] FOLDER...: the pair
// for the model's defaults, a card or a JSON object, with the values asked for, written into every FOLDER.
class TWrite : public TCommand
{
public:
    explicit TWrite(CLI::App& program);
    [[nodiscard]] int Run() override;

private:
    void AddOptions() override;
    // The settings to write, every value checked; throws TUsageError, or TReadError for the --from card.
    [[nodiscard]] TDeviceSettings Settings() const;
    // The values asked for among the options.
    [[nodiscard]] TAskedValues OptionValues() const;

    std::string model_;
    std::string from_;
    std::string json_;
    int brightness_ = 0;
    int fps_ = 0;
    std::string portD_;
    std::string portS_;
    std::string driver_;
    std::string speed_;
    int dmxEnd_ = 0;
    std::string radio_;
    int channel_ = 0;
    std::string brChange_;
    bool dryRun_ = false;
    std::vector<std::string> folders_;
};
