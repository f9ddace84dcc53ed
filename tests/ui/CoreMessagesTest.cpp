#include "CoreMessages.h"

#include "ConfigurationReader.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Marks every text of the core's messages it is asked for, as a translation would change it.
class TMarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QLatin1String(context) != QLatin1String("Message"))
            return {};
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
    bool isEmpty() const override { return false; }
};

TEST(CoreMessagesTest, EachPartIsTranslatedAndTheArgumentsAreNot)
{
    const TReadError error("/card/Mode.txt", 0,
                           Message(TMessageId::FileUnreadable, {Verbatim("I/O error %1")}));
    // Without a translation, the core's English.
    EXPECT_EQ(Translated(error.Message()), QString::fromUtf8(error.what()));

    TMarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const QString translated = Translated(error.Message());
    QCoreApplication::removeTranslator(&marking);
    EXPECT_EQ(translated, QStringLiteral("<\"/card/Mode.txt\": <The file cannot be read: I/O error %1.>>"));
}

} // namespace
