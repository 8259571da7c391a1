// File names beyond ASCII open and save as plain ones do, from the command
// line, Ctrl+O and a drop; a name that is not UTF-8, which Qt cannot carry,
// is told as such rather than as a missing file.

#include "app/opening/LineFileOpener.h"
#include "app/Unit1.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowLineFiles.h"
#include "tests/display/FrameFixture.h"
#include "tests/support/LineFileFixtures.h"
#include "traffic/Traffic.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace Mivel {

namespace {

const QString Folder = QStringLiteral("Lignes");
const QString FileName = QStringLiteral("Café – été.mivel.json");
// A Latin-1 "é": the byte alone is no UTF-8.
const char* const Latin1Name = "Caf\xE9.mivel.json";

class FileNames : public testing::Test {
protected:
    FileNames()
    {
        QDir(Dir.path()).mkdir(Folder);
        const QString folder = Dir.filePath(Folder);
        PatternMap(300, 200).save(folder + QStringLiteral("/Plan – été.png"));
        WriteTestFile(folder, FileName, R"({"mivel": 1, "name": "Été", "map": "Plan – été.png", "lines": [
            {"name": "Ligne É", "code": "E", "vertices": [[20, 20], [280, 180]], "trains": 3, "speed": 100}]})");
        // Written by its bytes: Qt would turn the name into UTF-8.
        std::FILE* file = std::fopen(Latin1Path().c_str(), "w");
        std::fputs(R"({"mivel": 1, "name": "Latin", "size": [100, 80], "lines": [
            {"name": "L", "vertices": [[10, 10], [90, 70]], "trains": 1}]})", file);
        std::fclose(file);
        Form.show();
        Form.findChild<TLineFileOpener*>()->Refused = [this](const QString&, const QStringList& problems) {
            Problems += problems;
        };
    }

    // Removed by its bytes, which the temporary folder cannot name.
    ~FileNames() override { std::remove(Latin1Path().c_str()); }

    std::string Latin1Path() const { return Dir.path().toStdString() + "/" + Latin1Name; }
    QString Path() const { return Dir.filePath(Folder + QLatin1Char('/') + FileName); }

    QTemporaryDir Dir;
    TTestMap CityMap;
    TForm1 Form{CityMap.Path()};
    QStringList Problems;
};

TEST_F(FileNames, ANameBeyondAsciiOpensFromCtrlOAndADrop)
{
    OpenWithCtrlO(Form, Path());
    EXPECT_EQ(Form.Traffic().Model().Name(), "Été");
    BackToTheCityLine(Form);
    DropOn(Form, Path());
    EXPECT_EQ(Form.Traffic().Model().Name(), "Été");
    EXPECT_TRUE(Problems.isEmpty()) << Problems.join('\n').toStdString();
}

// Qt's own file dialog lists such a file but cannot open it; a file manager
// drops its name as a URL with the byte escaped.
TEST_F(FileNames, ANameThatIsNotUtf8IsToldAsSuchWhenDropped)
{
    DropUrlOn(Form, QUrl::fromEncoded("file://" + QUrl::toPercentEncoding(Dir.path(), "/") + "/Caf%E9.mivel.json"));
    ASSERT_EQ(Problems.size(), 1);
    EXPECT_TRUE(Problems[0].contains("not valid UTF-8")) << Problems[0].toStdString();
    EXPECT_FALSE(Problems[0].contains("No such file")) << Problems[0].toStdString();
}

struct TRun {
    int Status = -1;
    QString Error;
};

// Through the shell, which hands a name's bytes on as they are; the script
// calls `program` as "$0".
TRun RunWithBytes(const char* program, const QString& script, const QString& dir)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QString::fromUtf8(program)});
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

TEST_F(FileNames, TheProgramOpensAndSavesNamesBeyondAsciiFromItsCommandLine)
{
    const TRun run = RunWithBytes(MIVEL_PROGRAM,
                                  QStringLiteral("exec \"$0\" --line 'Lignes/Café – été.mivel.json' "
                                                 "--screenshot-after 0.2 'Lignes/Image – été.png'"),
                                  Dir.path());
    EXPECT_EQ(run.Status, 0) << run.Error.toStdString();
    EXPECT_EQ(QImage(Dir.filePath(QStringLiteral("Lignes/Image – été.png"))).size(), QSize(300, 200));
}

TEST_F(FileNames, ANameThatIsNotUtf8IsToldAsSuchByTheProgramAndRunsHeadless)
{
    const QString latin1 = QStringLiteral("\"$(printf 'Caf\\351.mivel.json')\"");
    const TRun window = RunWithBytes(MIVEL_PROGRAM, QStringLiteral("exec \"$0\" ") + latin1, Dir.path());
    EXPECT_EQ(window.Status, 2);
    EXPECT_TRUE(window.Error.contains("not valid UTF-8")) << window.Error.toStdString();
    EXPECT_FALSE(window.Error.contains("No such file")) << window.Error.toStdString();

    // The trace tool takes names as bytes, so it can open it.
    const TRun trace = RunWithBytes(MIVEL_TRACE, QStringLiteral("exec \"$0\" --ticks 3 --readouts --line ") + latin1,
                                    Dir.path());
    EXPECT_EQ(trace.Status, 0) << trace.Error.toStdString();
}

}  // namespace

}  // namespace Mivel
