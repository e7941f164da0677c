#pragma once

#include "forms/ui_writevalue.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TForm.h"
#include "toolkit/TValueListEditor.h"

/// Writes the item of one grid row to the slave that is being polled. What reaches the slave is
/// what the dialog shows, at the address that it shows; otherwise nothing is sent.
class TfrmWriteValue : public TForm, public Ui_frmWriteValue {
public:
    /// Both controls are only read, and must outlive the dialog.
    TfrmWriteValue(const TValueListEditor& valueGrid, const TComboBox& formatList);

    /// Chooses coil or register mode by the poll function, and takes the selected row.
    void FormShow() override;

    /// Copies the selected row's key, and its value if that is the slave's and in the chosen
    /// format. The rest of the dialog stays as it is.
    void TakeSelectedRow();

    /// False once the grid has left the dialog's item, as it can at a restart or a new offset.
    bool NamesSelectedRow() const { return edtAddress->text() == grid.Key(grid.SelectedRow()); }

private:
    void Button2Click();
    void btnWriteCancelClick() { hide(); }

    const TValueListEditor& grid;
    const TComboBox& format;
};

inline TfrmWriteValue* frmWriteValue = nullptr;
