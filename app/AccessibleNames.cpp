/*
 * Attaches names, descriptions and roles to the window's widgets so that Qt's accessibility layer
 * can report them. NameForAssistiveTechnology installs a role factory for the process, names the
 * boxes from their captions and ends in DescribeMap, which counts the active trains and turns the
 * count into a sentence. DescribeMap can be called again by itself whenever that count may have
 * changed.
 */
#include "AccessibleNames.h"

#include "AccessibleLabel.h"
#include "Notice.h"
#include "PaintBox.h"
#include "Unit1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

// The paint box is a picture to assistive technology, not an empty pane;
// a notice is read out when it shows; the card of the followed train is a
// text to read.
QAccessibleInterface* AccessibleRoles(const QString&, QObject* object)
{
    if (auto* map = dynamic_cast<TPaintBox*>(object))
        return new QAccessibleWidget(map, QAccessible::Graphic);
    if (auto* notice = dynamic_cast<TNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (object->objectName() == QLatin1String("RameCard"))
        if (auto* card = qobject_cast<QLabel*>(object))
            return new TAccessibleLabel(card);
    // Null leaves the object to Qt's other factories, so ordinary widgets keep their usual
    // interface.
    return nullptr;
}

// "Distance :" names its box "Distance".
QString NameFromCaption(QString caption)
{
    // The colon goes first, then the space before it: "Distance :" becomes "Distance ", then
    // "Distance". A caption with a space after the colon would keep the colon.
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

QString MapDescription(int running)
{
    const QString map = QStringLiteral("City map with the metro line. ");
    if (running == 0)
        return map + QStringLiteral("No train runs yet.");
    if (running == 1)
        return map + QStringLiteral("1 train runs.");
    return map + QStringLiteral("%1 trains run.").arg(running);
}

}  // namespace

void NameForAssistiveTechnology(TForm1& form)
{
    // The static's initializer runs on the first call alone, so naming a second form doesn't
    // install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleRoles);
        return true;
    }();
    (void)factoryInstalled;

    const std::pair<QLabel*, QLineEdit*> captions[] = {{form.Label1, form.Edit1}, {form.Label2, form.Edit2},
                                                       {form.Label3, form.Edit3}, {form.Label4, form.Edit4},
                                                       {form.Label5, form.Edit5}, {form.Label6, form.Edit6},
                                                       {form.Label7, form.Edit7}};
    for (const auto& [caption, box] : captions) {
        caption->setBuddy(box);
        box->setAccessibleName(NameFromCaption(caption->text()));
    }
    form.Edit9->setAccessibleName(QStringLiteral("Sens"));
    form.Edit9->setAccessibleDescription(
        QStringLiteral("Direction of train 1: 1 outbound, -1 inbound."));

    form.PaintBox1->setAccessibleName(QStringLiteral("Map"));
    DescribeMap(form);
}

void DescribeMap(TForm1& form)
{
    int running = 0;
    // Trains are numbered from 1, so the loop starts there and includes RameCount.
    for (int i = 1; i <= RameCount; ++i)
        running += form.Sim.Rames[i].Active ? 1 : 0;
    const QString description = MapDescription(running);
    if (form.PaintBox1->accessibleDescription() != description)
        form.PaintBox1->setAccessibleDescription(description);
}
