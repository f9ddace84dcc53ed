#include "Message.h"

// Marks a text for lupdate (given -tr-function-alias QT_TRANSLATE_NOOP+=MESSAGE_TEXT), which gathers it into
// translations/ under its context; to the compiler it is the text itself.
#define MESSAGE_TEXT(context, text) text

TMessage Verbatim(std::string text)
{
    return {TMessageId::Verbatim, {}, std::move(text)};
}

TMessage Message(TMessageId id, std::vector<TMessage> arguments)
{
    return {id, std::move(arguments), {}};
}

// Texts in double quotes that are files' names or the files' own words (Mode.txt, RF-NONE, Master, Slave,
// WS2813) stay as they are in every language; the translator comments say so where it is not plain.
const char* EnglishFormat(TMessageId id)
{
    switch (id) {
    case TMessageId::Verbatim:
        return "%1";

    case TMessageId::CannotWrite:
        //: A save failed. %1 is a file or folder, %2 the reason (the system's words, or one of the reasons
        //: below).
        return MESSAGE_TEXT("Message", "Cannot write \"%1\": %2");
    case TMessageId::CannotWriteModePutBack:
        //: A save failed half way. %1 is a file, %2 the reason. Mode.txt is a file's name.
        return MESSAGE_TEXT("Message", "Cannot write \"%1\": %2; \"Mode.txt\" was put back as it was");
    case TMessageId::CannotWriteModeIsNew:
        //: A save failed half way. %1 is a file, %2 the reason. Mode.txt and Driver type.txt are files'
        //: names.
        return MESSAGE_TEXT("Message",
                            "Cannot write \"%1\": %2; \"Mode.txt\" is new, \"Driver type.txt\" is not");
    case TMessageId::CannotWriteMaybeIncomplete:
        //: %1 is a folder, %2 the system's reason.
        return MESSAGE_TEXT("Message",
                            "Cannot write \"%1\": %2; the files may not be complete on the medium");
    case TMessageId::CannotWriteInto:
        //: %1 is a folder, %2 the system's reason.
        return MESSAGE_TEXT("Message", "Cannot write into \"%1\": %2");
    case TMessageId::NoFolderToWrite:
        return MESSAGE_TEXT("Message",
                            "Cannot write \"Mode.txt\" and \"Driver type.txt\": no folder was named");
    case TMessageId::OtherBytesReadBack:
        //: The reason a save failed, after "Cannot write ...: ".
        return MESSAGE_TEXT("Message", "the card gave back other bytes than were written and may be faulty");
    case TMessageId::WriteProtected:
        //: The reason a save failed, after "Cannot write ...: ".
        return MESSAGE_TEXT("Message", "the file is write-protected");

    case TMessageId::RefusalAtLine:
        //: A card that was not opened: %1 is the file, %2 the line's number, %3 what is wrong.
        return MESSAGE_TEXT("Message", "\"%1\", line %2: %3");
    case TMessageId::RefusalOfFile:
        //: A card that was not opened: %1 is the file or folder, %2 what is wrong.
        return MESSAGE_TEXT("Message", "\"%1\": %2");
    case TMessageId::FoundEmptyLine:
        //: Ends a refusal such as "The brightness line ... was expected; found an empty line."
        return MESSAGE_TEXT("Message", "found an empty line");
    case TMessageId::Found:
        //: Ends a refusal such as "... was expected; found "xyz"." %1 is the card's text, in quotes.
        return MESSAGE_TEXT("Message", "found %1");
    case TMessageId::Range:
        //: A range of whole numbers, such as "0 to 100".
        return MESSAGE_TEXT("Message", "%1 to %2");

    case TMessageId::NameBrightness:
        //: A setting's name inside the refusals below, as in "The brightness "x" is not a whole number".
        return MESSAGE_TEXT("Message", "brightness");
    case TMessageId::NameFrameRate:
        //: A setting's name inside the refusals below.
        return MESSAGE_TEXT("Message", "frame rate");
    case TMessageId::NamePortDStart:
        //: A setting's name inside the refusals below; PORT D is printed on the controller.
        return MESSAGE_TEXT("Message", "PORT D start");
    case TMessageId::NamePortDEnd:
        //: A setting's name inside the refusals below; PORT D is printed on the controller.
        return MESSAGE_TEXT("Message", "PORT D end");
    case TMessageId::NamePortSStart:
        //: A setting's name inside the refusals below; PORT S is printed on the controller.
        return MESSAGE_TEXT("Message", "PORT S start");
    case TMessageId::NamePortSEnd:
        //: A setting's name inside the refusals below; PORT S is printed on the controller.
        return MESSAGE_TEXT("Message", "PORT S end");
    case TMessageId::NameDmxStart:
        //: A setting's name inside the refusals below.
        return MESSAGE_TEXT("Message", "DMX start");
    case TMessageId::NameDmxEnd:
        //: A setting's name inside the refusals below.
        return MESSAGE_TEXT("Message", "DMX end");
    case TMessageId::NameRadioChannel:
        //: A setting's name inside the refusals below.
        return MESSAGE_TEXT("Message", "radio channel");
    case TMessageId::NotWholeNumber:
        //: %1 is a setting's name (such as "brightness"), %2 the card's text, %3 a range such as "0 to 100".
        return MESSAGE_TEXT("Message", "The %1 %2 is not a whole number from %3.");
    case TMessageId::OutsideRange:
        //: %1 is a setting's name (such as "brightness"), %2 the card's number, %3 a range such as "0 to
        //: 100".
        return MESSAGE_TEXT("Message", "The %1 %2 is outside %3.");
    case TMessageId::ValueLineExpected:
        //: %1 is a setting's name (such as "brightness"), %2 how its line begins in the file (such as
        //: BRIGHTNESS=), %3 what was found instead (such as: found "xyz").
        return MESSAGE_TEXT("Message", "The %1 line, \"%2\" and the %1, was expected; %3.");
    case TMessageId::ValueLineMissing:
        //: %1 is a setting's name (such as "brightness"), %2 how its line begins in the file.
        return MESSAGE_TEXT("Message", "The %1 line, \"%2\" was expected, but the file ends before it.");
    case TMessageId::PortLineExpected:
        //: %1...%2 is how the port line looks in the file (PORT:"..."), %3 what was found instead.
        return MESSAGE_TEXT("Message", "The port line, %1...%2, was expected; %3.");
    case TMessageId::PortLineMissing:
        //: %1...%2 is how the port line looks in the file (PORT:"...").
        return MESSAGE_TEXT("Message", "The port line, %1...%2, was expected, but the file ends before it.");
    case TMessageId::PortLineCount:
        //: %1 and %2 are counts of numbers.
        return MESSAGE_TEXT("Message",
                            "The port line holds %1 numbers between its quotes; it should hold %2.");
    case TMessageId::PortReads:
        //: %1 is PORT D or PORT S, %2,%3 its start and end as the file has them, %4 what is wrong with them.
        return MESSAGE_TEXT("Message", "%1 reads %2,%3: %4");
    case TMessageId::PortStartOutside:
        //: What is wrong with a port's range, after "PORT D reads 3000,1: ". %2 is a range such as "0 to
        //: 2048".
        return MESSAGE_TEXT("Message", "its start %1 is outside %2.");
    case TMessageId::PortEndOutside:
        //: What is wrong with a port's range, after "PORT D reads 1,3000: ". %2 is a range such as "0 to
        //: 2048".
        return MESSAGE_TEXT("Message", "its end %1 is outside %2.");
    case TMessageId::PortOffIsZeroZero:
        //: What is wrong with a port's range, after "PORT D reads 0,5: ".
        return MESSAGE_TEXT("Message", "a port that is off is written as 0,0.");
    case TMessageId::PortStartAboveEnd:
        //: What is wrong with a port's range, after "PORT D reads 9,5: ".
        return MESSAGE_TEXT("Message", "its start is above its end.");
    case TMessageId::VelmoDmxNotZero:
        //: %1 is the card's text, in quotes.
        return MESSAGE_TEXT("Message", "A Velmo's port line ends with 0,0; this one ends with %1.");
    case TMessageId::DmxStartMismatch:
        //: %1 and %2 are numbers.
        return MESSAGE_TEXT("Message",
                            "The DMX start %1 does not go with the DMX end %2: the start is 1 when "
                            "the end is above 0, else 0.");
    case TMessageId::OtherModel:
        //: %1 is the controller's name, Velmo or Sarnik; its editor is the window of that name.
        return MESSAGE_TEXT("Message", "This card holds a %1 configuration: open it from the %1 editor.");
    case TMessageId::RadioModeExpected:
        //: RF-NONE, Master and Slave are the file's own words. %1 is what was found instead.
        return MESSAGE_TEXT("Message", "The radio mode, RF-NONE, Master or Slave, was expected; %1.");
    case TMessageId::RadioModeMissing:
        //: RF-NONE, Master and Slave are the file's own words.
        return MESSAGE_TEXT(
            "Message",
            "The radio mode, RF-NONE, Master or Slave, was expected, but the file ends before it.");
    case TMessageId::NoChannelLine:
        //: %1 is the radio mode as the file has it, RF-NONE.
        return MESSAGE_TEXT("Message", "A card with %1 has no radio channel line.");
    case TMessageId::ChannelExpected:
        //: %1 and %2 are the first and last channel as the file has them (CH1, CH8), %3 what was found
        //: instead.
        return MESSAGE_TEXT("Message", "The radio channel, %1 to %2, was expected; %3.");
    case TMessageId::ChannelMissing:
        //: %1 and %2 are the first and last channel as the file has them (CH1, CH8).
        return MESSAGE_TEXT("Message",
                            "The radio channel, %1 to %2, was expected, but the file ends before it.");
    case TMessageId::BrChangeOnlySlave:
        //: Slave is the file's own word. %1 is the file's line BRCHANGE, %2 the radio mode as the file has
        //: it.
        return MESSAGE_TEXT("Message", "Only a Slave has a %1 line; this card's radio mode is %2.");
    case TMessageId::BrChangeNotVelmo:
        //: %1 is the file's line BRCHANGE.
        return MESSAGE_TEXT("Message", "A Velmo has no %1 line.");
    case TMessageId::NothingMoreExpected:
        //: %1 is what was found, such as: found "xyz".
        return MESSAGE_TEXT("Message", "Nothing more was expected; %1.");

    case TMessageId::DriverTypeOneLine:
        return MESSAGE_TEXT("Message", "Only the driver type was expected, on one line.");
    case TMessageId::DriverTypeEmpty:
        //: WS2813 is a chip's name.
        return MESSAGE_TEXT("Message",
                            "The file is empty; it should hold the driver type, such as \"WS2813\".");
    case TMessageId::DriverTypeUnknown:
        //: %1 is the card's text, in quotes.
        return MESSAGE_TEXT("Message", "%1 is not a driver type this program knows.");
    case TMessageId::DriverTypeHasNoSpeed:
        //: %1 is a chip's name, %2 what was found, such as: found "WS2813 HS".
        return MESSAGE_TEXT("Message", "%1 has no speed; the file should hold \"%1\" alone, %2.");
    case TMessageId::DriverTypeNeedsSpeed:
        //: %1 is a chip's name, %2 and %3 its speeds as the file has them (HS, LS), %4 what was found.
        return MESSAGE_TEXT("Message", "%1 needs its speed after a blank, \"%1 %2\" or \"%1 %3\"; %4.");

    case TMessageId::FileTooLarge:
        return MESSAGE_TEXT(
            "Message", "The file is larger than any configuration this program writes; it was not read.");
    case TMessageId::NotAFile:
        return MESSAGE_TEXT("Message", "This is not a file.");
    case TMessageId::FileUnreadable:
        //: %1 is the system's reason.
        return MESSAGE_TEXT("Message", "The file cannot be read: %1.");
    case TMessageId::NoFolderToRead:
        return MESSAGE_TEXT("Message",
                            "No folder was named to read \"Mode.txt\" and \"Driver type.txt\" from.");
    case TMessageId::FolderUnreadable:
        //: %1 is the system's reason.
        return MESSAGE_TEXT("Message", "The folder cannot be read: %1.");
    case TMessageId::FolderHoldsNeither:
        return MESSAGE_TEXT("Message", "This folder holds neither \"Mode.txt\" nor \"Driver type.txt\".");
    case TMessageId::FileMissing:
        return MESSAGE_TEXT(
            "Message",
            "The file is missing; a configuration needs both \"Mode.txt\" and \"Driver type.txt\".");
    }
    return "";
}

std::string FillIn(std::string_view format, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(format.size());
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '%' && at + 1 < format.size() && format[at + 1] >= '1' && format[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(format[at + 1] - '1');
            if (index < arguments.size()) {
                text += arguments[index];
                ++at;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string EnglishText(const TMessage& message)
{
    return RenderMessage(message, EnglishFormat);
}
