/*
 * Declares the settings editor fixed to the Velmo model, reachable through Form2 while it exists.
 */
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
    explicit TForm2(TCard& card, QWidget* parent = nullptr);
    ~TForm2() override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2* Form2;
