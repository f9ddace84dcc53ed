#pragma once

#include "SettingsEditor.h"

#include <memory>

namespace Ui {
class TForm2;
}

// The Velmo editor.
class TForm2 : public TSettingsEditor
{
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2* Form2;

// The folder the user last chose in the folder dialog, shared by both editors for the whole run.
extern QString RememberedFolder;

// Asks the user for a folder, opening at the remembered one, and remembers the folder chosen; an empty
// text when cancelled, which leaves the remembered folder as it was.
[[nodiscard]] QString SelectFolder();

// SAVE: asks for a folder, writes both configuration files there and confirms, or shows why it could not.
void SaveConfiguration(QWidget* editor, const TDeviceSettings& settings);
