#include "Application.h"
#include "Forms.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    try {
        TForms forms;
        forms.Run();
    } catch (...) {
        TApplication::ShowException(std::current_exception());
    }
    return 0;
}
