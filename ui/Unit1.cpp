#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "ui_Unit1.h"

#include <QScreen>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setBold(true);
    setFont(font);
    move(screen()->availableGeometry().center() - rect().center());
    Form1 = this;
}

TForm1::~TForm1()
{
    Form1 = nullptr;
}

void TForm1::Button1Click()
{
    if (ui->RadioButton1->isChecked())
        Form2->exec();
    if (ui->RadioButton2->isChecked())
        Form3->exec();
}
