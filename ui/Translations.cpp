#include "Translations.h"

#include "Platform.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// The languages of translations/, as their files are named.
const char* const Translated[] = {"de", "fr", "es", "pt_BR", "pl", "ru", "zh_CN"};

// The translation that serves a speaker of `locale`: the language alone where one translation serves all
// its countries; Brazilian Portuguese (Qt's Portuguese where no country is named) and Simplified Chinese
// only where that is the written form asked for.
QString TranslationOf(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Portuguese:
        return locale.territory() == QLocale::Brazil ? QStringLiteral("pt_BR") : QString();
    case QLocale::Chinese:
        return locale.script() == QLocale::SimplifiedChineseScript ? QStringLiteral("zh_CN") : QString();
    default:
        break;
    }
    const QString language = QLocale::languageToCode(locale.language());
    for (const char* const name : Translated)
        if (language == QLatin1String(name))
            return language;
    return {};
}

// Installs a translator that lives as long as the application; false where the file cannot be loaded.
bool Install(const QString& name, const QString& folder)
{
    auto* const translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

QString TranslationFor(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        // An English speaker's list may go on with languages the program has, which are second to English;
        // "C" and names QLocale does not know are passed over.
        if (locale.language() == QLocale::English)
            return {};
        if (const QString translation = TranslationOf(locale); !translation.isEmpty())
            return translation;
    }
    return {};
}

QString InstallTranslations(const QStringList& uiLanguages)
{
    const QString translation = TranslationFor(uiLanguages);
    if (translation.isEmpty())
        return {};
    // The program's own is built into it; Qt's is the system's on Linux and beside the program on Windows.
    Install(QStringLiteral("parvenix_") + translation, QStringLiteral(":/i18n"));
    Install(QStringLiteral("qtbase_") + translation, QtTranslationsFolder());
    return translation;
}
