#pragma once

#include <QAbstractButton>
#include <QWidget>

#include <optional>

/// A modeless window. The first form created is the main one; closing any other only hides it.
/// It is not a QDialog, which would close on Esc and give Enter to a default button.
class TForm : public QWidget {
public:
    explicit TForm(Qt::WindowFlags flags = {});
    ~TForm() override;

    /// Shows the form and brings it to the front. The first time, the main form is centred on
    /// the screen and any other on the main form; after that it comes back where it was left.
    void Show();

protected:
    /// Runs whenever Show takes the form from hidden to shown.
    virtual void FormShow() {}

    /// Runs when the form is closed, as opposed to hidden.
    virtual void FormClose() {}

    /// Esc presses this button while it is visible and enabled.
    QAbstractButton* CancelButton = nullptr;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    QRect CenteredGeometry() const;

    static inline TForm* mainForm = nullptr;
    std::optional<QRect> lastGeometry;
};

/// If the key is Enter and one of the window's command buttons has the focus, presses that button
/// and gives true.
bool PressFocusedButton(const QWidget& window, const QKeyEvent& key);
