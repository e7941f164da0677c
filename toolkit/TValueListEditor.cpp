/*
 * Shows a two-column table of addresses and values in which only value cells can be selected. The
 * texts live in TValueListModel: ResetRows sets the number of rows and empties them, and then
 * SetKeys and SetValues fill one column each through a callback that gets the row number. The
 * delegate and the title row paint the cells themselves with shared helpers. Mouse and keyboard
 * handling is overridden so that the current cell stays in the value column, and Click and
 * DblClick report what the user did.
 */
#include "toolkit/TValueListEditor.h"

#include "toolkit/Colors.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <array>
#include <utility>

namespace {

// The values index Titles, ColumnWidths and the model's row arrays, so their order must match.
enum TColumn { KeyColumn, ValueColumn, ColumnCount };

constexpr const char* Titles[] = {"Address", "Value"};
constexpr int ColumnWidths[] = {100, 190};
constexpr int RowHeight = 19;
constexpr int TextIndent = 6;

void PaintCell(QPainter& painter, const QRect& cell, const QString& text, const QColor& background,
               const QColor& foreground, const QColor& rule)
{
    painter.fillRect(cell, background);
    // The rule takes the lowest pixel line of the cell and the text is centred above it: of a row
    // 19 pixels high, 18 are left for the text.
    painter.fillRect(QRect(cell.bottomLeft(), cell.bottomRight()), rule);
    painter.setPen(foreground);
    painter.drawText(cell.adjusted(TextIndent, 0, 0, -1), Qt::AlignVCenter, text);
}

void PaintFixedCell(QPainter& painter, const QRect& cell, const QString& text)
{
    PaintCell(painter, cell, text, ToQColor(clTeal), Qt::white, ToQColor(clTeal).darker(130));
}

class TCellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        if (index.column() == KeyColumn)
            return PaintFixedCell(*painter, option.rect, text);

        const QPalette& palette = option.palette;
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QColor rule = palette.color(QPalette::Light);
        PaintCell(*painter, option.rect, text,
                  palette.color(selected ? QPalette::Highlight : QPalette::Base),
                  palette.color(QPalette::Text), rule);
        // Closes the value column on its right; address cells have returned before this.
        painter->fillRect(QRect(option.rect.topRight(), option.rect.bottomRight()), rule);
    }
};

class TTitleRow : public QHeaderView {
public:
    explicit TTitleRow(TValueListEditor* owner) : QHeaderView(Qt::Horizontal, owner), grid(*owner)
    {
        setSectionResizeMode(Fixed);
        setFixedHeight(RowHeight + 2);
    }

private:
    void paintSection(QPainter* painter, const QRect& cell, int column) const override
    {
        painter->setFont(grid.font());
        PaintFixedCell(*painter, cell, Titles[column]);
    }

    // A double-click on the titles counts as one on the grid.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit grid.DblClick();
    }

    TValueListEditor& grid;
};

} // namespace

class TValueListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return ColumnCount; }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Unchecked, so the cell must be a valid index of this model.
        return QString::fromStdString(rows[cell.row()][cell.column()]);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? Titles[section]
                                                                        : QVariant();
    }

    void Reset(int count)
    {
        // A reset makes the view forget its current cell, which is why TValueListEditor::ResetRows
        // chooses one again. The texts of both columns are gone as well and have to be filled in
        // anew.
        beginResetModel();
        rows.assign(count, {});
        endResetModel();
    }

    void Fill(TColumn column, const TValueListEditor::TCellText& text)
    {
        // Calls the function once for each row, from 0 upwards, and then reports the column as a
        // single change.
        for (int row = 0; row < rowCount(); ++row)
            rows[row][column] = text(row);
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
    }

private:
    std::vector<std::array<std::string, ColumnCount>> rows;
};

TValueListEditor::TValueListEditor(QWidget* parent)
    : QTableView(parent), cells(new TValueListModel(this))
{
    setHorizontalHeader(new TTitleRow(this));
    setModel(cells);
    setItemDelegate(new TCellPainter(this));
    setShowGrid(false);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(RowHeight);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    // The header has sections only once the model is set, so the widths come after setModel. The
    // fixed width is then the sum of 100 + 190, the scroll bar and the frame on both sides, so no
    // column is ever cut off.
    for (const TColumn column : {KeyColumn, ValueColumn})
        setColumnWidth(column, ColumnWidths[column]);
    setFixedWidth(horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() +
                  2 * frameWidth());
    ResetRows(1);
}

int TValueListEditor::RowCount() const
{
    return cells->rowCount();
}

void TValueListEditor::ResetRows(int count)
{
    cells->Reset(count);
    // With a count of 0 there is no such cell, and the view is left without a current one.
    setCurrentIndex(ValueCell(0));
    scrollToTop();
}

void TValueListEditor::SetKeys(const TCellText& text)
{
    cells->Fill(KeyColumn, text);
}

void TValueListEditor::SetValues(const TCellText& text)
{
    cells->Fill(ValueColumn, text);
}

QString TValueListEditor::Key(int row) const
{
    return cells->index(row, KeyColumn).data().toString();
}

QString TValueListEditor::Value(int row) const
{
    return ValueCell(row).data().toString();
}

void TValueListEditor::mousePressEvent(QMouseEvent* event)
{
    // Beside the rows the index is invalid and its column is -1, so such a press is ignored like
    // one on an address. The cell is looked up before setCurrentIndex, which may scroll.
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell.column() == ValueColumn) {
        pressedOnValue = true;
        setCurrentIndex(cell);
    }
}

void TValueListEditor::mouseMoveEvent(QMouseEvent*)
{
    // The selection does not follow the mouse: the press may have scrolled another row under it.
}

void TValueListEditor::mouseReleaseEvent(QMouseEvent* event)
{
    // Taking the flag back gives one Click for one press. The second press of a double-click
    // arrives as mouseDoubleClickEvent, which does not set the flag, so the release after it emits
    // nothing.
    if (event->button() == Qt::LeftButton && std::exchange(pressedOnValue, false))
        emit Click();
}

void TValueListEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void TValueListEditor::keyPressEvent(QKeyEvent* event)
{
    // Compared afterwards, so that a key that leaves the row alone, such as Down on the last row,
    // emits no Click.
    const int before = SelectedRow();
    QTableView::keyPressEvent(event);
    if (SelectedRow() != before)
        emit Click();
}

QModelIndex TValueListEditor::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // In a plain table view Home and End move within the row; here they go to the first and the
    // last row.
    if (action == MoveHome || action == MoveEnd)
        return ValueCell(action == MoveHome ? 0 : RowCount() - 1);
    // Only the row of Qt's answer counts. Left would lead to the address column, and so ends on
    // the value cell where it began.
    return ValueCell(QTableView::moveCursor(action, modifiers).row());
}

QItemSelectionModel::SelectionFlags TValueListEditor::selectionCommand(const QModelIndex&,
                                                                       const QEvent*) const
{
    return QItemSelectionModel::ClearAndSelect; // the current cell, whichever keys are held
}

QModelIndex TValueListEditor::ValueCell(int row) const
{
    return cells->index(row, ValueColumn);
}
