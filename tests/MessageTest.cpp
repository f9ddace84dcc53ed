#include "Message.h"

#include "ConfigurationFiles.h"
#include "ConfigurationReader.h"

#include <gtest/gtest.h>

namespace {

TEST(MessageTest, ArgumentsFillTheirPlacesOnceAndAsTheyStand)
{
    const struct
    {
        const char* format;
        std::vector<std::string> arguments;
        const char* text;
    } cases[] = {
        {"Cannot write \"%1\": %2", {"a", "b"}, "Cannot write \"a\": b"},
        // A translation may put them in another order, or one twice.
        {"%2 / %1 / %2", {"a", "b"}, "b / a / b"},
        // What an argument holds is not read again: a % in a file's name stays.
        {"%1 and %2", {"100%2", "x"}, "100%2 and x"},
        // A % that is not followed by an argument's number stays.
        {"50 % of %1, %0, %9, %", {"it"}, "50 % of it, %0, %9, %"},
        {"", {"a"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillIn(c.format, c.arguments), c.text) << c.format;
}

TEST(MessageTest, EachPartOfAMessageIsWordedByTheFormatGiven)
{
    // A refusal holds its reason, which holds a setting's name and a range.
    const TMessage message = Message(
        TMessageId::RefusalAtLine,
        {Verbatim("Mode.txt"), Verbatim("2"),
         Message(TMessageId::OutsideRange, {Message(TMessageId::NameBrightness), Verbatim("300"),
                                            Message(TMessageId::Range, {Verbatim("0"), Verbatim("100")})})});
    EXPECT_EQ(EnglishText(message), "\"Mode.txt\", line 2: The brightness 300 is outside 0 to 100.");
    const auto bracketed = [](TMessageId id) { return "[" + std::string(EnglishFormat(id)) + "]"; };
    EXPECT_EQ(RenderMessage(message, bracketed),
              "[\"Mode.txt\", line 2: [The [brightness] 300 is outside [0 to 100].]]");
}

TEST(MessageTest, EveryMessageHasAnEnglishWording)
{
    for (int id = 1; id <= static_cast<int>(TMessageId::Last); ++id)
        EXPECT_STRNE(EnglishFormat(static_cast<TMessageId>(id)), "") << id;
}

// The errors keep their English in what(), which the command line prints, and their message for the
// windows: the same text once worded in English.
TEST(MessageTest, ErrorsCarryTheirMessageAndItsEnglish)
{
    const TReadError read("Mode.txt", 3, Message(TMessageId::NotAFile));
    EXPECT_STREQ(read.what(), "\"Mode.txt\", line 3: This is not a file.");
    EXPECT_EQ(EnglishText(read.Message()), read.what());
    EXPECT_EQ(read.Reason(), "This is not a file.");
    EXPECT_EQ(EnglishText(TReadError("", 0, Message(TMessageId::NoFolderToRead)).Message()),
              "No folder was named to read \"Mode.txt\" and \"Driver type.txt\" from.");

    const TWriteError write(
        Message(TMessageId::CannotWrite, {Verbatim("/card/Mode.txt"), Message(TMessageId::WriteProtected)}));
    EXPECT_STREQ(write.what(), "Cannot write \"/card/Mode.txt\": the file is write-protected");
    EXPECT_EQ(EnglishText(write.Message()), write.what());
}

} // namespace
