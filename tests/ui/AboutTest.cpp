// "About Parvenix" and "About Qt" in either editor's context menu: the program, its version and the
// licences, and Qt's own box, reached from that menu alone.
#include "EditorFixture.h"

#include <QMenu>
#include <QTimer>

namespace {

// Each test body is compiled once for TForm2 and once for TForm3, so a difference between the two
// editors' menus shows up under the name of its own type. The window is shown and given the
// keyboard first, and the message boxes are read back from TMessageBox's record.
template <typename Form> class AboutTest : public EditorFixture
{
protected:
    void SetUp() override
    {
        SetUpEditor(std::is_same_v<Form, TForm3>);
        Activate();
    }

    // A right click on the window's background, then the entry `steps` down; gives the menu's entries.
    QStringList ChooseFromContextMenu(int steps)
    {
        QStringList entries;
        // Queued before the click because `entries` is returned straight after it: the callback
        // has to run while the click is still being handled, inside the menu's own event loop.
        QTimer::singleShot(0, [&] {
            auto* const menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (const QAction* action : menu->actions())
                entries << action->text();
            // A freshly opened menu has no current entry, so the first Down lands on the first
            // one: 2 steps reach "About Parvenix", 3 reach "About Qt".
            for (int step = 0; step < steps; ++step)
                QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        // Sent to the QWindow, as Qt makes a context menu event only from a click arriving that
        // way, not from one sent to a widget. The point (430, 5) lies above the topmost controls,
        // which start at y = 8.
        QTest::mouseClick(editor->windowHandle(), Qt::RightButton, {}, QPoint(430, 5));
        return entries;
    }
};

using Editors = testing::Types<TForm2, TForm3>;
TYPED_TEST_SUITE(AboutTest, Editors);

TYPED_TEST(AboutTest, ContextMenuShowsTheProgramsAndQtsAboutBoxesAndNothingElseChanges)
{
    const QRect geometry = this->editor->geometry();
    const QString title = this->editor->windowTitle();
    const auto windows = QApplication::topLevelWidgets().size();

    const QStringList entries = this->ChooseFromContextMenu(2);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Open from card..."), QStringLiteral("About Parvenix"),
                                    QStringLiteral("About Qt")}));
    auto boxes = TMessageBox::TakeRecorded();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("About Parvenix"));
    for (const QString& said :
         {QStringLiteral("Parvenix ") + QApplication::applicationVersion(),
          QStringLiteral("Copyright (c) 2026 The Parvenix developers"), QStringLiteral("MIT License"),
          QStringLiteral("Qt ") + QString::fromLatin1(qVersion()),
          QStringLiteral("GNU Lesser General Public License version 3"), QStringLiteral("libjpeg-turbo"),
          QStringLiteral("based in part on the work of the Independent JPEG Group")})
        EXPECT_TRUE(boxes[0].text.contains(said)) << said << " is not in " << boxes[0].text;

    (void)this->ChooseFromContextMenu(3);
    // A size of 1 here also relies on the earlier TakeRecorded having emptied the record.
    boxes = TMessageBox::TakeRecorded();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("About Qt"));

    // Nothing of the editor moved, and no key opens either box.
    EXPECT_EQ(this->editor->geometry(), geometry);
    EXPECT_EQ(this->editor->windowTitle(), title);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    for (const QAction* action : this->editor->actions())
        if (action->text().startsWith(QStringLiteral("About"))) {
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->text();
        }
}

} // namespace
