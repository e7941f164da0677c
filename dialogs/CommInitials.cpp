#include "dialogs/CommInitials.h"

#include "platform/NumberText.h"
#include "platform/PortNames.h"
#include "toolkit/Messages.h"

TfrmInitialParameters::TfrmInitialParameters()
{
    setupUi(this);
    for (int item = 0; item < cbCom->count(); ++item) {
        const auto device = DeviceOfPort(cbCom->itemText(item).toStdString());
        cbCom->setItemData(item, QString::fromStdString(device.value()), Qt::ToolTipRole);
    }
    OnEvent(edtTimeOut, &QLineEdit::textChanged, this, &TfrmInitialParameters::edtTimeOutChange);
    OnEvent(Button1, &QPushButton::clicked, this, &TfrmInitialParameters::Button1Click);
}

void TfrmInitialParameters::edtTimeOutChange()
{
    if (edtTimeOut->text().isEmpty())
        return;

    const auto timeOut = TryStrToInt(edtTimeOut->text().toStdString());
    if (timeOut && *timeOut > 0)
        emit TimeOutChanged(*timeOut);
    else
        ShowInputError(this, "Time out should be positive integer in miliseconds");
}
