#pragma once

#include "platform/Color.h"

#include <QPalette>
#include <QWidget>

QColor ToQColor(TColor color);

/// Sets the colour of a label's or an edit's text.
void SetFontColor(QWidget* control, TColor color);

/// Black, blue and teal text carry meaning, and a dark theme would hide them.
QPalette LightPalette();
