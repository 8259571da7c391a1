/*
 * Sends the map a tooltip request at a point, with no real pointer moved, and reads back the text
 * that appears.
 */
#include "tests/app/MapToolTip.h"

#include "app/PaintBox.h"
#include "app/Unit1.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace Mivel {

QString MapToolTipAt(TForm1& form, QPoint at)
{
    QToolTip::hideText();
    // A tip left showing would be mistaken for the answer.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent event(QEvent::ToolTip, at, form.PaintBox1->mapToGlobal(at));
    QCoreApplication::sendEvent(form.PaintBox1, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace Mivel
