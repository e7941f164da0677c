/*
 * Lets the user reorder a toolbar by moving the items of its box layout. A double-click beside the
 * buttons opens the dialog, which fills its list from the layout; from then on MoveBy makes the
 * same move in both, so that a list row and a layout position mean the same widget. The changes
 * take effect at once, and closing the dialog has nothing left to apply.
 */
#include "toolkit/TToolBar.h"

#include "toolkit/TForm.h"

#include <QBoxLayout>
#include <QDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

/// Lists the toolbar from left to right, and moves an entry in the list and the toolbar together.
class TCustomizeDialog : public QDialog {
public:
    // The toolbar must already have a QBoxLayout, and its items must be widgets, since both are
    // used unchecked.
    explicit TCustomizeDialog(TToolBar* toolBar)
        : QDialog(toolBar), row(*qobject_cast<QBoxLayout*>(toolBar->layout()))
    {
        setObjectName("frmCustomizeToolBar");
        setWindowTitle("Customize Toolbar");
        setWindowFlag(Qt::WindowStaysOnTopHint); // modal, so no other form may cover it
        setAttribute(Qt::WA_DeleteOnClose);
        LayOut();
        for (int index = 0; index < row.count(); ++index)
            list->addItem(EntryFor(row.itemAt(index)->widget()));

        connect(up, &QPushButton::clicked, this, [this] { MoveBy(-1); });
        connect(down, &QPushButton::clicked, this, [this] { MoveBy(+1); });
        connect(finish, &QPushButton::clicked, this, &QDialog::accept);
        connect(list, &QListWidget::currentRowChanged, this, [this](int index) {
            up->setEnabled(index > 0);
            down->setEnabled(index < list->count() - 1);
        });
        // Comes after the connections, so that the row handler sets the buttons' first state: on
        // row 0 Move Up is disabled.
        list->setCurrentRow(0);
    }

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!PressFocusedButton(*this, *event))
            QDialog::keyPressEvent(event);
    }

    static QListWidgetItem* EntryFor(const QWidget* widget)
    {
        if (const auto* button = qobject_cast<const QToolButton*>(widget))
            return new QListWidgetItem(button->icon(), button->toolTip());

        // A transparent picture of the icons' size keeps a separator's name in line with those of
        // the buttons.
        QPixmap blank(IconSize);
        blank.fill(Qt::transparent);
        auto* entry = new QListWidgetItem(blank, widget->accessibleName());
        entry->setForeground(widget->palette().brush(QPalette::Disabled, QPalette::Text));
        return entry;
    }

    QPushButton* NewButton(const char* name, const char* caption)
    {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // QDialog would otherwise make one of its push buttons the default and give it Enter, even
        // with the focus in the list.
        button->setAutoDefault(false);
        return button;
    }

    void LayOut()
    {
        list->setIconSize(IconSize);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(up);
        buttons->addWidget(down);
        buttons->addStretch();
        buttons->addWidget(finish);
        auto* columns = new QHBoxLayout(this);
        columns->addWidget(list);
        columns->addLayout(buttons);
        resize(320, 320);
    }

    void MoveBy(int step)
    {
        const int from = list->currentRow();
        // The target counts positions after the removal: moving A down in A, B, C leaves B, C, and
        // inserting at 0 + 1 gives B, A, C. The row handler disables the button that would lead
        // past either end, so the target stays in range.
        row.insertItem(from + step, row.takeAt(from));
        list->insertItem(from + step, list->takeItem(from));
        list->setCurrentRow(-1); // so that the buttons follow even if the number stays the same
        list->setCurrentRow(from + step);
    }

    static constexpr QSize IconSize{20, 20};

    QBoxLayout& row;
    QListWidget* list = new QListWidget(this);
    QPushButton* up = NewButton("btnMoveUp", "Move Up");
    QPushButton* down = NewButton("btnMoveDown", "Move Down");
    QPushButton* finish = NewButton("btnClose", "Close");
};

} // namespace

void TToolBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool onButton = qobject_cast<QToolButton*>(childAt(event->position().toPoint()));
    // open() returns at once, and the dialog deletes itself when it is closed.
    if (event->button() == Qt::LeftButton && !onButton)
        (new TCustomizeDialog(this))->open();
}
