#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace Mivel {

// What the texts about a train say alike on the city line and on a line
// file, in the user's language. Numbers are written as the panel writes
// them, but with the user's decimal point and minus sign.
class TTrainTexts {
    Q_DECLARE_TR_FUNCTIONS(TrainTexts)

public:
    static const QString Separator;  // between the parts of a line: a middle dot

    static QString Segment(int segment);           // "segment 7"
    static QString Direction(int dir);             // "outbound" or "inbound"
    static QString Position(double x, double y);   // "x 236.00, y 405.78"
    static QString Distance(double units);         // "329.0"
    static QString Seconds(double seconds);        // "3.29 s"
    static QString Running(int trains);            // "3 trains run.", for the map's description

private:
    // "-82.50", as RealToText writes it, is "-82,50" in French.
    static QString Localised(const std::string& number);
};

}  // namespace Mivel
