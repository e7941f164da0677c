#include "dialogs/conversions.h"

#include "toolkit/Colors.h"
#include "toolkit/Messages.h"

#include <QScopedValueRollback>
#include <QTimer>

TfrmConvert::TfrmConvert()
{
    setupUi(this);
    FormCreate();
}

void TfrmConvert::FormCreate()
{
    SetFontColor(edtValue, clTeal);
    SetFontColor(lblConv, clRed);

    int format = cvSigned;
    for (QRadioButton* button : rdOperation->findChildren<QRadioButton*>())
        formatButtons.addButton(button, format++);
    formatButtons.checkedButton()->setFocus();

    connect(&formatButtons, &QButtonGroup::idToggled, this, [this](int, bool selected) {
        if (!selected)
            return;
        RunGuarded([this] { rdOperationClick(); });
        // After an arrow key, Qt is yet to move the focus to the button.
        QTimer::singleShot(0, edtValue, qOverload<>(&QWidget::setFocus));
    });
    OnEvent(edtValue, &QLineEdit::textChanged, this, &TfrmConvert::edtValueChange);
    OnEvent(Button1, &QPushButton::clicked, this, &TfrmConvert::Button1Click);
    OnEvent(Button2, &QPushButton::clicked, this, &TfrmConvert::Button2Click);
}

void TfrmConvert::rdOperationClick()
{
    edtValue->setFocus();
    const QScopedValueRollback ignoring(ConvIgnoreChange, true);
    edtValue->SetText(ConvText(ConvValue, Format()));
}

void TfrmConvert::edtValueChange()
{
    if (ConvIgnoreChange)
        return;

    const TConvResult result = ParseConvText(edtValue->text(), Format());
    if (const auto* message = std::get_if<QString>(&result)) {
        lblConv->setText(*message);
        return;
    }
    lblConv->clear();
    ConvValue = std::get<std::int32_t>(result);
    Label1->setText(ConvText(ConvValue, cvHex));
}

void TfrmConvert::Button2Click()
{
    edtValue->SetText("0");
    edtValue->setFocus();
}
