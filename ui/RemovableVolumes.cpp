#include "RemovableVolumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Undoes the escapes of the system's tables, where `escape` followed by `digits` digits in `base` stands
// for one byte.
QByteArray Unescape(const QByteArray& text, const QByteArray& escape, int digits, int base)
{
    QByteArray bytes;
    const qsizetype length = escape.size() + digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool escaped = false;
        if (text.mid(i, escape.size()) == escape && i + length <= text.size()) {
            const int value = text.mid(i + escape.size(), digits).toInt(&escaped, base);
            if (escaped) {
                bytes += static_cast<char>(value);
                i += length - 1;
            }
        }
        if (!escaped)
            bytes += text[i];
    }
    return bytes;
}

// The mount table writes blanks, tabs, newlines and backslashes in paths as \ and three octal digits.
QString UnescapeMountPath(const QByteArray& field)
{
    return QFile::decodeName(Unescape(field, "\\", 3, 8));
}

// Labels under dev/disk/by-label write unsafe characters as \x and two hex digits.
QString UnescapeLabel(const QString& name)
{
    return QString::fromUtf8(Unescape(QFile::encodeName(name), "\\x", 2, 16));
}

QByteArray ReadAttribute(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// Whether the block device, or for a partition the disk it is on, says it is removable.
bool IsRemovableDevice(const QString& root, const QByteArray& device)
{
    const QString folder = root + QStringLiteral("/sys/dev/block/") + QString::fromLatin1(device);
    const QString own = folder + QStringLiteral("/removable");
    if (QFileInfo::exists(own))
        return ReadAttribute(own) == "1";
    return QFileInfo::exists(folder + QStringLiteral("/partition")) &&
           ReadAttribute(folder + QStringLiteral("/../removable")) == "1";
}

bool IsInMediaFolder(const QString& mountPoint, const QString& user)
{
    if (user.isEmpty())
        return false;
    for (const QString& media : {QStringLiteral("/media/"), QStringLiteral("/run/media/")})
        if (mountPoint.startsWith(media + user + QLatin1Char('/')))
            return true;
    return false;
}

// The volume's own name where it has one, the name of the folder it is mounted at otherwise.
QString VolumeName(const QString& root, const QString& source, const QString& mountPoint)
{
    const QString device = QFileInfo(root + source).canonicalFilePath();
    const QDir labels(root + QStringLiteral("/dev/disk/by-label"));
    if (!device.isEmpty())
        for (const QFileInfo& label :
             labels.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (label.canonicalFilePath() == device)
                return UnescapeLabel(label.fileName());
    const QString folder = QFileInfo(mountPoint).fileName();
    return folder.isEmpty() ? mountPoint : folder;
}

} // namespace

QList<TRemovableVolume> RemovableVolumes(const QString& root, const QString& user)
{
    QFile table(root + QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QList<TRemovableVolume> volumes;
    QList<QByteArray> devices;
    // Each line: id, parent id, major:minor, the mounted folder of the file system, the mount point,
    // options, optional fields, "-", the type, the source and the file system's options.
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().trimmed().split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 6 || separator < 6 || separator + 2 >= fields.size())
            continue;
        const QByteArray& device = fields[2];
        // The whole file system only, and each device once: not a folder of it mounted elsewhere again.
        if (fields[3] != "/" || devices.contains(device))
            continue;
        const QString mountPoint = UnescapeMountPath(fields[4]);
        if (!IsRemovableDevice(root, device) && !IsInMediaFolder(mountPoint, user))
            continue;
        devices.append(device);
        volumes.append({mountPoint, VolumeName(root, UnescapeMountPath(fields[separator + 2]), mountPoint)});
    }
    return volumes;
}
