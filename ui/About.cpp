#include "About.h"

#include "Platform.h"

#include <QApplication>

QString AboutText()
{
    // The libraries' licences ask that the program say it uses them and where their notices are. Each
    // sentence is a text of its own, so that translators see no markup.
    const QString notices = LicenceNoticesPlace();
    return QStringLiteral("<p><b>%1 %2</b><br>")
               .arg(QApplication::applicationName(), QApplication::applicationVersion()) +
           QCoreApplication::translate("About", "Sets up Velmo and Sarnik LED pixel controllers.") +
           QStringLiteral("</p><p>") +
           QCoreApplication::translate("About", "Copyright (c) 2026 The Parvenix developers.") +
           QStringLiteral("<br>") +
           QCoreApplication::translate("About", "Parvenix is free software under the MIT License.") +
           QStringLiteral("</p><p>") +
           //: %1 is Qt's version, such as 6.4.2.
           QCoreApplication::translate(
               "About", "It uses Qt %1 under the GNU Lesser General Public License version 3, and "
                        "libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part "
                        "on the work of the Independent JPEG Group.")
               .arg(QString::fromLatin1(qVersion())) +
           QStringLiteral("</p><p>") + notices + QStringLiteral("</p>");
}
