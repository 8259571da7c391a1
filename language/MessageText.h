#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace Mivel {

// Puts the arguments in for %1 to %9 of a translated sentence in one pass,
// so that an argument holding a "%2" of its own stays as it is.
QString Filled(const QString& text, const QStringList& arguments);

// A problem's values as the arguments of its sentence.
QStringList MessageArguments(const std::vector<std::string>& values);

// A number as a file or the import writes it ("0.005", "1e+300") with the
// decimal separator of the user's locale, the one whose translation the
// sentence is in; any other text as it is.
QString LocalNumber(const QString& value);

}  // namespace Mivel
