#pragma once

#include <QWidget>

/// A row of tool buttons and separators, all of them widgets in its box layout. A double-click
/// beside the buttons opens a dialog in which they can be put in another order.
class TToolBar : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

private:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
