#include "SettingValues.h"

#include "Command.h"
#include "ConfigurationFormat.h"

#include <algorithm>
#include <stdexcept>

namespace {

template <typename T> void Take(std::optional<TAsked<T>>& value, const std::optional<TAsked<T>>& over)
{
    if (over)
        value = over;
}

void CheckRange(const std::optional<TAsked<std::int64_t>>& value, std::int64_t min, std::int64_t max)
{
    if (value && (value->value < min || value->value > max))
        throw TUsageError(value->by + " " + std::to_string(value->value) + " is outside " +
                          std::to_string(min) + " to " + std::to_string(max) + ".");
}

void CheckPort(const std::optional<TAsked<TPortPair>>& port)
{
    if (!port)
        return;
    // Beyond an int, it is outside the range all the same.
    const auto clip = [](std::int64_t n) {
        return static_cast<int>(std::clamp<std::int64_t>(n, -1, 1 << 20));
    };
    if (const auto fault = PortRangeFault(clip(port->value.start), clip(port->value.end)))
        throw TUsageError(port->by + " " + std::to_string(port->value.start) + "," +
                          std::to_string(port->value.end) + ": " + *fault);
}

template <typename T> void CheckSarnikOnly(const std::optional<TAsked<T>>& value, TDeviceModel model)
{
    if (value && model != TDeviceModel::Sarnik)
        throw TUsageError(value->by + " is for a Sarnik only; this is a " + std::string(ModelName(model)) +
                          ".");
}

void SetPort(TDeviceSettings& settings, TPort port, const std::optional<TAsked<TPortPair>>& pair)
{
    if (!pair)
        return;
    const TPortRange asked{static_cast<std::uint16_t>(pair->value.start),
                           static_cast<std::uint16_t>(pair->value.end)};
    // Start first: from a consistent range, the pair rules then leave exactly the pair asked for.
    (void)settings.SetRangeStart(port, asked.start);
    (void)settings.SetRangeEnd(port, asked.end);
    if (settings.Range(port) != asked)
        throw std::logic_error("the pair rules did not end at " + pair->by + "'s pair");
}

} // namespace

void Overlay(TAskedValues& values, const TAskedValues& over)
{
    Take(values.brightness, over.brightness);
    Take(values.fps, over.fps);
    Take(values.portD, over.portD);
    Take(values.portS, over.portS);
    Take(values.driverType, over.driverType);
    Take(values.speed, over.speed);
    Take(values.dmxEnd, over.dmxEnd);
    Take(values.rfMode, over.rfMode);
    Take(values.rfChannel, over.rfChannel);
    Take(values.brChange, over.brChange);
}

void CheckValues(const TAskedValues& values, TDeviceModel model)
{
    CheckSarnikOnly(values.dmxEnd, model);
    CheckSarnikOnly(values.rfMode, model);
    CheckSarnikOnly(values.rfChannel, model);
    CheckSarnikOnly(values.brChange, model);
    CheckRange(values.brightness, 0, BrightnessMax);
    CheckRange(values.fps, FpsMin, FpsMax);
    CheckPort(values.portD);
    CheckPort(values.portS);
    CheckRange(values.dmxEnd, 0, DmxMax);
    CheckRange(values.rfChannel, RfChannelMin, RfChannelMax);
}

void ApplyValues(const TAskedValues& values, TDeviceSettings& settings)
{
    if (values.brightness)
        (void)settings.SetBrightness(static_cast<int>(values.brightness->value));
    if (values.fps)
        (void)settings.SetFps(static_cast<int>(values.fps->value));
    SetPort(settings, TPort::D, values.portD);
    SetPort(settings, TPort::S, values.portS);
    if (values.driverType)
        (void)settings.SetDriverType(values.driverType->value);
    if (values.speed)
        (void)settings.SetSpeed(values.speed->value);
    if (values.dmxEnd)
        (void)settings.SetDmxEnd(static_cast<int>(values.dmxEnd->value));
    if (values.rfMode)
        (void)settings.SetRfMode(values.rfMode->value);
    if (values.rfChannel)
        (void)settings.SetRfChannel(static_cast<int>(values.rfChannel->value));
    if (values.brChange)
        settings.SetBrChange(values.brChange->value);
}

std::string_view SpeedWord(TSpeed speed)
{
    return speed == TSpeed::High ? "High" : "Low";
}

std::string_view RfModeWord(TRfMode mode)
{
    // The file's own word but for RF-NONE.
    return mode == TRfMode::None ? "None" : RfModeLine(mode);
}

std::optional<TSpeed> SpeedOfWord(std::string_view word)
{
    for (const TSpeed speed : {TSpeed::High, TSpeed::Low})
        if (word == SpeedWord(speed))
            return speed;
    return std::nullopt;
}

std::optional<TRfMode> RfModeOfWord(std::string_view word)
{
    for (const TRfMode mode : {TRfMode::None, TRfMode::Master, TRfMode::Slave})
        if (word == RfModeWord(mode))
            return mode;
    return std::nullopt;
}
