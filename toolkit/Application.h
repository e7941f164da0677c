#pragma once

#include <QFont>
#include <QString>

/// Gives the QApplication its title and Tolvex's own look, whatever the desktop's theme.
void InitializeApplication(const QString& title);

/// The font with a fixed pitch, for frames that are read byte by byte.
QFont WithFixedPitch(QFont font);
