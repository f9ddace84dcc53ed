#pragma once

#include "Command.h"

// parvenix-cli show [--json] FOLDER: what the card in FOLDER holds.
class TShow : public TCommand
{
public:
    explicit TShow(CLI::App& program);
    [[nodiscard]] int Run() override;

private:
    void AddOptions() override;
    bool json_ = false;
    std::string folder_;
};
