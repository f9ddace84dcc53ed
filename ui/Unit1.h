#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm1;
}

// The model chooser, the program's main window: closing it ends the program.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

public slots:
    void Button1Click();

protected:
    // Tab and Shift+Tab into the models land on the chosen one.
    bool focusNextPrevChild(bool next) override;

private:
    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1* Form1;
