#include "console/Input.h"

#include "console/Varnock.h"
#include "platform/NumberText.h"
#include "toolkit/Messages.h"

#include <algorithm>

bool Accept(std::int32_t value, const TRange& range)
{
    if (value >= range.Lowest && value <= range.Highest)
        return true;
    ShowInputError(frmVN, value < range.Lowest ? range.TooLow : range.TooHigh);
    return false;
}

std::optional<std::int32_t> ReadNumber(const QLineEdit* edit, const TRange& range)
{
    const auto value = TryStrToInt(edit->text().toStdString());
    if (!value)
        ShowInputError(frmVN, range.Message);
    return value && Accept(*value, range) ? value : std::nullopt;
}

void ApplyScanRate(const QLineEdit* edit, TTimer* timer)
{
    constexpr TRange anyNumber{INT32_MIN, INT32_MAX,
                               "Scan rate should be between 300-20000 miliseconds"};
    if (const auto rate = ReadNumber(edit, anyNumber))
        timer->SetInterval(std::clamp(*rate, 300, 20000));
}

TFunctionCode ChosenFunction()
{
    return static_cast<TFunctionCode>(fcReadCoils + std::max(frmVN->cbMdFunction->ItemIndex(), 0));
}
