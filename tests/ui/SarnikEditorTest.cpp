// What the Sarnik editor adds: the DMX range and the radio options.
#include "EditorFixture.h"

#include <QTimer>

namespace {

class SarnikEditorTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        form3->show();
    }
    QGroupBox* ChannelBox() { return Find<QGroupBox>(form3.get(), "GroupBox3"); }
    QCheckBox* BrChange() { return Find<QCheckBox>(form3.get(), "CheckBox1"); }
    // Relies on the numeric values of TRfMode following the order of the buttons from number 24
    // on; Slave is button 26. Reordering the enum would make the tests click the wrong mode.
    QRadioButton* Mode(TRfMode mode) { return Radio(form3.get(), 24 + static_cast<int>(mode)); }
    QRadioButton* Channel(int channel) { return Radio(form3.get(), 15 + channel); }
};

TEST_F(SarnikEditorTest, DmxLabelsFollowTheDmxSlider)
{
    EXPECT_EQ(LabelText(form3.get(), 7), QStringLiteral("DMX Start = 1"));
    EXPECT_EQ(LabelText(form3.get(), 8), QStringLiteral("DMX End = 170"));
    // The start is 0 only while the end is 0, and 1 otherwise. The slider enters and leaves 0
    // twice, so a start that stuck at 0 would show. The last position, 170, is where the key press
    // below begins.
    const std::pair<int, int> positions[] = {{0, 0}, {1, 1}, {0, 0}, {2, 1}, {170, 1}};
    for (const auto& [end, start] : positions) {
        Slider(form3.get(), 7)->setSliderPosition(end);
        EXPECT_EQ(LabelText(form3.get(), 8), QStringLiteral("DMX End = %1").arg(end));
        EXPECT_EQ(LabelText(form3.get(), 7), QStringLiteral("DMX Start = %1").arg(start));
        EXPECT_EQ(form3->Settings().DmxEnd(), end);
    }
    // One page step is 2 here: 170 becomes 168.
    QTest::keyClick(Slider(form3.get(), 7), Qt::Key_PageDown);
    EXPECT_EQ(LabelText(form3.get(), 8), QStringLiteral("DMX End = 168"));
}

TEST_F(SarnikEditorTest, RadioModeShowsItsOptions)
{
    EXPECT_FALSE(ChannelBox()->isHidden()) << "at creation, with Master";
    EXPECT_TRUE(BrChange()->isHidden());
    struct
    {
        TRfMode mode;
        bool channelShown;
        bool brChangeShown;
    } const clicks[] = {{TRfMode::Slave, true, true},  {TRfMode::None, false, false},
                        {TRfMode::Slave, true, true},  {TRfMode::Master, true, false},
                        {TRfMode::None, false, false}, {TRfMode::Master, true, false}};
    for (const auto& click : clicks) {
        Click(Mode(click.mode));
        SCOPED_TRACE(Mode(click.mode)->text().toStdString());
        EXPECT_EQ(form3->Settings().RfMode(), click.mode);
        EXPECT_EQ(!ChannelBox()->isHidden(), click.channelShown);
        EXPECT_EQ(!BrChange()->isHidden(), click.brChangeShown);
    }
}

TEST_F(SarnikEditorTest, HiddenOptionsKeepTheirValues)
{
    Click(Mode(TRfMode::Slave));
    Click(Channel(7));
    // The box starts ticked, so this single click clears it. The cleared state is what must
    // survive both the hiding and the default settings.
    Click(BrChange());
    Click(Mode(TRfMode::None));
    Click(Mode(TRfMode::Slave));
    EXPECT_FALSE(ChannelBox()->isHidden());
    EXPECT_TRUE(Channel(7)->isChecked());
    EXPECT_FALSE(BrChange()->isHidden());
    EXPECT_FALSE(BrChange()->isChecked()) << "the tick stays as it was left";

    Click(Mode(TRfMode::Master));
    EXPECT_TRUE(BrChange()->isHidden());
    Click(Find<QAbstractButton>(form3.get(), "BitBtn1"));
    EXPECT_FALSE(BrChange()->isChecked()) << "Default settings leaves the tick alone";
    EXPECT_FALSE(form3->Settings().BrChange());
}

TEST_F(SarnikEditorTest, DefaultSettingsWhileNoneShowsTheChannelsAgain)
{
    // Moves the channel, the DMX end and the mode away from their defaults first, so that channel
    // 3, Master and 170 afterwards can only come from the button.
    Click(Channel(6));
    Slider(form3.get(), 7)->setSliderPosition(0);
    Click(Mode(TRfMode::None));
    Click(Find<QAbstractButton>(form3.get(), "BitBtn1"));
    EXPECT_FALSE(ChannelBox()->isHidden());
    EXPECT_TRUE(Channel(3)->isChecked());
    EXPECT_TRUE(Mode(TRfMode::Master)->isChecked());
    EXPECT_TRUE(BrChange()->isHidden());
    EXPECT_EQ(LabelText(form3.get(), 8), QStringLiteral("DMX End = 170"));
    EXPECT_EQ(LabelText(form3.get(), 7), QStringLiteral("DMX Start = 1"));
}

TEST_F(SarnikEditorTest, SaveWritesTheRadioLinesOfEachMode)
{
    // The lines that are the same in every mode. BRCHANGE, when written, comes after them, while
    // the mode and channel lines come before.
    const QByteArray rest = "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n";
    struct
    {
        TRfMode mode;
        bool tick;
        QByteArray mode_txt;
    } const cases[] = {
        {TRfMode::None, true, "RF-NONE\r\n" + rest},
        {TRfMode::Master, true, "Master\r\nCH5\r\n" + rest},
        {TRfMode::Slave, true, "Slave\r\nCH5\r\n" + rest + "BRCHANGE\r\n"},
        {TRfMode::Slave, false, "Slave\r\nCH5\r\n" + rest},
        {TRfMode::Master, false, "Master\r\nCH5\r\n" + rest},
    };
    // Chosen once, while the form is still in Master and shows the channels; it then holds through
    // all the cases.
    Click(Channel(5));
    for (const auto& c : cases) {
        // Goes through Slave first because the tick box is hidden in the other modes and could not
        // be clicked there. The case's own mode is chosen after the tick is set.
        Click(Mode(TRfMode::Slave));
        if (BrChange()->isChecked() != c.tick)
            Click(BrChange());
        Click(Mode(c.mode));
        Save(form3.get(), folder.path());
        EXPECT_EQ(Read(folder.filePath(QStringLiteral("Mode.txt"))), c.mode_txt);
        // Taking the messages also empties the record, so each pass counts only its own save.
        EXPECT_EQ(TMessageBox::TakeRecorded().size(), 1);
    }
}

// The road a user typically takes, from the chooser to the files on the card.
TEST_F(SarnikEditorTest, TypicalRoadFromTheChooserToTheCard)
{
    form3->hide();
    form1->show();
    Click(Radio(form1.get(), 2));
    bool editorWasModal = false;
    // Queued before the click on Button1, because that click does not return until the editor
    // closes; the timer fires inside the editor's own event loop. The checks in here are all
    // non-fatal, so that close() is reached: leaving early would keep the editor open and the test
    // waiting.
    QTimer::singleShot(0, form3.get(), [&] {
        editorWasModal = QApplication::activeModalWidget() == form3.get();
        // Home takes the end of port D to 0 and the start follows it, which gives the leading
        // "0,0" in the PORT line below.
        QTest::keyClick(Slider(form3.get(), 4), Qt::Key_Home);
        EXPECT_EQ(LabelText(form3.get(), 3), QStringLiteral("PORT D Start = 0"));
        EXPECT_EQ(LabelText(form3.get(), 4), QStringLiteral("PORT D End = 0"));
        Click(Mode(TRfMode::Slave));
        EXPECT_FALSE(BrChange()->isHidden());
        EXPECT_TRUE(BrChange()->isChecked());
        Save(form3.get(), folder.path());
        EXPECT_TRUE(form3->isVisible()) << "still open after the confirmation";
        form3->close();
    });
    Click(Find<QAbstractButton>(form1.get(), "Button1"));

    EXPECT_TRUE(editorWasModal);
    // CH3 and the BRCHANGE line come from defaults: the road touches neither the channel nor the
    // tick.
    EXPECT_EQ(
        Read(folder.filePath(QStringLiteral("Mode.txt"))),
        QByteArray(
            "Slave\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"0,0,1025,2048,1,170\"\r\nBRCHANGE\r\n"));
    EXPECT_EQ(Read(folder.filePath(QStringLiteral("Driver type.txt"))), QByteArray("WS2813"));
    const auto shown = TMessageBox::TakeRecorded();
    // Fatal, since the next line reads the first entry.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, QStringLiteral("Configuration successfully recorded!"));

    // Closing the chooser ends the message loop, and with it the program.
    QTimer::singleShot(0, form1.get(), [&] { form1->close(); });
    // By default Qt leaves exec() with 0 once the last visible window has closed, so the editor
    // must already be closed by now.
    EXPECT_EQ(QApplication::exec(), 0);
}

} // namespace
