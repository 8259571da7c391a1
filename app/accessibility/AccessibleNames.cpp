/*
 * Gives the main window's read-outs, direction box and map names and descriptions that a screen
 * reader can speak. A factory, registered once for the process, chooses the accessible interface
 * for the custom widgets, while names are set on the widgets themselves. The map's description is
 * set at once, then follows the traffic's signals.
 */
#include "app/accessibility/AccessibleNames.h"

#include "app/accessibility/AccessibleText.h"
#include "app/clock/ClockLabel.h"
#include "app/follow/TrainCard.h"
#include "app/overlay/Notice.h"
#include "app/PaintBox.h"
#include "app/ReadoutBox.h"
#include "traffic/Traffic.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QLabel>

#include <utility>

namespace Mivel {

namespace {

// The paint box is a picture to assistive technology, not an empty pane;
// a notice is read out when it shows; the card of the followed train is a
// text to read, and so is the clock.
QAccessibleInterface* AccessibleRoles(const QString&, QObject* object)
{
    if (auto* map = qobject_cast<TPaintBox*>(object))
        return new QAccessibleWidget(map, QAccessible::Graphic);
    if (auto* notice = qobject_cast<TNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto* card = qobject_cast<TTrainCard*>(object))
        return new TAccessibleText(card, QAccessible::StaticText, [card] { return card->text(); });
    if (auto* clock = qobject_cast<TClockLabel*>(object))
        return new TAccessibleText(clock, QAccessible::StaticText, [clock] { return clock->text(); });
    // Null leaves every other object to Qt's remaining factories and its built-in interfaces.
    return nullptr;
}

// "Distance :" names its box "Distance".
QString NameFromCaption(QString caption)
{
    // The colon goes first, since the space before it is trailing only afterwards: "Distance :"
    // becomes "Distance ", then "Distance".
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

void DescribeMap(const TTraffic& traffic, QWidget* map)
{
    const QString description = traffic.Model().MapDescription();
    // This runs on each tick, so an unchanged text is not set again, which could notify assistive
    // technology for nothing.
    if (map->accessibleDescription() != description)
        map->setAccessibleDescription(description);
}

}  // namespace

void NameForAssistiveTechnology(const std::vector<std::pair<QLabel*, TReadoutBox*>>& captions, TReadoutBox* direction,
                                const TTraffic& traffic, QWidget* map)
{
    // A static's initialiser runs once, so a second call does not install the factory again.
    static const bool FactoryInstalled = [] {
        QAccessible::installFactory(AccessibleRoles);
        return true;
    }();
    (void)FactoryInstalled;

    for (const auto& [caption, box] : captions) {
        caption->setBuddy(box);
        box->setAccessibleName(NameFromCaption(caption->text()));
    }
    direction->setAccessibleName(QStringLiteral("Sens"));
    direction->setAccessibleDescription(
        QCoreApplication::translate("AccessibleNames", "Direction of train 1: 1 outbound, -1 inbound."));

    map->setAccessibleName(QCoreApplication::translate("AccessibleNames", "Map"));
    DescribeMap(traffic, map);
    // With the map as context, the connections end when it is destroyed; the captured traffic is
    // itself the sender, so it outlives them.
    const auto describe = [&traffic, map] { DescribeMap(traffic, map); };
    QObject::connect(&traffic, &TTraffic::Ticked, map, describe);
    QObject::connect(&traffic, &TTraffic::Replaced, map, describe);
}

}  // namespace Mivel
