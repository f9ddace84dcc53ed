/*
 * Checks which mounted volumes count as removable, and that the folder dialog shows them by label
 * in its side bar. The first test writes a small imitation of the system's files under a temporary
 * root and passes that root to the volume search. The second hands the dialog a list of volumes
 * directly and drives the real dialog. Since that dialog blocks its caller, each action on it is
 * scheduled on a timer before the call that opens it.
 */
#include "FolderDialog.h"

#include "RemovableVolumes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A system laid out in a temporary folder: a mount table, block devices as sysfs shows them (a link per
// device number to the device's folder, partitions inside their disk's) and volume names.
class TFakeSystem
{
public:
    // EXPECT rather than ASSERT, because ASSERT returns from the function, which a constructor
    // does not allow.
    TFakeSystem() { EXPECT_TRUE(root_.isValid()); }

    QString Root() const { return root_.path(); }

    // `path` starts with a slash and is appended to the root. A failing ASSERT leaves only this
    // helper: the test itself goes on, with the failure recorded.
    void Write(const QString& path, const QByteArray& bytes) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Root() + path).path()));
        QFile file(Root() + path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // `target` is stored as given, so a relative one is resolved from the link's own folder, not
    // from the root.
    void Link(const QString& link, const QString& target) const
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Root() + link).path()));
        ASSERT_TRUE(QFile::link(target, Root() + link)) << link.toStdString();
    }

    // A disk and, for each of `partitions`, a partition on it; `removable` is what the disk says.
    void Disk(const QString& name, int major, int minor, bool removable,
              const QStringList& partitions = {}) const
    {
        const QString folder = QStringLiteral("/sys/devices/") + name;
        // Only the disk gets this file. A partition's folder has just its "partition" mark, so
        // whether it is removable can only be learned from the folder above it.
        Write(folder + QStringLiteral("/removable"), removable ? "1\n" : "0\n");
        Link(QStringLiteral("/sys/dev/block/%1:%2").arg(major).arg(minor), Root() + folder);
        for (qsizetype i = 0; i < partitions.size(); ++i) {
            Write(folder + QLatin1Char('/') + partitions[i] + QStringLiteral("/partition"), "1\n");
            // Partitions take the minor numbers after their disk's: sdb is 8:16, so sdb1 is 8:17,
            // the number its mount lines below carry.
            Link(QStringLiteral("/sys/dev/block/%1:%2").arg(major).arg(minor + 1 + i),
                 QStringLiteral("../../devices/") + name + QLatin1Char('/') + partitions[i]);
        }
    }

private:
    // Deletes the whole imitation when the object goes out of scope.
    QTemporaryDir root_;
};

TEST(RemovableVolumes, AreWhatTheDevicesOrTheUsersMediaFolderSay)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "The fake system is built of symbolic links, which are shortcuts on Windows, and only "
                    "Linux describes its volumes this way";
#endif
    TFakeSystem system;
    system.Disk(QStringLiteral("sda"), 8, 0, false, {QStringLiteral("sda1"), QStringLiteral("sda2")});
    system.Disk(QStringLiteral("sdb"), 8, 16, true, {QStringLiteral("sdb1")});
    system.Disk(QStringLiteral("sdc"), 8, 32, true);
    // A built-in card reader calls its cards fixed; the desktop mounts them in the user's media folder.
    system.Disk(QStringLiteral("mmcblk0"), 179, 0, false,
                {QStringLiteral("mmcblk0p1"), QStringLiteral("mmcblk0p2"), QStringLiteral("mmcblk0p3")});
    // Empty plain files stand for the device nodes, so that the label links have something to lead
    // to.
    system.Write(QStringLiteral("/dev/sdb1"), {});
    system.Write(QStringLiteral("/dev/sda2"), {});
    // The doubled backslash puts a literal \x20 into the link's name; the expected label has a
    // space there.
    system.Link(QStringLiteral("/dev/disk/by-label/PIXELS\\x20CARD"), QStringLiteral("../../sdb1"));
    system.Link(QStringLiteral("/dev/disk/by-label/root"), QStringLiteral("../../sda2"));
    // Besides plain cases, the table holds a second mount of 8:17 showing only its /DCIM folder, a
    // file system without a block device (0:50), a space written as \040, a folder of annabel,
    // whose name begins with "ann", and a malformed line. None of these but the \040 mount may be
    // listed.
    system.Write(QStringLiteral("/proc/self/mountinfo"),
                 "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
                 "23 22 8:1 / /boot rw,relatime shared:2 - ext4 /dev/sda1 rw\n"
                 "24 22 0:50 / /run/user/1000 rw,nosuid shared:3 - tmpfs tmpfs rw,mode=700\n"
                 "40 22 8:17 / /mnt/sd rw,nosuid shared:200 - vfat /dev/sdb1 rw,uid=1000\n"
                 "41 22 8:17 /DCIM /home/ann/photos rw shared:200 - vfat /dev/sdb1 rw\n"
                 "42 22 8:32 / /mnt/my\\040stick rw shared:201 - exfat /dev/sdc rw\n"
                 "43 22 179:1 / /media/ann/CARD rw,nosuid master:5 - vfat /dev/mmcblk0p1 rw\n"
                 "44 22 179:2 / /media/annabel/OTHER rw master:6 - vfat /dev/mmcblk0p2 rw\n"
                 "45 22 179:3 / /run/media/ann/BACKUP rw master:7 - ext4 /dev/mmcblk0p3 rw\n"
                 "a line the kernel would not write\n");

    // In the table's order. sdc and the mmcblk0 partitions have no label link, so their names come
    // from the last part of the mount point.
    const QList<TRemovableVolume> expected = {
        {QStringLiteral("/mnt/sd"), QStringLiteral("PIXELS CARD")},
        {QStringLiteral("/mnt/my stick"), QStringLiteral("my stick")},
        {QStringLiteral("/media/ann/CARD"), QStringLiteral("CARD")},
        {QStringLiteral("/run/media/ann/BACKUP"), QStringLiteral("BACKUP")},
    };
    EXPECT_EQ(RemovableVolumes(system.Root(), QStringLiteral("ann")), expected);
    // The two left are /mnt/sd and /mnt/my stick, whose disks say they are removable.
    EXPECT_EQ(RemovableVolumes(system.Root(), QString()).size(), 2) << "no media folder without a user";
    EXPECT_TRUE(RemovableVolumes(system.Root() + QStringLiteral("/none"), QStringLiteral("ann")).isEmpty());
}

// Calls `act` with the folder dialog once it shows.
void OnDialog(std::function<void(QFileDialog&)> act)
{
    // Must be set up before the dialog opens: the timer then fires inside the dialog's own event
    // loop, and tries again every 10 ms until the dialog is visible.
    auto* const timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        auto* const dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before `act`, so that it runs once even if it spins the event loop. The timer
        // owns this lambda, and `act` with it, hence deleteLater rather than delete.
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start(10);
}

// Exposes what a delegate draws as an entry's text.
struct TDelegateAccess : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

// Asks the side bar's delegate for each entry's text, since the delegate may draw something other
// than what the model holds. Empty if the side bar or a delegate of the expected type is not
// found.
QStringList SideBarTexts(QFileDialog& dialog)
{
    QStringList texts;
    auto* const sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* const delegate = sideBar ? qobject_cast<QStyledItemDelegate*>(sideBar->itemDelegate()) : nullptr;
    if (!delegate)
        return texts;
    // The using declaration makes the protected method reachable, yet the pointer's type is still
    // that of QStyledItemDelegate, so it can be called on a delegate that is no TDelegateAccess.
    // The call stays virtual and reaches an override.
    const auto initStyleOption = &TDelegateAccess::initStyleOption;
    for (int row = 0; row < sideBar->model()->rowCount(); ++row) {
        QStyleOptionViewItem option;
        (delegate->*initStyleOption)(&option, sideBar->model()->index(row, 0));
        texts.append(option.text);
    }
    return texts;
}

TEST(FolderDialog, ListsTheCardsInItsSideBarByNameWhileItIsOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Qt keeps the dialog's places in the user's settings: here in the test's folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       folder.filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       folder.filePath(QStringLiteral("settings")));
    // The folder's name differs from the volume's label, so the texts below show which of the two
    // the side bar uses.
    const QString card = folder.filePath(QStringLiteral("sdb1"));
    const QString start = folder.filePath(QStringLiteral("start"));
    ASSERT_TRUE(QDir().mkpath(card) && QDir().mkpath(start));
    const QUrl cardUrl = QUrl::fromLocalFile(card);

    TFolderDialog::SetVolumes(QList<TRemovableVolume>{{card, QStringLiteral("PIXELS CARD")}});
    QList<QUrl> places;
    QStringList texts;
    OnDialog([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Directory..."));
        EXPECT_EQ(QDir(dialog.directory()), QDir(start));
        places = dialog.sidebarUrls();
        texts = SideBarTexts(dialog);
        dialog.setDirectory(card);
        // QFileDialog makes accept() protected, QDialog has it public; through the base the call
        // still reaches QFileDialog's own.
        static_cast<QDialog&>(dialog).accept(); // as the Choose button does
    });
    EXPECT_EQ(
        QDir(TFolderDialog::GetExistingDirectory(nullptr, QStringLiteral("Select Directory..."), start)),
        QDir(card));
    EXPECT_TRUE(places.contains(cardUrl));
    EXPECT_TRUE(texts.contains(QStringLiteral("PIXELS CARD"))) << texts.join(u',').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("sdb1")));

    // Once the card is out, the next dialog does not list it: it was not kept among the places.
    TFolderDialog::SetVolumes(QList<TRemovableVolume>{});
    OnDialog([&](QFileDialog& dialog) {
        places = dialog.sidebarUrls();
        dialog.reject();
    });
    EXPECT_TRUE(
        TFolderDialog::GetExistingDirectory(nullptr, QStringLiteral("Select Directory..."), start).isEmpty());
    // Without this, an empty side bar would pass the next check too.
    EXPECT_FALSE(places.isEmpty());
    EXPECT_FALSE(places.contains(cardUrl));
    // Unlike the empty list above, nullopt holds no list at all, so this test's volumes are not
    // left set for later tests.
    TFolderDialog::SetVolumes(std::nullopt);
}

} // namespace
