#include "Application.h"
#include "Forms.h"

int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    return TApplication::Run([] {
        TForms forms;
        forms.Run();
    });
}
