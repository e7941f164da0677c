#include "toolkit/TComboBox.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

/// Tells a typed character from other edits: completing after a deletion would undo it.
class TTypingEdit : public QLineEdit {
public:
    bool Typing = false;

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString text = event->text();
        const bool typing = !text.isEmpty() && text.front().isPrint() &&
                            !event->modifiers().testFlag(Qt::ControlModifier);
        const QScopedValueRollback rollback(Typing, typing);
        QLineEdit::keyPressEvent(event);
    }
};

} // namespace

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    auto* edit = new TTypingEdit;
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    // Qt would choose an item of its own accord when the focus leaves.
    disconnect(edit, &QLineEdit::editingFinished, this, nullptr);
    disconnect(edit, &QLineEdit::returnPressed, this, nullptr);

    connect(edit, &QLineEdit::textEdited, this,
            [this, edit] { FollowText(autoComplete && edit->Typing); });
    connect(this, &QComboBox::currentIndexChanged, this, &TComboBox::Change);
}

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
}

void TComboBox::SetText(const QString& text)
{
    SetItemIndex(-1);
    setEditText(text);
}

void TComboBox::showPopup()
{
    AdoptShownItem();
    QComboBox::showPopup();
}

void TComboBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
        key == Qt::Key_PageDown)
        AdoptShownItem();
    QComboBox::keyPressEvent(event);
}

void TComboBox::wheelEvent(QWheelEvent* event)
{
    // A wheel that merely passes over the box must not change a setting.
    if (!hasFocus())
        return event->ignore();
    AdoptShownItem();
    QComboBox::wheelEvent(event);
}

/// With no item chosen Qt starts from the first, which would turn a default of 9600 into 1200.
void TComboBox::AdoptShownItem()
{
    const int shown = findText(currentText());
    if (shown >= 0)
        SetItemIndex(shown);
}

void TComboBox::FollowText(bool mayComplete)
{
    const QString typed = currentText();
    const int caret = lineEdit()->cursorPosition();
    const auto match = mayComplete ? Qt::MatchStartsWith : Qt::MatchFixedString;
    const int index = findText(typed, match);

    if (index < 0)
        SetText(typed);
    else
        SetItemIndex(index);

    // What completion has added is selected, so that the next character replaces it.
    const int length = static_cast<int>(currentText().size());
    if (length > typed.size())
        lineEdit()->setSelection(length, static_cast<int>(typed.size()) - length);
    else
        lineEdit()->setCursorPosition(caret);
    emit Change();
}
