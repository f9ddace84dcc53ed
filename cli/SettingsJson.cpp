/*
 * Converts settings to and from one JSON object. Reading has two passes: the library's parser
 * feeds TJsonBuilder, which grows a tree of TJsonValue, and its Take throws for bad syntax or a
 * repeated key before anything else is judged. ParseSettingsJson then walks the top object's
 * members, checks their types and hands their text to the value readers that the command line uses
 * too. Each result carries a TGiven, so later checks can still quote the key and the source.
 * Writing leaves out keys that the model, chip or radio mode has no use for.
 */
#include "SettingsJson.h"

#include "Command.h"
#include "CommandLine.h"
#include "ConfigurationFormat.h"

#include <algorithm>

namespace {

using Json = nlohmann::json;

nlohmann::ordered_json PortJson(const TPortRange& range)
{
    return {{"start", range.start}, {"end", range.end}};
}

// A JSON value as read, kept whole: small enough, and it lets every key be judged after the text is known
// to be JSON at all.
struct TJsonValue
{
    enum class TKind
    {
        Null,
        Boolean,
        Number,
        String,
        Object,
        Array
    } kind = TKind::Null;
    std::string text; // a number as written, a string's content
    bool truth = false;
    // An array's members have empty names. The order is kept because it decides which bad key is
    // reported first.
    std::vector<std::pair<std::string, TJsonValue>> members; // an object's or an array's, in their order

    // An object's member of that name, or nullptr.
    [[nodiscard]] const TJsonValue* Member(std::string_view name) const
    {
        for (const auto& [key, member] : members)
            if (key == name)
                return &member;
        return nullptr;
    }

    // How a message quotes it.
    [[nodiscard]] std::string Shown() const
    {
        // A string is quoted and a number is not, so a message can tell "30" from 30. Objects and
        // arrays are only named, which keeps it short.
        switch (kind) {
        case TKind::Null:
            return "null";
        case TKind::Boolean:
            return truth ? "true" : "false";
        case TKind::Number:
            return ::Shown(text);
        case TKind::String:
            return QuotedText(text);
        case TKind::Object:
            return "an object";
        case TKind::Array:
            return "an array";
        }
        return {};
    }
};

// Builds the values as the parser meets them; the first key given twice and the first syntax error are
// kept for the message.
class TJsonBuilder final : public nlohmann::json_sax<Json>
{
public:
    // `text` is held as a view, from which a syntax error is quoted, so it must outlive the parse.
    TJsonBuilder(std::string_view text, std::string source) : text_(text), source_(std::move(source)) {}

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({TJsonValue::TKind::Boolean, {}, value, {}}); }
    bool number_integer(number_integer_t value) override { return Number(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(std::to_string(value)); }
    // Past 64 bits a whole number arrives here too, with the text as written.
    bool number_float(number_float_t, const string_t& text) override { return Number(text); }
    bool string(string_t& value) override { return Add({TJsonValue::TKind::String, value, false, {}}); }
    // JSON text has no binary values; the method is here because the interface demands it.
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(TJsonValue::TKind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(TJsonValue::TKind::Array); }
    bool end_array() override { return Close(); }

    // Goes on after a repeated key, so that a syntax error further along is still found; Take
    // reports that one first. The second value is stored as well, but Take throws before it can be
    // used. `key_` holds the name until Place or Open needs it.
    bool key(string_t& name) override
    {
        if (!twice_ && open_.back()->Member(name))
            twice_ = Path(name) + " is given twice in " + source_ + "; give it once.";
        key_ = name;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override
    {
        // The parser counts the character it stopped at.
        const std::size_t at = std::min(position == 0 ? 0 : position - 1, text_.size());
        // The search starts one before `at`, so an error at a line break counts as the end of that
        // line, not the start of the next.
        const std::size_t lineStart = text_.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t line =
            static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + at, '\n')) + 1;
        const std::size_t column =
            at - (lineStart == std::string_view::npos || at == 0 ? 0 : lineStart + 1) + 1;
        const std::string where = "line " + std::to_string(line) + ", column " + std::to_string(column);
        // Blank text has to be tested first: it also fails at its end and would otherwise be
        // called an incomplete object.
        if (text_.find_first_not_of(" \t\r\n") == std::string_view::npos)
            syntax_ = source_ + " holds no JSON.";
        else if (at >= text_.size())
            syntax_ = source_ + " is not valid JSON: it ends at " + where + " before the object is complete.";
        else if (error.id == 406)
            syntax_ = source_ + " is not valid JSON: " + where + " holds a number too large for JSON.";
        else
            syntax_ = source_ + " is not valid JSON: unexpected " +
                      QuotedText(
                          text_.substr(at, std::min<std::size_t>(12, text_.find_first_of("\r\n", at) - at))) +
                      " at " + where + ".";
        // False stops the parser. The message waits in `syntax_` for Take, as ParseSettingsJson
        // ignores what sax_parse returns.
        return false;
    }

    // What the text held; throws TUsageError where it is not JSON or holds a key twice.
    TJsonValue Take()
    {
        if (syntax_)
            throw TUsageError(*syntax_);
        if (twice_)
            throw TUsageError(*twice_);
        return std::move(root_);
    }

private:
    bool Number(std::string text) { return Add({TJsonValue::TKind::Number, std::move(text), false, {}}); }

    // "portD.start" for the key `name` in the object open now.
    std::string Path(const std::string& name) const
    {
        std::string path;
        for (const std::string& key : keys_)
            path += key + ".";
        return "\"" + path + name + "\"";
    }

    // Puts a value into the innermost open object or array, or at the root if none is open, and
    // returns where it now lives. The pointer holds while that value is open, as nothing is added
    // beside it until its Close; a later sibling may move it when the vector grows.
    TJsonValue* Place(TJsonValue value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        auto& members = open_.back()->members;
        members.emplace_back(open_.back()->kind == TJsonValue::TKind::Object ? key_ : std::string(),
                             std::move(value));
        return &members.back().second;
    }

    bool Add(TJsonValue value)
    {
        (void)Place(std::move(value));
        return true;
    }

    bool Open(TJsonValue::TKind kind)
    {
        // `key_` still names the new value in its parent here, before keys inside it overwrite it.
        // The root has no name, so `keys_` stays one shorter than `open_`: inside portD's object
        // it holds just "portD", and Path makes "portD.start" of it. An array adds "[]".
        if (!open_.empty())
            keys_.push_back(open_.back()->kind == TJsonValue::TKind::Object ? key_ : "[]");
        open_.push_back(Place({kind, {}, false, {}}));
        return true;
    }

    bool Close()
    {
        open_.pop_back();
        if (!keys_.empty())
            keys_.pop_back();
        return true;
    }

    std::string_view text_;
    std::string source_;
    TJsonValue root_;
    // Outermost first. The pointers lead into `root_`, which owns the whole tree.
    std::vector<TJsonValue*> open_;
    std::vector<std::string> keys_;
    std::string key_;
    std::optional<std::string> twice_;
    std::optional<std::string> syntax_;
};

// Reads one object's keys; every refusal names the key and the source.
class TJsonReader
{
public:
    explicit TJsonReader(std::string source) : source_(std::move(source)) {}

    [[nodiscard]] TGiven Given(const std::string& key, const TJsonValue& value) const
    {
        return {"\"" + key + "\" in " + source_, value.Shown()};
    }

    [[noreturn]] void Refuse(const std::string& key, const TJsonValue& value,
                             const std::string& expected) const
    {
        const TGiven given = Given(key, value);
        throw TUsageError(given.by + " should be " + expected + ", not " + given.shown + ".");
    }

    int Number(const std::string& key, const TJsonValue& value, int min, int max) const
    {
        // Tests the kind and not just the text, as NumberValue sees only the digits and could not
        // tell the string "30" from the number 30.
        if (value.kind != TJsonValue::TKind::Number)
            Refuse(key, value, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return NumberValue(value.text, Given(key, value), min, max);
    }

    // The text of a string, for the words' own readers.
    const std::string& Text(const std::string& key, const TJsonValue& value,
                            const std::string& expected) const
    {
        if (value.kind != TJsonValue::TKind::String)
            Refuse(key, value, expected);
        return value.text;
    }

    TPortRange Port(const std::string& key, const TJsonValue& value) const
    {
        // Keys are never given twice by now: an object of two with both is exactly the pair.
        const TJsonValue* start = value.Member("start");
        const TJsonValue* end = value.Member("end");
        // Must come before the pointers are used: for a number, a string or an array both are
        // null.
        if (value.kind != TJsonValue::TKind::Object || value.members.size() != 2 || !start || !end)
            Refuse(key, value, "an object {\"start\": N, \"end\": N}");
        for (const auto& [name, member] : {std::pair{"start", start}, std::pair{"end", end}})
            if (member->kind != TJsonValue::TKind::Number)
                Refuse(key + "." + name, *member, "a whole number from 0 to " + std::to_string(PortMax));
        // Each half goes in under its own path and the pair under its key, quoted as the command
        // line would have it: {"start": 1, "end": 1024} is shown as 1,1024.
        return PortValue(start->text, Given(key + ".start", *start), end->text, Given(key + ".end", *end),
                         {Given(key, value).by, start->text + "," + end->text});
    }

private:
    std::string source_;
};

template <typename T> std::optional<TAsked<T>> Asked(T value, TGiven given)
{
    return TAsked<T>{std::move(value), std::move(given)};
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
    // The conditions here and below are those ApplyValues checks by, so the object can be read
    // back and applied; a speed for a chip without one would be refused there.
    if (HasSpeed(settings.DriverType()))
        json["speed"] = SpeedWord(settings.Speed());
    // A Velmo's object ends here; CheckValues would refuse the keys below for it.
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
    TJsonBuilder builder(text, source);
    (void)Json::sax_parse(text, &builder);
    const TJsonValue object = builder.Take();
    if (object.kind != TJsonValue::TKind::Object)
        throw TUsageError(source + " should hold one JSON object, as `show --json` prints it, not " +
                          object.Shown() + ".");

    const TJsonReader reader(source);
    TJsonSettings settings;
    TAskedValues& values = settings.values;
    // The first bad key in the order of the text is the one reported. A speed that does not suit
    // the chip still passes, since a later key or an option may change the chip.
    for (const auto& [key, value] : object.members) {
        const TGiven given = reader.Given(key, value);
        if (key == "model") {
            // The expected words given to Text are for a value that is no string; an unknown word
            // inside a string is refused by ModelValue itself.
            settings.model = Asked(ModelValue(reader.Text(key, value, Expected(ModelWords())), given), given);
        } else if (key == "brightness") {
            values.brightness = Asked(reader.Number(key, value, 0, BrightnessMax), given);
        } else if (key == "fps") {
            values.fps = Asked(reader.Number(key, value, FpsMin, FpsMax), given);
        } else if (key == "portD") {
            values.portD = Asked(reader.Port(key, value), given);
        } else if (key == "portS") {
            values.portS = Asked(reader.Port(key, value), given);
        } else if (key == "driver") {
            values.driverType =
                Asked(DriverTypeValue(reader.Text(key, value, Expected(DriverTypeWords())), given), given);
        } else if (key == "speed") {
            values.speed = Asked(SpeedValue(reader.Text(key, value, Expected(SpeedWords())), given), given);
        } else if (key == "dmxEnd") {
            values.dmxEnd = Asked(reader.Number(key, value, 0, DmxMax), given);
        } else if (key == "rfMode") {
            values.rfMode =
                Asked(RfModeValue(reader.Text(key, value, Expected(RfModeWords())), given), given);
        } else if (key == "rfChannel") {
            values.rfChannel = Asked(reader.Number(key, value, RfChannelMin, RfChannelMax), given);
        } else if (key == "brChange") {
            // Only JSON's own true and false are taken here; the words "on" and "off" are read by
            // SwitchValue for the command line.
            if (value.kind != TJsonValue::TKind::Boolean)
                reader.Refuse(key, value, "true or false");
            values.brChange = Asked(value.truth, given);
        } else {
            throw TUsageError(given.by + " is not a setting; the keys are those `show --json` prints.");
        }
    }
    return settings;
}

std::string JsonLine(const nlohmann::ordered_json& json)
{
    // An indent of -1 gives the compact form without line breaks. With the library's default
    // handler, dump would throw on bytes that are not UTF-8 and the line would be lost.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
