#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QWidget;

// Whether the texts of a window fit their controls as drawn now, with the window's fonts and style: a
// text that Qt would cut off at its control's edge, or whose letters would run into another control or
// out of the window, is a misfit. Each misfit names the control, its text and what is wrong, for a
// translator to shorten.

// A control as failures name it: the object names from its window down to it ("Form3/Label7"), a class name
// where a control has none.
[[nodiscard]] QString ControlName(const QWidget* control);

// The misfits of `window`'s texts. `hiddenToo` also measures the controls hidden now, which the user
// brings up with a choice of theirs (the speed, "BR change"); Qt's own dialogs hide what they never show.
[[nodiscard]] QStringList Misfits(QWidget* window, bool hiddenToo);

// The window's title in its title bar, where the icon and the buttons take their share.
[[nodiscard]] QStringList TitleMisfits(QWidget* window);

// A menu's entries, which Qt shortens where the menu would be wider than the screen.
[[nodiscard]] QStringList MenuMisfits(QMenu* menu);
