#pragma once

#include <cstdint>
#include <vector>

// The values one settings editor shows and saves, and the rules that keep each port's start and end
// consistent. Knows nothing of windows or files.

enum class TDeviceModel
{
    Velmo,
    Sarnik
};

// In the order of the editors' buttons.
enum class TDriverType
{
    WS2801,
    WS2811,
    WS2812,
    WS2812B,
    WS2813,
    WS2815,
    WS2818,
    UCS1903,
    APA102,
    PL9823,
    SK6812,
    SK9822,
};
inline constexpr int DriverTypeCount = 12;

enum class TSpeed
{
    High,
    Low
};

enum class TRfMode
{
    None,
    Master,
    Slave
};

// A port is either off (0, 0) or 1 <= start <= end <= 2048.
struct TPortRange
{
    std::uint16_t start = 0;
    std::uint16_t end = 0;
    friend bool operator==(const TPortRange&, const TPortRange&) = default;
};

enum class TPort
{
    D,
    S
};

// Every value an operation can change, so that an editor knows which control to move.
enum class TSetting
{
    Brightness,
    Fps,
    PortDStart,
    PortDEnd,
    PortSStart,
    PortSEnd,
    DmxEnd,
    DriverType,
    Speed,
    RfMode,
    RfChannel,
    BrChange,
};

// One value an operation changed and the value it now holds (enumerations as their underlying number).
struct TChange
{
    TSetting setting;
    int value;
    friend bool operator==(const TChange&, const TChange&) = default;
};
using TChanges = std::vector<TChange>;

// Every number's range; all but the frame rate and the channel start at 0.
inline constexpr int BrightnessMax = 100;
inline constexpr int FpsMin = 1;
inline constexpr int FpsMax = 100;
inline constexpr std::uint16_t PortMax = 2048;
inline constexpr std::uint16_t DmxMax = 170;
inline constexpr int RfChannelMin = 1;
inline constexpr int RfChannelMax = 8;

// Whether a port's range is one the pair rules keep: off, or 1 <= start <= end <= 2048.
[[nodiscard]] constexpr bool IsConsistent(TPortRange range)
{
    return (range.start == 0 && range.end == 0) ||
           (range.start >= 1 && range.start <= range.end && range.end <= PortMax);
}

class TDeviceSettings
{
public:
    explicit TDeviceSettings(TDeviceModel model) : model_(model) {}

    [[nodiscard]] TDeviceModel Model() const { return model_; }
    [[nodiscard]] int Brightness() const { return brightness_; }
    [[nodiscard]] int Fps() const { return fps_; }
    [[nodiscard]] const TPortRange& Range(TPort port) const { return port == TPort::D ? portD_ : portS_; }
    [[nodiscard]] int DmxEnd() const { return dmxEnd_; }
    [[nodiscard]] TDriverType DriverType() const { return driverType_; }
    [[nodiscard]] TSpeed Speed() const { return speed_; }
    [[nodiscard]] TRfMode RfMode() const { return rfMode_; }
    [[nodiscard]] int RfChannel() const { return rfChannel_; }
    [[nodiscard]] bool BrChange() const { return brChange_; }

    // Plain stores: the caller keeps the value in range (the editors' controls cannot leave it).
    TChanges SetBrightness(int percent);
    TChanges SetFps(int fps);
    TChanges SetDmxEnd(int dmxEnd);
    TChanges SetDriverType(TDriverType type);
    TChanges SetSpeed(TSpeed speed);
    TChanges SetRfMode(TRfMode mode);
    TChanges SetRfChannel(int channel);
    TChanges SetBrChange(bool on);

    // Stores a port's start or end and runs the pair rules. Each changed value is reported once per
    // change, in the order of change; storing the value already held still runs the rule, which then
    // leaves a consistent range as it is.
    TChanges SetRangeStart(TPort port, int value);
    TChanges SetRangeEnd(TPort port, int value);
    // Sets a port's start, then its end, through the pair rules: from any consistent range that ends
    // exactly at `range`. Throws std::invalid_argument for a range that is not itself consistent (see
    // PortRangeFault), at which the rules could not end.
    TChanges SetRange(TPort port, TPortRange range);

    // Takes every value that `other`'s model has, through the same change path as a user would and in the
    // order of ApplyDefaults, "BR change" just before the radio mode that shows it. Throws
    // std::invalid_argument for a record of the other model.
    TChanges Take(const TDeviceSettings& other);

    // Puts every value but brChange back to its default through the same change path as a user would,
    // in the order the editors' Default settings button shows them.
    TChanges ApplyDefaults();

private:
    void StartRule(TPort port, TChanges& changes);
    void EndRule(TPort port, TChanges& changes);
    void ChangeStart(TPort port, int value, TChanges& changes);
    void ChangeEnd(TPort port, int value, TChanges& changes);
    void ChangeRange(TPort port, TPortRange range, TChanges& changes);
    TPortRange& RangeOf(TPort port) { return port == TPort::D ? portD_ : portS_; }

    TDeviceModel model_;
    int brightness_ = 50;
    int fps_ = 30;
    TPortRange portD_{1, 1024};
    TPortRange portS_{1025, 2048};
    TDriverType driverType_ = TDriverType::WS2813;
    TSpeed speed_ = TSpeed::High;
    int dmxEnd_ = DmxMax;
    TRfMode rfMode_ = TRfMode::Master;
    int rfChannel_ = 3;
    bool brChange_ = true;
};

// The DMX range's start that goes with its end: 1 while the range is on, 0 when its end is 0.
[[nodiscard]] constexpr int DmxStartFor(int dmxEnd)
{
    return dmxEnd > 0 ? 1 : 0;
}

// The record's DMX start, as DmxStartFor gives it.
[[nodiscard]] int DmxStart(const TDeviceSettings& settings);
