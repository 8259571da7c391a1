#pragma once

#include <QRgb>

namespace Mivel {

// The colours of the cars, shared by the splash picture and the icon so the
// two show the same train.
namespace Livery {

inline constexpr QRgb Body = qRgb(246, 248, 250);
inline constexpr QRgb BodyShade = qRgb(222, 227, 233);
inline constexpr QRgb Skirt = qRgb(200, 207, 215);
inline constexpr QRgb Stripe = qRgb(208, 32, 46);
inline constexpr QRgb Glass = qRgb(33, 54, 80);
inline constexpr QRgb GlassLight = qRgb(66, 110, 146);
inline constexpr QRgb DoorPanel = qRgb(232, 236, 241);
inline constexpr QRgb DoorEdge = qRgb(176, 186, 198);
inline constexpr QRgb Running = qRgb(58, 64, 74);  // bogies, tyres, gangway
inline constexpr QRgb Lamp = qRgb(255, 245, 200);

}  // namespace Livery

}  // namespace Mivel
