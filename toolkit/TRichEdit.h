#pragma once

#include "platform/Color.h"

#include <QPlainTextEdit>

#include <functional>

/// A log of coloured lines. Adding one costs the same however many there are, and the view follows
/// the newest unless the user has scrolled away. The user may type in it, but Enter adds no line.
class TRichEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TRichEdit(QWidget* parent = nullptr);

    void AddLine(const QString& text, TColor color);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /// Runs something that may move the end, and goes with it if the view was there.
    void Following(const std::function<void()>& change);
};
