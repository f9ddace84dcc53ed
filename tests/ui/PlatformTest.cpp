// What differs between systems: the windows' fonts where the designed one is missing, and on Windows the
// system's own error boxes.
#include "EditorFixture.h"

#include <QFontInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Arial and Arial Narrow are missing under Wine, and Arial Narrow from many Windows machines: a font of the
// same widths then, not whatever the system falls back to, which is wider and cuts the labels off.
using WindowFontTest = WindowsFixture;

TEST_F(WindowFontTest, EachWindowDrawsWithItsFontOrOneOfTheSameWidths)
{
    const struct
    {
        QWidget* window;
        QStringList sameWidths;
    } cases[] = {
        {form1.get(), {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}},
        {form2.get(), {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")}},
        {form3.get(),
         {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
          QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}},
    };
    for (const auto& [window, sameWidths] : cases) {
        const QString family = QFontInfo(window->font()).family();
        EXPECT_TRUE(sameWidths.contains(family))
            << window->windowTitle().toStdString() << " draws with " << family.toStdString();
    }
}

#ifdef Q_OS_WIN
// A card reader without its card fails the program's own calls, whose errors it reports, instead of
// stopping everything with the system's "no disk" box.
TEST(CriticalErrorBoxTest, AreOffForTheWholeRun)
{
    EXPECT_TRUE(GetErrorMode() & SEM_FAILCRITICALERRORS);
}
#endif

} // namespace
