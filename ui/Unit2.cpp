/*
 * Sets up the shared settings editor with the Velmo form's controls, font and picture, and keeps
 * Form2 pointing to it from construction until destruction.
 */
#include "Unit2.h"

#include "Platform.h"
#include "ui_Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TCard& card, QWidget* parent)
    : TSettingsEditor(TDeviceModel::Velmo, card, parent), ui(std::make_unique<Ui::TForm2>())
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
