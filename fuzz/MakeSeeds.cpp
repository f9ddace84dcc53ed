// Writes the fuzz target's first inputs into the folder given: the writer's own texts for settings
// across every chip, speed, radio mode and range edge, some of them as a text editor may have changed
// them or with a line too many, each read on top of each record the fuzz target knows; and a dictionary of
// the format's words beside the folder (<folder>.dict).
#include "ConfigurationFiles.h"
#include "FuzzInput.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<TDeviceSettings> WriterSettings(TDeviceModel model)
{
    const TPortRange ports[] = {{1, 1024}, {0, 0}, {1, 1}, {2048, 2048}, {700, 2047}, {1025, 2048}};
    const int brightness[] = {0, 7, 50, BrightnessMax};
    const int fps[] = {FpsMin, 30, FpsMax};
    const int dmx[] = {0, 1, 2, DmxMax};
    std::vector<TDeviceSettings> all;
    int n = 0;
    for (int type = 0; type < DriverTypeCount; ++type)
        for (const TSpeed speed : {TSpeed::High, TSpeed::Low})
            for (const TRfMode mode : {TRfMode::None, TRfMode::Master, TRfMode::Slave})
                for (const bool brChange : {true, false}) {
                    TDeviceSettings s(model);
                    (void)s.SetDriverType(static_cast<TDriverType>(type));
                    (void)s.SetSpeed(speed);
                    (void)s.SetRfMode(mode);
                    (void)s.SetRfChannel(RfChannelMin + n % RfChannelMax);
                    (void)s.SetBrChange(brChange);
                    (void)s.SetBrightness(brightness[n % 4]);
                    (void)s.SetFps(fps[n % 3]);
                    (void)s.SetDmxEnd(dmx[n % 4]);
                    for (const TPort port : {TPort::D, TPort::S}) {
                        (void)s.SetRange(port, ports[(port == TPort::D ? n : n / 6) % 6]);
                    }
                    all.push_back(s);
                    ++n;
                }
    return all;
}

std::string WithLf(std::string text)
{
    std::erase(text, '\r');
    return text;
}

void Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

void WriteDictionary(const std::filesystem::path& file)
{
    std::vector<std::string> words = {std::string(BrightnessPrefix), std::string(BrightnessSuffix),
                                      std::string(FpsPrefix),        std::string(PortPrefix),
                                      std::string(PortSuffix),       std::string(1, PortSeparator),
                                      std::string(ChannelPrefix),    std::string(BrChangeLine),
                                      std::string(LineEnd),          "\xEF\xBB\xBF"};
    for (const TRfMode mode : {TRfMode::None, TRfMode::Master, TRfMode::Slave})
        words.emplace_back(RfModeLine(mode));
    for (int type = 0; type < DriverTypeCount; ++type)
        words.emplace_back(DriverTypeName(static_cast<TDriverType>(type)));
    for (const TSpeed speed : {TSpeed::High, TSpeed::Low})
        words.push_back(" " + std::string(SpeedSuffix(speed)));
    std::ofstream out(file, std::ios::binary);
    for (const std::string& word : words)
        out << EscapedText(word) << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int count = 0;
    const auto add = [&](int record, const std::string& mode, const std::string& driverType) {
        Write(folder / ("seed-" + std::to_string(count++)), EncodeFuzzInput(record, mode, driverType));
    };
    for (int record = 0; record < FuzzRecordCount; ++record) {
        const TDeviceModel model = FuzzRecord(record).Model();
        int n = 0;
        for (const TDeviceSettings& s : WriterSettings(model)) {
            const std::string mode = ModeText(s);
            const std::string driverType = DriverTypeText(s);
            // Each record reads a quarter of the texts; a few come as a text editor may leave them.
            if (n++ % 4 != record / 2)
                continue;
            add(record, mode, driverType);
            if (n % 16 == 1) {
                add(record, WithLf(mode), driverType + "\n");
                add(record, "\xEF\xBB\xBF" + mode.substr(0, mode.size() - 2), "\xEF\xBB\xBF" + driverType);
                add(record, mode, driverType + "\r\n");
                // A slave's last line where the writer leaves it out: refused unless the card is a slave's.
                add(record, mode + std::string(BrChangeLine) + std::string(LineEnd), driverType);
            }
        }
    }
    WriteDictionary(folder.native() + ".dict");
    std::printf("%d inputs in %s\n", count, folder.c_str());
    return 0;
}
