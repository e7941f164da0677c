// The poll settings as they are typed, and the value grid.

#include "console/CellText.h"
#include "console/Input.h"
#include "console/Varnock.h"
#include "dialogs/writevalue.h"
#include "engine/Codec.h"
#include "engine/Requests.h"

namespace {

constexpr TRange TypedOffsetRange{1, MaxAddress, OffsetRange.Message,
                                  "Data offset should be between 1-65535"};
constexpr TRange TypedLengthRange{1, 2000, LengthRange.Message, "Length should be between 1-2000",
                                  "Length can not be greater than 2000"};

void EmptyValues()
{
    frmVN->vleModbusView->SetValues([](int) { return std::string(); });
}

/// Stores an acceptable number and puts it into the poll frame, whose values are yet to come. An
/// empty edit is no error: the user is about to type.
template <class Field>
bool TakeTyped(const QLineEdit* edit, const TRange& range, Field& field)
{
    const auto value = edit->text().isEmpty() ? std::nullopt : ReadNumber(edit, range);
    if (!value)
        return false;
    field = static_cast<Field>(*value);
    UpdatePollFrame();
    EmptyValues();
    return true;
}

TValueFormat ChosenFormat()
{
    return static_cast<TValueFormat>(frmVN->cbFormat->ItemIndex());
}

/// Coils and discrete inputs have no other format.
void KeepBitsBinary()
{
    if (ReadsBits(ModbusRequest->ReadFunction))
        frmVN->cbFormat->SetItemIndex(vfBinary);
}

void ShowKeys()
{
    frmVN->vleModbusView->SetKeys([format = ChosenFormat()](int row) {
        return KeyText(ModbusRequest->ReferenceNumber, format, row);
    });
}

bool WriteDialogShows()
{
    return frmWriteValue && frmWriteValue->isVisible();
}

} // namespace

void RebuildValueRows()
{
    frmVN->vleModbusView->ResetRows(ModbusRequest->ReadQuantity);
    ShowKeys();
}

void ShowValues()
{
    if (ValueSource == vsNothing)
        return;

    const TValueFormat format = ChosenFormat();
    if (ReadsBits(ModbusRequest->ReadFunction)) {
        frmVN->vleModbusView->SetValues([](int row) { return BitText(*ValueBuffer, row); });
    } else if (ReadsRegisters(ModbusRequest->ReadFunction) && format != vfNone) {
        frmVN->vleModbusView->SetValues([format](int row) {
            return RegisterText(*ValueBuffer, ModbusRequest->ReadQuantity, format, row);
        });
    }
}

void TfrmVN::edtMdSlaveChange()
{
    TakeTyped(edtMdSlave, SlaveIDRange, ModbusRequest->SlaveID);
}

void TfrmVN::edtMdAddressChange()
{
    if (TakeTyped(edtMdAddress, TypedOffsetRange, ModbusRequest->ReadAddress))
        ShowKeys();
}

void TfrmVN::edtMdLengthChange()
{
    if (TakeTyped(edtMdLength, TypedLengthRange, ModbusRequest->ReadQuantity))
        RebuildValueRows();
}

void TfrmVN::cbMdFunctionChange()
{
    const TMonitorLock lock;
    ModbusRequest->ReadFunction = ChosenFunction();
    KeepBitsBinary();
    UpdatePollFrame();
    ValueBuffer->fill(0);
    ValueSource = vsZeros;
    ShowKeys();
    EmptyValues(); // with no format chosen, no zeros take their place
    ShowValues();

    // The key that the dialog holds would name another item under the new function.
    if (WriteDialogShows())
        frmWriteValue->FormShow();
}

void TfrmVN::cbFormatChange()
{
    // Asked first, because the new format can rewrite the row's key.
    const bool dialogOnRow = WriteDialogShows() && frmWriteValue->NamesSelectedRow();

    KeepBitsBinary();
    if (ChosenFormat() != vfNone)
        ShowKeys();
    RedrawValues();

    // The text that the dialog holds would be another number in the new format.
    if (dialogOnRow)
        frmWriteValue->TakeSelectedRow();
    else if (WriteDialogShows())
        frmWriteValue->edtValue->setText({}); // clear() could be undone
}

void TfrmVN::vleModbusViewClick()
{
    if (WriteDialogShows())
        frmWriteValue->TakeSelectedRow();
}

void TfrmVN::vleModbusViewDblClick()
{
    if (Polling)
        frmWriteValue->Show();
}
