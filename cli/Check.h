#pragma once

#include "Command.h"

#include <vector>

// parvenix-cli check FOLDER...: whether each card's pair opens, and which model it is for.
class TCheck : public TCommand
{
public:
    explicit TCheck(CLI::App& program);
    [[nodiscard]] int Run() override;

private:
    void AddOptions() override;
    std::vector<std::string> folders_;
};
