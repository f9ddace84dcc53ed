// Typed exact values for the sliders, in both editors: a digit on a focused slider or a double click on
// its label opens a number field in the label's place.
#include "EditorFixture.h"

#include <QLineEdit>

namespace {

// The helpers send keys to whichever widget has the keyboard. QApplication::focusWidget() is null
// when no widget of the program has it, so the editor's window must be active before they are
// used.
class TypedValueFixture : public ActiveEditorFixture
{
protected:
    QLabel* Label(int n) { return Find<QLabel>(editor, ("Label" + std::to_string(n)).c_str()); }
    // The number field, where it is open.
    QLineEdit* Field()
    {
        // A field that has been closed may still exist as a hidden child, so finding one is not
        // enough: null here means that no field is open.
        QLineEdit* const field = editor->findChild<QLineEdit*>();
        return field && field->isVisible() ? field : nullptr;
    }

    // Types on the slider, which has the keyboard, as the user would: each key goes where the keyboard is.
    void TypeOn(int slider, const QString& keys)
    {
        // The focus widget is asked for again with every key. With "1500" the slider gets the "1"
        // and opens the field, which takes the keyboard, and "500" then goes into the field.
        Slider(editor, slider)->setFocus();
        for (const QChar key : keys)
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

template <typename Form> using TypedValueTest = EachEditor<Form, TypedValueFixture>;
TYPED_TEST_SUITE(TypedValueTest, Editors);

TYPED_TEST(TypedValueTest, DigitsOnASliderOpenAFieldInItsLabelsPlace)
{
    QLabel* const label = this->Label(4);
    // Taken before typing, because the label is hidden while the field is open and its place is
    // compared again after the field closes.
    const QRect place = label->geometry();
    this->TypeOn(4, QStringLiteral("3"));
    QLineEdit* const field = this->Field();
    ASSERT_TRUE(field);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->geometry(), place);
    EXPECT_EQ(field->font(), label->font());
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(field->accessibleName(), QStringLiteral("PORT D End value"));

    // The field already holds the "3" that opened it, and typing goes on behind it. Were that
    // digit lost or selected, the text would be "00" here.
    QTest::keyClicks(field, QStringLiteral("00"));
    EXPECT_EQ(field->text(), QStringLiteral("300"));
    EXPECT_EQ(this->Slider(this->editor, 4)->value(), 1024) << "nothing moves while typing";
    this->Press(Qt::Key_Return);

    EXPECT_FALSE(this->Field());
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->geometry(), place);
    EXPECT_EQ(this->LabelText(this->editor, 4), QStringLiteral("PORT D End = 300"));
    EXPECT_EQ(this->editor->Settings().Range(TPort::D).end, 300);
    EXPECT_EQ(QApplication::focusWidget(), this->Slider(this->editor, 4))
        << "the keyboard is back on the slider";
    EXPECT_TRUE(this->editor->isVisible());
}

TYPED_TEST(TypedValueTest, TypedValuesRunThePairRules)
{
    struct TCase
    {
        int slider;
        const char* typed;
        const char* ports;
    };
    // A typed value obeys the same rules as a moved slider: start 1500 is past the end at 1024 and
    // lifts it to 1500, while start 2000 is still below the end at 2048 and leaves it alone.
    const TCase cases[] = {
        {4, "0", "0,0 1025,2048"},       {3, "1500", "1500,1500 1025,2048"}, {6, "250", "1,1024 250,250"},
        {5, "2000", "1,1024 2000,2048"}, {3, "0", "0,0 1025,2048"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case expects the default ports, so the changes of the one before must not carry
        // over.
        this->SetUp();
        this->TypeOn(c.slider, QString::fromLatin1(c.typed));
        this->Press(Qt::Key_Enter);
        EXPECT_EQ(this->Ports(), c.ports);
        // All four labels are checked, not just the one typed into: 250 for slider 6 also moves
        // slider 5, whose label must then read 250.
        for (int n = 3; n <= 6; ++n)
            EXPECT_TRUE(this->LabelText(this->editor, n)
                            .endsWith(QStringLiteral(" = %1").arg(this->Slider(this->editor, n)->value())));
    }
}

TYPED_TEST(TypedValueTest, EscapeAndValuesOutsideTheRangeChangeNothing)
{
    this->TypeOn(1, QStringLiteral("7"));
    this->Press(Qt::Key_Escape);
    EXPECT_FALSE(this->Field());
    EXPECT_TRUE(this->editor->isVisible()) << "Escape closes the field, not the editor";
    EXPECT_EQ(this->Slider(this->editor, 1)->value(), 50);
    EXPECT_EQ(this->LabelText(this->editor, 1), QStringLiteral("Brightness = 50 %"));

    // Only the slider's own range is taken: past it, Return leaves the field open, leaving it drops it.
    struct TCase
    {
        int slider;
        const char* typed;
    };
    // One value outside each kind of range: 150 is above the brightness limit of 100, 0 is below
    // the lowest frame rate of 1, and 9999 is above the last channel, 2048.
    for (const TCase& c : {TCase{1, "150"}, TCase{2, "0"}, TCase{3, "9999"}}) {
        SCOPED_TRACE(c.typed);
        const int before = this->Slider(this->editor, c.slider)->value();
        this->TypeOn(c.slider, QString::fromLatin1(c.typed));
        this->Press(Qt::Key_Return);
        EXPECT_EQ(this->Slider(this->editor, c.slider)->value(), before);
        // An assertion, since the next line reads through the pointer, which is null if Return
        // closed the field.
        ASSERT_TRUE(this->Field()) << "Return leaves it in the field to be corrected";
        EXPECT_EQ(this->Field()->text(), QString::fromLatin1(c.typed));
        this->Press(Qt::Key_Tab);
        EXPECT_FALSE(this->Field());
        EXPECT_EQ(this->Slider(this->editor, c.slider)->value(), before);
    }
    EXPECT_EQ(this->editor->Settings().Fps(), 30);
}

TYPED_TEST(TypedValueTest, DoubleClickOnALabelOpensTheCurrentValueSelected)
{
    QTest::mouseDClick(this->Label(2), Qt::LeftButton);
    QLineEdit* const field = this->Field();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("30"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("30"));
    EXPECT_EQ(field->accessibleName(), QStringLiteral("FPS value"));
    // The opening value is selected, so the "7" replaces "30" instead of being added to it. The
    // "a" is refused without disturbing the rest, which leaves 75.
    QTest::keyClicks(field, QStringLiteral("7a5"));
    EXPECT_EQ(field->text(), QStringLiteral("75")) << "only digits go in";
    // Leaving the field applies it, as Return does.
    this->Press(Qt::Key_Tab);
    EXPECT_FALSE(this->Field());
    EXPECT_EQ(this->LabelText(this->editor, 2), QStringLiteral("FPS = 75"));
    EXPECT_EQ(this->editor->Settings().Fps(), 75);
}

using SarnikTypedValueTest = TypedValueTest<TForm3>;

TEST_F(SarnikTypedValueTest, TheDmxEndTakesTypedValuesAndItsStartFollows)
{
    // The field opens with its value selected, so the "0" typed below replaces it.
    QTest::mouseDClick(Find<QLabel>(form3.get(), "Label8"), Qt::LeftButton);
    auto* const field = form3->findChild<QLineEdit*>();
    ASSERT_TRUE(field && field->isVisible());
    EXPECT_EQ(field->accessibleName(), QStringLiteral("DMX End value"));
    QTest::keyClicks(field, QStringLiteral("0"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(LabelText(form3.get(), 8), QStringLiteral("DMX End = 0"));
    // The DMX start is derived from the end: it is 0 while the end is 0, and 1 once the end is 17,
    // as the last check shows.
    EXPECT_EQ(LabelText(form3.get(), 7), QStringLiteral("DMX Start = 0"));

    // "DMX Start" has no field of its own.
    QTest::mouseDClick(Find<QLabel>(form3.get(), "Label7"), Qt::LeftButton);
    EXPECT_FALSE(field->isVisible());
    Slider(form3.get(), 7)->setFocus();
    // A digit on slider 7 edits the DMX end, not the start: the first digit opens the same field,
    // and the value accepted below appears in Label8.
    QTest::keyClick(Slider(form3.get(), 7), '1');
    QTest::keyClicks(field, QStringLiteral("71"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(form3->Settings().DmxEnd(), 0) << "171 is past the DMX range";
    // The refused text is still in the open field, so removing its last digit turns 171 into 17,
    // which is in range.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(LabelText(form3.get(), 8), QStringLiteral("DMX End = 17"));
    EXPECT_EQ(LabelText(form3.get(), 7), QStringLiteral("DMX Start = 1"));
}

} // namespace
