// The bare chooser window alone (start-up reference), or with the bare editor built before it is shown and
// opened from NEXT by exec(), as the program does with its editors (NEXT reference).
#include "BareWindows.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
#ifdef BARE_WITH_EDITOR
    TBareEditor editor;
    TBareChooser chooser(&editor);
#else
    TBareChooser chooser;
#endif
    chooser.show();
    return application.exec();
}
