#pragma once

#include <QString>
#include <QStringList>

// The program speaks the first language of the user's list (QLocale::system().uiLanguages(): LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG on Linux, the display language on Windows) that it is translated into,
// English included; for any other list it speaks English. Nothing is stored.

// The name of the program's translation for that list ("de", "pt_BR", "zh_CN", as translations/ names
// its files), or an empty text for English.
[[nodiscard]] QString TranslationFor(const QStringList& uiLanguages);

// Loads and installs the program's translation for that list and Qt's own for its dialogs, and returns the
// translation's name; for English nothing is loaded, so that nothing the windows show can change.
QString InstallTranslations(const QStringList& uiLanguages);

// Takes back what InstallTranslations installed, so that the windows built next are in English again: for
// tests that go through the languages in one run.
void RemoveTranslations();
