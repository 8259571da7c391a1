/*
 * Supplies the shared options and turns a parser's state into finished text; nothing here prints
 * or exits, which is left to the caller. A problem from ParserProblem has no closing full stop,
 * because RefusalText adds its own.
 */
#include "commandline/CommandLineBasics.h"

#include "Version.h"

#include <QCoreApplication>

namespace Mivel {

namespace {

// Gives the free functions below a tr() with a translation context of its own.
struct TTexts {
    Q_DECLARE_TR_FUNCTIONS(CommandLineBasics)
};

}  // namespace

QCommandLineOption HelpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, TTexts::tr("Print this help and exit."));
}

QCommandLineOption VersionOption()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                              TTexts::tr("Print the version and exit."));
}

QString ParserProblem(const QCommandLineParser& parser)
{
    // Taken before Qt's own sentence, so that the dashes fit the name: "x" is told as '-x', "fast"
    // as '--fast'.
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString name = parser.unknownOptionNames().constFirst();
        return TTexts::tr("unknown option '%1%2'")
            .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    }
    QString problem = parser.errorText();
    if (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    // The text may be empty, and then has no first letter to change.
    if (!problem.isEmpty())
        problem[0] = problem[0].toLower();
    return problem;
}

QString RefusalText(const QString& program, const QString& problem)
{
    // Both values go in with one arg() call, so a "%2" inside the problem stays as typed.
    return program + QStringLiteral(": ") + TTexts::tr("%1. Try '%2 --help'.").arg(problem, program)
         + QLatin1Char('\n');
}

QString HelpText(const QCommandLineParser& parser, const QString& program)
{
    // Without an application object, Qt names the program "<executable_name>".
    QString text = parser.helpText();
    // Only the first occurrence is replaced, the one in the usage line.
    const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().constFirst()
                                                         : QStringLiteral("<executable_name>");
    if (const qsizetype at = text.indexOf(started); at >= 0)
        text.replace(at, started.size(), program);
    return text;
}

QString VersionText(const QString& program)
{
    return QStringLiteral("%1 %2\n").arg(program, QString::fromLatin1(MivelVersion));
}

}  // namespace Mivel
