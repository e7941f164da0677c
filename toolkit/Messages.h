#pragma once

// Modal message boxes, and the way from a signal to a handler that may throw.
// Timers go on ticking and queued calls go on running while a box shows.

#include <QWidget>

#include <functional>

/// A plain text with one OK button and no icon.
void ShowMessage(QWidget* owner, const QString& text, const QString& caption);

void ShowInputError(QWidget* owner, const QString& text);

/// The application's error box: the message and a full stop, under the application's title.
void ShowException(const QString& message);

/// Runs the command. An exception ends it and is shown in the error box.
void RunGuarded(const std::function<void()>& command);

/// Connects a signal to a form's handler through RunGuarded, since an exception must not pass
/// through Qt's own frames.
template <class Sender, class Signal, class Form>
void OnEvent(Sender* sender, Signal signal, Form* form, void (Form::*handler)())
{
    QObject::connect(sender, signal, form, [=] { RunGuarded([=] { (form->*handler)(); }); });
}
