#include "app/opening/ProblemBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace Mivel {

namespace {

struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(ProblemBox)
};

// Beyond this many problems the box lists the first ones, and all of them
// under its details.
constexpr int ProblemsShown = 12;

}  // namespace

void ShowProblems(QWidget* window, const QString& heading, const QStringList& lines)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), heading, QMessageBox::Ok, window);
    if (lines.size() <= ProblemsShown) {
        box.setInformativeText(lines.join(QLatin1Char('\n')));
    } else {
        const int more = static_cast<int>(lines.size()) - ProblemsShown;
        box.setInformativeText(QStringList(lines.mid(0, ProblemsShown)).join(QLatin1Char('\n')) + QLatin1Char('\n')
                               + TTexts::tr("… and %n more.", nullptr, more));
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    }
    box.exec();
}

}  // namespace Mivel
