#include "Unit1.h"

#include "Application.h"
#include "Platform.h"
#include "RadioTabStops.h"
#include "Unit2.h"
#include "Unit3.h"
#include "ui_Unit1.h"

#include <QAccessibleWidget>
#include <QScreen>

TForm1* Form1 = nullptr;

namespace {

// A top-level plain widget is a "filler" to a screen reader; the chooser is announced as the window it is.
QAccessibleInterface* AccessibleChooser(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    QAccessible::installFactory(AccessibleChooser); // once: a factory already there is not added again
    ui->setupUi(this);
    QFont font;
    font.setFamilies(ChooserFontFamilies());
    font.setStyleHint(QFont::SansSerif);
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
    // The editors are built right after the first frame; a user quicker than that gets them at once.
    TApplication::RunDeferred();
    if (!Form2 || !Form3)
        return; // they could not be built, and the program is ending
    if (ui->RadioButton1->isChecked())
        Form2->exec();
    if (ui->RadioButton2->isChecked())
        Form3->exec();
}

bool TForm1::focusNextPrevChild(bool next)
{
    PutTabStopsOnCheckedButtons(this);
    return QWidget::focusNextPrevChild(next);
}
