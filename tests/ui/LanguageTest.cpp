#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(LanguageTest, TheFirstLanguageOfTheListThatTheProgramSpeaksIsTaken)
{
    const struct
    {
        QStringList uiLanguages;
        const char* translation;
    } cases[] = {
        {{QStringLiteral("de-DE")}, "de"},
        {{QStringLiteral("de-AT"), QStringLiteral("en-US")}, "de"},
        {{QStringLiteral("fr-CA")}, "fr"},
        {{QStringLiteral("es-MX")}, "es"},
        {{QStringLiteral("pl")}, "pl"},
        {{QStringLiteral("ru-RU")}, "ru"},
        {{QStringLiteral("pt-BR")}, "pt_BR"},
        {{QStringLiteral("zh-CN")}, "zh_CN"},
        {{QStringLiteral("zh-Hans-SG")}, "zh_CN"},
        // Languages it has no translation for are passed over, English ends the search.
        {{QStringLiteral("nl-NL"), QStringLiteral("de-DE")}, "de"},
        {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, ""},
        {{QStringLiteral("en-GB")}, ""},
        // Another written form or country than the translation's is not served by it.
        {{QStringLiteral("pt-PT")}, ""},
        {{QStringLiteral("zh-TW")}, ""},
        {{QStringLiteral("zh-Hant-HK")}, ""},
        {{QStringLiteral("C")}, ""},
        {{QStringLiteral("xx")}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslationFor(c.uiLanguages), QLatin1String(c.translation))
            << c.uiLanguages.join(QLatin1Char(',')).toStdString();
}

TEST(LanguageTest, EveryLanguageIsBuiltIntoTheProgram)
{
    for (const char* const name : {"de", "fr", "es", "pt_BR", "pl", "ru", "zh_CN"}) {
        QTranslator translator;
        EXPECT_TRUE(
            translator.load(QStringLiteral("parvenix_") + QLatin1String(name), QStringLiteral(":/i18n")))
            << name;
        EXPECT_EQ(translator.language().replace(QLatin1Char('-'), QLatin1Char('_')), QLatin1String(name));
    }
}

TEST(LanguageTest, TranslationsCanBeTakenBackForTheNextLanguage)
{
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    for (const char* const language : {"de", "ru"}) {
        ASSERT_EQ(InstallTranslations({QLatin1String(language)}), QLatin1String(language));
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel) << language;
        RemoveTranslations();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel) << language;
    }
}

// Counts the translators installed: each sends the application a LanguageChange event.
class TLanguageChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// Run by ctest with the system's language set (LANGUAGE and LANG), and the translation expected in
// PARVENIX_EXPECTED_TRANSLATION: empty for a language the program does not speak.
TEST(LanguageTest, TheSystemsLanguageIsSpokenAndOtherwiseNothingIsLoaded)
{
    if (!qEnvironmentVariableIsSet("PARVENIX_EXPECTED_TRANSLATION"))
        GTEST_SKIP() << "run by ctest with a language set";
    const QString expected = qEnvironmentVariable("PARVENIX_EXPECTED_TRANSLATION");
    TLanguageChanges changes;
    QCoreApplication::instance()->installEventFilter(&changes);
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");

    EXPECT_EQ(InstallTranslations(QLocale::system().uiLanguages()), expected);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::instance()->removeEventFilter(&changes);
    if (expected.isEmpty()) {
        EXPECT_EQ(changes.count, 0) << "a translator was installed";
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    } else {
        // Qt's, whose buttons are then in that language, and the program's own (which Qt counts only once it
        // holds a translated text).
        EXPECT_GE(changes.count, 1);
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }
}

} // namespace
