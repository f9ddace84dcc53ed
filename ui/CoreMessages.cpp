#include "CoreMessages.h"

#include <QCoreApplication>

QString Translated(const TMessage& message)
{
    return QString::fromStdString(RenderMessage(message, [](TMessageId id) {
        // The source texts are gathered by lupdate from the core's table itself.
        return QCoreApplication::translate("Message", EnglishFormat(id)).toStdString();
    }));
}
