// The card reader against anything a card may hold. Besides crashes and the sanitizers' findings, it
// stops on the first input that breaks one of the reader's promises: a refusal is a printable message
// about a line of one of the two files, and anything taken is what the writer would have written for
// the settings read (once what a text editor may change is taken away), reads back to the same settings,
// and leaves what the files do not state as it was.
#include "ConfigurationFiles.h"
#include "ConfigurationReader.h"
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    return text;
}

// "Mode.txt" as the writer would have it, if the only changes were LF line ends in place of CR LF, no
// line end after the last line and a byte-order mark.
std::string NormalModeText(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    std::string normal;
    for (const char c : text) {
        if (c == '\n' && !normal.ends_with('\r'))
            normal += '\r';
        normal += c;
    }
    if (!normal.empty() && !normal.ends_with('\n'))
        normal += "\r\n";
    return normal;
}

// "Driver type.txt" as the writer would have it, if the only changes were a byte-order mark and one line
// end after the name.
std::string_view NormalDriverTypeText(std::string_view text)
{
    text = WithoutByteOrderMark(text);
    if (text.ends_with("\r\n"))
        text.remove_suffix(2);
    else if (text.ends_with('\n'))
        text.remove_suffix(1);
    return text;
}

// Every value of the record, one after the other.
std::string AllValues(const TDeviceSettings& s)
{
    std::string values;
    for (const int value :
         {static_cast<int>(s.Model()), s.Brightness(), s.Fps(), int{s.Range(TPort::D).start},
          int{s.Range(TPort::D).end}, int{s.Range(TPort::S).start}, int{s.Range(TPort::S).end}, s.DmxEnd(),
          static_cast<int>(s.DriverType()), static_cast<int>(s.Speed()), static_cast<int>(s.RfMode()),
          s.RfChannel(), static_cast<int>(s.BrChange())})
        values += std::to_string(value) + ' ';
    return values;
}

// The values that the two texts do not state, here as in `current`.
std::string Unstated(const TDeviceSettings& s, const TDeviceSettings& read)
{
    const bool sarnik = read.Model() == TDeviceModel::Sarnik;
    std::string values;
    if (!sarnik)
        values += std::to_string(s.DmxEnd()) + ' ' + std::to_string(static_cast<int>(s.RfMode())) + ' ';
    if (!sarnik || !HasChannel(read.RfMode()))
        values += std::to_string(s.RfChannel()) + ' ';
    if (!sarnik || !HasBrChange(read.RfMode()))
        values += std::to_string(static_cast<int>(s.BrChange())) + ' ';
    if (!HasSpeed(read.DriverType()))
        values += std::to_string(static_cast<int>(s.Speed()));
    return values;
}

[[noreturn]] void Broken(const char* promise, const std::string& found, const std::string& expected)
{
    std::fprintf(stderr, "The reader broke its promise: %s\n  found:    %s\n  expected: %s\n", promise,
                 EscapedText(found).c_str(), EscapedText(expected).c_str());
    std::abort();
}

void Expect(const char* promise, const std::string& found, const std::string& expected)
{
    if (found != expected)
        Broken(promise, found, expected);
}

void CheckRefusal(const TReadError& error)
{
    const std::string message = error.what();
    for (const char c : message)
        if (c < ' ' || c > '~')
            Broken("a refusal is printable text", message, "printable ASCII only");
    if (error.File() != ModeFileName && error.File() != DriverTypeFileName)
        Broken("a refusal names one of the two files", error.File(), "Mode.txt or Driver type.txt");
    if (error.Line() < 1)
        Broken("a refusal of a text names its line", std::to_string(error.Line()), "1 or more");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TFuzzInput input = DecodeFuzzInput(data, size);
    const TDeviceSettings current = FuzzRecord(input.record);
    std::string modeText, driverTypeText;
    std::string readValues;
    try {
        const TDeviceSettings read = ParseConfiguration(input.mode, input.driverType, current);
        modeText = ModeText(read);
        driverTypeText = DriverTypeText(read);
        readValues = AllValues(read);
        Expect("the model is the editor's", std::to_string(static_cast<int>(read.Model())),
               std::to_string(static_cast<int>(current.Model())));
        Expect("what the files do not state stays as it was", Unstated(read, read), Unstated(current, read));
    } catch (const TReadError& error) {
        CheckRefusal(error);
        return 0;
    }

    Expect("\"Mode.txt\" taken is what the writer writes", NormalModeText(input.mode), modeText);
    Expect("\"Driver type.txt\" taken is what the writer writes",
           std::string(NormalDriverTypeText(input.driverType)), driverTypeText);
    try {
        Expect("the writer's texts read back to the same settings",
               AllValues(ParseConfiguration(modeText, driverTypeText, current)), readValues);
    } catch (const TReadError& error) {
        Broken("the writer's texts are taken", error.what(), modeText + driverTypeText);
    }
    return 0;
}
