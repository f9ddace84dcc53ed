#pragma once

class QWidget;

// Tab and Shift+Tab into a group of radio buttons land on its checked button, as in Windows' dialogs,
// wherever the arrow keys last left the keyboard in it; the arrows still move within the group. A group
// is the auto-exclusive radio buttons of one parent; one with no checked button, or a hidden or disabled
// one, keeps Qt's way. Called by a window's focusNextPrevChild, before the keyboard moves on along the
// tab order.
void PutTabStopsOnCheckedButtons(QWidget* window);
