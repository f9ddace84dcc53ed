/*
 * Extends the shared settings editor with a DMX slider, radio modes and channels. The slots hand a
 * control's new state to Change with the matching setter; ShowSetting goes the other way, from
 * Settings() to the control, and leaves other settings to the base class. The constructor runs
 * setupUi first, since all later steps use the controls it creates.
 */
#include "Unit3.h"

#include "ConfigurationFormat.h"
#include "Platform.h"
#include "SliderValueFields.h"
#include "ui_Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(TCard& card, QWidget* parent)
    : TSettingsEditor(TDeviceModel::Sarnik, card, parent), ui(std::make_unique<Ui::TForm3>())
{
    ui->setupUi(this);
    QFont font;
    font.setFamilies(SarnikEditorFontFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    Bind(TEditorControls::Of(*ui), font, QStringLiteral(":/pictures/Sarnik.jpg"));
    valueFields_->Add(ui->TrackBar7, ui->Label8);
    const QList<QRadioButton*> channels = ChannelButtons();
    for (int channel = RfChannelMin; channel <= RfChannelMax; ++channel)
        Follow(channels[channel - RfChannelMin], &TDeviceSettings::SetRfChannel, channel);
    Follow(ui->CheckBox1, &TDeviceSettings::SetBrChange);
    FormCreate();
    Form3 = this;
}

TForm3::~TForm3()
{
    Form3 = nullptr;
}

QList<QRadioButton*> TForm3::ChannelButtons() const
{
    // Lowest channel first: the constructor and ShowSetting both index this list by channel minus
    // RfChannelMin, so a button out of order would stand for another channel.
    return {ui->RadioButton16, ui->RadioButton17, ui->RadioButton18, ui->RadioButton19,
            ui->RadioButton20, ui->RadioButton21, ui->RadioButton22, ui->RadioButton23};
}

void TForm3::FormCreate()
{
    TSettingsEditor::FormCreate();
    ui->CheckBox1->hide();
}

void TForm3::TrackBar7Change(int position)
{
    // Comes before the labels because the DMX start is worked out from Settings().
    Change(&TDeviceSettings::SetDmxEnd, position);
    //: DMX is the controller's own word; %1 is 0 to 170. Short: "DMX Start = 1" stands just left of it.
    ui->Label8->setText(tr("DMX End = %1").arg(position));
    //: DMX is the controller's own word; %1 is 0 or 1. Short: "DMX End = 170" stands just right of it.
    ui->Label7->setText(tr("DMX Start = %1").arg(DmxStart(Settings())));
}

void TForm3::RadioButton24Click(bool checked)
{
    RfModeClick(TRfMode::None, checked);
}

void TForm3::RadioButton25Click(bool checked)
{
    RfModeClick(TRfMode::Master, checked);
}

void TForm3::RadioButton26Click(bool checked)
{
    RfModeClick(TRfMode::Slave, checked);
}

void TForm3::RfModeClick(TRfMode mode, bool checked)
{
    // Only the button that gains the check acts: going from Master to Slave, a call with false for
    // Master ends here.
    if (!checked)
        return;
    Change(&TDeviceSettings::SetRfMode, mode);
    ui->CheckBox1->setVisible(HasBrChange(mode));
    ui->GroupBox3->setVisible(HasChannel(mode));
}

void TForm3::ShowSetting(TSetting setting)
{
    const TDeviceSettings& s = Settings();
    switch (setting) {
    case TSetting::DmxEnd:
        return ui->TrackBar7->setValue(s.DmxEnd());
    case TSetting::RfChannel:
        return ChannelButtons()[s.RfChannel() - RfChannelMin]->setChecked(true);
    case TSetting::BrChange:
        return ui->CheckBox1->setChecked(s.BrChange());
    case TSetting::RfMode: {
        // The mode's number is the index, so the order must match TRfMode; the slots tie these
        // buttons to None, Master and Slave.
        QRadioButton* const modes[] = {ui->RadioButton24, ui->RadioButton25, ui->RadioButton26};
        return modes[static_cast<int>(s.RfMode())]->setChecked(true);
    }
    default:
        return TSettingsEditor::ShowSetting(setting);
    }
}
