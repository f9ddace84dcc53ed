#pragma once

#include <QList>
#include <QObject>

class QIntValidator;
class QLabel;
class QLineEdit;
class QSlider;

// Typed exact values for a window's sliders. A digit typed on a focused slider, or a double click on its
// label, opens a number field in the label's place; Return or leaving the field moves the slider there
// as the user would, so that its handler and the pair rules run; Escape closes it and changes nothing.
class TSliderValueFields : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Lets `slider` take typed values, in the place of `label`.
    void Add(QSlider* slider, QLabel* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TSlider
    {
        QSlider* slider;
        QLabel* label;
    };

    void Open(int index, const QString& text, bool selected);
    // Closes the open field; applies its number when asked to and when it is a value of the slider.
    void Close(bool apply, bool backToSlider);
    bool FieldEvent(QEvent* event);

    QList<TSlider> sliders_;
    QLineEdit* field_ = nullptr;
    QIntValidator* range_ = nullptr;
    int open_ = -1;
};
