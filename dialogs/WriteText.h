#pragma once

// The write that the texts of the write dialog stand for. A text that is not a number of the
// format, or does not fit its registers, throws EConvertError with the reason for the user.

#include "engine/Requests.h"
#include "engine/Values.h"

#include <string_view>

/// `key` is the Address cell of a grid row; `function` is 5 or 15.
TWriteRequest CoilWrite(TFunctionCode function, std::string_view key, bool value);

/// `function` is 6, which writes one register whatever the format and drops a fraction, or 16.
TWriteRequest RegisterWrite(TFunctionCode function, std::string_view key, std::string_view text,
                            TValueFormat format);
