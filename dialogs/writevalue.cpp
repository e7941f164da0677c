#include "dialogs/writevalue.h"

#include "dialogs/WriteText.h"
#include "engine/Workers.h"
#include "toolkit/Messages.h"

TfrmWriteValue::TfrmWriteValue(const TValueListEditor& valueGrid, const TComboBox& formatList)
    : TForm(Qt::WindowStaysOnTopHint), grid(valueGrid), format(formatList)
{
    setupUi(this);
    OnEvent(Button2, &QPushButton::clicked, this, &TfrmWriteValue::Button2Click);
    OnEvent(btnWriteCancel, &QPushButton::clicked, this, &TfrmWriteValue::btnWriteCancelClick);
}

void TfrmWriteValue::FormShow()
{
    const bool coils = ModbusRequest->ReadFunction == fcReadCoils;
    setWindowTitle(coils ? "Write to coils" : "Write to registers");
    rdWrTrue->setVisible(coils);
    rdWrFalse->setVisible(coils);
    gbCoilFunction->setVisible(coils);
    edtValue->setVisible(!coils);
    gbRegisterFunction->setVisible(!coils);

    TakeSelectedRow();
    if (coils) {
        (edtValue->text() == "1" ? rdWrTrue : rdWrFalse)->setChecked(true);
        coilValues->checkedButton()->setFocus();
    } else {
        edtValue->selectAll();
        edtValue->setFocus();
    }
}

void TfrmWriteValue::TakeSelectedRow()
{
    // With no format chosen, the grid keeps the texts of the last one.
    const bool usable = ValueSource == vsSlave && format.ItemIndex() != vfNone;
    edtAddress->setText(grid.Key(grid.SelectedRow()));
    edtValue->setText(usable ? grid.Value(grid.SelectedRow()) : QString());
}

void TfrmWriteValue::Button2Click()
{
    // Left waiting, the write would go to whatever is connected next.
    if (!WriteThread)
        throw std::runtime_error(NotConnectedText);

    const std::string key = edtAddress->text().toStdString();
    if (ModbusRequest->ReadFunction == fcReadCoils) {
        const auto function = rb05->isChecked() ? fcWriteSingleCoil : fcWriteMultipleCoils;
        QueueWrite(CoilWrite(function, key, rdWrTrue->isChecked()));
    } else if (ModbusRequest->ReadFunction == fcReadHoldingRegisters) {
        const auto function = rb06->isChecked() ? fcWriteSingleRegister : fcWriteMultipleRegisters;
        QueueWrite(RegisterWrite(function, key, edtValue->text().toStdString(),
                                 static_cast<TValueFormat>(format.ItemIndex())));
    }
}
