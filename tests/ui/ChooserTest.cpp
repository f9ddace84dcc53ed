// Start-up and the model chooser.
#include "Application.h"
#include "EditorFixture.h"
#include "Forms.h"

#include <QTimer>

namespace {

// NEXT opens an editor in a modal loop, so the click does not return until that editor closes.
// Next therefore queues its work beforehand, and whatever a test wants to do in an open editor is
// passed in as `inside`. The windows belong to the fixture and outlive their closing, so a test
// can press NEXT repeatedly and still read an editor's settings afterwards.
class ChooserTest : public WindowsFixture
{
protected:
    // Presses NEXT; `inside` runs in the editor's modal loop, after which the editor is closed.
    QWidget* Next(const std::function<void()>& inside = {})
    {
        QWidget* opened = nullptr;
        // Naming form1 as the context drops the callback if that window is destroyed before the
        // timer fires.
        QTimer::singleShot(0, form1.get(), [&] {
            opened = QApplication::activeModalWidget();
            if (inside)
                inside();
            // Closing the editor ends its modal loop and lets the click below return; left open,
            // it would keep the test waiting.
            if (opened)
                opened->close();
        });
        Click(Find<QAbstractButton>(form1.get(), "Button1"));
        // Null when no modal window was up, so comparing the result with an editor also proves
        // that it opened modally.
        return opened;
    }
};

TEST_F(ChooserTest, OpensWithVelmoSelected)
{
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Parvenix 1.07"));
    EXPECT_TRUE(Radio(form1.get(), 1)->isChecked());
    EXPECT_FALSE(Radio(form1.get(), 2)->isChecked());
    // The global pointers must lead to the very windows the fixture has just built, not to those
    // of an earlier test.
    EXPECT_EQ(Form1, form1.get());
    EXPECT_EQ(Form2, form2.get());
    EXPECT_EQ(Form3, form3.get());
    EXPECT_TRUE(form2->isHidden());
    EXPECT_TRUE(form3->isHidden());
}

TEST_F(ChooserTest, NextOpensTheSelectedModelsEditorModally)
{
    form1->show();
    EXPECT_EQ(Next(), form2.get());
    EXPECT_TRUE(form2->isHidden()) << "closed again";
    Click(Radio(form1.get(), 2));
    EXPECT_FALSE(Radio(form1.get(), 1)->isChecked());
    EXPECT_EQ(Next(), form3.get());
    Click(Radio(form1.get(), 1));
    EXPECT_EQ(Next(), form2.get());
}

TEST_F(ChooserTest, EachEditorKeepsItsValuesAcrossNextPresses)
{
    form1->show();
    // The two editors get different numbers, 7 here and 90 in the other, so a value shared between
    // them or reset on opening would be noticed.
    Next([&] { Slider(form2.get(), 1)->setSliderPosition(7); });
    Click(Radio(form1.get(), 2));
    Next([&] { Slider(form3.get(), 1)->setSliderPosition(90); });
    Click(Radio(form1.get(), 1));
    Next([&] { EXPECT_EQ(LabelText(form2.get(), 1), QStringLiteral("brightness = 7 %")); });
    EXPECT_EQ(form2->Settings().Brightness(), 7);
    EXPECT_EQ(form3->Settings().Brightness(), 90);
}

TEST_F(ChooserTest, TheRememberedFolderIsSharedByBothEditors)
{
    form1->show();
    Next([&] { Save(form2.get(), folder.path()); });
    Click(Radio(form1.get(), 2));
    // The empty answer cancels the dialog, but it has been opened by then, and the folder it
    // started in is what the check below reads.
    Next([&] { Save(form3.get(), QString()); });
    EXPECT_EQ(TFolderDialog::LastStart(), QDir::toNativeSeparators(folder.path()));
    // SAVE was pressed twice, yet one box is expected in all.
    EXPECT_EQ(TMessageBox::TakeRecorded().size(), 1);
}

// Every control where the user expects it: the program is also driven by pointer positions.
TEST_F(ChooserTest, WindowsAndControlsHaveTheirPlaces)
{
    struct TPlace
    {
        QWidget* window;
        const char* name;
        // Counted from the parent's corner, as QWidget::geometry gives it: RadioButton12 at (8,
        // 288) is placed within its group box, not within the window.
        QRect geometry;
    };
    const TPlace places[] = {
        {form1.get(), "RadioButton1", {16, 24, 113, 17}},  {form1.get(), "RadioButton2", {16, 48, 193, 17}},
        {form1.get(), "Button1", {8, 80, 305, 33}},        {form2.get(), "Image1", {8, 8, 417, 217}},
        {form2.get(), "TrackBar1", {8, 248, 417, 33}},     {form2.get(), "TrackBar6", {8, 520, 417, 33}},
        {form2.get(), "GroupBox1", {440, 8, 97, 321}},     {form2.get(), "RadioButton12", {8, 288, 80, 17}},
        {form2.get(), "GroupBox2", {440, 336, 97, 73}},    {form2.get(), "RadioButton14", {16, 48, 60, 17}},
        {form2.get(), "BitBtn1", {440, 424, 97, 41}},      {form2.get(), "Button1", {440, 480, 97, 73}},
        {form3.get(), "Image1", {8, 8, 409, 217}},         {form3.get(), "TrackBar3", {8, 344, 417, 33}},
        {form3.get(), "TrackBar7", {8, 544, 417, 33}},     {form3.get(), "GroupBox1", {432, 8, 97, 321}},
        {form3.get(), "BitBtn1", {432, 424, 97, 57}},      {form3.get(), "Button1", {432, 496, 97, 153}},
        {form3.get(), "GroupBox4", {16, 576, 169, 73}},    {form3.get(), "CheckBox1", {80, 48, 81, 17}},
        {form3.get(), "GroupBox3", {200, 576, 217, 73}},   {form3.get(), "RadioButton18", {88, 16, 57, 17}},
        {form3.get(), "RadioButton23", {152, 48, 57, 17}},
    };
    for (const TPlace& place : places)
        EXPECT_EQ(Find<QWidget>(place.window, place.name)->geometry(), place.geometry) << place.name;

    form3->show();
    EXPECT_EQ(Find<QLabel>(form3.get(), "Label8")->pos(), QPoint(96, 528));
    // The label's width depends on the font, so its right edge is only bounded: it has to end left
    // of x = 96, where Label8 begins.
    EXPECT_LT(Find<QLabel>(form3.get(), "Label7")->geometry().right(), 96)
        << "DMX Start stays clear of DMX End";
    EXPECT_EQ(Find<QLabel>(form2.get(), "Label6")->pos(), QPoint(16, 504));
    const std::tuple<QWidget*, QString, QSize> windows[] = {
        {form1.get(), QStringLiteral("Parvenix 1.07"), {323, 125}},
        {form2.get(), QStringLiteral("Velmo config"), {549, 569}},
        {form3.get(), QStringLiteral("Sarnik 1.1/1.2/1.4 config"), {538, 660}},
    };
    // Minimum and maximum both equal to the current size leave the user no way to resize the
    // window.
    for (const auto& [window, title, size] : windows) {
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(window->size(), size);
        EXPECT_EQ(window->minimumSize(), size) << "fixed border";
        EXPECT_EQ(window->maximumSize(), size) << "fixed border";
    }
    EXPECT_EQ(form2->palette().color(QPalette::Window), EditorColor);
    EXPECT_EQ(form3->palette().color(QPalette::Window), EditorColor);
}

TEST_F(ChooserTest, EditorPicturesAreReadyOnceTheChooserIsOnTheScreen)
{
    auto* const velmo = Find<QLabel>(form2.get(), "Image1");
    auto* const sarnik = Find<QLabel>(form3.get(), "Image1");
    EXPECT_TRUE(velmo->pixmap().isNull()) << "not in the way of the chooser's first frame";
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    // qWaitFor keeps handling events until both pictures are there or its time runs out, which
    // gives work put off until after the first frame its chance to run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !velmo->pixmap().isNull() && !sarnik->pixmap().isNull(); }))
        << "the editors were never shown, yet their pictures are ready";
}

TEST_F(ChooserTest, PicturesFillTheirPlaces)
{
    for (QWidget* editor : {static_cast<QWidget*>(form2.get()), static_cast<QWidget*>(form3.get())}) {
        editor->show();
        // Read straight after show(), with no wait and no chooser on the screen, so showing an
        // editor must be enough to make its picture ready.
        const QPixmap picture = Find<QLabel>(editor, "Image1")->pixmap();
        ASSERT_FALSE(picture.isNull());
        // Divides out the screen's pixel ratio: at a ratio of 2, a pixmap 834 pixels wide counts
        // as 417.
        const QSize shown = picture.deviceIndependentSize().toSize();
        // A picture that keeps its proportions may touch its place on one side only, so one match
        // is enough: width 417 or 409, the two editors' places, or height 217, which they share.
        EXPECT_TRUE(shown.width() == 417 || shown.height() == 217 || shown.width() == 409)
            << shown.width() << "x" << shown.height();
        EXPECT_LE(shown.width(), 417);
        EXPECT_LE(shown.height(), 217);
    }
}

// Start-up as the program runs it: the chooser shows first, and the editors are built after its first frame.
TEST(StartUpTest, EditorsAreBuiltRightAfterTheChoosersFirstFrame)
{
    // TForms is used in place of the fixture, which builds all three windows at once and would
    // leave no delay to observe.
    TForms forms;
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr) << "not in the way of the chooser's first frame";
    EXPECT_EQ(Form3, nullptr);
    forms.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    ASSERT_TRUE(QTest::qWaitFor([] { return Form2 && Form3; })) << "never built";
    EXPECT_TRUE(Form2->isHidden());
    EXPECT_TRUE(Form3->isHidden());
    EXPECT_EQ(Form3->palette().color(QPalette::Window), EditorColor) << "FormCreate ran";
}

TEST(StartUpTest, NextBeforeTheEditorsAreBuiltOpensTheChosenOneAtOnce)
{
    TForms forms;
    forms.Show();
    QTest::mouseClick(Form1->findChild<QRadioButton*>(QStringLiteral("RadioButton2")), Qt::LeftButton);
    // Guards the premise of the test: with the editors already built, the press below would prove
    // nothing about building them on demand.
    ASSERT_EQ(Form3, nullptr) << "too late: the editors are built already";
    QWidget* opened = nullptr;
    // Queued ahead of the press for the same reason as in ChooserTest's Next: the press returns
    // only once the editor has been closed.
    QTimer::singleShot(0, [&] {
        opened = QApplication::activeModalWidget();
        if (opened)
            opened->close();
    });
    QTest::mouseClick(Form1->findChild<QAbstractButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    ASSERT_NE(Form3, nullptr);
    // RadioButton2 was chosen, so the window found open must be the Sarnik editor, built in time
    // for this very press.
    EXPECT_EQ(opened, Form3);
}

} // namespace
