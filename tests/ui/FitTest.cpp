// Every text of every window fits its control in the language of this run, which the system asks for
// (LANGUAGE, LC_ALL), at the scale it was started with (QT_SCALE_FACTOR): one run per language and scale.
// The windows keep their sizes in every language; a text that does not fit is shortened by its translator.
#include "Fit.h"

#include "EditorFixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <set>

namespace {

class FitTest : public WindowsFixture
{
protected:
    // The language and scale of this run, first in every failure, for the translator to find.
    static std::string Run()
    {
        return QStringLiteral("[%1 at %2 %] ")
            .arg(QLocale::system().uiLanguages().value(0), QString::number(qApp->devicePixelRatio() * 100))
            .toStdString();
    }

    static void ExpectNone(const QStringList& misfits)
    {
        for (const QString& misfit : misfits)
            ADD_FAILURE() << Run() << misfit.toStdString();
    }

    // The misfits of a window at every value of each of its sliders in turn, from lowest to highest:
    // a label is measured at its longest value, and at the shorter ones its neighbours see.
    static QStringList AtEveryValue(QWidget* window)
    {
        std::set<QString> found;
        const auto measure = [&] {
            for (const QString& misfit : Misfits(window, true))
                found.insert(misfit);
        };
        measure();
        for (QSlider* const slider : window->findChildren<QSlider*>()) {
            const int initial = slider->value();
            for (const int value : {slider->minimum(), slider->maximum()}) {
                slider->setValue(value);
                measure();
            }
            slider->setValue(initial);
        }
        return QStringList(found.begin(), found.end());
    }

    // A message box as the program shows it, on the screen for measuring.
    static void ExpectMessageFits(QWidget* parent, const TMessageBox::TShown& shown)
    {
        QMessageBox box(shown.icon, shown.title, shown.text, QMessageBox::Ok, parent);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // Its title is Qt's to fit: a message box widens itself for it.
        ExpectNone(Misfits(&box, false));
    }
};

// The fonts the windows are measured in are those a user has: Arial's metric twins on Linux, and for
// Chinese, a Chinese font as a Chinese desktop has one.
TEST_F(FitTest, WindowsUseTheProgramsFonts)
{
#ifndef Q_OS_WIN
    const std::tuple<QWidget*, QString> fonts[] = {{form1.get(), QStringLiteral("Liberation Sans")},
                                                   {form2.get(), QStringLiteral("Liberation Sans Narrow")},
                                                   {form3.get(), QStringLiteral("Liberation Sans")}};
    for (const auto& [window, family] : fonts)
        EXPECT_EQ(QFontInfo(window->font()).family(), family) << Run() << window->objectName();
#endif
    if (QLocale::system().language() == QLocale::Chinese) {
        const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans CJK SC")) ||
                    families.contains(QStringLiteral("Microsoft YaHei")))
            << Run() << "no Chinese font of a Chinese desktop; the texts would be measured in another";
    }
}

TEST_F(FitTest, ChooserTextsFit)
{
    form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1.get()));
    ExpectNone(Misfits(form1.get(), true));
    ExpectNone(TitleMisfits(form1.get()));
}

TEST_F(FitTest, EditorTextsFitAtEveryValue)
{
    for (QWidget* const editor : {static_cast<QWidget*>(form2.get()), static_cast<QWidget*>(form3.get())}) {
        editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        ExpectNone(AtEveryValue(editor));
        ExpectNone(TitleMisfits(editor));
        editor->hide();
    }
}

TEST_F(FitTest, ContextMenuFits)
{
    for (QWidget* const editor : {static_cast<QWidget*>(form2.get()), static_cast<QWidget*>(form3.get())}) {
        editor->show();
        QMenu menu(editor);
        menu.addActions(editor->actions());
        menu.popup(editor->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        ExpectNone(MenuMisfits(&menu));
        menu.hide();
        editor->hide();
    }
}

// The boxes of a save, a failed save, refused cards and About, with the texts the program gives them.
TEST_F(FitTest, MessagesFit)
{
    QWidget* const editor = form3.get();
    editor->show();
    Save(editor, folder.path());
    const QString missing = folder.filePath(QStringLiteral("no card here"));
    Save(editor, missing);
    QFile mode(folder.filePath(QStringLiteral("Mode.txt")));
    ASSERT_TRUE(mode.open(QIODevice::WriteOnly));
    mode.write("RF-SLAVE\r\nCH9\r\n");
    mode.close();
    TFolderDialog::SetNextAnswer(folder.path());
    form3->OpenFromCard();
    TFolderDialog::SetNextAnswer(missing);
    form3->OpenFromCard();
    // About and About Qt, the entries without a key of their own.
    for (QAction* const action : editor->actions())
        if (action->shortcut().isEmpty())
            action->trigger();
    const QList<TMessageBox::TShown> shown = TMessageBox::TakeRecorded();
    ASSERT_EQ(shown.size(), 6) << "saved, not saved, two refusals, About, About Qt";
    for (const TMessageBox::TShown& message : shown)
        if (!message.text.isEmpty()) // About Qt's box is Qt's own
            ExpectMessageFits(editor, message);
}

} // namespace
