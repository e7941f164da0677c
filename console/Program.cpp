#include "console/Program.h"

#include "console/Varnock.h"
#include "dialogs/About.h"
#include "dialogs/CommInitials.h"
#include "dialogs/conversions.h"
#include "dialogs/writevalue.h"
#include "toolkit/Application.h"

#include <utility>

/// The global refers to the form for exactly as long as the form exists.
template <class Form, class... Arguments>
void TProgram::CreateForm(Form*& global, const Arguments&... arguments)
{
    global = new Form(arguments...);
    forms.emplace_back(global, [&global](Form*) { delete std::exchange(global, nullptr); });
}

TProgram::TProgram()
{
    InitializeApplication("Tolvex1_1");
    QApplication::setDesktopFileName("tolvex");
    QApplication::setWindowIcon(QIcon(":/icons/tolvex.svg"));

    CreateForm(frmVN);
    frmVN->FormCreate();
    CreateForm(frmWriteValue, *frmVN->vleModbusView, *frmVN->cbFormat);
    CreateForm(frmConvert);
    CreateForm(frmAbout);
    CreateForm(frmInitialParameters);

    QObject::connect(frmInitialParameters, &TfrmInitialParameters::TimeOutChanged, frmVN,
                     &TfrmVN::SetTimeOut);
    frmVN->Show();
}

TProgram::~TProgram()
{
    if (frmVN->isVisible())
        frmVN->close();
    while (!forms.empty())
        forms.pop_back();
}
