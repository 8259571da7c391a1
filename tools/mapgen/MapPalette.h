/*
 * Opaque colours for the drawing code, which often layers them: a base fill goes down first and
 * stays visible wherever the next shape is inset or narrower.
 */
#pragma once

#include <QRgb>

namespace Mivel {

// Muted ground colours, so that the red line and the black-and-white trains
// stand out over every part of the map.
namespace MapPalette {

inline constexpr QRgb Land = qRgb(238, 234, 226);
inline constexpr QRgb Street = qRgb(255, 255, 255);
inline constexpr QRgb DenseBlock = qRgb(216, 205, 191);
inline constexpr QRgb Block = qRgb(226, 217, 204);
// Inset 3.5 on each side of plots whose shorter side exceeds 13, so a yard is over 6 wide.
inline constexpr QRgb Courtyard = qRgb(234, 228, 218);
inline constexpr QRgb Plaza = qRgb(245, 241, 233);
inline constexpr QRgb Garden = qRgb(236, 233, 224);
inline constexpr QRgb House = qRgb(214, 203, 188);
inline constexpr QRgb Industry = qRgb(219, 216, 222);
inline constexpr QRgb Field = qRgb(232, 235, 210);
inline constexpr QRgb FieldAlt = qRgb(226, 233, 203);
// Fills the whole cell before the field goes on 0.8 smaller per side, which leaves a 0.8 rim.
inline constexpr QRgb Hedge = qRgb(211, 221, 187);
inline constexpr QRgb Park = qRgb(197, 225, 166);
inline constexpr QRgb ParkEdge = qRgb(170, 205, 135);
inline constexpr QRgb Wood = qRgb(175, 208, 145);
inline constexpr QRgb Water = qRgb(160, 203, 237);
inline constexpr QRgb WaterEdge = qRgb(128, 178, 220);
inline constexpr QRgb Quay = qRgb(220, 214, 203);
// Stroked 1.8 wider than the road's fill, so 0.9 shows along each side.
inline constexpr QRgb RoadCasing = qRgb(196, 185, 168);
inline constexpr QRgb Avenue = qRgb(252, 241, 196);
inline constexpr QRgb Boulevard = qRgb(255, 255, 255);
inline constexpr QRgb Motorway = qRgb(244, 199, 110);
inline constexpr QRgb MotorwayCasing = qRgb(190, 146, 64);
inline constexpr QRgb Railway = qRgb(148, 148, 160);
inline constexpr QRgb StationBuilding = qRgb(196, 186, 200);
inline constexpr QRgb MetroLine = qRgb(208, 32, 46);

}  // namespace MapPalette

}  // namespace Mivel
