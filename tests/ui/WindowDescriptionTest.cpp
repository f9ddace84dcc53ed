// The window descriptions against the classes that load them: a connection to a slot the class lacks is
// only a warning when the window is built, and the handler then never runs.
#include "EditorFixture.h"

#include <QXmlStreamReader>

namespace {

// The four texts of one connection, as written in the description. A part the description lacks
// stays empty, and the lookups in the test then report it.
struct TConnection
{
    QString sender;
    QString signal;
    QString receiver;
    QString slot;
};

// Every <connection> of a window description.
QList<TConnection> Connections(const QString& description)
{
    QFile file(description);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << description;
        return {};
    }
    QList<TConnection> connections;
    // Elements count only between the start and end tags of a connection, so one of the same name
    // elsewhere in the description is passed over.
    bool inConnection = false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // This has to come before the filter on start elements below, which would skip the end tag
        // and leave the flag set.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"connection")
            inConnection = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"connection") {
            inConnection = true;
            // An empty entry is added first and filled as its child elements arrive, so back()
            // further down always has an entry to refer to.
            connections.append(TConnection());
            continue;
        }
        if (!inConnection)
            continue;
        const QString element = xml.name().toString();
        // This reads up to the child's own end tag. Skipping nested elements matters for a child
        // such as <hints>, which holds elements instead of text: by default they would raise an
        // error and end the reading early.
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        TConnection& connection = connections.back();
        if (element == u"sender")
            connection.sender = text;
        else if (element == u"signal")
            connection.signal = text;
        else if (element == u"receiver")
            connection.receiver = text;
        else if (element == u"slot")
            connection.slot = text;
    }
    // atEnd() is also true after an error, so without this check a damaged description would pass
    // as a short list.
    EXPECT_FALSE(xml.hasError()) << description << ": " << xml.errorString();
    return connections;
}

// findChild() searches only below the window, so the window's own name is compared first; it is a
// common receiver. The result is null if no object has the name.
const QObject* Named(const QWidget* window, const QString& name)
{
    return window->objectName() == name ? window : window->findChild<QObject*>(name);
}

using WindowDescriptionTest = WindowsFixture;

TEST_F(WindowDescriptionTest, EveryConnectionJoinsASignalAndASlotTheClassesHave)
{
    // Each window is paired with the description it is built from, so names are looked up among
    // the objects that description created.
    const std::pair<QWidget*, QString> windows[] = {
        {form1.get(), QStringLiteral(":/descriptions/Unit1.ui")},
        {form2.get(), QStringLiteral(":/descriptions/Unit2.ui")},
        {form3.get(), QStringLiteral(":/descriptions/Unit3.ui")},
    };
    for (const auto& [window, description] : windows) {
        SCOPED_TRACE(description.toStdString());
        const QList<TConnection> connections = Connections(description);
        EXPECT_FALSE(connections.isEmpty()) << "every window has a handler bound by its description";
        for (const TConnection& c : connections) {
            SCOPED_TRACE((c.sender + QLatin1Char(' ') + c.signal).toStdString());
            const QObject* const sender = Named(window, c.sender);
            const QObject* const receiver = Named(window, c.receiver);
            // Assertions, because the meta-objects are read through these pointers next. A missing
            // object therefore ends the whole test, while a missing signal or slot lets the other
            // connections be checked.
            ASSERT_TRUE(sender) << "no object " << c.sender;
            ASSERT_TRUE(receiver) << "no object " << c.receiver;
            const QMetaObject* const sent = sender->metaObject();
            const QMetaObject* const received = receiver->metaObject();
            // The lookup needs the normalized form, without extra spaces or "const &". It includes
            // inherited signals and gives -1 when there is none.
            EXPECT_GE(sent->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(c.signal))), 0)
                << sent->className() << " has no signal " << c.signal;
            EXPECT_GE(received->indexOfSlot(QMetaObject::normalizedSignature(qPrintable(c.slot))), 0)
                << received->className() << " has no slot " << c.slot;
        }
    }
}

} // namespace
