#include "console/Program.h"
#include "engine/Serialclasses.h"
#include "toolkit/Messages.h"

#include <QApplication>

int main(int, char* argv[])
{
    CreateSerialObjects();

    int nameOnly = 1; // Tolvex takes no arguments, and neither does Qt on its behalf
    const QApplication application(nameOnly, argv);
    RunGuarded([] {
        const TProgram program;
        QApplication::exec();
    });
    return 0;
}
