#pragma once

#include <QList>
#include <QString>

// A memory card or USB stick as it is mounted: where, and the name it is known by.
struct TRemovableVolume
{
    QString mountPoint;
    QString name;

    bool operator==(const TRemovableVolume&) const = default;
};

// The removable volumes mounted now, as the system describes them below `root` (empty for the system
// itself, or a folder laid out like it): the mount table in proc/self/mountinfo, the block devices in
// sys/dev/block and the volume names in dev/disk/by-label. A volume counts when its device, or the disk the
// device is part of, says it is removable, or when it is mounted in `user`'s media folder, where desktops
// mount what is plugged in. Platform.h gives those of the system the program runs on.
[[nodiscard]] QList<TRemovableVolume> RemovableVolumes(const QString& root, const QString& user);
