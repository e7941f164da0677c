#pragma once

#include "forms/ui_About.h"
#include "toolkit/TForm.h"

class TfrmAbout : public TForm, public Ui_frmAbout {
public:
    TfrmAbout();

private:
    void Button1Click() { hide(); }
};

inline TfrmAbout* frmAbout = nullptr;
