#include "Fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyleOption>
#include <QTextDocument>

namespace {

// A title bar gives the window's icon and its buttons about this much of its width, on Windows as on the
// usual Linux desktops, and shortens the title to the rest.
constexpr int TitleBarAllowance = 160;

QString Size(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString Misfit(const QWidget* control, const QString& text, const QString& what)
{
    return QStringLiteral("%1 \"%2\" %3").arg(ControlName(control), text, what);
}

// Where a one-line label's text goes, in the label's own coordinates: as wide as the text advances, and
// as high as its letters' ink reaches, which is what a neighbour just above or below could touch. Line
// height would be the wrong measure: a Chinese font's lines are higher than its ink, and than Arial's.
// Measured in fractions of a pixel, as Qt places the line.
QRectF Footprint(const QLabel* label)
{
    const QFontMetricsF metrics(label->font());
    const QString text = label->text();
    const QSizeF line = metrics.size(0, text);
    const QRectF room = label->contentsRect();
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const qreal left = alignment & Qt::AlignRight     ? room.right() + 1 - line.width()
                       : alignment & Qt::AlignHCenter ? room.left() + (room.width() - line.width()) / 2
                                                      : room.left();
    const qreal top = alignment & Qt::AlignBottom ? room.bottom() + 1 - line.height()
                      : alignment & Qt::AlignTop  ? room.top()
                                                  : room.top() + (room.height() - line.height()) / 2;
    // The line's ascent is that of the highest font in it, a Chinese text's fallback font included.
    const qreal baseline = top - metrics.boundingRect(text).top();
    const QRectF ink = metrics.tightBoundingRect(text).translated(0, baseline);
    return QRectF(left, ink.top(), line.width(), ink.height());
}

// Half a pixel: what antialiasing leaves of a letter's edge is faint, and at 150 % the tail of a "g" in the
// English windows reaches that far below its label.
constexpr qreal Unseen = 0.5;

// Whether `inner` lies within `outer`, but for what is unseen.
bool Within(const QRectF& inner, const QRectF& outer)
{
    return outer.adjusted(-Unseen, -Unseen, Unseen, Unseen).contains(inner);
}

bool Touch(const QRectF& a, const QRectF& b)
{
    return a.adjusted(Unseen, Unseen, -Unseen, -Unseen).intersects(b);
}

// Where a control draws, in its parent's coordinates: a slider its groove, handle and tick marks, which
// leave the slider's edge along the groove empty; any other control all of its place.
QRectF Drawn(const QWidget* control)
{
    const auto* const slider = qobject_cast<const QSlider*>(control);
    if (!slider || slider->orientation() != Qt::Horizontal)
        return control->geometry();
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
    const QStyle* const style = slider->style();
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // Marks above the groove would reach up to the slider's top; below it, to its bottom.
    const int top = slider->tickPosition() & QSlider::TicksAbove ? 0 : std::min(groove.top(), handle.top());
    const int bottom = slider->tickPosition() & QSlider::TicksBelow
                           ? slider->height()
                           : std::max(groove.bottom(), handle.bottom()) + 1;
    return QRectF(slider->x(), slider->y() + top, slider->width(), bottom - top);
}

void OneLineLabel(const QLabel* label, bool hiddenToo, QStringList& misfits)
{
    const QRectF footprint = Footprint(label);
    const QString text = label->text();
    if (!Within(footprint, label->rect()))
        misfits << Misfit(label, text,
                          QStringLiteral("is cut off: needs %1, has %2")
                              .arg(Size(footprint.size().toSize()), Size(label->size())));
    const QWidget* const parent = label->parentWidget();
    const QRectF placed = footprint.translated(label->pos());
    if (!Within(placed, parent->rect()))
        misfits << Misfit(label, text, QStringLiteral("runs out of %1").arg(ControlName(parent)));
    for (const QWidget* const other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == label || other->isWindow() || !(hiddenToo || other->isVisible()))
            continue;
        // Of two labels on a line, the first runs into the second: one misfit, the translator's to fix.
        const auto* const otherLabel = qobject_cast<const QLabel*>(other);
        if (otherLabel && otherLabel->x() < label->x())
            continue;
        const QRectF taken = otherLabel && !otherLabel->wordWrap() && otherLabel->pixmap().isNull()
                                 ? Footprint(otherLabel).translated(other->pos())
                                 : Drawn(other);
        if (Touch(taken, placed))
            misfits << Misfit(label, text, QStringLiteral("runs into %1").arg(ControlName(other)));
    }
}

// A label that wraps its lines, as a message box's: every line within its width, all lines within its
// height.
void WrappedLabel(const QLabel* label, QStringList& misfits)
{
    const QRect room = label->contentsRect();
    QSize needed;
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        document.setTextWidth(room.width());
        needed = QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    } else {
        needed = label->fontMetrics()
                     .boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text())
                     .size();
    }
    if (needed.width() > room.width() || needed.height() > room.height())
        misfits << Misfit(
            label, label->text(),
            QStringLiteral("is cut off: needs %1, has %2").arg(Size(needed), Size(room.size())));
}

// The room a text takes: as wide as it advances; as high as its lines, or for one line as its ink, which
// is all of it a control's edge can cut.
QSize TextSize(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    const QSizeF lines = metrics.size(Qt::TextShowMnemonic, text);
    const qreal height =
        text.contains(QLatin1Char('\n')) ? lines.height() : metrics.tightBoundingRect(text).height();
    return QSize(qCeil(lines.width() - Unseen), qCeil(height - Unseen));
}

QStyleOptionButton ButtonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// A button's text within the part of it the style leaves for text: inside a push button's bevel, beside
// a radio button's or check box's mark.
void Button(const QAbstractButton* button, QStringList& misfits)
{
    if (button->text().isEmpty())
        return;
    const QStyleOptionButton option = ButtonOption(button);
    const QStyle::SubElement contents =
        qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
        : qobject_cast<const QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                  : QStyle::SE_PushButtonContents;
    QRect room = button->style()->subElementRect(contents, &option, button);
    if (!button->icon().isNull() && contents == QStyle::SE_PushButtonContents)
        room.setWidth(room.width() - button->iconSize().width() - 4);
    const QSize needed = TextSize(button->font(), button->text());
    if (needed.width() > room.width() || needed.height() > room.height())
        misfits << Misfit(
            button, button->text(),
            QStringLiteral("is cut off: needs %1, has %2").arg(Size(needed), Size(room.size())));
}

// A group's title within the group's width, where the style puts it.
void GroupTitle(const QGroupBox* box, QStringList& misfits)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int needed = box->fontMetrics().size(Qt::TextShowMnemonic, box->title()).width();
    if (!box->rect().contains(title) || needed > title.width())
        misfits << Misfit(box, box->title(),
                          QStringLiteral("is cut off: needs %1 px from %2, the group is %3 px wide")
                              .arg(std::max(needed, title.width()))
                              .arg(title.left())
                              .arg(box->width()));
}

} // namespace

QString ControlName(const QWidget* control)
{
    QStringList names;
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join(QLatin1Char('/'));
}

QStringList Misfits(QWidget* window, bool hiddenToo)
{
    window->ensurePolished();
    QStringList misfits;
    for (QWidget* const control : window->findChildren<QWidget*>()) {
        if (control->isWindow() || (!hiddenToo && !control->isVisibleTo(window)))
            continue;
        control->ensurePolished();
        if (const auto* const label = qobject_cast<const QLabel*>(control)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap())
                WrappedLabel(label, misfits);
            else
                OneLineLabel(label, hiddenToo, misfits);
        } else if (const auto* const button = qobject_cast<const QAbstractButton*>(control)) {
            Button(button, misfits);
        } else if (const auto* const box = qobject_cast<const QGroupBox*>(control)) {
            GroupTitle(box, misfits);
        }
    }
    return misfits;
}

QStringList TitleMisfits(QWidget* window)
{
    const QString title = window->windowTitle();
    const int needed = QFontMetrics(QApplication::font()).horizontalAdvance(title);
    if (needed + TitleBarAllowance <= window->width())
        return {};
    return {Misfit(window, title,
                   QStringLiteral("is shortened in the title bar: needs %1 px beside the icon and buttons, "
                                  "the window is %2 px wide")
                       .arg(needed)
                       .arg(window->width()))};
}

QStringList MenuMisfits(QMenu* menu)
{
    menu->ensurePolished();
    const int room = menu->screen()->availableGeometry().width();
    if (menu->sizeHint().width() <= room)
        return {};
    QStringList entries;
    for (const QAction* const action : menu->actions())
        entries << action->text();
    return {Misfit(menu, entries.join(QStringLiteral(" | ")),
                   QStringLiteral("is shortened: the menu needs %1 px, the screen is %2 px wide")
                       .arg(menu->sizeHint().width())
                       .arg(room))};
}
