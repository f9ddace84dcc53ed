#include "FolderDialog.h"

#include "Platform.h"

#include <QFileDialog>
#include <QHash>
#include <QListView>
#include <QStyledItemDelegate>
#include <QUrl>

namespace {

// The volumes' names in the side bar rely on the private side of Qt's own dialog, which Qt does not promise
// to keep: the side bar is the list view named "sidebar", and its model's roles past Qt::UserRole hold the
// place's URL and whether it still exists (QUrlModel in qsidebar_p.h). Where either changes, the side bar
// lists the volumes by the names of the folders they are mounted at.
constexpr int SideBarUrlRole = Qt::UserRole + 1;
constexpr int SideBarEnabledRole = Qt::UserRole + 2;

// Draws the side bar's entries as Qt's own delegate does (a place that is gone greyed out), except that
// volumes show their names rather than the names of the folders they are mounted at.
class TSideBarDelegate final : public QStyledItemDelegate
{
public:
    TSideBarDelegate(QHash<QUrl, QString> names, QObject* parent)
        : QStyledItemDelegate(parent), names_(std::move(names))
    {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant enabled = index.data(SideBarEnabledRole);
        if (enabled.isValid() && !enabled.toBool())
            option->state &= ~QStyle::State_Enabled;
        const auto name = names_.constFind(index.data(SideBarUrlRole).toUrl());
        if (name != names_.cend())
            option->text = *name;
    }

private:
    QHash<QUrl, QString> names_;
};

// Adds the volumes the side bar does not list yet, and returns them.
QList<QUrl> AddToSideBar(QFileDialog& dialog, const QList<TRemovableVolume>& volumes)
{
    QList<QUrl> places = dialog.sidebarUrls();
    QList<QUrl> added;
    QHash<QUrl, QString> names;
    for (const TRemovableVolume& volume : volumes) {
        const QUrl url = QUrl::fromLocalFile(volume.mountPoint);
        names.insert(url, volume.name);
        if (!places.contains(url))
            added.append(url);
    }
    if (added.isEmpty())
        return {};
    dialog.setSidebarUrls(places + added);
    // Qt's private side bar, found by its object name; see its roles above.
    if (auto* const sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        sideBar->setItemDelegate(new TSideBarDelegate(std::move(names), sideBar));
    return added;
}

} // namespace

QString TFolderDialog::GetExistingDirectory(QWidget* parent, const QString& prompt, const QString& start)
{
    lastStart_ = start;
    lastPrompt_ = prompt;
    if (nextAnswer_)
        return *std::exchange(nextAnswer_, std::nullopt);
    QFileDialog dialog(parent, prompt, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const QList<QUrl> added = AddToSideBar(dialog, volumes_ ? *volumes_ : RemovableVolumes());
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Qt keeps the side bar's places for the next dialog; the volumes are found afresh each time.
    if (!added.isEmpty()) {
        QList<QUrl> places = dialog.sidebarUrls();
        places.removeIf([&](const QUrl& place) { return added.contains(place); });
        dialog.setSidebarUrls(places);
    }
    return chosen ? dialog.selectedFiles().value(0) : QString();
}
