/*
 * Sets the title, style, palette and default font of the QApplication, and turns a font into its
 * fixed-pitch counterpart.
 */
#include "toolkit/Application.h"

#include "toolkit/Colors.h"

#include <QApplication>

namespace {

constexpr char FormFont[] = "MS Sans Serif";

} // namespace

void InitializeApplication(const QString& title)
{
    QApplication::setApplicationName(title);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(LightPalette());

    QFont font(QStringList{FormFont, "Liberation Sans"}, 8);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

QFont WithFixedPitch(QFont font)
{
    // Families are tried in order; the style hint serves when none is installed.
    font.setFamilies({FormFont, "Liberation Mono"});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}
