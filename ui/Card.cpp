/*
 * Asks for a card's folder and hands it to the code that writes or reads the configuration,
 * turning the errors of either into message boxes. Saving and opening share one remembered folder,
 * where the next dialog starts. Saving remembers the folder as soon as it is chosen, opening only
 * once it has been read.
 */
#include "Card.h"

#include "ConfigurationFiles.h"
#include "ConfigurationReader.h"
#include "CoreMessages.h"
#include "FolderDialog.h"
#include "MessageBox.h"
#include "Platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The system may name a desktop folder that does not exist, so it is tested before use.
QString FirstFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

} // namespace

QString TCard::AskForFolder(const QString& prompt)
{
    // A card taken out since the last save: forget it and start afresh.
    if (!rememberedFolder_.isEmpty() && !QFileInfo(rememberedFolder_).isDir())
        rememberedFolder_.clear();
    const QString start = rememberedFolder_.isEmpty() ? FirstFolder() : rememberedFolder_;
    return TFolderDialog::GetExistingDirectory(QApplication::activeWindow(), prompt, start);
}

QString TCard::SelectFolder()
{
    const QString chosen = AskForFolder(
        //: The folder dialog's title when saving.
        tr("Select Directory..."));
    if (chosen.isEmpty())
        return {};
    // Set before anything is written, so after a failed save the next dialog still starts at the
    // folder the user chose.
    rememberedFolder_ = QDir::toNativeSeparators(chosen);
    return rememberedFolder_;
}

void TCard::Save(QWidget* editor, const TDeviceSettings& settings)
{
    const QString folder = SelectFolder();
    if (folder.isEmpty())
        return;
    try {
        WriteConfiguration(settings, FolderPath(folder));
    } catch (const TWriteError& error) {
        TMessageBox::Error(editor, Translated(error.Message()));
        return;
    }
    TMessageBox::Information(editor, tr("Configuration successfully recorded!"));
}

std::optional<TDeviceSettings> TCard::Open(QWidget* editor, const TDeviceSettings& current)
{
    const QString folder = AskForFolder(
        //: The folder dialog's title when opening a card.
        tr("Open Directory..."));
    if (folder.isEmpty())
        return std::nullopt;
    return Open(editor, folder, current);
}

std::optional<TDeviceSettings> TCard::Open(QWidget* editor, const QString& folder,
                                           const TDeviceSettings& current)
{
    // Qt cannot carry an exception through its event handling: every refusal ends here.
    try {
        TDeviceSettings read = ReadConfiguration(FolderPath(folder), current);
        // Reached only if reading did not throw: a refused folder leaves the remembered one
        // unchanged.
        rememberedFolder_ = QDir::toNativeSeparators(folder);
        return read;
    } catch (const TReadError& error) {
        TMessageBox::Error(editor, tr("The configuration was not opened.") + QStringLiteral("\n\n") +
                                       Translated(error.Message()));
        // The caller gets the same empty result as for a cancelled dialog; the reason has already
        // been shown.
        return std::nullopt;
    }
}
