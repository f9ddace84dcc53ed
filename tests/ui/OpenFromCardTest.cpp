// Opening the configuration on a card into either editor: Ctrl+O, the context menu and a drop.
#include "ConfigurationFiles.h"
#include "ConfigurationReader.h"
#include "EditorFixture.h"
#include "Platform.h"

#include <QDirIterator>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace {

// Runs each editor against real card folders written to disk, and judges the result by the
// editor's settings, its widgets and the bytes left on the card. The fixture writes a card,
// answers the folder dialog, presses the keys and then compares. A test usually moves the controls
// off their defaults first, so that a value left over or wrongly reset shows up. The dialog's
// answer must be set before the key that opens it, and recorded messages are taken after each step
// so that they don't count in the next one.
class OpenFromCardFixture : public ActiveEditorFixture
{
protected:
    // The fixture's `sarnik` flag picks the model, so the cards a test builds match the editor it
    // runs on.
    TDeviceModel Model() const { return sarnik ? TDeviceModel::Sarnik : TDeviceModel::Velmo; }

    // Writes a card into a new folder of its own and gives the folder.
    QString PutCard(const TDeviceSettings& card, const QString& name = QStringLiteral("card"))
    {
        // mkpath also succeeds on a folder that exists, so a name can be used again and its card
        // is written over.
        const QString path = folder.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        WriteConfiguration(card, FolderPath(path));
        return path;
    }

    // Ctrl+O, with the folder dialog answered by `answer` (empty: Cancel).
    void PressOpen(const QString& answer)
    {
        // Set ahead of the key, because the dialog is answered while the key click is still being
        // handled.
        TFolderDialog::SetNextAnswer(answer);
        QTest::keyClick(editor, Qt::Key_O, Qt::ControlModifier);
    }

    // Moves every control away from the defaults, as the user would, so that every label was rewritten.
    void MoveEverything()
    {
        // End takes sliders 1 to 6 to their maximum. Slider 7, which only the Sarnik has, goes to
        // its minimum with Home.
        for (int n = 1; n <= (sarnik ? 7 : 6); ++n)
            QTest::keyClick(Slider(editor, n), n == 7 ? Qt::Key_Home : Qt::Key_End);
        Click(Radio(editor, 9)); // APA102: the speed box follows the chip from now on
        Click(Radio(editor, 14));
        if (sarnik) {
            Click(Radio(editor, 26)); // Slave
            Click(Radio(editor, 22)); // CH7
        }
    }

    // Everything the editor shows and holds, as one text.
    std::string Shown() const
    {
        // Starts with the two texts a card would get, then adds the widgets, so a change in either
        // the settings or the display alone makes two snapshots differ. Children come in the order
        // of the widget tree, which keeps snapshots of one editor comparable.
        std::string text = ModeText(editor->Settings()) + DriverTypeText(editor->Settings());
        for (const QSlider* slider : editor->findChildren<QSlider*>())
            text += " " + slider->objectName().toStdString() + "=" + std::to_string(slider->value());
        for (const QLabel* label : editor->findChildren<QLabel*>())
            text += " [" + label->text().toStdString() + "]";
        for (const QAbstractButton* button : editor->findChildren<QAbstractButton*>())
            if (button->isCheckable())
                text += " " + button->objectName().toStdString() + (button->isChecked() ? "+" : "-");
        // isHidden is true just for a widget hidden itself, not for one inside a hidden group, so
        // a group that goes away adds its own name and not those of its buttons.
        for (const QWidget* widget : editor->findChildren<QWidget*>())
            if (widget->isHidden())
                text += " hidden:" + widget->objectName().toStdString();
        return text;
    }

    // Every file in a folder and its bytes.
    static std::string Contents(const QString& path)
    {
        std::string text;
        // Lists one level, folders included, so a stray subfolder counts as a change too. The
        // names are full paths: compare two results for the same folder only.
        QDirIterator files(path, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QStringList names;
        while (files.hasNext())
            names << files.next();
        // The iterator promises no order; without sorting, equal folders could give different
        // texts.
        names.sort();
        for (const QString& name : names)
            text += name.toStdString() + ":" + Read(name).toStdString() + "\n";
        return text;
    }

    // Compares the settings first, as the texts they would be saved as, and then each widget with
    // the card. What a card leaves out, such as the speed under a chip without one, is not in
    // those texts and so may differ.
    void ExpectShowsCard(const TDeviceSettings& card)
    {
        const TDeviceSettings& held = editor->Settings();
        EXPECT_EQ(ModeText(held), ModeText(card));
        EXPECT_EQ(DriverTypeText(held), DriverTypeText(card));
        const int values[] = {card.Brightness(),          card.Fps(),
                              card.Range(TPort::D).start, card.Range(TPort::D).end,
                              card.Range(TPort::S).start, card.Range(TPort::S).end};
        const char* const labels[] = {"brightness = %1 %", "FPS = %1",          "PORT D Start = %1",
                                      "PORT D End = %1",   "PORT S Start = %1", "PORT S End = %1"};
        // Slider n, label n and entry n - 1 of both arrays belong together: n = 3 is the start of
        // port D in each.
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(Slider(editor, n)->value(), values[n - 1]) << "slider " << n;
            EXPECT_EQ(LabelText(editor, n), QString::fromLatin1(labels[n - 1]).arg(values[n - 1]));
        }
        const int chip = static_cast<int>(card.DriverType());
        // The driver type buttons are numbered from 1 and the enum from 0: WS2811 is 1, so
        // RadioButton2 must be checked.
        EXPECT_TRUE(Radio(editor, 1 + chip)->isChecked());
        const bool hasSpeed =
            card.DriverType() == TDriverType::WS2811 || card.DriverType() == TDriverType::UCS1903;
        // The speed group shows for these two chips only; for the others its buttons are not
        // compared, as the editor keeps its own speed.
        EXPECT_EQ(!Find<QGroupBox>(editor, "GroupBox2")->isHidden(), hasSpeed);
        if (hasSpeed) {
            EXPECT_TRUE(Radio(editor, card.Speed() == TSpeed::High ? 13 : 14)->isChecked());
        }
        if (!sarnik)
            return;
        EXPECT_EQ(Slider(editor, 7)->value(), card.DmxEnd());
        EXPECT_EQ(LabelText(editor, 8), QStringLiteral("DMX End = %1").arg(card.DmxEnd()));
        // The DMX start has no slider: it is worked out from the card and shown in label 7, while
        // label 8 belongs to slider 7.
        EXPECT_EQ(LabelText(editor, 7), QStringLiteral("DMX Start = %1").arg(DmxStart(card)));
        // The mode buttons start at 24, so Slave, with the value 2, is RadioButton26.
        EXPECT_TRUE(Radio(editor, 24 + static_cast<int>(card.RfMode()))->isChecked());
        EXPECT_EQ(Find<QGroupBox>(editor, "GroupBox3")->isHidden(), card.RfMode() == TRfMode::None);
        auto* const brChange = Find<QCheckBox>(editor, "CheckBox1");
        EXPECT_EQ(brChange->isHidden(), card.RfMode() != TRfMode::Slave);
        // The check box is compared only where it shows; in the other modes the editor may hold
        // its own choice.
        if (card.RfMode() == TRfMode::Slave) {
            EXPECT_EQ(brChange->isChecked(), card.BrChange());
        }
    }
};

// The tests are templates over the form, so members of the fixture are reached through `this->`,
// and each test runs once for every type in Editors.
template <typename Form> using OpenFromCardTest = EachEditor<Form, OpenFromCardFixture>;
TYPED_TEST_SUITE(OpenFromCardTest, Editors);

struct TCase
{
    const char* name;
    // Changes settings that start out with the model's defaults, so a case names only what
    // differs.
    std::function<void(TDeviceSettings&)> set;
};

// A round trip: the card is opened over an editor full of other values, compared, and saved again
// to the same folder.
TYPED_TEST(OpenFromCardTest, TakesEveryValueAndSavesTheSameBytesBack)
{
    // The setters' results are dropped because the expectations are read from the finished
    // settings, not from the numbers passed here.
    const TCase cards[] = {{"defaults", [](TDeviceSettings&) {}},
                           {"WS2811 low, ports off, extremes",
                            [](TDeviceSettings& s) {
                                (void)s.SetDriverType(TDriverType::WS2811);
                                (void)s.SetSpeed(TSpeed::Low);
                                (void)s.SetRangeStart(TPort::D, 0);
                                (void)s.SetRangeEnd(TPort::S, 0);
                                (void)s.SetBrightness(0);
                                (void)s.SetFps(1);
                                (void)s.SetRfMode(TRfMode::None);
                                (void)s.SetDmxEnd(0);
                            }},
                           {"UCS1903 high, slave with BR change",
                            [](TDeviceSettings& s) {
                                (void)s.SetDriverType(TDriverType::UCS1903);
                                (void)s.SetRangeStart(TPort::D, 300);
                                (void)s.SetRangeEnd(TPort::D, 300);
                                (void)s.SetRfMode(TRfMode::Slave);
                                (void)s.SetRfChannel(8);
                                (void)s.SetDmxEnd(1);
                            }},
                           {"UCS1903 low, slave without BR change",
                            [](TDeviceSettings& s) {
                                (void)s.SetDriverType(TDriverType::UCS1903);
                                (void)s.SetSpeed(TSpeed::Low);
                                (void)s.SetRfMode(TRfMode::Slave);
                                (void)s.SetRfChannel(1);
                                (void)s.SetBrChange(false);
                                (void)s.SetRangeStart(TPort::S, 1);
                                (void)s.SetRangeEnd(TPort::S, 1);
                            }},
                           {"WS2811 high, master", [](TDeviceSettings& s) {
                                (void)s.SetDriverType(TDriverType::WS2811);
                                (void)s.SetRfChannel(5);
                                (void)s.SetBrightness(100);
                                (void)s.SetFps(100);
                            }}};
    for (const TCase& c : cards) {
        SCOPED_TRACE(c.name);
        // Called again by hand, so that a card starts from the fixture's initial state and not
        // from what the card before it left.
        this->SetUp();
        this->MoveEverything();
        TDeviceSettings card(this->Model());
        c.set(card);
        const QString path = this->PutCard(card);
        // Taken before the card is opened, so the comparison at the end covers both reading and
        // saving.
        const std::string bytes = this->Contents(path);

        this->PressOpen(path);
        EXPECT_EQ(TFolderDialog::LastPrompt(), QStringLiteral("Open Directory..."));
        EXPECT_TRUE(TMessageBox::TakeRecorded().isEmpty()) << "a card that is taken shows no message";
        this->ExpectShowsCard(card);
        // `this->card` is the fixture's member, which remembers the folder; the local `card` holds
        // the settings.
        EXPECT_EQ(this->card.RememberedFolder(), QDir::toNativeSeparators(path));

        // SAVE opens where the card was, and writes back what was read.
        this->Save(this->editor, path);
        EXPECT_EQ(TFolderDialog::LastStart(), QDir::toNativeSeparators(path));
        // Takes the message of the save as well as counting it; left there, it would fail the
        // check for no message on the next card.
        EXPECT_EQ(TMessageBox::TakeRecorded().size(), 1);
        // The text includes the file names, so saving may not add a file either.
        EXPECT_EQ(this->Contents(path), bytes);
    }
}

TYPED_TEST(OpenFromCardTest, KeepsWhatTheCardDoesNotState)
{
    // The editor's own speed stays under a chip without one.
    this->MoveEverything(); // APA102 with Low; for the Sarnik, Slave on CH7
    // WS2801 has no speed, and RF-NONE goes without a channel, so the card says nothing about
    // either. Its settings still hold the defaults, High and CH3, which must not replace the
    // editor's Low and CH7.
    TDeviceSettings card(this->Model());
    (void)card.SetDriverType(TDriverType::WS2801);
    (void)card.SetRfMode(TRfMode::None);
    this->PressOpen(this->PutCard(card));
    EXPECT_TRUE(this->Radio(this->editor, 14)->isChecked());
    EXPECT_EQ(this->editor->Settings().Speed(), TSpeed::Low);
    if (this->sarnik) {
        EXPECT_TRUE(this->Radio(this->editor, 22)->isChecked()) << "the channel under RF-NONE";
        EXPECT_TRUE(this->template Find<QCheckBox>(this->editor, "CheckBox1")->isChecked());
    }
}

struct TBadCard
{
    const char* name;
    const char* file; // written over the editor's own valid card; nullptr: removed
    // Empty bytes are what makes the loop remove the file instead of writing it.
    std::string bytes;
    // A part of the expected message, searched for within the whole text.
    std::string says;
};

// Each card is valid except for one file, and a refusal must leave the editor, the card and the
// remembered folder as they were.
TYPED_TEST(OpenFromCardTest, RefusesAnythingElseAndChangesNothing)
{
    const bool sarnik = this->sarnik;
    // Well formed for the other editor: a Sarnik file opens with its radio mode, a Velmo file with
    // the brightness, so the first line already tells them apart.
    const std::string otherModel =
        sarnik ? "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,0,0\"\r\n"
               : "Master\r\nCH3\r\nBRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,1025,2048,1,170\"\r\n";
    const std::string head = sarnik ? "RF-NONE\r\n" : "";
    const std::string dmx = sarnik ? "1,170" : "0,0";
    const std::string fpsLine = sarnik ? "line 3" : "line 2";
    // Values sit close to the limits where there is one: 101 against a highest rate of 100. The
    // huge file is 1 << 20 = 1,048,576 line breaks.
    const TBadCard cards[] = {
        {"the other model", ModeFileName, otherModel,
         sarnik ? "line 1: This card holds a Velmo configuration: open it from the Velmo editor."
                : "line 1: This card holds a Sarnik configuration: open it from the Sarnik editor."},
        {"a value outside its range", ModeFileName, head + "BRIGHTNESS=50%\r\nFPS=101\r\n",
         fpsLine + ": The frame rate 101 is outside 1 to 100."},
        {"start above end", ModeFileName,
         head + "BRIGHTNESS=50%\r\nFPS=30\r\nPORT:\"1,1024,2000,1025," + dmx + "\"\r\n",
         "PORT S reads 2000,1025: its start is above its end."},
        {"an unknown chip", DriverTypeFileName, "WS2899", "line 1: \"WS2899\" is not a driver type"},
        {"a missing file", DriverTypeFileName, {}, "The file is missing"},
        {"a huge file", ModeFileName, std::string(1 << 20, '\n'), "larger than any configuration"},
    };
    for (const TBadCard& c : cards) {
        SCOPED_TRACE(c.name);
        this->SetUp();
        const QString earlier = this->PutCard(TDeviceSettings(this->Model()), QStringLiteral("earlier"));
        // Gives the remembered folder a known value, which the refused card must not replace.
        this->PressOpen(earlier); // remembered, as every card opened is
        this->MoveEverything();
        const QString path = this->PutCard(TDeviceSettings(this->Model()), QString::fromLatin1(c.name));
        const QString file = path + QLatin1Char('/') + QString::fromLatin1(c.file);
        if (c.bytes.empty())
            QFile::remove(file);
        else {
            // The file is closed at the end of this block, so its bytes are on disk before the
            // editor reads it.
            QFile bad(file);
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
            bad.write(c.bytes.data(), static_cast<qint64>(c.bytes.size()));
        }
        // Both snapshots are taken after the card is damaged and right before it is opened, so any
        // difference comes from the refusal.
        const std::string shown = this->Shown();
        const std::string onCard = this->Contents(path);

        this->PressOpen(path);
        const auto boxes = TMessageBox::TakeRecorded();
        // Exactly one message also shows that opening the earlier card gave none, as nothing was
        // taken since.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        const std::string text = boxes[0].text.toStdString();
        // The message must name the faulty file itself, written with the platform's separators,
        // not just the folder.
        EXPECT_NE(text.find(QDir::toNativeSeparators(file).toStdString()), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(this->Shown(), shown) << "the editor keeps every value";
        EXPECT_EQ(this->Contents(path), onCard) << "the card is only read";
        EXPECT_EQ(this->card.RememberedFolder(), QDir::toNativeSeparators(earlier));
    }

    // A folder without either file, and a cancelled dialog.
    this->SetUp();
    const QString earlier = this->PutCard(TDeviceSettings(this->Model()), QStringLiteral("earlier"));
    this->PressOpen(earlier);
    const std::string shown = this->Shown();
    // The fixture's folder holds the card in a subfolder and neither file directly, so nothing is
    // found there.
    this->PressOpen(this->folder.path());
    const auto boxes = TMessageBox::TakeRecorded();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_NE(boxes[0].text.indexOf(QStringLiteral("holds neither")), -1) << boxes[0].text;
    // Cancel is no error: no message, and the values and the remembered folder stay.
    this->PressOpen(QString());
    EXPECT_TRUE(TMessageBox::TakeRecorded().isEmpty());
    EXPECT_EQ(this->Shown(), shown);
    EXPECT_EQ(this->card.RememberedFolder(), QDir::toNativeSeparators(earlier));
}

TYPED_TEST(OpenFromCardTest, OpensFromTheContextMenuAndByDropping)
{
    TDeviceSettings card(this->Model());
    (void)card.SetBrightness(12);
    const QString path = this->PutCard(card);

    // A right click on the window's background, then the menu's first entry.
    QString entry;
    // Queued before the click, because the menu has to be worked from the event loop while the
    // click is being handled. If no menu is up, `entry` stays empty and the comparison after the
    // click fails.
    QTimer::singleShot(0, [&] {
        auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        entry = menu->actions().value(0)->text();
        TFolderDialog::SetNextAnswer(path);
        // Down highlights the first entry and Return chooses it; the dialog's answer is already
        // waiting by then.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Sent to the window handle because Qt then adds the context menu event, which a click sent
    // straight to the widget lacks.
    QTest::mouseClick(this->editor->windowHandle(), Qt::RightButton, {}, QPoint(430, 5));
    EXPECT_EQ(entry, QStringLiteral("Open from card..."));
    EXPECT_EQ(this->editor->Settings().Brightness(), 12);

    // Drops: the folder, or either file in it; anything else is not taken.
    const auto drop = [&](const QString& what) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(what)});
        const QPoint where(200, 300);
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(this->editor, &enter);
        // As in a real drag, a window that refuses the enter event gets no drop, so false means
        // refused at the door.
        if (!enter.isAccepted())
            return false;
        QDropEvent release(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(this->editor, &release);
        // Lets anything the drop has queued run before the caller looks at the settings.
        QCoreApplication::processEvents();
        return true;
    };
    // Each drop brings a brightness not seen before, after the menu's 12, so one that is accepted
    // but opens nothing is noticed.
    const std::pair<QString, int> drops[] = {
        {path, 13},
        {path + QStringLiteral("/Mode.txt"), 14},
        {path + QStringLiteral("/Driver type.txt"), 15},
    };
    for (const auto& [dropped, brightness] : drops) {
        (void)card.SetBrightness(brightness);
        // Writes both files again, so dropping only the driver type file must still bring the
        // brightness from Mode.txt beside it.
        WriteConfiguration(card, FolderPath(path));
        EXPECT_TRUE(drop(dropped)) << dropped;
        EXPECT_EQ(this->editor->Settings().Brightness(), brightness) << dropped;
    }
    // Opening it for writing creates the file. It lies beside a valid card, so the refusal depends
    // on the file dropped and not on its folder.
    QFile other(path + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    EXPECT_FALSE(drop(other.fileName()));
    // Covers the menu and the accepted drops too, since no message was taken before this.
    EXPECT_TRUE(TMessageBox::TakeRecorded().isEmpty());
}

} // namespace
