#include "Application.h"
#include "MessageBox.h"

#include <gtest/gtest.h>

// The windows need the application object; without a display they draw offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    TMessageBox::SetRecording(true);
    return RUN_ALL_TESTS();
}
