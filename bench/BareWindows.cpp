/*
 * Builds two fixed-size windows from plain Qt widgets, placed by literal coordinates without
 * layouts. Each constructor creates its controls as children, so the window deletes them, and sets
 * its font last; Qt passes that font down to children that have none of their own. The only
 * behaviour wired up is the chooser's button, which opens a dialog the chooser is given but does
 * not own.
 */
#include "BareWindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

TBareChooser::TBareChooser(QDialog* editor)
{
    setFixedSize(323, 125);
    setWindowTitle(QStringLiteral("Parvenix 1.07"));
    auto* first = new QRadioButton(QStringLiteral("Velmo"), this);
    first->setGeometry(16, 24, 113, 17);
    first->setChecked(true);
    auto* second = new QRadioButton(QStringLiteral("Sarnik 1.1 / 1.2 / 1.4"), this);
    second->setGeometry(16, 48, 193, 17);
    auto* next = new QPushButton(QStringLiteral("NEXT"), this);
    next->setGeometry(8, 80, 305, 33);
    // Without an editor a click does nothing; with one, exec() blocks in a nested event loop until
    // the dialog closes.
    if (editor)
        connect(next, &QPushButton::clicked, editor, &QDialog::exec);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    setFont(font);
    // rect() starts at 0,0, so its centre, 161,62 here, is the offset from the window's corner to
    // its middle.
    move(screen()->availableGeometry().center() - rect().center());
}

TBareEditor::TBareEditor()
{
    setFixedSize(549, 569);
    setWindowTitle(QStringLiteral("Velmo config"));
    (new QLabel(this))->setGeometry(8, 8, 417, 217);

    struct TSliderRow
    {
        const char* text;
        int top, minimum, maximum, value, tickInterval;
    };
    static constexpr TSliderRow Rows[] = {
        {"Brightness = 50 %", 232, 0, 100, 50, 1},       {"FPS = 30", 280, 1, 100, 30, 1},
        {"PORT D Start = 1", 336, 0, 2048, 1, 20},       {"PORT D End = 1024", 392, 0, 2048, 1024, 20},
        {"PORT S Start = 1025", 448, 0, 2048, 1025, 20}, {"PORT S End = 2048", 504, 0, 2048, 2048, 20},
    };
    for (const TSliderRow& row : Rows) {
        (new QLabel(QString::fromLatin1(row.text), this))->setGeometry(16, row.top, 140, 16);
        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setGeometry(8, row.top + 16, 417, 33);
        // The range must come before the value: a new QSlider spans 0 to 99 and would clamp 1024
        // to 99.
        slider->setRange(row.minimum, row.maximum);
        slider->setPageStep(2);
        slider->setValue(row.value);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(row.tickInterval);
    }

    auto* driverTypes = new QGroupBox(QStringLiteral("Driver type"), this);
    driverTypes->setGeometry(440, 8, 97, 321);
    static constexpr const char* Names[] = {"WS2801", "WS2811",  "WS2812", "WS2812B", "WS2813", "WS2815",
                                            "WS2818", "UCS1903", "APA102", "PL9823",  "SK6812", "SK9822"};
    int top = 24;
    for (const char* name : Names) {
        auto* button = new QRadioButton(QString::fromLatin1(name), driverTypes);
        button->setGeometry(8, top, 80, 17);
        // Tops run 24, 48, 72, 96, 120, so the fifth button, WS2813, starts checked.
        button->setChecked(top == 120);
        top += 24;
    }

    // Radio buttons exclude one another per parent, so a second box keeps this choice independent
    // of the driver type.
    auto* speed = new QGroupBox(QStringLiteral("Speed"), this);
    speed->setGeometry(440, 336, 97, 73);
    auto* high = new QRadioButton(QStringLiteral("Hight"), speed);
    high->setGeometry(16, 24, 60, 17);
    high->setChecked(true);
    (new QRadioButton(QStringLiteral("Low"), speed))->setGeometry(16, 48, 60, 17);

    auto* defaults = new QPushButton(QStringLiteral("Default settings"), this);
    defaults->setGeometry(440, 424, 97, 41);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one.
    defaults->setAutoDefault(false);
    auto* save = new QPushButton(QStringLiteral("SAVE"), this);
    save->setGeometry(440, 480, 97, 73);
    save->setAutoDefault(false);

    QFont font(QStringLiteral("Arial Narrow"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);
}
