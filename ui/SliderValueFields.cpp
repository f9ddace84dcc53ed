/*
 * Lets a number be typed where a slider's label stands. Event filters on the added sliders and
 * labels open the field on a digit key or a double click, and a filter on the field itself closes
 * it. One field serves the sliders in turn, with open_ the index of the one it stands for, or -1
 * while closed.
 */
#include "SliderValueFields.h"

#include "ConfigurationFormat.h"

#include <QApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <optional>

namespace {

// The text as one of the slider's values: a whole number as the files write it, within its range.
std::optional<int> SliderValue(const QSlider* slider, const QString& text)
{
    const TWholeNumber number = ReadWholeNumber(text.toStdString(), slider->minimum(), slider->maximum());
    if (number.fit != TNumberFit::InRange)
        return std::nullopt;
    return number.value;
}

bool IsDigitKey(const QKeyEvent* key)
{
    const QString text = key->text();
    // Number pad digits count too, as their modifier is masked out.
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && text.size() == 1 &&
           text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
}

} // namespace

void TSliderValueFields::Add(QSlider* slider, QLabel* label)
{
    sliders_.append({slider, label});
    slider->installEventFilter(this);
    label->installEventFilter(this);
}

bool TSliderValueFields::eventFilter(QObject* watched, QEvent* event)
{
    if (field_ && watched == field_)
        return FieldEvent(event);
    for (int index = 0; index < sliders_.size(); ++index) {
        const TSlider& s = sliders_[index];
        if (watched == s.slider && event->type() == QEvent::KeyPress &&
            IsDigitKey(static_cast<QKeyEvent*>(event))) {
            // The digit that opened the field becomes its first text, with the cursor after it: 7
            // and then 5 make 75.
            Open(index, static_cast<QKeyEvent*>(event)->text(), false);
            return true;
        }
        if (watched == s.label && event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Open(index, QString::number(s.slider->value()), true);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TSliderValueFields::Open(int index, const QString& text, bool selected)
{
    // A field still open for another slider gives its number there first, without moving the focus
    // to that slider.
    if (open_ >= 0)
        Close(true, false);
    const TSlider& s = sliders_[index];
    if (!field_) {
        field_ = new QLineEdit(s.label->parentWidget());
        field_->setObjectName(QStringLiteral("SliderValueField"));
        field_->setFrame(false);
        range_ = new QIntValidator(field_);
        field_->setValidator(range_);
        field_->installEventFilter(this);
    }
    field_->setParent(s.label->parentWidget());
    // In the label's place and font, so that nothing around it moves.
    field_->setGeometry(s.label->geometry());
    field_->setFont(s.label->font());
    // The validator lets unfinished numbers stand: with a range of 0 to 100, 500 can be typed.
    // SliderValue therefore checks the text again before it is used.
    range_->setRange(s.slider->minimum(), s.slider->maximum());
    //: The typed-value field's name for a screen reader: %1 is the slider's name, such as "Brightness".
    field_->setAccessibleName(tr("%1 value").arg(s.slider->accessibleName()));
    field_->setText(text);
    if (selected)
        field_->selectAll();
    else
        field_->end(false);
    open_ = index;
    s.label->hide();
    field_->show();
    field_->setFocus(Qt::OtherFocusReason);
}

void TSliderValueFields::Close(bool apply, bool backToSlider)
{
    // open_ is cleared first: moving the focus or hiding the field can send it FocusOut, and
    // FieldEvent would otherwise close it a second time.
    const TSlider s = sliders_[std::exchange(open_, -1)];
    const std::optional<int> value = SliderValue(s.slider, field_->text());
    s.label->show();
    // The focus moves before the field is hidden, or Qt would pass it on in tab order.
    if (backToSlider)
        s.slider->setFocus(Qt::OtherFocusReason);
    field_->hide();
    if (apply && value)
        s.slider->setSliderPosition(*value);
}

bool TSliderValueFields::FieldEvent(QEvent* event)
{
    if (open_ < 0)
        return false;
    if (event->type() == QEvent::FocusOut) {
        Close(true, false);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Return and Escape stop here; passed on, they could press a dialog's default button or close
    // the dialog.
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A number outside the slider's range stays in the field to be corrected.
        if (!SliderValue(sliders_[open_].slider, field_->text())) {
            QApplication::beep();
            return true;
        }
        Close(true, true);
        return true;
    case Qt::Key_Escape:
        Close(false, true);
        return true;
    default:
        return false;
    }
}
