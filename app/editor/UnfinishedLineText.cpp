#include "app/editor/UnfinishedLineText.h"

#include <QCoreApplication>

namespace Mivel {

namespace {

struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(UnfinishedLineText)
};

}  // namespace

QString UnfinishedLineText(const TUnfinishedLine& line)
{
    // Never a loop, which closes on three vertices and keeps them.
    return TTexts::tr("Line %1 needs at least two vertices: click the map to add them.").arg(line.Line + 1);
}

}  // namespace Mivel
