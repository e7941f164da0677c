#pragma once

#include <QTableView>

#include <functional>

class TValueListModel;

/// A read-only grid of keys and values under the titles "Address" and "Value". The titles and the
/// keys are fixed cells, so the current cell is always a value. Rows count from 0.
class TValueListEditor : public QTableView {
    Q_OBJECT

public:
    using TCellText = std::function<std::string(int row)>;

    /// Starts with one empty row.
    explicit TValueListEditor(QWidget* parent = nullptr);

    int RowCount() const;

    /// Replaces the rows with `count` empty ones and selects the first, without signalling a click.
    void ResetRows(int count);

    /// Rewrite one whole column. The selection and the scroll position stay.
    void SetKeys(const TCellText& text);
    void SetValues(const TCellText& text);

    QString Key(int row) const;
    QString Value(int row) const;
    int SelectedRow() const { return currentIndex().row(); }

signals:
    /// The mouse was released after a press on a value, or the keyboard moved the current cell.
    void Click();

    /// Anywhere in the grid, the fixed cells included.
    void DblClick();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override {}
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&,
                                                         const QEvent*) const override;
    QModelIndex ValueCell(int row) const;

    TValueListModel* const cells;
    bool pressedOnValue = false;
};
