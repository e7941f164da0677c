#pragma once

#include <QLineEdit>

/// An edit that turns letters into capitals, and whose length limit binds the user only.
class TUpperCaseEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength MEMBER limit WRITE SetMaxLength)

public:
    explicit TUpperCaseEdit(QWidget* parent = nullptr);

    void SetMaxLength(int length);

    /// Sets the whole text, however long. The text that is already there leaves the caret alone.
    void SetText(const QString& newText);

private:
    void MakeRoomFor(qsizetype length);

    int limit = maxLength();
};
