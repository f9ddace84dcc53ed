/*
 * Checks how settings in JSON are read, applied and refused. Written takes a text along the whole
 * way, through parsing, checking against the model and applying to a new record, and returns
 * either the text of both files or the message of the usage error. The tables compare that one
 * string, so accepted and refused input share a single test. The last test goes the other way
 * round: it prints records as JSON and expects Written to give the same files as the records
 * themselves.
 */
#include "SettingsJson.h"

#include "Command.h"
#include "ConfigurationFiles.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

namespace {

// What `write --from card.json` makes of the object: both files' text, or the usage error's message.
std::string Written(const std::string& text)
{
    // Each step may throw a usage error, and the first one decides the message. The syntax is
    // therefore judged before the values, and the values are checked against the model before any
    // of them is stored.
    try {
        const TJsonSettings json = ParseSettingsJson(text, "card.json");
        // Without a "model" key the text is taken as one for a Velmo.
        const TDeviceModel model = json.model ? json.model->value : TDeviceModel::Velmo;
        CheckValues(json.values, model);
        TDeviceSettings settings(model);
        // The last argument is how a message names the origin of a value that the JSON does not
        // give, as in "does not apply to WS2813 (the default)".
        ApplyValues(json.values, settings, "the default");
        return ModeText(settings) + "|" + DriverTypeText(settings);
    } catch (const TUsageError& error) {
        return error.what();
    }
}

// The names may hold spaces, since the tables below pass no naming function and gtest numbers
// their cases instead.
struct TJsonCase : TNamedCase
{
    std::string text;
    std::string expected; // both files' text, "|" between them, or the message
};

class JsonSettings : public testing::TestWithParam<TJsonCase>
{
};

TEST_P(JsonSettings, AreTakenAsTheFilesWriteThemOrRefusedNamingKeyAndSource)
{
    EXPECT_EQ(Written(GetParam().text), GetParam().expected);
}

// The last pair of PORT is the DMX range, which is written as 0,0 for a Velmo even though such a
// record holds a DMX end of 170.
const std::string VelmoPorts = "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n";
// A Sarnik has two more lines in front, radio mode and channel, and its DMX range is filled in: 1
// to 170.
const std::string SarnikDefaults =
    "Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n";

// Columns count from 1, and a text that is cut short is reported one past its last character:
// {"model": with its trailing space has 10 characters, so it ends at column 11. In {"fps": 01} the
// 0 at column 9 is a complete number, because JSON allows no leading zeros, and so the 1 at column
// 10 is the unexpected part. A key given twice is refused, not settled in favour of the first or
// the last, and one within a port is named with its port.
INSTANTIATE_TEST_SUITE_P(
    Syntax, JsonSettings,
    testing::Values(
        TJsonCase{"cut short", "{\"model\": ",
                  "card.json is not valid JSON: it ends at line 1, column 11 before the object is complete."},
        TJsonCase{"a comma before the end", "{\n\"fps\": 1,\n}",
                  "card.json is not valid JSON: unexpected \"}\" at line 3, column 1."},
        TJsonCase{"more after the object", "{\"fps\": 1} x",
                  "card.json is not valid JSON: unexpected \"x\" at line 1, column 12."},
        TJsonCase{"a leading zero", "{\"fps\": 01}",
                  "card.json is not valid JSON: unexpected \"1}\" at line 1, column 10."},
        TJsonCase{"nothing", " \n", "card.json holds no JSON."},
        TJsonCase{"not an object", "[1, 2]",
                  "card.json should hold one JSON object, as `show --json` prints it, not an array."},
        TJsonCase{"a key twice", "{\"fps\": 1, \"brightness\": 2, \"fps\": 3}",
                  "\"fps\" is given twice in card.json; give it once."},
        TJsonCase{"a port's key twice", "{\"portD\": {\"start\": 1, \"start\": 2, \"end\": 3}}",
                  "\"portD.start\" is given twice in card.json; give it once."},
        // A syntax error is named before anything the keys say.
        TJsonCase{"an unknown key before a syntax error", "{\"colour\": 1,",
                  "card.json is not valid JSON: it ends at line 1, column 14 before the object is complete."},
        TJsonCase{"an unknown key", "{\"colour\": 1}",
                  "\"colour\" in card.json is not a setting; the keys are those `show --json` prints."}));

// Messages repeat the number as it was written. 99999999999999999999 does not fit into 64 bits,
// yet it has to come back digit for digit. 1.0 and 1e2 are refused although their values are
// whole, because only plain digits count as a whole number here. A minus sign is treated the same
// way, so -1 is called no whole number, while 300 is one that lies outside the range.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonSettings,
    testing::Values(TJsonCase{"in range", "{\"brightness\": 0, \"fps\": 100}",
                              "BRIGHTNESS=0%\r\nFPS=100\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n|WS2813"},
                    TJsonCase{"out of range", "{\"brightness\": 300}",
                              "\"brightness\" in card.json 300 is outside 0 to 100."},
                    TJsonCase{"past 64 bits", "{\"brightness\": 99999999999999999999}",
                              "\"brightness\" in card.json 99999999999999999999 is outside 0 to 100."},
                    TJsonCase{"negative", "{\"fps\": -1}",
                              "\"fps\" in card.json should be a whole number from 1 to 100, not -1."},
                    TJsonCase{"with a fraction", "{\"fps\": 1.0}",
                              "\"fps\" in card.json should be a whole number from 1 to 100, not 1.0."},
                    TJsonCase{"with an exponent", "{\"fps\": 1e2}",
                              "\"fps\" in card.json should be a whole number from 1 to 100, not 1e2."},
                    TJsonCase{"a string", "{\"fps\": \"30\"}",
                              "\"fps\" in card.json should be a whole number from 1 to 100, not \"30\"."},
                    TJsonCase{"for a Sarnik only", "{\"model\": \"Velmo\", \"dmxEnd\": 10}",
                              "\"dmxEnd\" in card.json is for a Sarnik only; this is a Velmo."}));

// A port has to be an object with exactly the keys start and end, in either order. Anything else,
// such as one key missing or a third one added, gets the same message about its shape. Once the
// shape is right, a bad number is named by its own key, as in portD.end, and only then are the two
// compared: 5,3 has both numbers in range but the start above the end.
INSTANTIATE_TEST_SUITE_P(
    Ports, JsonSettings,
    testing::Values(
        TJsonCase{"both",
                  "{\"portD\": {\"end\": 2048, \"start\": 2000}, \"portS\": {\"start\": 0, \"end\": 0}}",
                  "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"2000,2048,0,0,0,0\"\r\n|WS2813"},
        TJsonCase{"start and another key", "{\"portD\": {\"start\": 1, \"stop\": 2}}",
                  "\"portD\" in card.json should be an object {\"start\": N, \"end\": N}, not an object."},
        TJsonCase{"a third key", "{\"portD\": {\"start\": 1, \"end\": 2, \"step\": 1}}",
                  "\"portD\" in card.json should be an object {\"start\": N, \"end\": N}, not an object."},
        TJsonCase{"the end alone", "{\"portS\": {\"end\": 2}}",
                  "\"portS\" in card.json should be an object {\"start\": N, \"end\": N}, not an object."},
        TJsonCase{"a number", "{\"portD\": 5}",
                  "\"portD\" in card.json should be an object {\"start\": N, \"end\": N}, not 5."},
        TJsonCase{"a fraction", "{\"portD\": {\"start\": 1, \"end\": 2.5}}",
                  "\"portD.end\" in card.json should be a whole number from 0 to 2048, not 2.5."},
        TJsonCase{"beyond the range", "{\"portD\": {\"start\": 99999999999, \"end\": 5}}",
                  "\"portD.start\" in card.json 99999999999 is outside 0 to 2048."},
        TJsonCase{"start above end", "{\"portD\": {\"start\": 5, \"end\": 3}}",
                  "\"portD\" in card.json 5,3: its start is above its end."}));

// Words are matched without regard to case and written in the files' own spelling: "ucs1903" with
// "LOW" becomes UCS1903 LS. Some keys depend on another value: a speed needs WS2811 or UCS1903, BR
// change needs Slave, and a channel needs Master or Slave. A key that does not apply is refused,
// not ignored, and the message names the deciding value with its origin, either its key in the
// JSON or the default. The truth values have to be JSON booleans, so "on" is refused.
INSTANTIATE_TEST_SUITE_P(
    Words, JsonSettings,
    testing::Values(
        TJsonCase{
            "in any case",
            "{\"model\": \"sarnik\", \"driver\": \"ucs1903\", \"speed\": \"LOW\", "
            "\"rfMode\": \"slave\", \"brChange\": false}",
            "Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n|UCS1903 LS"},
        TJsonCase{"an unknown model", "{\"model\": \"Ford\"}",
                  "\"model\" in card.json should be Velmo or Sarnik, not \"Ford\"."},
        TJsonCase{"a model that is no string", "{\"model\": 1}",
                  "\"model\" in card.json should be Velmo or Sarnik, not 1."},
        TJsonCase{"an unknown driver", "{\"driver\": \"WS9999\"}",
                  "\"driver\" in card.json should be one of WS2801, WS2811, WS2812, WS2812B, WS2813, WS2815, "
                  "WS2818, "
                  "UCS1903, APA102, PL9823, SK6812 or SK9822, not \"WS9999\"."},
        TJsonCase{"a speed", "{\"driver\": \"WS2811\", \"speed\": \"High\"}", VelmoPorts + "|WS2811 HS"},
        TJsonCase{"an unknown speed", "{\"driver\": \"WS2811\", \"speed\": \"fast\"}",
                  "\"speed\" in card.json should be High or Low, not \"fast\"."},
        TJsonCase{
            "a speed for a chip without one", "{\"driver\": \"WS2812\", \"speed\": \"Low\"}",
            "\"speed\" in card.json \"Low\" does not apply to WS2812 (\"driver\" in card.json): only WS2811 "
            "and UCS1903 have a speed."},
        TJsonCase{
            "a speed for the default chip", "{\"speed\": \"Low\"}",
            "\"speed\" in card.json \"Low\" does not apply to WS2813 (the default): only WS2811 and UCS1903 "
            "have a speed."},
        TJsonCase{"BR change that is no boolean",
                  "{\"model\": \"Sarnik\", \"rfMode\": \"Slave\", \"brChange\": \"on\"}",
                  "\"brChange\" in card.json should be true or false, not \"on\"."},
        TJsonCase{
            "BR change for a master", "{\"model\": \"Sarnik\", \"rfMode\": \"Master\", \"brChange\": true}",
            "\"brChange\" in card.json true does not apply to radio mode Master (\"rfMode\" in card.json): "
            "only Slave has BR change."},
        TJsonCase{
            "a channel under None", "{\"model\": \"Sarnik\", \"rfMode\": \"None\", \"rfChannel\": 2}",
            "\"rfChannel\" in card.json 2 does not apply to radio mode None (\"rfMode\" in card.json): only "
            "Master and Slave have a channel."},
        TJsonCase{"what show --json prints",
                  "{\"model\": \"Sarnik\", \"rfMode\": \"Master\", \"rfChannel\": 3}",
                  SarnikDefaults + "|WS2813"}));

// What show --json prints is what write --from takes back, for every kind of record.
TEST(SettingsJson, ReadsBackWhatItPrints)
{
    // A chip with a speed and a radio mode with BR change, so the JSON may hold both of the keys
    // that depend on another value.
    TDeviceSettings slave(TDeviceModel::Sarnik);
    (void)slave.SetRfMode(TRfMode::Slave);
    (void)slave.SetDriverType(TDriverType::UCS1903);
    (void)slave.SetSpeed(TSpeed::Low);
    slave.SetBrChange(false);
    // Radio mode None has no channel, and Written refuses a channel given for it, so the printed
    // JSON has to leave that key out. Start 0 also turns port S off, which covers a port of 0 and
    // 0.
    TDeviceSettings none(TDeviceModel::Sarnik);
    (void)none.SetRfMode(TRfMode::None);
    (void)none.SetRangeStart(TPort::S, 0);
    // Start 2048 pulls the end up from 1024, which leaves port D one value wide at the upper
    // limit. The JSON must also leave out the keys that are for a Sarnik only, such as dmxEnd, or
    // reading it back would fail.
    TDeviceSettings velmo(TDeviceModel::Velmo);
    (void)velmo.SetRangeStart(TPort::D, 2048);
    // The records are compared through the text of their files, so a refusal shows up as well: its
    // message would stand where the files' text is expected.
    for (const TDeviceSettings& settings : {slave, none, velmo})
        EXPECT_EQ(Written(SettingsJson(settings).dump()),
                  ModeText(settings) + "|" + DriverTypeText(settings));
}

} // namespace
