#pragma once

#include "SettingsEditor.h"

#include <memory>

namespace Ui {
class TForm3;
}

// The Sarnik editor: the Velmo editor's controls, a DMX range and the radio options.
class TForm3 : public TSettingsEditor
{
    Q_OBJECT

public:
    explicit TForm3(TCard& card, QWidget* parent = nullptr);
    ~TForm3() override;

public slots:
    void TrackBar7Change(int position);
    void RadioButton24Click(bool checked);
    void RadioButton25Click(bool checked);
    void RadioButton26Click(bool checked);

protected:
    void ShowSetting(TSetting setting) override;

private:
    void FormCreate();
    void RfModeClick(TRfMode mode, bool checked);
    [[nodiscard]] QList<QRadioButton*> ChannelButtons() const;

    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3* Form3;
