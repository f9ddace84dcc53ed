#include "SettingsJson.h"

#include "Command.h"
#include "ConfigurationFormat.h"

#include <limits>

namespace {

using Json = nlohmann::json;

nlohmann::ordered_json PortJson(const TPortRange& range)
{
    return {{"start", range.start}, {"end", range.end}};
}

// Reads one JSON object's keys; every refusal names the key and the source.
class TJsonReader
{
public:
    explicit TJsonReader(std::string source) : source_(std::move(source)) {}

    [[nodiscard]] std::string By(const std::string& key) const { return "\"" + key + "\" in " + source_; }

    [[noreturn]] void Fail(const std::string& key, const std::string& expected) const
    {
        throw TUsageError(By(key) + " should be " + expected + ".");
    }

    std::int64_t Number(const Json& value, const std::string& key) const
    {
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
            return std::numeric_limits<std::int64_t>::max();
        if (!value.is_number_integer())
            Fail(key, "a whole number");
        return value.get<std::int64_t>();
    }

    std::string Text(const Json& value, const std::string& key, const std::string& expected) const
    {
        if (!value.is_string())
            Fail(key, expected);
        return value.get<std::string>();
    }

    TPortPair Port(const Json& value, const std::string& key) const
    {
        const std::string expected = "an object {\"start\": N, \"end\": N}";
        if (!value.is_object() || value.size() != 2 || !value.contains("start") || !value.contains("end"))
            Fail(key, expected);
        return {Number(value["start"], key + ".start"), Number(value["end"], key + ".end")};
    }

private:
    std::string source_;
};

template <typename T> std::optional<TAsked<T>> Asked(T value, std::string by)
{
    return TAsked<T>{std::move(value), std::move(by)};
}

} // namespace

nlohmann::ordered_json SettingsJson(const TDeviceSettings& settings)
{
    nlohmann::ordered_json json = {
        {"model", ModelName(settings.Model())},
        {"brightness", settings.Brightness()},
        {"fps", settings.Fps()},
        {"portD", PortJson(settings.Range(TPort::D))},
        {"portS", PortJson(settings.Range(TPort::S))},
        {"driver", DriverTypeName(settings.DriverType())},
    };
    if (HasSpeed(settings.DriverType()))
        json["speed"] = SpeedWord(settings.Speed());
    if (settings.Model() != TDeviceModel::Sarnik)
        return json;
    json["dmxEnd"] = settings.DmxEnd();
    json["rfMode"] = RfModeWord(settings.RfMode());
    if (HasChannel(settings.RfMode()))
        json["rfChannel"] = settings.RfChannel();
    if (HasBrChange(settings.RfMode()))
        json["brChange"] = settings.BrChange();
    return json;
}

TJsonSettings ParseSettingsJson(std::string_view text, const std::string& source)
{
    Json object;
    try {
        object = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw TUsageError(source + " is not JSON: " + error.what());
    }
    if (!object.is_object())
        throw TUsageError(source + " should hold one JSON object, as `show --json` prints it.");

    const TJsonReader reader(source);
    TJsonSettings settings;
    TAskedValues& values = settings.values;
    for (const auto& [key, value] : object.items()) {
        const std::string by = reader.By(key);
        if (key == "model") {
            const std::string name = reader.Text(value, key, "\"Velmo\" or \"Sarnik\"");
            for (const TDeviceModel model : {TDeviceModel::Velmo, TDeviceModel::Sarnik})
                if (name == ModelName(model))
                    settings.model = model;
            if (!settings.model)
                reader.Fail(key, "\"Velmo\" or \"Sarnik\"");
        } else if (key == "brightness") {
            values.brightness = Asked(reader.Number(value, key), by);
        } else if (key == "fps") {
            values.fps = Asked(reader.Number(value, key), by);
        } else if (key == "portD") {
            values.portD = Asked(reader.Port(value, key), by);
        } else if (key == "portS") {
            values.portS = Asked(reader.Port(value, key), by);
        } else if (key == "driver") {
            const auto type = DriverTypeOfName(reader.Text(value, key, "a driver type such as \"WS2813\""));
            if (!type)
                reader.Fail(key, "a driver type such as \"WS2813\"");
            values.driverType = Asked(*type, by);
        } else if (key == "speed") {
            const auto speed = SpeedOfWord(reader.Text(value, key, "\"High\" or \"Low\""));
            if (!speed)
                reader.Fail(key, "\"High\" or \"Low\"");
            values.speed = Asked(*speed, by);
        } else if (key == "dmxEnd") {
            values.dmxEnd = Asked(reader.Number(value, key), by);
        } else if (key == "rfMode") {
            const auto mode = RfModeOfWord(reader.Text(value, key, "\"None\", \"Master\" or \"Slave\""));
            if (!mode)
                reader.Fail(key, "\"None\", \"Master\" or \"Slave\"");
            values.rfMode = Asked(*mode, by);
        } else if (key == "rfChannel") {
            values.rfChannel = Asked(reader.Number(value, key), by);
        } else if (key == "brChange") {
            if (!value.is_boolean())
                reader.Fail(key, "true or false");
            values.brChange = Asked(value.get<bool>(), by);
        } else {
            throw TUsageError(by + " is not a setting; the keys are those `show --json` prints.");
        }
    }
    return settings;
}
