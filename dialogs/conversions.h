#pragma once

#include "dialogs/ConvText.h"
#include "forms/ui_conversions.h"
#include "toolkit/TForm.h"

#include <QButtonGroup>

/// The calculator: one 32-bit pattern, typed in one format and written out again in another.
class TfrmConvert : public TForm, public Ui_frmConvert {
public:
    TfrmConvert();

private:
    void FormCreate();
    void rdOperationClick();
    void edtValueChange();
    void Button1Click() { hide(); }
    void Button2Click();

    TConvFormat Format() const { return static_cast<TConvFormat>(formatButtons.checkedId()); }

    QButtonGroup formatButtons;
    std::int32_t ConvValue = 0;

    /// Set while the dialog writes its own text, which is never parsed back: a 16-bit format
    /// would lose the high half.
    bool ConvIgnoreChange = false;
};

inline TfrmConvert* frmConvert = nullptr;
