// What a screen reader is told about each window: every control's name and role, and each slider's
// number as its value.
#include "EditorFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <span>

namespace {

// The tests ask Qt's accessibility interfaces directly, so no screen reader has to run. The static
// helpers hold what both editors must announce alike, and each test adds the controls its own
// window has. The windows are at their default values until ExpectValueFollowsTheSlider moves a
// slider.
class AccessibilityTest : public WindowsFixture
{
protected:
    static QAccessibleInterface* Accessible(QWidget* control)
    {
        // Qt keeps the interface in its own cache and owns it, so no caller deletes it.
        QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(control);
        // ADD_FAILURE records the problem without leaving the function, so a caller that checks
        // for null can go on to its next control.
        if (!accessible)
            ADD_FAILURE() << "no accessible interface for " << control->objectName();
        return accessible;
    }
    static std::string Name(QWidget* control)
    {
        QAccessibleInterface* const accessible = Accessible(control);
        return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string();
    }

    struct TControl
    {
        // `object` is the Qt object name used to find the control, while `name` is the text
        // expected to be spoken.
        const char* object;
        const char* name;
        QAccessible::Role role;
    };
    static void ExpectAnnounced(QWidget* window, std::initializer_list<TControl> controls)
    {
        for (const TControl& control : controls) {
            QWidget* const widget = Find<QWidget>(window, control.object);
            // Find has already recorded the missing control as a failure, so skipping it here
            // hides nothing and the rest of the list is still checked.
            if (!widget)
                continue;
            QAccessibleInterface* const accessible = Accessible(widget);
            if (!accessible)
                continue;
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), control.name) << control.object;
            EXPECT_EQ(accessible->role(), control.role) << control.object;
        }
    }

    // Every control the user can reach or read says what it is, including those added later.
    static void ExpectEveryControlNamed(QWidget* window)
    {
        // findChildren searches the whole tree below the window, so buttons inside group boxes are
        // covered too.
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Qt::StrongFocus and Qt::WheelFocus contain the TabFocus bit and so count as
            // reachable; Qt::ClickFocus and Qt::NoFocus do not.
            const bool reachable = control->focusPolicy() & Qt::TabFocus;
            // Labels and group boxes are picked by type, as text to be read usually takes no Tab
            // focus and would otherwise be passed over.
            const bool readable = qobject_cast<QLabel*>(control) || qobject_cast<QGroupBox*>(control);
            if (reachable || readable) {
                // The search gives npos for an empty name and for one made of spaces alone, so
                // both fail.
                EXPECT_NE(Name(control).find_first_not_of(' '), std::string::npos)
                    << control->objectName() << " has no name";
            }
        }
    }

    // The driver type and speed buttons both editors share, named with their group.
    static void ExpectSharedButtonsAnnounced(QWidget* editor)
    {
        // The expected name is built from the button's visible text, so RadioButton5, showing
        // WS2813, must be spoken as "Driver type WS2813". Heard without its group, the bare text
        // would not say what is being chosen.
        for (int n = 1; n <= 12; ++n) {
            QRadioButton* const button = Radio(editor, n);
            EXPECT_EQ(Name(button), "Driver type " + button->text().toStdString()) << "RadioButton" << n;
        }
        ExpectAnnounced(editor, {
                                    {"GroupBox1", "Driver type", QAccessible::Grouping},
                                    {"RadioButton5", "Driver type WS2813", QAccessible::RadioButton},
                                    {"GroupBox2", "Speed", QAccessible::Grouping},
                                    {"RadioButton13", "Speed High", QAccessible::RadioButton},
                                    {"RadioButton14", "Speed Low", QAccessible::RadioButton},
                                    {"BitBtn1", "Default settings", QAccessible::Button},
                                    {"Button1", "SAVE", QAccessible::Button},
                                    {"Label1", "Brightness = 50 %", QAccessible::StaticText},
                                });
        EXPECT_EQ(Radio(editor, 13)->text(), QStringLiteral("Hight")) << "spoken as meant, shown as written";
        // The checked state is announced apart from the name. One button that is on by default and
        // one that is off are both looked at, so a state stuck at either value fails.
        EXPECT_TRUE(Accessible(Radio(editor, 5))->state().checked);
        EXPECT_FALSE(Accessible(Radio(editor, 1))->state().checked);
    }

    struct TSliderValue
    {
        int slider;
        const char* name;
        // Declared in the order the table rows are written: {2, "FPS", 1, 30, 100} is a slider
        // from 1 to 100 that stands at 30.
        int minimum, value, maximum;
    };
    // The sliders both editors have, at their defaults.
    static constexpr TSliderValue SharedSliders[] = {
        {1, "Brightness", 0, 50, 100},      {2, "FPS", 1, 30, 100},
        {3, "PORT D Start", 0, 1, 2048},    {4, "PORT D End", 0, 1024, 2048},
        {5, "PORT S Start", 0, 1025, 2048}, {6, "PORT S End", 0, 2048, 2048},
    };

    // Each slider is announced by name, with its number as its value.
    static void ExpectSliders(QWidget* editor, std::span<const TSliderValue> sliders)
    {
        for (const TSliderValue& expected : sliders) {
            QSlider* const slider = Slider(editor, expected.slider);
            // The checks below do not mention the slider themselves; the trace adds its name to
            // every failure in this round of the loop.
            SCOPED_TRACE(expected.name);
            QAccessibleInterface* const accessible = Accessible(slider);
            // ASSERT leaves only this helper: the remaining sliders are skipped, but the calling
            // test carries on with its next line.
            ASSERT_NE(accessible, nullptr);
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), expected.name);
            EXPECT_EQ(accessible->role(), QAccessible::Slider);
            // An interface without a value gives null here, so this also proves that the slider is
            // announced with a number at all.
            QAccessibleValueInterface* const value = accessible->valueInterface();
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->minimumValue().toInt(), expected.minimum);
            EXPECT_EQ(value->currentValue().toInt(), expected.value);
            EXPECT_EQ(value->maximumValue().toInt(), expected.maximum);
        }
    }

    static void ExpectValueFollowsTheSlider(QWidget* editor)
    {
        // Counts on brightness still being at its default: one press of Right adds a single step,
        // 50 + 1 = 51. A second call on the same editor would find 52 and fail.
        QSlider* const brightness = Slider(editor, 1);
        QTest::keyClick(brightness, Qt::Key_Right);
        EXPECT_EQ(Accessible(brightness)->valueInterface()->currentValue().toInt(), 51)
            << "follows the slider";
    }
};

TEST_F(AccessibilityTest, ChooserAnnouncesItsChoicesAndButton)
{
    ExpectAnnounced(form1.get(), {
                                     {"RadioButton1", "Velmo", QAccessible::RadioButton},
                                     {"RadioButton2", "Sarnik 1.1 / 1.2 / 1.4", QAccessible::RadioButton},
                                     {"Button1", "NEXT", QAccessible::Button},
                                 });
    // The window itself goes through the same lookup as a control, because a top-level QWidget has
    // an accessible interface of its own.
    EXPECT_EQ(Name(form1.get()), "Parvenix 1.07") << "the window by its caption";
    EXPECT_EQ(Accessible(form1.get())->role(), QAccessible::Window) << "a window, not a filler";
    ExpectEveryControlNamed(form1.get());
}

TEST_F(AccessibilityTest, VelmoEditorAnnouncesEveryControl)
{
    form2->show(); // as a screen reader meets it, picture included
    ExpectAnnounced(form2.get(),
                    {
                        {"Image1", "Velmo controller board with its microSD card slot", QAccessible::Graphic},
                    });
    EXPECT_EQ(Name(form2.get()), "Velmo config");
    EXPECT_EQ(Accessible(form2.get())->role(), QAccessible::Dialog);
    ExpectSharedButtonsAnnounced(form2.get());
    ExpectEveryControlNamed(form2.get());
    ExpectSliders(form2.get(), SharedSliders);
    // Has to stay last: it leaves brightness at 51, while the checks of Label1 and of
    // SharedSliders above expect 50.
    ExpectValueFollowsTheSlider(form2.get());
}

TEST_F(AccessibilityTest, SarnikEditorAnnouncesEveryControl)
{
    form3->show(); // as a screen reader meets it, picture included
    ExpectAnnounced(form3.get(), {
                                     {"Image1", "Sarnik controller in its case beside its bare board",
                                      QAccessible::Graphic},
                                     {"Label7", "DMX Start = 1", QAccessible::StaticText},
                                     {"Label8", "DMX End = 170", QAccessible::StaticText},
                                     {"GroupBox4", "RF Mode", QAccessible::Grouping},
                                     {"RadioButton24", "RF Mode None", QAccessible::RadioButton},
                                     {"RadioButton25", "RF Mode Master", QAccessible::RadioButton},
                                     {"RadioButton26", "RF Mode Slave", QAccessible::RadioButton},
                                     {"CheckBox1", "BR change", QAccessible::CheckBox},
                                     {"GroupBox3", "RF CHANNEL", QAccessible::Grouping},
                                     {"RadioButton16", "RF channel CH1", QAccessible::RadioButton},
                                     {"RadioButton18", "RF channel CH3", QAccessible::RadioButton},
                                     {"RadioButton23", "RF channel CH8", QAccessible::RadioButton},
                                 });
    EXPECT_EQ(Name(form3.get()), "Sarnik 1.1/1.2/1.4 config");
    EXPECT_EQ(Accessible(form3.get())->role(), QAccessible::Dialog);
    ExpectSharedButtonsAnnounced(form3.get());
    ExpectEveryControlNamed(form3.get());
    ExpectSliders(form3.get(), SharedSliders);
    // Only this editor is checked for TrackBar7, so its row is kept out of SharedSliders. The
    // default of 170 is also the maximum, and agrees with the "DMX End = 170" expected of Label8.
    const TSliderValue dmx[] = {{7, "DMX End", 0, 170, 170}};
    ExpectSliders(form3.get(), dmx);
    ExpectValueFollowsTheSlider(form3.get());
}

} // namespace
