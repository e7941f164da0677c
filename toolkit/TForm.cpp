/*
 * Shows, places and closes the program's windows and gives them their keyboard behaviour. Show
 * runs FormShow and sets the geometry before the window appears, hideEvent stores that geometry
 * for the next Show, and closeEvent hands over to FormClose. The forms share mainForm, which the
 * first one constructed sets; it must still exist when another form is shown for the first time,
 * since that one is centred on it.
 */
#include "toolkit/TForm.h"

#include "toolkit/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

TForm::TForm(Qt::WindowFlags flags) : QWidget(nullptr, Qt::Window | flags)
{
    if (!mainForm)
        mainForm = this;
    // The program ends with the main form, whichever others are still showing.
    setAttribute(Qt::WA_QuitOnClose, this == mainForm);
}

TForm::~TForm()
{
    if (this == mainForm)
        mainForm = nullptr;
}

void TForm::Show()
{
    if (!isVisible()) {
        FormShow();
        setGeometry(lastGeometry.value_or(CenteredGeometry()));
    }
    // Only the minimized flag goes, so a maximized form stays maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel) && CancelButton && CancelButton->isVisible())
        CancelButton->click();
    else if (!PressFocusedButton(*this, *event))
        QWidget::keyPressEvent(event);
}

void TForm::hideEvent(QHideEvent*)
{
    lastGeometry = normalGeometry();
}

void TForm::closeEvent(QCloseEvent*)
{
    // The event starts out accepted, so the window closes even if FormClose throws.
    RunGuarded([this] { FormClose(); });
}

QRect TForm::CenteredGeometry() const
{
    QRect centered = rect();
    centered.moveCenter(this == mainForm ? screen()->availableGeometry().center()
                                         : mainForm->geometry().center());
    return centered;
}

bool PressFocusedButton(const QWidget& window, const QKeyEvent& key)
{
    // A key that is held down must not write again and again, or start and stop by turns.
    const bool enter =
        (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !key.isAutoRepeat();
    auto* button = qobject_cast<QAbstractButton*>(window.focusWidget());
    if (!enter || !button || button->isCheckable())
        return false;
    button->click();
    return true;
}
