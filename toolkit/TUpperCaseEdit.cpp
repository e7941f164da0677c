#include "toolkit/TUpperCaseEdit.h"

#include <QValidator>

namespace {

class TCapitalizer : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override
    {
        // One by one, because QString::toUpper may change the length under the caret.
        for (QChar& character : text)
            character = character.toUpper();
        return Acceptable;
    }
};

} // namespace

TUpperCaseEdit::TUpperCaseEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new TCapitalizer(this));
    connect(this, &QLineEdit::textEdited, this, [this] { MakeRoomFor(text().size()); });
}

void TUpperCaseEdit::SetMaxLength(int length)
{
    limit = length;
    MakeRoomFor(text().size());
}

void TUpperCaseEdit::SetText(const QString& newText)
{
    if (newText == text())
        return;
    MakeRoomFor(std::max(newText.size(), text().size()));
    setText(newText);
    MakeRoomFor(newText.size());
}

/// Qt's limit cuts any text, so it is raised to an overlong one and follows it back down.
void TUpperCaseEdit::MakeRoomFor(qsizetype length)
{
    const int room = std::max(limit, static_cast<int>(length));
    if (room == maxLength())
        return;
    const int caret = cursorPosition();
    setMaxLength(room);
    setCursorPosition(caret);
}
