#include "SettingsEditor.h"

#include "About.h"
#include "Application.h"
#include "Card.h"
#include "ConfigurationFormat.h"
#include "FolderDrop.h"
#include "MessageBox.h"
#include "Picture.h"
#include "RadioTabStops.h"
#include "SliderValueFields.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

namespace {

// Each slider's label after a change; brightness reads with a lower-case b from then on.
constexpr const char* LabelTexts[TEditorControls::SliderCount] = {
    //: A slider's label once it has moved, lower-case unlike the first "Brightness = 50 %". %1 is 0 to 100;
    //: the label and its longest value must fit the width of the window's first label.
    QT_TRANSLATE_NOOP("TSettingsEditor", "brightness = %1 %"),
    //: A slider's label: FPS is the controller's own word, %1 the frames per second.
    QT_TRANSLATE_NOOP("TSettingsEditor", "FPS = %1"),
    //: A slider's label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.
    QT_TRANSLATE_NOOP("TSettingsEditor", "PORT D Start = %1"),
    //: A slider's label: PORT D is printed on the controller and stays; %1 is a pixel number up to 2048.
    QT_TRANSLATE_NOOP("TSettingsEditor", "PORT D End = %1"),
    //: A slider's label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.
    QT_TRANSLATE_NOOP("TSettingsEditor", "PORT S Start = %1"),
    //: A slider's label: PORT S is printed on the controller and stays; %1 is a pixel number up to 2048.
    QT_TRANSLATE_NOOP("TSettingsEditor", "PORT S End = %1"),
};

// A slider's label showing `value`, in the user's language.
QString LabelText(int index, int value)
{
    return TSettingsEditor::tr(LabelTexts[index]).arg(value);
}

} // namespace

TSettingsEditor::TSettingsEditor(TDeviceModel model, TCard& card, QWidget* parent)
    : QDialog(parent), settings_(model), card_(card)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TSettingsEditor::Bind(const TEditorControls& controls, const QFont& font, const QString& picture)
{
    controls_ = controls;
    setFont(font);
    // Decoding the picture and measuring the labels' texts would delay the chooser's first frame; they are
    // done right after it.
    picture_ = picture;
    TApplication::AfterFirstFrame(this, [this] { PrepareForShowing(); });
    valueFields_ = new TSliderValueFields(this);
    for (int index = 0; index < TEditorControls::SliderCount; ++index)
        valueFields_->Add(controls_.trackBars[index], controls_.labels[index]);
    // Opening is reached only by its own key, menu entry and drop: nothing of it shows until used.
    //: The editors' context menu: opens the configuration on a memory card.
    auto* const open = new QAction(tr("Open from card..."), this);
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &TSettingsEditor::OpenFromCard);
    addAction(open);
    auto* const about = new QAction(tr("About Parvenix"), this);
    connect(about, &QAction::triggered, this,
            [this, title = about->text()] { TMessageBox::About(this, title, AboutText()); });
    addAction(about);
    auto* const aboutQt = new QAction(tr("About Qt"), this);
    connect(aboutQt, &QAction::triggered, this, [this] { TMessageBox::AboutQt(this); });
    addAction(aboutQt);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    new TFolderDrop(this, [this](const QString& folder) { Take(card_.Open(this, folder, settings_)); });
    Follow(controls_.high, &TDeviceSettings::SetSpeed, TSpeed::High);
    Follow(controls_.low, &TDeviceSettings::SetSpeed, TSpeed::Low);
}

void TSettingsEditor::PrepareForShowing()
{
    if (prepared_)
        return;
    prepared_ = true;
    QLabel* const image = findChild<QLabel*>(QStringLiteral("Image1"));
    ShowPicture(image, LoadPicture(picture_, image->devicePixelRatioF()));
    const auto& sliderLabels = controls_.labels;
    for (QLabel* const label : findChildren<QLabel*>())
        if (label != image &&
            std::find(sliderLabels.begin(), sliderLabels.end(), label) == sliderLabels.end())
            label->adjustSize();
    // Each slider label is sized once, for the widest text its slider can give it: measuring text anew on
    // every slider movement would cost more than all the rest of the movement.
    for (int index = 0; index < TEditorControls::SliderCount; ++index) {
        QLabel* const label = sliderLabels[index];
        const QString shown = label->text();
        label->setText(LabelText(index, controls_.trackBars[index]->maximum()));
        const QSize widest = label->sizeHint();
        label->setText(shown);
        label->resize(widest.expandedTo(label->sizeHint()));
    }
}

void TSettingsEditor::showEvent(QShowEvent* event)
{
    PrepareForShowing();
    QDialog::showEvent(event);
}

void TSettingsEditor::FormCreate()
{
    QPalette background = palette();
    background.setColor(QPalette::Window, EditorColor);
    setPalette(background);
    for (int index = 2; index < TEditorControls::SliderCount; ++index)
        controls_.labels[index]->setText(LabelText(index, controls_.trackBars[index]->value()));
}

void TSettingsEditor::ShowChanges(const TChanges& changes)
{
    for (const TChange& change : changes)
        ShowSetting(change.setting);
}

void TSettingsEditor::ShowSetting(TSetting setting)
{
    const TDeviceSettings& s = settings_;
    switch (setting) {
    case TSetting::Brightness:
        return controls_.trackBars[0]->setValue(s.Brightness());
    case TSetting::Fps:
        return controls_.trackBars[1]->setValue(s.Fps());
    case TSetting::PortDStart:
        return controls_.trackBars[2]->setValue(s.Range(TPort::D).start);
    case TSetting::PortDEnd:
        return controls_.trackBars[3]->setValue(s.Range(TPort::D).end);
    case TSetting::PortSStart:
        return controls_.trackBars[4]->setValue(s.Range(TPort::S).start);
    case TSetting::PortSEnd:
        return controls_.trackBars[5]->setValue(s.Range(TPort::S).end);
    case TSetting::DriverType:
        return controls_.driverTypes[static_cast<std::size_t>(s.DriverType())]->setChecked(true);
    case TSetting::Speed:
        return (s.Speed() == TSpeed::High ? controls_.high : controls_.low)->setChecked(true);
    default:
        return;
    }
}

void TSettingsEditor::SliderChange(int index, const TChanges& changes)
{
    controls_.labels[index]->setText(LabelText(index, controls_.trackBars[index]->value()));
    ShowChanges(changes);
}

// clang-format off
void TSettingsEditor::TrackBar1Change(int position) { SliderChange(0, settings_.SetBrightness(position)); }
void TSettingsEditor::TrackBar2Change(int position) { SliderChange(1, settings_.SetFps(position)); }
void TSettingsEditor::TrackBar3Change(int position) { SliderChange(2, settings_.SetRangeStart(TPort::D, position)); }
void TSettingsEditor::TrackBar4Change(int position) { SliderChange(3, settings_.SetRangeEnd(TPort::D, position)); }
void TSettingsEditor::TrackBar5Change(int position) { SliderChange(4, settings_.SetRangeStart(TPort::S, position)); }
void TSettingsEditor::TrackBar6Change(int position) { SliderChange(5, settings_.SetRangeEnd(TPort::S, position)); }

void TSettingsEditor::RadioButton1Click(bool checked) { DriverTypeClick(TDriverType::WS2801, checked); }
void TSettingsEditor::RadioButton2Click(bool checked) { DriverTypeClick(TDriverType::WS2811, checked); }
void TSettingsEditor::RadioButton3Click(bool checked) { DriverTypeClick(TDriverType::WS2812, checked); }
void TSettingsEditor::RadioButton4Click(bool checked) { DriverTypeClick(TDriverType::WS2812B, checked); }
void TSettingsEditor::RadioButton5Click(bool checked) { DriverTypeClick(TDriverType::WS2813, checked); }
void TSettingsEditor::RadioButton6Click(bool checked) { DriverTypeClick(TDriverType::WS2815, checked); }
void TSettingsEditor::RadioButton7Click(bool checked) { DriverTypeClick(TDriverType::WS2818, checked); }
void TSettingsEditor::RadioButton8Click(bool checked) { DriverTypeClick(TDriverType::UCS1903, checked); }
void TSettingsEditor::RadioButton9Click(bool checked) { DriverTypeClick(TDriverType::APA102, checked); }
void TSettingsEditor::RadioButton10Click(bool checked) { DriverTypeClick(TDriverType::PL9823, checked); }
void TSettingsEditor::RadioButton11Click(bool checked) { DriverTypeClick(TDriverType::SK6812, checked); }
void TSettingsEditor::RadioButton12Click(bool checked) { DriverTypeClick(TDriverType::SK9822, checked); }
// clang-format on

// A radio button's click runs when it becomes checked, not when it is unchecked by another.
void TSettingsEditor::DriverTypeClick(TDriverType type, bool checked)
{
    if (!checked)
        return;
    ShowChanges(settings_.SetDriverType(type));
    controls_.speedBox->setVisible(HasSpeed(type));
}

void TSettingsEditor::Follow(QAbstractButton* box, TChanges (TDeviceSettings::*set)(bool))
{
    connect(box, &QAbstractButton::toggled, this, [this, set](bool on) { Change(set, on); });
}

void TSettingsEditor::BitBtn1Click()
{
    ShowChanges(settings_.ApplyDefaults());
}

void TSettingsEditor::Button1Click()
{
    card_.Save(this, settings_);
}

void TSettingsEditor::OpenFromCard()
{
    Take(card_.Open(this, settings_));
}

void TSettingsEditor::Take(const std::optional<TDeviceSettings>& opened)
{
    if (opened)
        ShowChanges(settings_.Take(*opened));
}

bool TSettingsEditor::focusNextPrevChild(bool next)
{
    PutTabStopsOnCheckedButtons(this);
    return QDialog::focusNextPrevChild(next);
}
