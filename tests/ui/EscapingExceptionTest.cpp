// The one place that catches what a handler lets escape. The exception passes through Qt, which leaks
// what it was delivering: the sanitizer run accepts that leak by this file's name (tests/leaks.supp), so
// nothing else belongs here.
#include "MessageBox.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A control whose handler fails in a way nobody foresaw.
class TFailingButton : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent*) override
    {
        ++presses;
        if (presses == 1)
            throw std::runtime_error("Something unforeseen");
        throw 42;
    }

public:
    int presses = 0;
};

TEST(ApplicationTest, AnExceptionEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    (void)TMessageBox::TakeRecorded();
    TFailingButton button;
    button.resize(50, 20);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.presses, 2) << "events go on being delivered";
    const auto shown = TMessageBox::TakeRecorded();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].text, QStringLiteral("Something unforeseen"));
    EXPECT_EQ(shown[1].text, QString()) << "an exception of unknown type has no message";
}

} // namespace
