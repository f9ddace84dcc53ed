/*
 * Checks the exit status and the error boxes of TApplication::Run, for a program that throws and
 * for one that returns. Each test first empties the message record, so that boxes from earlier
 * tests are not counted.
 */
#include "Application.h"
#include "MessageBox.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(StartUpTest, AFatalErrorIsShownAndTheProgramEndsWithAFailureStatus)
{
    (void)TMessageBox::TakeRecorded();
    EXPECT_EQ(TApplication::Run([] { throw std::runtime_error("The Sarnik picture cannot be decoded"); }),
              EXIT_FAILURE);
    // An int is not a std::exception, so ShowException ends in its catch-all branch and the
    // message stays empty.
    EXPECT_EQ(TApplication::Run([] { throw 42; }), EXIT_FAILURE);
    const auto shown = TMessageBox::TakeRecorded();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].text, QStringLiteral("The Sarnik picture cannot be decoded"));
    EXPECT_EQ(shown[1].text, QString()) << "an exception of unknown type has no message";
}

TEST(StartUpTest, ARunWithoutAFatalErrorEndsWithSuccessAndNoBox)
{
    (void)TMessageBox::TakeRecorded();
    bool ran = false;
    EXPECT_EQ(TApplication::Run([&] { ran = true; }), EXIT_SUCCESS);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(TMessageBox::TakeRecorded().isEmpty());
}

} // namespace
