#include "Application.h"
#include "MessageBox.h"
#include "Translations.h"

#include <QLocale>
#include <gtest/gtest.h>

// The windows need the application object; without a display they draw offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
#ifdef PARVENIX_TESTS_IN_SYSTEM_LANGUAGE
    // The tests of the translated windows speak the system's language, as the program does.
    InstallTranslations(QLocale::system().uiLanguages());
#endif
    TMessageBox::SetRecording(true);
    return RUN_ALL_TESTS();
}
