/*
 * Shows the window's shortcuts in a table of two columns, in a dialog that opens on the Help
 * signal of TWindowKeys. The constructor sets up what stays the same, and Fill rewrites the rows
 * and sizes at each Help.
 */
#include "app/keys/KeyTable.h"

#include "app/keys/Keyboard.h"
#include "app/keys/WindowShortcuts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Mivel {

TKeyTable::TKeyTable(const TWindowKeys& keys, QWidget* window) : QDialog(window), Table(new QTableWidget(this))
{
    setObjectName("KeyTable");
    setWindowTitle(tr("Keys"));
    Table->setColumnCount(2);
    Table->setHorizontalHeaderLabels({tr("Key"), tr("What it does")});
    Table->setAccessibleName(tr("Keys and what they do"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected. Closing only hides
    // the dialog, which the next Help shows again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addWidget(buttons);
    connect(&keys, &TWindowKeys::Help, this, [this] {
        Fill();
        show();
        // For a table already open, perhaps behind the main window, show alone would change
        // nothing.
        raise();
        activateWindow();
    });
}

void TKeyTable::Fill()
{
    // Made when shown, so that it lists every key made since the window was.
    const std::vector<QShortcut*> shortcuts = DescribedShortcuts(parentWidget());
    Table->setRowCount(static_cast<int>(shortcuts.size()));
    for (int row = 0; row < Table->rowCount(); ++row) {
        Table->setItem(row, 0, new QTableWidgetItem(shortcuts[row]->key().toString(QKeySequence::NativeText)));
        Table->setItem(row, 1, new QTableWidgetItem(shortcuts[row]->whatsThis()));
    }
    Table->resizeColumnsToContents();
    Table->resizeRowsToContents();
    // Wide and tall enough for every row, where the screen has room.
    const int frame = 2 * Table->frameWidth();
    // Measured after the columns and rows are resized, since the headers' lengths are the sums of
    // those sizes.
    const int width = Table->horizontalHeader()->length() + frame;
    const int height = Table->horizontalHeader()->height() + Table->verticalHeader()->length() + frame;
    // Only the height is capped: rows, header and frame of 640 pixels together give 600, and the
    // table scrolls.
    Table->setMinimumSize(width + 24, std::min(height, 600));
    adjustSize();
}

}  // namespace Mivel
