/*
 * Turns a route's kind into a word, in English or in the user's language. The English word is also
 * the key its translation is looked up by, so changing one here loses its translations until they
 * are updated too.
 */
#include "gtfs/RouteKindNames.h"

#include <QCoreApplication>

namespace Mivel {

const char* RouteKindWord(TRouteKind kind)
{
    // Without a default, a compiler can warn of a kind left out. Other leaves the switch for the
    // return below.
    switch (kind) {
    case TRouteKind::Tram:
        return QT_TRANSLATE_NOOP("RouteKind", "tram");
    case TRouteKind::Metro:
        return QT_TRANSLATE_NOOP("RouteKind", "metro");
    case TRouteKind::Rail:
        return QT_TRANSLATE_NOOP("RouteKind", "rail");
    case TRouteKind::Monorail:
        return QT_TRANSLATE_NOOP("RouteKind", "monorail");
    case TRouteKind::Funicular:
        return QT_TRANSLATE_NOOP("RouteKind", "funicular");
    case TRouteKind::CableTram:
        return QT_TRANSLATE_NOOP("RouteKind", "cable tram");
    case TRouteKind::Bus:
        return QT_TRANSLATE_NOOP("RouteKind", "bus");
    case TRouteKind::Trolleybus:
        return QT_TRANSLATE_NOOP("RouteKind", "trolleybus");
    case TRouteKind::Coach:
        return QT_TRANSLATE_NOOP("RouteKind", "coach");
    case TRouteKind::Ferry:
        return QT_TRANSLATE_NOOP("RouteKind", "ferry");
    case TRouteKind::AerialLift:
        return QT_TRANSLATE_NOOP("RouteKind", "aerial lift");
    case TRouteKind::Air:
        return QT_TRANSLATE_NOOP("RouteKind", "air");
    case TRouteKind::Taxi:
        return QT_TRANSLATE_NOOP("RouteKind", "taxi");
    case TRouteKind::Other:
        break;
    }
    return QT_TRANSLATE_NOOP("RouteKind", "other");
}

QString RouteKindName(TRouteKind kind)
{
    // The context must be the one the words are marked with above. Without a translation,
    // translate returns the English word.
    return QCoreApplication::translate("RouteKind", RouteKindWord(kind));
}

}  // namespace Mivel
