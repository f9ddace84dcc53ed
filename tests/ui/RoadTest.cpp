// The user's road in the language of this run (LANGUAGE, LC_ALL): chooser, editor, SAVE, Qt's own folder
// dialog and the message, travelled once in English and once in the run's language, in one process. In
// every language the road shows no English word of the program's, passes the same controls in the same
// places, and leaves the same bytes on the card; in English, and a language without a translation, it is
// English to the pixel.
#include "Card.h"
#include "Fit.h"
#include "FolderDialog.h"
#include "MessageBox.h"
#include "Translations.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Answers every text with its English source, ahead of the program's and Qt's translations: while it is
// installed, whatever is built speaks English as if no translation had been loaded.
class TEnglish final : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

// What the road showed and left.
struct TRoad
{
    std::vector<std::pair<QString, QString>> texts; // where, what
    std::map<QString, QRect> controls;              // each named control's place, a label's without its width
    std::vector<QImage> frames;                     // the chooser and the editor as drawn
    QByteArray mode, driverType;
};

// The texts a person sees in a window now: its title, its labels, buttons and group titles, the headings
// of its lists, and the choice a list box shows; not the names of files and folders shown in them.
void Read(QWidget* window, TRoad& road)
{
    road.texts.emplace_back(ControlName(window), window->windowTitle());
    for (QWidget* const control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window))
            continue;
        QString text;
        if (const auto* const label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* const tool = qobject_cast<const QToolButton*>(control))
            text = tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : tool->text();
        else if (const auto* const button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else if (const auto* const box = qobject_cast<const QGroupBox*>(control))
            text = box->title();
        else if (const auto* const combo = qobject_cast<const QComboBox*>(control))
            text = combo->isEditable() || combo->currentText().contains(QDir::separator())
                       ? QString()
                       : combo->currentText();
        else if (const auto* const header = qobject_cast<const QHeaderView*>(control))
            for (int section = 0; header->model() && section < header->count(); ++section)
                if (!header->isSectionHidden(section))
                    road.texts.emplace_back(
                        ControlName(control),
                        header->model()->headerData(section, header->orientation()).toString());
        if (!text.isEmpty())
            road.texts.emplace_back(ControlName(control), text);
    }
}

void Place(QWidget* window, TRoad& road)
{
    road.controls[ControlName(window)] = window->geometry();
    for (QWidget* const control : window->findChildren<QWidget*>())
        if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"))) {
            QRect place = control->geometry();
            // Labels are sized to their texts; where they are is the windows'.
            if (qobject_cast<QLabel*>(control) && !qobject_cast<QLabel*>(control)->pixmap())
                place.setSize(QSize());
            road.controls[ControlName(control)] = place;
        }
}

// Runs `act` on the next modal window of type T, once it is there.
template <typename T> void WhenShown(std::function<void(T*)> act)
{
    auto* const poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* const window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            act(window);
        }
    });
    poll->start(10);
}

void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

template <typename T> T* Find(QWidget* window, const char* name)
{
    T* const control = window->findChild<T*>(QString::fromLatin1(name));
    if (!control)
        ADD_FAILURE() << "no control " << name;
    return control;
}

// The road through the editor of one model, saving into `folder` through Qt's own folder dialog.
TRoad Travel(bool sarnik, const QString& folder)
{
    TRoad road;
    TCard card;
    TForm1 chooser;
    TForm2 velmo(card);
    TForm3 sarnikEditor(card);
    (void)TMessageBox::TakeRecorded();
    chooser.show();
    // Drawn as the active window: an inactive one's sliders are drawn in other colours.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&chooser));
    Click(Find<QRadioButton>(&chooser, sarnik ? "RadioButton2" : "RadioButton1"));
    Read(&chooser, road);
    Place(&chooser, road);
    road.frames.push_back(chooser.grab().toImage());

    WhenShown<QDialog>([&](QDialog* editor) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        Read(editor, road);
        road.frames.push_back(editor->grab().toImage());
        // Changes that rewrite a label and bring up the speed and, for a slave, "BR change".
        Find<QSlider>(editor, "TrackBar1")->setValue(7);
        Click(Find<QRadioButton>(editor, "RadioButton2"));
        Click(Find<QRadioButton>(editor, "RadioButton14"));
        if (sarnik)
            Click(Find<QRadioButton>(editor, "RadioButton26"));
        Read(editor, road);
        Place(editor, road);
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            QTest::qWait(50); // its lists filled
            Read(dialog, road);
            dialog->setDirectory(folder);
            static_cast<QDialog*>(dialog)->accept(); // as Choose does
        });
        Click(Find<QAbstractButton>(editor, "Button1"));
        for (const TMessageBox::TShown& shown : TMessageBox::TakeRecorded()) {
            QMessageBox box(shown.icon, shown.title, shown.text, QMessageBox::Ok, editor);
            box.show();
            Read(&box, road);
        }
        editor->close();
    });
    Click(Find<QAbstractButton>(&chooser, "Button1"));

    const auto read = [&](const char* name) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    road.mode = read("Mode.txt");
    road.driverType = read("Driver type.txt");
    return road;
}

// The device's words, and the model and program names, which stay as printed in every language.
const std::set<QString> DeviceWords = {
    QStringLiteral("port"), QStringLiteral("d"),   QStringLiteral("s"),       QStringLiteral("dmx"),
    QStringLiteral("fps"),  QStringLiteral("ch"),  QStringLiteral("ws"),      QStringLiteral("b"),
    QStringLiteral("ucs"),  QStringLiteral("apa"), QStringLiteral("pl"),      QStringLiteral("sk"),
    QStringLiteral("rf"),   QStringLiteral("br"),  QStringLiteral("velmo"),   QStringLiteral("sarnik"),
    QStringLiteral("qt"),   QStringLiteral("ok"),  QStringLiteral("parvenix")};

// Words a language shares with English, which its translation may use as its own; none for the others.
const std::map<QString, std::set<QString>> SharedWords = {
    {QStringLiteral("de"),
     {QStringLiteral("start"), QStringLiteral("master"), QStringLiteral("slave"), QStringLiteral("name"),
      QStringLiteral("in")}},
    {QStringLiteral("fr"),
     {QStringLiteral("master"), QStringLiteral("slave"), QStringLiteral("type"),
      QStringLiteral("configuration"), QStringLiteral("mode")}},
    {QStringLiteral("es"), {QStringLiteral("master"), QStringLiteral("slave")}},
    {QStringLiteral("pt"), {QStringLiteral("master"), QStringLiteral("slave")}},
    {QStringLiteral("pl"), {QStringLiteral("start"), QStringLiteral("master"), QStringLiteral("slave")}},
    {QStringLiteral("ru"), {QStringLiteral("master"), QStringLiteral("slave")}},
};

QStringList Words(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"));
    QStringList words;
    for (auto match = letters.globalMatch(text); match.hasNext();)
        words << match.next().captured().toLower();
    return words;
}

class RoadTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(englishFolder.isValid() && folder.isValid());
        TFolderDialog::SetNextAnswer(std::nullopt);
        {
            TEnglish english;
            QCoreApplication::installTranslator(&english);
            inEnglish = Travel(GetParam(), englishFolder.path());
            QCoreApplication::removeTranslator(&english);
        }
        road = Travel(GetParam(), folder.path());
    }

    static QString Language()
    {
        const QString name = QLocale::system().name();
        return name.left(name.indexOf(QLatin1Char('_')));
    }
    static bool Translated() { return !TranslationFor(QLocale::system().uiLanguages()).isEmpty(); }

    QTemporaryDir englishFolder, folder;
    TRoad inEnglish, road;
};

TEST_P(RoadTest, ShowsNoEnglishWordOfTheProgram)
{
    if (!Translated())
        GTEST_SKIP() << "English, or a language without a translation";
    std::set<QString> english;
    for (const auto& [where, text] : inEnglish.texts)
        for (const QString& word : Words(text))
            english.insert(word);
    const auto found = SharedWords.find(Language());
    const std::set<QString> shared = found == SharedWords.end() ? std::set<QString>() : found->second;
    for (const auto& [where, text] : road.texts)
        for (const QString& word : Words(text))
            if (english.count(word) && !DeviceWords.count(word) && !shared.count(word))
                ADD_FAILURE() << "[" << QLocale::system().name().toStdString() << "] " << where.toStdString()
                              << " \"" << text.toStdString() << "\": English \"" << word.toStdString()
                              << "\"";
    EXPECT_GT(road.texts.size(), 40u)
        << "the road passed the chooser, the editor, the dialog and the message";
}

TEST_P(RoadTest, PassesTheControlsOfTheEnglishWindows)
{
    EXPECT_EQ(road.controls, inEnglish.controls);
    ASSERT_EQ(road.texts.size(), inEnglish.texts.size());
    for (std::size_t i = 0; i < road.texts.size(); ++i)
        EXPECT_EQ(road.texts[i].first, inEnglish.texts[i].first) << "the same controls show texts";
}

TEST_P(RoadTest, LeavesTheBytesOfEnglishOnTheCard)
{
    EXPECT_EQ(road.mode, inEnglish.mode);
    EXPECT_EQ(road.driverType, inEnglish.driverType);
    EXPECT_NE(inEnglish.mode, QByteArray("(missing)"));
}

TEST_P(RoadTest, IsEnglishToThePixelWithoutATranslation)
{
    if (Translated())
        GTEST_SKIP() << "translated";
    for (std::size_t i = 0; i < road.texts.size() && i < inEnglish.texts.size(); ++i)
        EXPECT_EQ(road.texts[i].second.toStdString(), inEnglish.texts[i].second.toStdString());
    ASSERT_EQ(road.frames.size(), inEnglish.frames.size());
    for (std::size_t i = 0; i < road.frames.size(); ++i)
        EXPECT_EQ(road.frames[i], inEnglish.frames[i]) << "window " << i;
}

INSTANTIATE_TEST_SUITE_P(Models, RoadTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& model) {
                             return model.param ? "Sarnik" : "Velmo";
                         });

} // namespace
