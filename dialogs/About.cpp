#include "dialogs/About.h"

#include "toolkit/Messages.h"

TfrmAbout::TfrmAbout()
{
    setupUi(this);
    Memo1->viewport()->setBackgroundRole(QPalette::Window);
    OnEvent(Button1, &QPushButton::clicked, this, &TfrmAbout::Button1Click);
}
