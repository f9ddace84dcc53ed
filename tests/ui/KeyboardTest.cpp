// Each window used with the keyboard alone: Tab through its controls in reading order, into a radio
// group on its checked button, arrows and page keys on sliders and radio buttons, Space on buttons and
// check boxes (Return and Enter on push buttons too), Escape to leave an editor.
#include "ConfigurationFiles.h"
#include "EditorFixture.h"
#include "NamedCase.h"

#include <QPushButton>
#include <QTimer>

namespace {

class KeyboardTest : public WindowsFixture
{
protected:
    // Shows the window and gives it the keyboard, as the user's click on it would.
    static void Activate(QWidget* window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName();
    }

    // The control that has the keyboard.
    static std::string Focused()
    {
        const QWidget* const focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "(none)";
    }

    // Presses a key where the keyboard is, and says where it is afterwards.
    static std::string Press(Qt::Key key)
    {
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);
        return Focused();
    }

    // Tabs once round the window from its first control, which has the keyboard on activation.
    static std::string TabRound(int stops)
    {
        std::string visited = Focused();
        for (int n = 0; n < stops; ++n)
            visited += " " + Press(Qt::Key_Tab);
        return visited;
    }

    void ExpectSaved(const TDeviceSettings& settings)
    {
        EXPECT_EQ(Read(folder.filePath(QString::fromLatin1(ModeFileName))).toStdString(), ModeText(settings));
        EXPECT_EQ(Read(folder.filePath(QString::fromLatin1(DriverTypeFileName))).toStdString(),
                  DriverTypeText(settings));
        const auto shown = TMessageBox::TakeRecorded();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, QStringLiteral("Configuration successfully recorded!"));
    }
};

TEST_F(KeyboardTest, ChooserPicksAModelAndOpensItsEditor)
{
    Activate(form1.get());
    EXPECT_EQ(TabRound(2), "RadioButton1 Button1 RadioButton1");

    // The arrow moves the choice along with the keyboard.
    EXPECT_EQ(Press(Qt::Key_Down), "RadioButton2");
    EXPECT_TRUE(Radio(form1.get(), 2)->isChecked());
    EXPECT_FALSE(Radio(form1.get(), 1)->isChecked());

    EXPECT_EQ(Press(Qt::Key_Tab), "Button1");
    // What the user does in the editor runs in its modal loop, once it is there.
    QWidget* opened = nullptr;
    std::string focusInEditor;
    QTimer inEditor;
    QObject::connect(&inEditor, &QTimer::timeout, [&] {
        opened = QApplication::activeModalWidget();
        if (!opened)
            return; // not open yet: again on the next turn of the event loop
        inEditor.stop();
        (void)QTest::qWaitForWindowActive(opened);
        focusInEditor = Focused();
        Press(Qt::Key_Escape);
        if (opened->isVisible())
            opened->close(); // so that a failure does not leave the test waiting
    });
    inEditor.start(0);
    Press(Qt::Key_Space);
    inEditor.stop();

    EXPECT_EQ(opened, form3.get()) << "Space on NEXT opens the Sarnik editor";
    EXPECT_EQ(focusInEditor, "TrackBar1") << "the keyboard goes to the editor's first control";
    EXPECT_TRUE(form3->isHidden()) << "Escape closes the editor";
    // Which window the desktop activates next is its own choice; back in the chooser, NEXT has the keyboard.
    Activate(form1.get());
    EXPECT_EQ(Focused(), "Button1");
}

TEST_F(KeyboardTest, VelmoEditorIsSetUpAndSavedByKeyboard)
{
    Activate(form2.get());
    EXPECT_EQ(TabRound(10), "TrackBar1 TrackBar2 TrackBar3 TrackBar4 TrackBar5 TrackBar6 RadioButton5 "
                            "RadioButton13 BitBtn1 Button1 TrackBar1")
        << "a radio group is one stop, its checked button; the speed group shows while WS2813 is chosen at "
           "creation";

    // Sliders: arrows step by one, page keys by two.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(LabelText(form2.get(), 1), QStringLiteral("brightness = 54 %"));
    EXPECT_EQ(Press(Qt::Key_Tab), "TrackBar2");
    Press(Qt::Key_PageDown);
    Press(Qt::Key_Left);
    EXPECT_EQ(LabelText(form2.get(), 2), QStringLiteral("FPS = 27"));

    // Into the driver types on the chosen WS2813: the arrows carry the choice along.
    for (int n = 0; n < 5; ++n)
        Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "RadioButton5");
    for (const char* const passed : {"RadioButton4", "RadioButton3", "RadioButton2"})
        EXPECT_EQ(Press(Qt::Key_Up), passed);
    EXPECT_TRUE(Radio(form2.get(), 2)->isChecked());

    EXPECT_EQ(Press(Qt::Key_Tab), "RadioButton13");
    EXPECT_EQ(Press(Qt::Key_Down), "RadioButton14");
    EXPECT_TRUE(Radio(form2.get(), 14)->isChecked());

    EXPECT_EQ(Press(Qt::Key_Tab), "BitBtn1");
    EXPECT_EQ(Press(Qt::Key_Tab), "Button1");
    TFolderDialog::SetNextAnswer(folder.path());
    Press(Qt::Key_Space);

    const TDeviceSettings& settings = form2->Settings();
    EXPECT_EQ(settings.Brightness(), 54);
    EXPECT_EQ(settings.Fps(), 27);
    EXPECT_EQ(settings.DriverType(), TDriverType::WS2811);
    EXPECT_EQ(settings.Speed(), TSpeed::Low);
    ExpectSaved(settings);
    EXPECT_EQ(Focused(), "Button1") << "the keyboard stays on SAVE";
}

TEST_F(KeyboardTest, SarnikEditorIsSetUpAndSavedByKeyboard)
{
    Activate(form3.get());
    EXPECT_EQ(TabRound(13),
              "TrackBar1 TrackBar2 TrackBar3 TrackBar4 TrackBar5 TrackBar6 TrackBar7 RadioButton25 "
              "RadioButton18 RadioButton5 RadioButton13 BitBtn1 Button1 TrackBar1")
        << "BR change is hidden while the mode is Master";

    for (int n = 0; n < 6; ++n)
        Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "TrackBar7");
    Press(Qt::Key_PageDown);
    EXPECT_EQ(LabelText(form3.get(), 8), QStringLiteral("DMX End = 168"));

    // RF Mode: on the chosen Master, then on, taking Slave, which shows BR change.
    EXPECT_EQ(Press(Qt::Key_Tab), "RadioButton25");
    EXPECT_EQ(Press(Qt::Key_Down), "RadioButton26");
    EXPECT_TRUE(Radio(form3.get(), 26)->isChecked());
    EXPECT_EQ(Press(Qt::Key_Tab), "CheckBox1");
    Press(Qt::Key_Space);
    EXPECT_FALSE(Find<QCheckBox>(form3.get(), "CheckBox1")->isChecked());

    // RF channel: on the chosen CH3, left to CH1 beside it, then down to CH2 beneath that.
    EXPECT_EQ(Press(Qt::Key_Tab), "RadioButton18");
    EXPECT_EQ(Press(Qt::Key_Left), "RadioButton16");
    EXPECT_EQ(Press(Qt::Key_Down), "RadioButton17");

    // WS2801 has one speed: the speed group goes, and with it its tab stop.
    EXPECT_EQ(Press(Qt::Key_Tab), "RadioButton5");
    for (int n = 0; n < 4; ++n)
        Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), "RadioButton1");
    EXPECT_EQ(Press(Qt::Key_Tab), "BitBtn1");
    EXPECT_EQ(Press(Qt::Key_Tab), "Button1");
    TFolderDialog::SetNextAnswer(folder.path());
    Press(Qt::Key_Space);

    const TDeviceSettings& settings = form3->Settings();
    EXPECT_EQ(settings.DmxEnd(), 168);
    EXPECT_EQ(settings.RfMode(), TRfMode::Slave);
    EXPECT_FALSE(settings.BrChange());
    EXPECT_EQ(settings.RfChannel(), 2);
    EXPECT_EQ(settings.DriverType(), TDriverType::WS2801);
    ExpectSaved(settings);
}

// A radio group, the controls before and after it in the tab order, and a button checked from code (as
// Default settings or opening a card do) while the keyboard is elsewhere.
struct TRadioGroupCase : TNamedCase
{
    int window;
    std::vector<int> buttons;
    int checked;
    const char* before;
    const char* after;
};

class RadioGroupTabTest : public KeyboardTest, public testing::WithParamInterface<TRadioGroupCase>
{
protected:
    QWidget* Window() const
    {
        QWidget* const windows[] = {form1.get(), form2.get(), form3.get()};
        return windows[GetParam().window - 1];
    }
    // Gives the keyboard to a control by name, and presses Tab or Shift+Tab there.
    std::string TabFrom(const std::string& name, bool back)
    {
        Find<QWidget>(Window(), name.c_str())->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(Focused(), name);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        return Focused();
    }
};

// Tab and Shift+Tab into a group land on its checked button, wherever the keyboard was in it before;
// from any button in it they leave the group.
TEST_P(RadioGroupTabTest, TabLandsOnTheCheckedButton)
{
    const TRadioGroupCase& group = GetParam();
    Activate(Window());
    const std::string checked = "RadioButton" + std::to_string(group.checked);
    Radio(Window(), group.checked)->setChecked(true);
    // The keyboard last in the group on another button, the group's tab stop in Qt's own way.
    const int other = group.buttons.front() == group.checked ? group.buttons.back() : group.buttons.front();
    const std::string unchecked = "RadioButton" + std::to_string(other);
    Radio(Window(), other)->setFocus(Qt::TabFocusReason);

    EXPECT_EQ(TabFrom(group.before, false), checked) << "Tab";
    EXPECT_EQ(TabFrom(group.after, true), checked) << "Shift+Tab";
    EXPECT_EQ(TabFrom(unchecked, false), group.after) << "Tab out of the group";
    EXPECT_EQ(TabFrom(unchecked, true), group.before) << "Shift+Tab out of the group";
    EXPECT_EQ(TabFrom(checked, true), group.before);
    EXPECT_EQ(TabFrom(checked, false), group.after);
    EXPECT_TRUE(Radio(Window(), group.checked)->isChecked()) << "Tab chooses nothing";
}

INSTANTIATE_TEST_SUITE_P(
    EveryGroup, RadioGroupTabTest,
    testing::Values(TRadioGroupCase{"the model", 1, {1, 2}, 2, "Button1", "Button1"},
                    TRadioGroupCase{"the Velmo's driver type",
                                    2,
                                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                    8,
                                    "TrackBar6",
                                    "RadioButton13"},
                    TRadioGroupCase{"the Velmo's speed", 2, {13, 14}, 14, "RadioButton5", "BitBtn1"},
                    TRadioGroupCase{"the Sarnik's radio mode", 3, {24, 25, 26}, 26, "TrackBar7", "CheckBox1"},
                    TRadioGroupCase{"the Sarnik's radio channel",
                                    3,
                                    {16, 17, 18, 19, 20, 21, 22, 23},
                                    22,
                                    "RadioButton25",
                                    "RadioButton5"}),
    [](const testing::TestParamInfo<TRadioGroupCase>& info) {
        return "Window" + std::to_string(info.param.window) + "Button" + std::to_string(info.param.checked);
    });

// Return and Enter press the button that has the keyboard, down on the key and clicked on its release as
// with Space, and nothing else: no other button, and the editor stays open.
TEST_F(KeyboardTest, ReturnAndEnterPressTheFocusedButton)
{
    Activate(form2.get());
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter);
    EXPECT_EQ(form2->Settings().Brightness(), 51)
        << "on a slider they press nothing, Default settings included";
    EXPECT_TRUE(TMessageBox::TakeRecorded().empty()) << "nor SAVE";

    auto* const defaults = Find<QPushButton>(form2.get(), "BitBtn1");
    defaults->setFocus(Qt::TabFocusReason);
    QTest::keyPress(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_TRUE(defaults->isDown());
    EXPECT_EQ(form2->Settings().Brightness(), 51) << "pressed, not yet released";
    QTest::keyRelease(static_cast<QWidget*>(nullptr), Qt::Key_Return);
    EXPECT_FALSE(defaults->isDown());
    EXPECT_EQ(form2->Settings().Brightness(), 50) << "Default settings on the release";
    EXPECT_EQ(LabelText(form2.get(), 1), QStringLiteral("brightness = 50 %"));

    Find<QPushButton>(form2.get(), "Button1")->setFocus(Qt::TabFocusReason);
    TFolderDialog::SetNextAnswer(folder.path());
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Enter, Qt::KeypadModifier);
    ExpectSaved(form2->Settings());
    EXPECT_TRUE(form2->isVisible()) << "the editor stays open";
    EXPECT_EQ(Focused(), "Button1");
}

TEST_F(KeyboardTest, ReturnOnNextOpensTheEditorAndSavesThere)
{
    Activate(form1.get());
    EXPECT_EQ(Press(Qt::Key_Tab), "Button1");
    QWidget* opened = nullptr;
    bool openAfterSave = false;
    QTimer inEditor;
    QObject::connect(&inEditor, &QTimer::timeout, [&] {
        opened = QApplication::activeModalWidget();
        if (!opened)
            return;
        inEditor.stop();
        (void)QTest::qWaitForWindowActive(opened);
        Find<QPushButton>(opened, "Button1")->setFocus(Qt::TabFocusReason);
        TFolderDialog::SetNextAnswer(folder.path());
        Press(Qt::Key_Return);
        openAfterSave = opened->isVisible();
        opened->close();
    });
    inEditor.start(0);
    Press(Qt::Key_Return);
    inEditor.stop();

    EXPECT_EQ(opened, form2.get()) << "Return on NEXT opens the Velmo editor";
    EXPECT_TRUE(openAfterSave) << "Return on SAVE does not close the modal editor";
    ExpectSaved(form2->Settings());
}

} // namespace
