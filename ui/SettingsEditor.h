#pragma once

#include "DeviceSettings.h"

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;
class TCard;
class TSliderValueFields;

// The background of both editors.
inline const QColor EditorColor(255, 202, 202);

// The controls both editors have, under the same names in each window description.
struct TEditorControls
{
    static constexpr int SliderCount = 6;
    std::array<QSlider*, SliderCount> trackBars;
    std::array<QLabel*, SliderCount> labels;
    std::array<QRadioButton*, DriverTypeCount> driverTypes;
    QGroupBox* speedBox;
    QRadioButton* high;
    QRadioButton* low;

    template <typename Ui> static TEditorControls Of(const Ui& ui)
    {
        return {{ui.TrackBar1, ui.TrackBar2, ui.TrackBar3, ui.TrackBar4, ui.TrackBar5, ui.TrackBar6},
                {ui.Label1, ui.Label2, ui.Label3, ui.Label4, ui.Label5, ui.Label6},
                {ui.RadioButton1, ui.RadioButton2, ui.RadioButton3, ui.RadioButton4, ui.RadioButton5,
                 ui.RadioButton6, ui.RadioButton7, ui.RadioButton8, ui.RadioButton9, ui.RadioButton10,
                 ui.RadioButton11, ui.RadioButton12},
                ui.GroupBox2,
                ui.RadioButton13,
                ui.RadioButton14};
    }
};

// What both settings editors do: each control routes the user's change into the settings record, and
// every value the record reports changed moves its control, whose own handler then runs. The record holds
// every value at every moment; the controls only show it.
class TSettingsEditor : public QDialog
{
    Q_OBJECT

public:
    // The settings record, as SAVE writes it.
    [[nodiscard]] const TDeviceSettings& Settings() const { return settings_; }

public slots:
    void TrackBar1Change(int position);
    void TrackBar2Change(int position);
    void TrackBar3Change(int position);
    void TrackBar4Change(int position);
    void TrackBar5Change(int position);
    void TrackBar6Change(int position);
    void RadioButton1Click(bool checked);
    void RadioButton2Click(bool checked);
    void RadioButton3Click(bool checked);
    void RadioButton4Click(bool checked);
    void RadioButton5Click(bool checked);
    void RadioButton6Click(bool checked);
    void RadioButton7Click(bool checked);
    void RadioButton8Click(bool checked);
    void RadioButton9Click(bool checked);
    void RadioButton10Click(bool checked);
    void RadioButton11Click(bool checked);
    void RadioButton12Click(bool checked);
    void BitBtn1Click();
    void Button1Click();
    // Ctrl+O and "Open from card..." in the context menu: asks for a card's folder and opens it.
    void OpenFromCard();

protected:
    // `card` is what the editor saves to and opens from, shared with the other editor for the whole run.
    TSettingsEditor(TDeviceModel model, TCard& card, QWidget* parent);

    // Takes the window's controls once its description is set up, with its font and picture.
    void Bind(const TEditorControls& controls, const QFont& font, const QString& picture);
    // Shows the picture and sizes the labels, prepared by the time the editor is first shown at the latest.
    void showEvent(QShowEvent* event) override;
    void FormCreate();

    // Stores a value in the record and moves the control of every value it reports changed: the way the
    // editors' handlers write the record.
    template <typename Value> void Change(TChanges (TDeviceSettings::*set)(Value), Value value)
    {
        ShowChanges((settings_.*set)(value));
    }
    // The window descriptions give the speed and channel buttons and "BR change" no handler; connected
    // here, the record follows them as the user changes them, so that whatever uses it whole (SAVE, Default
    // settings, opening a card) finds every value already there. A button stores `value` once checked.
    template <typename Value>
    void Follow(QAbstractButton* button, TChanges (TDeviceSettings::*set)(Value), Value value)
    {
        connect(button, &QAbstractButton::toggled, this, [this, set, value](bool checked) {
            if (checked)
                Change(set, value);
        });
    }
    // The same for a check box ("BR change"), whose state is the value.
    void Follow(QAbstractButton* box, TChanges (TDeviceSettings::*set)(bool));

    // Moves the control of one setting to the value the record holds.
    virtual void ShowSetting(TSetting setting);
    // Tab and Shift+Tab into a group of radio buttons land on its checked one.
    bool focusNextPrevChild(bool next) override;

    TSliderValueFields* valueFields_ = nullptr;

private:
    void PrepareForShowing();
    void ShowChanges(const TChanges& changes);
    void SliderChange(int index, const TChanges& changes);
    void DriverTypeClick(TDriverType type, bool checked);
    // Takes what was opened from a card as the user's changes, each moving its control; nothing when the
    // card was not opened.
    void Take(const std::optional<TDeviceSettings>& opened);

    TDeviceSettings settings_;
    TCard& card_;
    TEditorControls controls_{};
    QString picture_;
    bool prepared_ = false;
};
