#include "About.h"

#include "Platform.h"

#include <QApplication>

QString AboutText()
{
    // The libraries' licences ask that the program say it uses them and where their notices are.
    const QString notices = LicenceNoticesPlace();
    return QStringLiteral(
               "<p><b>%1 %2</b><br>Sets up Velmo and Sarnik LED pixel controllers.</p>"
               "<p>Copyright (c) 2026 The Parvenix developers.<br>"
               "Parvenix is free software under the MIT License.</p>"
               "<p>It uses Qt %3 under the GNU Lesser General Public License version 3, and "
               "libjpeg-turbo under the IJG, BSD and zlib licences. This software is based in part "
               "on the work of the Independent JPEG Group.</p><p>%4</p>")
        .arg(QApplication::applicationName(), QApplication::applicationVersion(),
             QString::fromLatin1(qVersion()), notices);
}
