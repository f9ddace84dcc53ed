#include "Translations.h"

#include "Platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <utility>

namespace {

// Where the program's own translations are built in, as translations/ names them: parvenix_de.qm, ...
const QString ProgramTranslations = QStringLiteral(":/i18n");

// The name of the translation that would serve a speaker of `locale`: the language alone where one
// translation serves all its countries; Portuguese by its country and Chinese by its written form, which
// differ more.
QString TranslationName(const QLocale& locale)
{
    const QString language = QLocale::languageToCode(locale.language());
    switch (locale.language()) {
    case QLocale::Portuguese:
        return locale.territory() == QLocale::Brazil ? QStringLiteral("pt_BR") : language;
    case QLocale::Chinese:
        return locale.script() == QLocale::SimplifiedChineseScript ? QStringLiteral("zh_CN")
                                                                   : QStringLiteral("zh_TW");
    default:
        return language;
    }
}

// Whether the program is translated into that language.
bool IsTranslated(const QString& name)
{
    return QFile::exists(ProgramTranslations + QStringLiteral("/parvenix_") + name + QStringLiteral(".qm"));
}

// The translators installed, children of the application.
QList<QTranslator*> installed;

// Installs a translator that lives as long as the application, where the file is there (Qt's may not be).
void Install(const QString& name, const QString& folder)
{
    auto* const translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    installed.append(translator);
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
        if (locale.language() == QLocale::C)
            continue;
        if (const QString translation = TranslationName(locale); IsTranslated(translation))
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
    Install(QStringLiteral("parvenix_") + translation, ProgramTranslations);
    Install(QStringLiteral("qtbase_") + translation, QtTranslationsFolder());
    return translation;
}

void RemoveTranslations()
{
    for (QTranslator* const translator : std::exchange(installed, {})) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
