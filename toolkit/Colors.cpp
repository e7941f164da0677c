/*
 * Turns TColor numbers into opaque Qt colours, recolours a control through a copy of its palette,
 * and builds the light palette.
 */
#include "toolkit/Colors.h"

QColor ToQColor(TColor color)
{
    return QColor::fromRgb(QRgb{color});
}

void SetFontColor(QWidget* control, TColor color)
{
    QPalette palette = control->palette();
    // Labels draw with WindowText and edits with Text, so both are set.
    palette.setColor(QPalette::WindowText, ToQColor(color));
    palette.setColor(QPalette::Text, ToQColor(color));
    control->setPalette(palette);
}

QPalette LightPalette()
{
    const QColor face(0xF0F0F0);
    const QColor disabled(0x949494);

    QPalette palette(Qt::black, face, QColor(0xDCDCDC), QColor(0xB0B0B0), QColor(0xC4C4C4),
                     Qt::black, Qt::white, Qt::white, face);
    palette.setColor(QPalette::Highlight, QColor(0xB8E2E2));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    // A disabled edit takes the window's grey as its background.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}
