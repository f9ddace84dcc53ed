/*
 * Builds the application object, installs translations for the system's languages, then runs the
 * forms inside TApplication::Run.
 */
#include "Application.h"
#include "Forms.h"
#include "Translations.h"

#include <QLocale>

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    InstallTranslations(QLocale::system().uiLanguages());
    return TApplication::Run([] {
        TForms forms;
        forms.Run();
    });
}
