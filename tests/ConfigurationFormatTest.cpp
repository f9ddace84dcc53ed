/*
 * Runs two text helpers over tables of rows: ReadWholeNumber, which sorts a text into a number in
 * range, a number out of range or no whole number, and QuotedText, which makes a text fit for a
 * message. Rows share no state, and a failure prints the text of its row.
 */
#include "ConfigurationFormat.h"

#include <gtest/gtest.h>

namespace {

struct TNumberCase
{
    const char* text;
    int min;
    int max;
    TNumberFit fit;
    int value;
};

TEST(WholeNumber, IsDecimalDigitsWithoutSignBlankOrLeadingZeroAndOfAnyLength)
{
    using enum TNumberFit;
    // Both limits belong to the range: 100 fits 0 to 100, 101 does not. Form counts apart from
    // size, so "050" is no whole number although 50 would fit. The value is compared for InRange
    // rows only.
    const TNumberCase cases[] = {
        {"0", 0, 100, InRange, 0},
        {"100", 0, 100, InRange, 100},
        {"2048", 0, 2048, InRange, 2048},
        {"1", 1, 8, InRange, 1},
        {"101", 0, 100, OutOfRange, 0},
        {"0", 1, 100, OutOfRange, 0},
        {"2049", 0, 2048, OutOfRange, 0},
        {"99999999999", 0, 2048, OutOfRange, 0},
        {"99999999999999999999999999999999999999999", 0, 100, OutOfRange, 0},
        {"", 0, 100, NotWholeNumber, 0},
        {"050", 0, 100, NotWholeNumber, 0},
        {"00", 0, 100, NotWholeNumber, 0},
        {"-1", 0, 100, NotWholeNumber, 0},
        {"+5", 0, 100, NotWholeNumber, 0},
        {" 30", 0, 100, NotWholeNumber, 0},
        {"30 ", 0, 100, NotWholeNumber, 0},
        {"5x", 0, 100, NotWholeNumber, 0},
        {"0x10", 0, 100, NotWholeNumber, 0},
        {"1e2", 0, 100, NotWholeNumber, 0},
        {"\xd9\xa5", 0, 100, NotWholeNumber, 0}, // an Arabic-Indic five
    };
    for (const TNumberCase& c : cases) {
        const TWholeNumber number = ReadWholeNumber(c.text, c.min, c.max);
        EXPECT_EQ(number.fit, c.fit) << '"' << c.text << "\" in " << c.min << " to " << c.max;
        if (c.fit == InRange) {
            EXPECT_EQ(number.value, c.value) << c.text;
        }
    }
}

// The card's bytes as a message quotes them: printable ASCII as it is, from the blank to the tilde, anything
// else as '?', and cut short after 40 characters.
TEST(QuotedText, ShowsPrintableAsciiOnlyAndCutsLongTextShort)
{
    // The three dots do not count towards the 40: with "~" in front, 39 digits still fit and the
    // last one gives way to the dots.
    const std::string forty = "0123456789012345678901234567890123456789";
    const struct
    {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"", "\"\""},
        {" !~", "\" !~\""},
        {"a\x1f\x7f\x80\xff\tz", "\"a?????z\""},
        {std::string("\0", 1), "\"?\""},
        {forty, "\"" + forty + "\""},
        {forty + "~", "\"" + forty + "...\""},
        {"~" + forty, "\"~" + forty.substr(0, 39) + "...\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedText(c.text), c.quoted) << c.text;
}

} // namespace
