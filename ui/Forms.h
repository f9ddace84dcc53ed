#pragma once

#include "Card.h"

#include <exception>
#include <memory>

class TForm1;
class TForm2;
class TForm3;

// The program's three windows, created once in the order chooser, Velmo editor, Sarnik editor, and kept
// for the whole run. Nobody sees an editor before NEXT, so both are built right after the chooser's first
// frame instead of before it, or at NEXT if the user is quicker than that. Both editors save to and open
// from the one card the program keeps.
class TForms
{
public:
    TForms();
    ~TForms();
    TForms(const TForms&) = delete;
    TForms& operator=(const TForms&) = delete;

    // Shows the chooser; the editors follow its first frame.
    void Show();
    // Shows the chooser and runs the message loop until it is closed. What escaped the editors' building
    // is thrown from here, once the loop has ended.
    void Run();

private:
    void CreateEditors();

    TCard card_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
    std::exception_ptr failure_;
};
