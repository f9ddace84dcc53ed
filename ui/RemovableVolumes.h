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
// mount what is plugged in. Where the folder dialog is the platform's own (Windows, macOS) it lists them
// itself: none are given.
[[nodiscard]] QList<TRemovableVolume> RemovableVolumes(const QString& root, const QString& user);

// The same for this system and the user running the program.
[[nodiscard]] QList<TRemovableVolume> RemovableVolumes();
