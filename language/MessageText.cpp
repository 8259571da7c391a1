/*
 * Turns a message's values into text and sets them into its sentence.
 */
#include "language/MessageText.h"

#include <QLocale>

namespace Mivel {

QString Filled(const QString& text, const QStringList& arguments)
{
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One digit is taken: "%12" is the first argument followed by "2".
        const bool placeholder = text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9';
        if (placeholder) {
            // A placeholder past the end of the list becomes an empty string.
            filled += arguments.value(text[i + 1].unicode() - u'1');
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

QStringList MessageArguments(const std::vector<std::string>& values)
{
    QStringList arguments;
    for (const std::string& value : values)
        arguments.append(QString::fromStdString(value));
    return arguments;
}

QString LocalNumber(const QString& value)
{
    bool isNumber = false;
    QLocale::c().toDouble(value, &isNumber);
    if (!isNumber)
        return value;
    QString local = value;
    // Just the point is replaced: "0.005" becomes "0,005" under a decimal comma, and "1e+300"
    // stays.
    local.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return local;
}

}  // namespace Mivel
