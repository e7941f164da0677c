#include "toolkit/TComboBox.h"

#include <QAbstractItemView>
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

    connect(edit, &QLineEdit::textEdited, this, [this, edit] { FollowText(edit->Typing); });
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
    QComboBox::showPopup();
    // With no item chosen Qt marks the first, and Enter would turn a default of 9600 into 1200.
    const int shown = findText(currentText());
    if (shown >= 0)
        view()->setCurrentIndex(model()->index(shown, 0));
}

void TComboBox::wheelEvent(QWheelEvent* event)
{
    // A wheel that merely passes over the box must not change a setting.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void TComboBox::FollowText(bool mayComplete)
{
    const QString typed = currentText();
    const int caret = lineEdit()->cursorPosition();
    const auto match = mayComplete ? Qt::MatchStartsWith : Qt::MatchFixedString;
    const int index = autoComplete ? findText(typed, match) : -1;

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
