/*
 * Appends coloured lines to a text view and keeps its end in sight by running additions, showing
 * and resizing inside Following.
 */
#include "toolkit/TRichEdit.h"

#include "toolkit/Colors.h"

#include <QScrollBar>

TRichEdit::TRichEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(NoWrap);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TRichEdit::AddLine(const QString& text, TColor color)
{
    QTextCharFormat format;
    format.setForeground(ToQColor(color));

    Following([&] {
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        // An empty document already has one block, which the first line fills, so 200 lines make
        // 200 blocks.
        if (!document()->isEmpty())
            end.insertBlock();
        end.insertText(text, format);
    });
}

void TRichEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QPlainTextEdit::keyPressEvent(event);
}

void TRichEdit::showEvent(QShowEvent* event)
{
    Following([&] { QPlainTextEdit::showEvent(event); });
}

void TRichEdit::resizeEvent(QResizeEvent* event)
{
    Following([&] { QPlainTextEdit::resizeEvent(event); });
}

void TRichEdit::Following(const std::function<void()>& change)
{
    QScrollBar* bar = verticalScrollBar();
    // Read before the change, which may raise the maximum; afterwards the old end would look like
    // a place the user had scrolled to.
    const bool atEnd = bar->value() == bar->maximum();
    change();
    if (atEnd)
        bar->setValue(bar->maximum());
}
