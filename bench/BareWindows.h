#pragma once

#include <QDialog>
#include <QWidget>

// The toolkit's floor for the program's windows: the same controls at the same places in the same fonts,
// and nothing else — no settings record, no pictures, no handlers.

// The chooser's three controls; NEXT opens `editor` modally when one is given.
class TBareChooser : public QWidget
{
public:
    explicit TBareChooser(QDialog* editor = nullptr);
};

// The Velmo editor's controls: 7 labels, 6 sliders, 12 + 2 radio buttons in two group boxes, 2 buttons.
class TBareEditor : public QDialog
{
public:
    TBareEditor();
};
