#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    try {
        TForm1 form1;
        TForm2 form2;
        TForm3 form3;
        form1.show();
        application.exec();
    } catch (...) {
        TApplication::ShowException(std::current_exception());
    }
    return 0;
}
