#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

namespace Mivel {

// What every program's command line has alike: the --help and --version
// options, and how a refusal, the help and the version are told. In the
// language of the translations installed.

QCommandLineOption HelpOption();
QCommandLineOption VersionOption();

// Why the parser refused the arguments, as one problem: "unknown option
// '--x'", or Qt's own sentence fitted into ours.
QString ParserProblem(const QCommandLineParser& parser);

// "PROGRAM: PROBLEM. Try 'PROGRAM --help'.", a line for stderr.
QString RefusalText(const QString& program, const QString& problem);

// The parser's help, its usage line naming `program` however the program
// was started.
QString HelpText(const QCommandLineParser& parser, const QString& program);

// "PROGRAM VERSION", a line for stdout.
QString VersionText(const QString& program);

}  // namespace Mivel
