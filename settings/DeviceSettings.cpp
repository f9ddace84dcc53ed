#include "DeviceSettings.h"

#include <stdexcept>

namespace {

TSetting StartOf(TPort port)
{
    return port == TPort::D ? TSetting::PortDStart : TSetting::PortSStart;
}

TSetting EndOf(TPort port)
{
    return port == TPort::D ? TSetting::PortDEnd : TSetting::PortSEnd;
}

// Stores a value and reports it, unless it is already held.
template <typename T> void Store(T& field, T value, TSetting setting, TChanges& changes)
{
    if (field == value)
        return;
    field = value;
    changes.push_back({setting, static_cast<int>(value)});
}

template <typename T> TChanges StoreOne(T& field, T value, TSetting setting)
{
    TChanges changes;
    Store(field, value, setting, changes);
    return changes;
}

} // namespace

TChanges TDeviceSettings::SetBrightness(int percent)
{
    return StoreOne(brightness_, percent, TSetting::Brightness);
}

TChanges TDeviceSettings::SetFps(int fps)
{
    return StoreOne(fps_, fps, TSetting::Fps);
}

TChanges TDeviceSettings::SetDmxEnd(int dmxEnd)
{
    return StoreOne(dmxEnd_, dmxEnd, TSetting::DmxEnd);
}

TChanges TDeviceSettings::SetDriverType(TDriverType type)
{
    return StoreOne(driverType_, type, TSetting::DriverType);
}

TChanges TDeviceSettings::SetSpeed(TSpeed speed)
{
    return StoreOne(speed_, speed, TSetting::Speed);
}

TChanges TDeviceSettings::SetRfMode(TRfMode mode)
{
    return StoreOne(rfMode_, mode, TSetting::RfMode);
}

TChanges TDeviceSettings::SetRfChannel(int channel)
{
    return StoreOne(rfChannel_, channel, TSetting::RfChannel);
}

TChanges TDeviceSettings::SetBrChange(bool on)
{
    return StoreOne(brChange_, on, TSetting::BrChange);
}

TChanges TDeviceSettings::SetRangeStart(TPort port, int value)
{
    TChanges changes;
    Store(RangeOf(port).start, static_cast<std::uint16_t>(value), StartOf(port), changes);
    StartRule(port, changes);
    return changes;
}

TChanges TDeviceSettings::SetRangeEnd(TPort port, int value)
{
    TChanges changes;
    Store(RangeOf(port).end, static_cast<std::uint16_t>(value), EndOf(port), changes);
    EndRule(port, changes);
    return changes;
}

// A value changed by a rule runs its own rule at once, before the first rule goes on.
void TDeviceSettings::ChangeStart(TPort port, int value, TChanges& changes)
{
    if (RangeOf(port).start == value)
        return;
    Store(RangeOf(port).start, static_cast<std::uint16_t>(value), StartOf(port), changes);
    StartRule(port, changes);
}

void TDeviceSettings::ChangeEnd(TPort port, int value, TChanges& changes)
{
    if (RangeOf(port).end == value)
        return;
    Store(RangeOf(port).end, static_cast<std::uint16_t>(value), EndOf(port), changes);
    EndRule(port, changes);
}

// A start at or past the end pulls the end along; a start of 0 turns the port off.
void TDeviceSettings::StartRule(TPort port, TChanges& changes)
{
    if (RangeOf(port).start >= RangeOf(port).end)
        ChangeEnd(port, RangeOf(port).start, changes);
    if (RangeOf(port).start == 0)
        ChangeEnd(port, 0, changes);
}

// An end at or below the start pulls the start along; an end above an off port's start turns it on at 1.
void TDeviceSettings::EndRule(TPort port, TChanges& changes)
{
    if (RangeOf(port).end <= RangeOf(port).start)
        ChangeStart(port, RangeOf(port).end, changes);
    if (RangeOf(port).start == 0 && RangeOf(port).end > 0)
        ChangeStart(port, 1, changes);
}

// Start first: from a consistent range, the start rule then leaves an end that the end rule takes exactly
// to the one asked for.
void TDeviceSettings::ChangeRange(TPort port, TPortRange range, TChanges& changes)
{
    if (!IsConsistent(range))
        throw std::invalid_argument("a port's range must be off, or its start from 1 up to its end");
    ChangeStart(port, range.start, changes);
    ChangeEnd(port, range.end, changes);
}

TChanges TDeviceSettings::SetRange(TPort port, TPortRange range)
{
    TChanges changes;
    ChangeRange(port, range, changes);
    return changes;
}

TChanges TDeviceSettings::Take(const TDeviceSettings& other)
{
    if (other.model_ != model_)
        throw std::invalid_argument("a settings record takes values only from one of its own model");
    TChanges changes;
    Store(brightness_, other.brightness_, TSetting::Brightness, changes);
    Store(fps_, other.fps_, TSetting::Fps, changes);
    for (const TPort port : {TPort::D, TPort::S})
        ChangeRange(port, other.Range(port), changes);
    const bool sarnik = model_ == TDeviceModel::Sarnik;
    if (sarnik)
        Store(dmxEnd_, other.dmxEnd_, TSetting::DmxEnd, changes);
    Store(speed_, other.speed_, TSetting::Speed, changes);
    Store(driverType_, other.driverType_, TSetting::DriverType, changes);
    if (sarnik) {
        Store(rfChannel_, other.rfChannel_, TSetting::RfChannel, changes);
        Store(brChange_, other.brChange_, TSetting::BrChange, changes);
        Store(rfMode_, other.rfMode_, TSetting::RfMode, changes);
    }
    return changes;
}

TChanges TDeviceSettings::ApplyDefaults()
{
    TDeviceSettings defaults(model_);
    defaults.brChange_ = brChange_;
    return Take(defaults);
}

int DmxStart(const TDeviceSettings& settings)
{
    return DmxStartFor(settings.DmxEnd());
}
