/*
 * Keeps one optional file path and shows it in a row of two buttons and a label. Both buttons and
 * the constructor go through SetPath, which keeps the path, the label and the Clear button in
 * step.
 */
#include "app/feed/ExtractChoice.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Mivel {

TExtractChoice::TExtractChoice(const QString& folder, QWidget* parent)
    : QWidget(parent),
      AskPath(AskToOpen(this, tr("Choose an OpenStreetMap extract"),
                        tr("OpenStreetMap extracts (*.osm.pbf *.osm *.osm.bz2);;All files (*)"))),
      Choose(new QPushButton(tr("Street &map from an OpenStreetMap extract…"), this)), Name(new QLabel(this)),
      Clear(new QPushButton(tr("Clea&r"), this)), Folder(folder)
{
    Choose->setToolTip(tr("Draw the streets, the water and the railways under the lines from an extract of the "
                          "city (.osm.pbf, .osm or .osm.bz2)"));
    Name->setAccessibleName(tr("Street map extract"));
    Name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Clear->setToolTip(tr("No street map: the plain map, with its scale bar"));
    Clear->setAccessibleName(tr("No street map"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Choose);
    layout->addWidget(Name, 1);
    layout->addWidget(Clear);
    connect(Choose, &QPushButton::clicked, this, [this] {
        // Asks in the folder of the extract now chosen, or in Folder when there is none. An empty
        // answer leaves the earlier choice standing.
        const QString path = AskPath(Chosen.isEmpty() ? Folder : QFileInfo(Chosen).absolutePath());
        if (!path.isEmpty())
            SetPath(path);
    });
    connect(Clear, &QPushButton::clicked, this, [this] { SetPath({}); });
    SetPath({});
}

// An empty path means no extract: the label reads "none" and Clear is disabled. Whether the file
// exists is not checked here.
void TExtractChoice::SetPath(const QString& path)
{
    Chosen = path;
    Name->setText(path.isEmpty() ? tr("none") : QFileInfo(path).fileName());
    Name->setToolTip(path);
    Clear->setEnabled(!path.isEmpty());
}

}  // namespace Mivel
