#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the settings core tells a person (a refusal to read a card, the reason a save failed), kept as
// a message identifier with its arguments rather than as finished English, so that the windows can say it
// in the user's language; EnglishText gives the English, which the command line prints.

enum class TMessageId
{
    // An argument shown as it stands: a file's name, a number, a card's bytes, the system's reason.
    Verbatim,

    // Saving.
    CannotWrite,
    CannotWriteModePutBack,
    CannotWriteModeIsNew,
    CannotWriteMaybeIncomplete,
    CannotWriteInto,
    NoFolderToWrite,
    OtherBytesReadBack,
    WriteProtected,

    // Reading: where, and what was found.
    RefusalAtLine,
    RefusalOfFile,
    FoundEmptyLine,
    Found,
    Range,

    // Reading "Mode.txt".
    NameBrightness,
    NameFrameRate,
    NamePortDStart,
    NamePortDEnd,
    NamePortSStart,
    NamePortSEnd,
    NameDmxStart,
    NameDmxEnd,
    NameRadioChannel,
    NotWholeNumber,
    OutsideRange,
    ValueLineExpected,
    ValueLineMissing,
    PortLineExpected,
    PortLineMissing,
    PortLineCount,
    PortReads,
    PortStartOutside,
    PortEndOutside,
    PortOffIsZeroZero,
    PortStartAboveEnd,
    VelmoDmxNotZero,
    DmxStartMismatch,
    OtherModel,
    RadioModeExpected,
    RadioModeMissing,
    NoChannelLine,
    ChannelExpected,
    ChannelMissing,
    BrChangeOnlySlave,
    BrChangeNotVelmo,
    NothingMoreExpected,

    // Reading "Driver type.txt".
    DriverTypeOneLine,
    DriverTypeEmpty,
    DriverTypeUnknown,
    DriverTypeHasNoSpeed,
    DriverTypeNeedsSpeed,

    // Reading the files and the folder.
    FileTooLarge,
    NotAFile,
    FileUnreadable,
    NoFolderToRead,
    FolderUnreadable,
    FolderHoldsNeither,
    FileMissing,

    Last = FileMissing
};

// A message: its identifier and the arguments that fill its %1, %2, ... in order; a Verbatim one holds its
// text instead.
struct TMessage
{
    TMessageId id = TMessageId::Verbatim;
    std::vector<TMessage> arguments;
    std::string text;

    bool operator==(const TMessage&) const = default;
};

// A text shown as it stands.
[[nodiscard]] TMessage Verbatim(std::string text);
// A message with arguments: texts as they stand, or messages of their own.
[[nodiscard]] TMessage Message(TMessageId id, std::vector<TMessage> arguments = {});

// The English wording of a message, with %1, %2, ... where its arguments go: the source text that
// translations are made from (the context "Message" of translations/).
[[nodiscard]] const char* EnglishFormat(TMessageId id);

// The whole message in English.
[[nodiscard]] std::string EnglishText(const TMessage& message);

// Puts the arguments in place of %1, %2, ... in one pass; a % not followed by an argument's number stays.
[[nodiscard]] std::string FillIn(std::string_view format, const std::vector<std::string>& arguments);

// The whole message, each message in it worded by `format` (UTF-8, with %1, %2, ... as in EnglishFormat's
// wording, in any order and as often as needed). Arguments are put in as they stand: a % in them stays.
template <typename Format>
[[nodiscard]] std::string RenderMessage(const TMessage& message, const Format& format)
{
    if (message.id == TMessageId::Verbatim)
        return message.text;
    std::vector<std::string> arguments;
    arguments.reserve(message.arguments.size());
    for (const TMessage& argument : message.arguments)
        arguments.push_back(RenderMessage(argument, format));
    return FillIn(format(message.id), arguments);
}
