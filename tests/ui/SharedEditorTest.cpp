// What both editors do alike, run on each of them.
#include "ConfigurationFiles.h"
#include "EditorFixture.h"

#include <QStandardPaths>

namespace {

// TYPED_TEST_SUITE runs every test below once for each type in Editors. The fixture base depends
// on Form, so inherited members are found only through "this->", and member templates need
// "this->template Find<...>".
template <typename Form> using SharedEditorTest = EachEditor<Form>;
TYPED_TEST_SUITE(SharedEditorTest, Editors);

// A user's move of one slider: a key on it, or a drag to a position.
struct TMove
{
    int slider;
    Qt::Key key; // Qt::Key_unknown: drag to `position`
    // Read only for a drag; a key move leaves it at 0, which has no effect.
    int position;
};

// The moves run in order on an editor in its default state. The expected text lists start,end of
// each port: "1,500 1025,2048" means sliders 3 and 4 stand at 1 and 500, and sliders 5 and 6 are
// untouched.
struct TSliderCase
{
    const char* name;
    std::vector<TMove> moves;
    const char* ports;
};

TYPED_TEST(SharedEditorTest, PortSlidersKeepEachPortConsistent)
{
    // The rule behind the cases: a port is either off, with both ends 0, or its start is at least
    // 1 and not past its end. The slider being moved wins and its partner gives way. Dragging
    // slider 6 from 2048 to 250 passes the start at 1025, so the start drops to 250 as well. A
    // start set to 700 on an off port finds its end at 0 and lifts it to 700.
    const TSliderCase cases[] = {
        {"end dragged to 0 turns port D off", {{4, Qt::Key_unknown, 0}}, "0,0 1025,2048"},
        {"Home on the end does the same", {{4, Qt::Key_Home, 0}}, "0,0 1025,2048"},
        {"end up from 0 starts at 1", {{4, Qt::Key_Home, 0}, {4, Qt::Key_Right, 0}}, "1,1 1025,2048"},
        {"end dragged up from an off port",
         {{4, Qt::Key_unknown, 0}, {4, Qt::Key_unknown, 500}},
         "1,500 1025,2048"},
        {"start to 0 turns the port off", {{3, Qt::Key_Left, 0}}, "0,0 1025,2048"},
        {"start on an off port", {{3, Qt::Key_Home, 0}, {3, Qt::Key_unknown, 700}}, "700,700 1025,2048"},
        {"start past the end pulls the end along",
         {{6, Qt::Key_unknown, 1500}, {5, Qt::Key_unknown, 1800}},
         "1,1024 1800,1800"},
        {"End key on a start", {{3, Qt::Key_End, 0}}, "2048,2048 1025,2048"},
        {"end below the start pulls the start along", {{6, Qt::Key_unknown, 250}}, "1,1024 250,250"},
        {"page keys step by 2", {{4, Qt::Key_PageDown, 0}, {5, Qt::Key_PageUp, 0}}, "1,1022 1027,2048"},
        {"ports overlap freely", {{5, Qt::Key_unknown, 10}, {4, Qt::Key_End, 0}}, "1,2048 10,2048"},
    };
    for (const TSliderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases count on default ports, not on what the case before left. "end below the start
        // pulls the start along" expects port D at 1,1024 although the case before it ended at
        // 2048,2048. The editor is looked up again in each pass, after this call.
        this->SetUp();
        for (const TMove& move : c.moves) {
            QSlider* const slider = this->Slider(this->editor, move.slider);
            // A key click goes through the slider's own key handling, so step sizes and limits are
            // tested too: PageDown takes 1024 to 1022, PageUp takes 1025 to 1027.
            if (move.key == Qt::Key_unknown)
                slider->setSliderPosition(move.position);
            else
                QTest::keyClick(slider, move.key);
        }
        EXPECT_EQ(this->Ports(), c.ports);
    }
}

TYPED_TEST(SharedEditorTest, LabelsFollowTheirSliders)
{
    QWidget* const editor = this->editor;
    // The first text has a capital "B", while every text written after a change begins with a
    // small "b". The comparisons are case-sensitive, so both spellings are part of what is
    // checked.
    EXPECT_EQ(this->LabelText(editor, 1), QStringLiteral("Brightness = 50 %"));
    EXPECT_EQ(this->LabelText(editor, 2), QStringLiteral("FPS = 30"));
    this->Slider(editor, 1)->setSliderPosition(7);
    EXPECT_EQ(this->LabelText(editor, 1), QStringLiteral("brightness = 7 %"));
    // Home goes to the slider's minimum, which is 1 for the frame rate but 0 for the port sliders.
    QTest::keyClick(this->Slider(editor, 2), Qt::Key_Home);
    EXPECT_EQ(this->LabelText(editor, 2), QStringLiteral("FPS = 1")) << "frame rate cannot go below 1";
    QTest::keyClick(this->Slider(editor, 1), Qt::Key_End);
    EXPECT_EQ(this->LabelText(editor, 1), QStringLiteral("brightness = 100 %"));
    EXPECT_EQ(this->editor->Settings().Brightness(), 100);
    EXPECT_EQ(this->editor->Settings().Fps(), 1);
    // Labels are sized to their text, so a longer number is not cut off.
    auto* const label = this->template Find<QLabel>(editor, "Label1");
    // The text is now "brightness = 100 %", longer than the one the label started with, so a width
    // fixed at creation could fail here.
    EXPECT_GE(label->width(), label->sizeHint().width());
}

TYPED_TEST(SharedEditorTest, SpeedBoxShowsOnlyForChipsWithASpeedAfterTheFirstClick)
{
    QWidget* const editor = this->editor;
    auto* const speed = this->template Find<QGroupBox>(editor, "GroupBox2");
    // isHidden() tells whether the box itself was hidden, whatever the state of its parents, so it
    // answers the question even where isVisible() would be false for another reason.
    EXPECT_FALSE(speed->isHidden()) << "shown at creation, with WS2813";
    // The last click goes back to button 5, WS2813. The box is hidden then, although it was shown
    // with the same chip at creation: only a click brings the box in line with the chip.
    const std::pair<int, bool> clicks[] = {{1, false}, {2, true},   {3, false},
                                           {8, true},  {12, false}, {5, false}};
    for (const auto& [button, shown] : clicks) {
        this->Click(this->Radio(editor, button));
        EXPECT_TRUE(this->Radio(editor, button)->isChecked());
        // Buttons count from 1 and driver types from 0, so RadioButton2 must give type 1.
        // Reordering either the buttons or the enumeration breaks this.
        EXPECT_EQ(static_cast<int>(this->editor->Settings().DriverType()), button - 1);
        EXPECT_EQ(!speed->isHidden(), shown) << "after RadioButton" << button;
    }
}

TYPED_TEST(SharedEditorTest, DefaultSettingsPutsEveryControlBack)
{
    QWidget* const editor = this->editor;
    // Each control is moved off its default first, since one left alone would pass without being
    // reset: brightness from 50, FPS from 30, port D switched off, the other port's start from
    // 1025, the chip from button 5 and the speed from button 13.
    this->Slider(editor, 1)->setSliderPosition(0);
    this->Slider(editor, 2)->setSliderPosition(100);
    QTest::keyClick(this->Slider(editor, 4), Qt::Key_Home);
    this->Slider(editor, 5)->setSliderPosition(2000);
    this->Click(this->Radio(editor, 8));
    this->Click(this->Radio(editor, 14));

    this->Click(this->template Find<QAbstractButton>(editor, "BitBtn1"));

    EXPECT_EQ(this->Ports(), "1,1024 1025,2048");
    EXPECT_EQ(this->LabelText(editor, 1), QStringLiteral("brightness = 50 %"));
    EXPECT_EQ(this->LabelText(editor, 2), QStringLiteral("FPS = 30"));
    EXPECT_TRUE(this->Radio(editor, 5)->isChecked());
    EXPECT_TRUE(this->Radio(editor, 13)->isChecked());
    // Button 8 had brought the speed box up, so going back to button 5 is a real change of chip
    // and hides it.
    EXPECT_TRUE(this->template Find<QGroupBox>(editor, "GroupBox2")->isHidden()) << "WS2813 chosen again";
    // Comparing with the text of newly made settings for the same model also covers values that no
    // control above shows.
    EXPECT_EQ(ModeText(this->editor->Settings()),
              ModeText(TDeviceSettings(this->editor->Settings().Model())));
    EXPECT_EQ(DriverTypeText(this->editor->Settings()), "WS2813");
}

TYPED_TEST(SharedEditorTest, DefaultSettingsWithWS2813SelectedLeavesTheSpeedBoxAsItWas)
{
    QWidget* const editor = this->editor;
    auto* const speed = this->template Find<QGroupBox>(editor, "GroupBox2");
    // WS2813 is selected already, so the reset changes no chip and the box keeps its visible state
    // from creation. In the second round button 2 is selected, the reset does change the chip, and
    // the box goes away.
    this->Click(this->template Find<QAbstractButton>(editor, "BitBtn1"));
    EXPECT_FALSE(speed->isHidden()) << "still as at creation";
    this->Click(this->Radio(editor, 2));
    this->Click(this->Radio(editor, 14));
    this->Click(this->template Find<QAbstractButton>(editor, "BitBtn1"));
    EXPECT_TRUE(speed->isHidden());
    EXPECT_TRUE(this->Radio(editor, 13)->isChecked());
}

TYPED_TEST(SharedEditorTest, SaveWritesTheFilesAndConfirms)
{
    QWidget* const editor = this->editor;
    // Buttons 2 and 14 together give the driver text "WS2811 LS" expected below; with the default
    // speed button the test could not tell whether the speed reaches the file.
    this->Click(this->Radio(editor, 2));
    this->Click(this->Radio(editor, 14));
    this->Slider(editor, 1)->setSliderPosition(0);

    this->Save(editor, this->folder.path());

    const QString mode = this->folder.filePath(QStringLiteral("Mode.txt"));
    // The whole file is compared with the text made from the settings. The next check pins one
    // line separately, with its CRLF ending, so that an error shared by both sides of this
    // comparison still shows.
    EXPECT_EQ(this->Read(mode).toStdString(), ModeText(this->editor->Settings()));
    EXPECT_TRUE(this->Read(mode).contains("BRIGHTNESS=0%\r\n"));
    EXPECT_EQ(this->Read(this->folder.filePath(QStringLiteral("Driver type.txt"))), QByteArray("WS2811 LS"));
    const auto shown = TMessageBox::TakeRecorded();
    // An assertion, because the lines below index the list and must not run on an empty one.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown[0].text, QStringLiteral("Configuration successfully recorded!"));
    EXPECT_TRUE(editor->isVisible()) << "the editor stays open";
    // The folder is remembered with the system's own separators, while QTemporaryDir gives forward
    // slashes, so the expected path is converted.
    EXPECT_EQ(this->card.RememberedFolder(), QDir::toNativeSeparators(this->folder.path()));
}

TYPED_TEST(SharedEditorTest, CancelWritesNothingAndShowsNothing)
{
    // No folder is chosen here, which is how a cancelled dialog looks to TCard.
    this->Save(this->editor, QString());
    EXPECT_TRUE(QDir(this->folder.path()).isEmpty());
    EXPECT_TRUE(TMessageBox::TakeRecorded().isEmpty());
    EXPECT_TRUE(this->card.RememberedFolder().isEmpty());
}

TYPED_TEST(SharedEditorTest, TheDialogOpensAtTheRememberedFolderWhileItExists)
{
    QWidget* const editor = this->editor;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // The same choice as FirstFolder in Card.cpp: the desktop if that folder exists, otherwise the
    // home folder. Both must change together.
    const QString first = QDir(desktop).exists() ? desktop : QDir::homePath();

    // Nothing is remembered yet, so the dialog falls back to the first folder, and cancelling it
    // remembers nothing.
    this->Save(editor, QString());
    EXPECT_EQ(TFolderDialog::LastStart(), first);

    const QString a = this->folder.filePath(QStringLiteral("A"));
    ASSERT_TRUE(QDir().mkpath(a));
    this->Save(editor, a);
    // A second dialog is needed to see the effect of the save, because the start folder is worked
    // out when a dialog opens.
    this->Save(editor, QString());
    EXPECT_EQ(TFolderDialog::LastStart(), QDir::toNativeSeparators(a));
    EXPECT_EQ(this->card.RememberedFolder(), QDir::toNativeSeparators(a)) << "kept on cancel";
    EXPECT_EQ(TMessageBox::TakeRecorded().size(), 1) << "one confirmation, for the one save";

    // AskForFolder checks that the remembered folder is still there before each dialog. Once it is
    // deleted, the next dialog clears it, and the cancel puts nothing in its place.
    ASSERT_TRUE(QDir(a).removeRecursively());
    this->Save(editor, QString());
    EXPECT_EQ(TFolderDialog::LastStart(), first) << "a folder that went away is forgotten";
    EXPECT_TRUE(this->card.RememberedFolder().isEmpty());
}

TYPED_TEST(SharedEditorTest, AFailedSaveSaysWhyAndKeepsTheEarlierFiles)
{
    QWidget* const editor = this->editor;
    const QString driverType = this->folder.filePath(QStringLiteral("Driver type.txt"));
    QFile earlier(driverType);
    // The earlier driver file shows that a save is all or nothing: a failure on "Mode.txt" must
    // not leave a new "Driver type.txt" beside it.
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    // Something standing where "Mode.txt" should go.
    ASSERT_TRUE(QDir(this->folder.path()).mkdir(QStringLiteral("Mode.txt")));

    this->Save(editor, this->folder.path());

    const auto shown = TMessageBox::TakeRecorded();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    // Only the beginning is compared, since the reason after the colon can differ between systems.
    EXPECT_TRUE(shown[0].text.startsWith(
        QStringLiteral("Cannot write \"%1\": ")
            .arg(QDir::toNativeSeparators(this->folder.filePath(QStringLiteral("Mode.txt"))))))
        << shown[0].text;
    EXPECT_EQ(this->Read(driverType), QByteArray("earlier"));
    EXPECT_TRUE(editor->isVisible());

    // The user can try again into another folder.
    QTemporaryDir other;
    this->Save(editor, other.path());
    // value(0) gives a default entry when no box was shown, so the comparison fails instead of
    // reading past the end. It also relies on the failure's box having been taken out of the
    // record above.
    EXPECT_EQ(TMessageBox::TakeRecorded().value(0).text,
              QStringLiteral("Configuration successfully recorded!"));
}

// A file marked read-only, as a card's owner marks what is to stay, is not replaced by SAVE on any system.
TYPED_TEST(SharedEditorTest, AWriteProtectedFileIsNotReplaced)
{
    const QString mode = this->folder.filePath(QStringLiteral("Mode.txt"));
    // Each file is closed when its QFile goes out of scope at the end of the pass, so the text is
    // on disk before the permissions change and the save begins.
    for (const QString& name : {mode, this->folder.filePath(QStringLiteral("Driver type.txt"))}) {
        QFile earlier(name);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Only "Mode.txt" is protected. The driver file stays writable, yet must keep its text too,
    // because the save is refused as a whole.
    ASSERT_TRUE(QFile::setPermissions(mode, readOnly));

    this->Save(this->editor, this->folder.path());

    const auto shown = TMessageBox::TakeRecorded();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].text, QStringLiteral("Cannot write \"%1\": the file is write-protected")
                                 .arg(QDir::toNativeSeparators(mode)));
    EXPECT_EQ(this->Read(mode), QByteArray("earlier"));
    EXPECT_EQ(this->Read(this->folder.filePath(QStringLiteral("Driver type.txt"))), QByteArray("earlier"));
    // Write permission is given back so that the temporary folder can be removed on systems that
    // refuse to delete a read-only file.
    ASSERT_TRUE(QFile::setPermissions(mode, readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser));
}

} // namespace
