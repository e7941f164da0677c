#pragma once

// The write that the texts of the write dialog stand for. A text that cannot be written exactly
// as it reads throws EConvertError, with the reason for the user.

#include "engine/Requests.h"
#include "engine/Values.h"

#include <string_view>

/// `key` is the Address cell of a grid row; `function` is 5 or 15.
TWriteRequest CoilWrite(TFunctionCode function, std::string_view key, bool value);

/// `function` is 6, which writes one register whatever the format, or 16.
TWriteRequest RegisterWrite(TFunctionCode function, std::string_view key, std::string_view text,
                            TValueFormat format);
