/*
 * Builds the chooser first and both editors from a callback after its first frame; what they throw
 * waits in failure_ until the loop returns.
 */
#include "Forms.h"

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

TForms::TForms() : form1_(std::make_unique<TForm1>())
{
    TApplication::AfterFirstFrame(form1_.get(), [this] { CreateEditors(); });
}

TForms::~TForms() = default;

void TForms::CreateEditors()
{
    try {
        form2_ = std::make_unique<TForm2>(card_);
        form3_ = std::make_unique<TForm3>(card_);
    } catch (...) {
        // As at start-up: the program shows what went wrong and ends.
        failure_ = std::current_exception();
        // Ends the loop, so that Run gets to its rethrow; form3_ is still null here.
        QCoreApplication::exit();
    }
}

void TForms::Show()
{
    form1_->show();
}

void TForms::Run()
{
    Show();
    QApplication::exec();
    if (failure_)
        std::rethrow_exception(failure_);
}
