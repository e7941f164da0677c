#pragma once

// Mouse and key input for the forms of this process. Each call first turns to the control's page.

#include "console/Varnock.h"
#include "dialogs/About.h"
#include "dialogs/CommInitials.h"
#include "dialogs/conversions.h"
#include "dialogs/writevalue.h"

#include <QTest>

#include <chrono>

/// Runs the event loop until the condition holds; false if it does not within the time.
bool Await(const std::function<bool()>& condition,
           std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Runs the event loop until the timer has ticked that often.
bool AwaitTicks(const TTimer* timer, int count);

void TurnTo(QWidget* control);
void Click(QAbstractButton* button);

/// Types over the control's whole text, one key after another.
void Type(QWidget* control, const QString& text);

/// Pastes over the control's whole text, which is a single change.
void Paste(QWidget* control, const QString& text);

/// Picks an item from the drop-down list.
void Choose(QComboBox* box, int index);

/// The middle of one of the value grid's cells, in its viewport. Column 1 holds the values.
QPoint CellCenter(int row, int column = 1);
void ClickCell(int row, int column = 1);
void DoubleClickCell(int row);

/// The colour of each of the monitor's lines.
std::vector<TColor> MonitorColors();
