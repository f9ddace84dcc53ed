#include "Unit2.h"

#include "ConfigurationFiles.h"
#include "Folders.h"
#include "MessageBox.h"
#include "Platform.h"
#include "ui_Unit2.h"

#include <QDir>

TForm2* Form2 = nullptr;
QString RememberedFolder;

TForm2::TForm2(QWidget* parent)
    : TSettingsEditor(TDeviceModel::Velmo, parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    QFont font;
    font.setFamilies(VelmoEditorFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    Bind(TEditorControls::Of(*ui), font, QStringLiteral(":/pictures/Velmo.bmp"));
    FormCreate();
    Form2 = this;
}

TForm2::~TForm2()
{
    Form2 = nullptr;
}

QString SelectFolder()
{
    const QString chosen =
        AskForFolderWithoutRemembering(QStringLiteral("Select Directory..."), RememberedFolder);
    if (chosen.isEmpty())
        return {};
    RememberedFolder = QDir::toNativeSeparators(chosen);
    return RememberedFolder;
}

void SaveConfiguration(QWidget* editor, const TDeviceSettings& settings)
{
    const QString folder = SelectFolder();
    if (folder.isEmpty())
        return;
    try {
        WriteConfiguration(settings, FolderPath(folder));
    } catch (const TWriteError& error) {
        TMessageBox::Error(editor, QString::fromUtf8(error.what()));
        return;
    }
    TMessageBox::Information(editor, QString::fromLatin1(RecordedMessage));
}
