#pragma once

#include <QComboBox>
#include <QLineEdit>

/// A combo box whose text may also be typed. Editing the text gives up the chosen item, so the list
/// position is -1 unless the new text chooses one. Typed text never enters the list.
class TComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ currentText WRITE SetText)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

    /// On: typing the start of an item, in either case, completes the text and chooses the item.
    /// Off: only the whole of an item's text chooses it.
    Q_PROPERTY(bool AutoComplete MEMBER autoComplete)

public:
    explicit TComboBox(QWidget* parent = nullptr);

    int ItemIndex() const { return currentIndex(); }

    /// Chooses an item without signalling a change.
    void SetItemIndex(int index);

    /// Shows a text with no item chosen, without signalling a change.
    void SetText(const QString& text);

    int MaxLength() const { return lineEdit()->maxLength(); }
    void SetMaxLength(int length) { lineEdit()->setMaxLength(length); }

signals:
    /// An item was chosen or the text was edited.
    void Change();

private:
    void showPopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void AdoptShownItem();
    void FollowText(bool mayComplete);

    bool autoComplete = true;
};
