#pragma once

#include "forms/ui_CommInitials.h"
#include "toolkit/TForm.h"

/// The line settings and the reply time-out. The combo boxes are the settings: they are read when
/// the port is opened, and nothing here checks them.
class TfrmInitialParameters : public TForm, public Ui_frmInitialParameters {
    Q_OBJECT

public:
    TfrmInitialParameters();

signals:
    void TimeOutChanged(int milliseconds);

private:
    void edtTimeOutChange();
    void Button1Click() { hide(); }
};

inline TfrmInitialParameters* frmInitialParameters = nullptr;
