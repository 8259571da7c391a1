// A GTFS feed opened in the window: the dialog, the lines it runs, a feed
// refused while what runs goes on, and the window running on while a feed
// is read.

#include "app/editor/LineEditor.h"
#include "app/feed/ExtractChoice.h"
#include "app/feed/FeedDialog.h"
#include "app/feed/FeedOpener.h"
#include "app/feed/FeedWork.h"
#include "app/keys/PlaybackSpeed.h"
#include "app/opening/LineFileOpener.h"
#include "app/overlay/Notice.h"
#include "app/PaintBox.h"
#include "app/running/RunSource.h"
#include "app/Unit1.h"
#include "display/StreetMapPicture.h"
#include "gtfs/FeedImport.h"
#include "gtfs/FolderFeed.h"
#include "gtfs/StreetMapImport.h"
#include "tests/app/TestMap.h"
#include "tests/app/WindowAccess.h"
#include "tests/app/WindowLineFiles.h"
#include "tests/gtfs/TestFeed.h"
#include "tests/osm/TestExtract.h"
#include "traffic/Traffic.h"

#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace Mivel {

namespace {

const QString FeedZip = QStringLiteral(MIVEL_EXAMPLES_DIR "/valmorin-feed.zip");
const QString FeedFolder = QStringLiteral(MIVEL_SOURCE_DIR "/examples/valmorin-feed");

class FeedWindow : public ::testing::Test {
protected:
    FeedWindow()
    {
        Feeds()->Refused = [this](const QString& path, const QStringList& problems) {
            Refusals.append(path);
            Problems += problems;
        };
        Feeds()->Ask = [this](TFeedDialog& dialog) {
            ++Asked;
            return Answer(dialog);
        };
    }

    TFeedOpener* Feeds() { return Form.findChild<TFeedOpener*>(); }

    // The feed is read on a thread of its own: until it is done with.
    void WaitForTheFeed()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Feeds()->Busy(); }, 30000));
    }

    // Ctrl+O on the feed, from the window on screen as a user has it.
    void ShowAndOpen(const QString& path)
    {
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        OpenWithCtrlO(Form, path);
        WaitForTheFeed();
    }

    TTestMap CityMap;
    TForm1 Form{CityMap.Path()};
    std::function<bool(TFeedDialog&)> Answer = [](TFeedDialog&) { return true; };
    int Asked = 0;
    QStringList Refusals;
    QStringList Problems;
};

// Holds the reading thread as it opens stop_times.txt, until the test lets
// it go; and counts how often each file of the feed is opened.
class TFeedGate {
public:
    void Wait(std::string_view name)
    {
        std::unique_lock lock(Mutex);
        ++Opened[std::string(name)];
        if (name != "stop_times.txt")
            return;
        Held = true;
        // Bounded, so that a failed test cannot leave the window waiting for
        // the thread for ever.
        Changed.wait_for(lock, std::chrono::minutes(1), [this] { return Released; });
    }
    void Release()
    {
        const std::lock_guard lock(Mutex);
        Released = true;
        Changed.notify_all();
    }
    bool IsHeld()
    {
        const std::lock_guard lock(Mutex);
        return Held;
    }
    std::map<std::string, int> Openings()
    {
        const std::lock_guard lock(Mutex);
        return Opened;
    }

private:
    std::mutex Mutex;
    std::condition_variable Changed;
    bool Held = false;
    bool Released = false;
    std::map<std::string, int> Opened;
};

class TGatedFeed : public TFeedSource {
public:
    TGatedFeed(std::unique_ptr<TFeedSource> feed, std::shared_ptr<TFeedGate> gate)
        : Feed(std::move(feed)), Gate(std::move(gate))
    {
    }
    TFeedFile Open(std::string_view name) override
    {
        Gate->Wait(name);
        return Feed->Open(name);
    }
    std::uint64_t Size(std::string_view name) override { return Feed->Size(name); }

private:
    std::unique_ptr<TFeedSource> Feed;
    std::shared_ptr<TFeedGate> Gate;
};

QStringList Ticked(const QListWidget& routes)
{
    QStringList ticked;
    for (int row = 0; row < routes.count(); ++row)
        if (routes.item(row)->checkState() == Qt::Checked)
            ticked.append(routes.item(row)->text());
    return ticked;
}

TEST_F(FeedWindow, TheDialogTicksTheRailRoutesOnTheBusiestDayAndCancelLeavesWhatRuns)
{
    const TMapModel* before = &Form.Traffic().Model();
    const QString title = Form.windowTitle();
    Answer = [](TFeedDialog& dialog) {
        EXPECT_EQ(dialog.Routes->count(), 3);
        // The tram and the metro, not the bus.
        const QStringList ticked = Ticked(*dialog.Routes);
        EXPECT_EQ(ticked.size(), 2);
        EXPECT_TRUE(ticked.value(0).startsWith(QString::fromUtf8("T – Gare – Université (")));
        EXPECT_TRUE(ticked.value(1).startsWith(QString::fromUtf8("A – Les Tanneries – Hôpital (")));
        EXPECT_EQ(dialog.Day->date(), QDate(2027, 1, 4)) << "the first weekday of the span";
        EXPECT_EQ(dialog.Time->time(), QTime(8, 0));

        // OK needs a route ticked.
        QPushButton* ok = dialog.Buttons->button(QDialogButtonBox::Ok);
        EXPECT_TRUE(ok->isEnabled());
        dialog.Routes->item(0)->setCheckState(Qt::Unchecked);
        dialog.Routes->item(1)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(ok->isEnabled());
        return false;
    };
    // As `mivel FEED.zip` opens it at start-up.
    OpenFile(Form, FeedZip);
    WaitForTheFeed();
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Refusals.isEmpty()) << Problems.join('\n').toStdString();
    EXPECT_EQ(&Form.Traffic().Model(), before) << "Cancel leaves what runs";
    EXPECT_EQ(Form.windowTitle(), title);
}

TEST_F(FeedWindow, OkRunsTheLinesTheImportMakesAsAnUnsavedFile)
{
    Answer = [](TFeedDialog& dialog) {
        dialog.Routes->item(0)->setCheckState(Qt::Unchecked);  // the metro alone
        dialog.Time->setTime(QTime(17, 30));
        return true;
    };
    ShowAndOpen(FeedZip);
    ASSERT_TRUE(Refusals.isEmpty()) << Problems.join('\n').toStdString();

    // Exactly what the tool imports with the same choices.
    TFolderFeed feed(FeedFolder.toStdString());
    TImportOptions options;
    options.Routes = {"MA"};
    options.Date = static_cast<int>(QDate(1970, 1, 1).daysTo(QDate(2027, 1, 4)));
    options.At = 17 * 3600 + 30 * 60;
    options.WholeDay = true;  // the dialog's default
    const TFeedImport expected = ImportFeed(feed, options);
    ASSERT_TRUE(expected.File);
    const TLineFileSource running = Form.Traffic().Model().AsLineFile();
    EXPECT_EQ(running.File, *expected.File);
    EXPECT_EQ(running.Picture.size(), QSize(expected.File->MapWidth, expected.File->MapHeight));
    EXPECT_TRUE(Form.Timer1.Enabled()) << "it runs at once";
    EXPECT_EQ(SpeedOf(Form).TicksPerEvent(), TFeedDialog::OpeningSpeed) << "as the dialog offered";
    EXPECT_TRUE(Form.windowTitle().contains(QStringLiteral("×8")));
    EXPECT_FALSE(EditorOf(Form).HasDocument()) << "not through the editor";
    EXPECT_TRUE(Form.isWindowModified()) << "held by no file yet";
    EXPECT_TRUE(Form.windowTitle().contains("[*]"));

    // Ctrl+Shift+S saves it with its map beside it, and the mark goes.
    QTemporaryDir dir;
    const QString saved = dir.filePath("valmorin.mivel.json");
    EditorOf(Form).AskSavePath = [&](const QString&) { return saved; };
    PressKey(Form, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const TLineFileLoad load = ReadLineFile(saved.toStdString());
    ASSERT_TRUE(load.File);
    EXPECT_EQ(load.File->Lines, expected.File->Lines);
    EXPECT_EQ(load.Map.size(), running.Picture.size());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("valmorin-map.png")));
    EXPECT_EQ(load.Map.convertToFormat(QImage::Format_RGB32), running.Picture.convertToFormat(QImage::Format_RGB32))
        << "the imported map, not a plain one";
    EXPECT_FALSE(Form.isWindowModified());

    // Ctrl+E edits it.
    PressKey(Form, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(EditorOf(Form).Editing());
}

TEST_F(FeedWindow, ABadFeedIsToldInTheToolsWordsAndWhatRunsGoesOn)
{
    QTemporaryDir dir;
    // Not a zip at all.
    const QString notZip = dir.filePath("notes.zip");
    {
        QFile file(notZip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("plain text\n");
    }
    // A feed one of whose stop times is not a time.
    const QString broken = dir.filePath("broken");
    ASSERT_TRUE(QDir().mkpath(broken));
    for (const QString& name : QDir(FeedFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(FeedFolder + '/' + name, broken + '/' + name));
    {
        QFile file(broken + "/stop_times.txt");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        text.replace("06:02:10", "06:0x:10");
        file.resize(0);
        file.write(text);
    }
    const TMapModel* before = &Form.Traffic().Model();

    // The routes are listed before stop_times.txt is read: a fault there is
    // found once the dialog is answered, as is a day without service.
    const struct {
        const char* Case;
        std::function<void()> Open;
        QString Path;
        const char* Problem;  // what the first problem names
        int Asked;
        QDate Day;  // chosen in the dialog, when set
    } cases[] = {
        {"dropped, not a zip", [&] { DropOn(Form, notZip); }, notZip, "notes.zip", 0, {}},
        {"a time that is not one", [&] { Feeds()->Open(broken); }, broken, "stop_times.txt:3: ", 1, {}},
        {"a day without service", [&] { Feeds()->Open(FeedZip); }, FeedZip, "2026-01-05", 1, {2026, 1, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Refusals.clear();
        Problems.clear();
        Asked = 0;
        Answer = [&c](TFeedDialog& dialog) {
            if (c.Day.isValid())
                dialog.Day->setDate(c.Day);
            return true;
        };
        c.Open();
        QCoreApplication::processEvents();  // a drop opens once it is over
        WaitForTheFeed();
        EXPECT_EQ(Refusals, QStringList{c.Path});
        ASSERT_FALSE(Problems.isEmpty());
        EXPECT_TRUE(Problems.front().contains(QString::fromUtf8(c.Problem))) << Problems.front().toStdString();
        EXPECT_FALSE(Problems.join('\n').contains("--")) << "the window has no options to name";
        EXPECT_EQ(Asked, c.Asked);
        EXPECT_EQ(&Form.Traffic().Model(), before) << "what runs is untouched";
        EXPECT_TRUE(Form.Timer1.Enabled());
    }
}

// Whether a window is wide enough for its whole title.
bool TitleFits(QWidget& window)
{
    return window.width() > QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont))
                                .horizontalAdvance(window.windowTitle());
}

TEST_F(FeedWindow, TheTrainsRunOnWhileAFeedIsImportedWithABarWhoseCancelLeavesWhatRuns)
{
    // A name longer than anything else the dialog and the bar show.
    QTemporaryDir dir;
    const QString feedZip = dir.filePath("valmorin-lines-and-stations-of-the-whole-network-in-winter.zip");
    ASSERT_TRUE(QFile::copy(FeedZip, feedZip));
    Answer = [](TFeedDialog& dialog) {
        dialog.adjustSize();
        EXPECT_TRUE(TitleFits(dialog));
        // While the user chooses, in the dialog's own event loop, the bar of
        // the routes' reading, quicker than half a second, stays away.
        QEventLoop choosing;
        QTimer::singleShot(2 * TFeedWork::QuietMs, &choosing, &QEventLoop::quit);
        choosing.exec();
        for (const QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<const QProgressDialog*>(window) && window->isVisible());
        return true;
    };
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "let run");
        auto gate = std::make_shared<TFeedGate>();
        Feeds()->OpenSource = [gate](const std::string& path, TFeedProblems& problems) {
            std::unique_ptr<TFeedSource> feed = OpenFeed(path, problems);
            return feed ? std::make_unique<TGatedFeed>(std::move(feed), gate) : nullptr;
        };
        const TMapModel* before = &Form.Traffic().Model();
        OpenFile(Form, feedZip);
        // The dialog is answered, and the import waits at stop_times.txt.
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate->IsHeld(); }, 10000));
        const std::uint32_t ticks = CitySim(Form).TickCounter;
        EXPECT_TRUE(QTest::qWaitFor([&] { return CitySim(Form).TickCounter >= ticks + 20; }, 10000));
        ASSERT_TRUE(Feeds()->Step());
        QProgressDialog* bar = Feeds()->Step()->Bar();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, 10000)) << "half a second on";
        EXPECT_TRUE(TitleFits(*bar));
        if (cancel)
            QTest::mouseClick(bar->findChild<QPushButton*>(), Qt::LeftButton);
        gate->Release();
        WaitForTheFeed();

        EXPECT_TRUE(Refusals.isEmpty()) << Problems.join('\n').toStdString();
        if (cancel)
            EXPECT_EQ(&Form.Traffic().Model(), before) << "Cancel leaves what runs";
        else
            EXPECT_NE(&Form.Traffic().Model(), before);
        // Listing the routes and importing them read the feed once.
        const std::map<std::string, int> openings = gate->Openings();
        EXPECT_EQ(openings.count("trips.txt"), 1u);
        for (const auto& [name, count] : openings)
            EXPECT_EQ(count, 1) << name;
    }
}

TEST_F(FeedWindow, AFeedsFolderOpensAsAZipDoesAndABadOneIsTold)
{
    QTemporaryDir dir;
    const QString notFeed = dir.filePath("notes");
    ASSERT_TRUE(QDir().mkpath(notFeed));
    {
        QFile file(notFeed + "/readme.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Not a feed.\n");
    }
    const struct {
        const char* Case;
        std::function<void()> Open;
        QString Feed;  // the folder opened as the feed
        bool Good;
    } cases[] = {
        {"mivel FOLDER", [] {}, FeedFolder, true},
        {"Ctrl+O on its stops.txt", [this] { OpenWithCtrlO(Form, FeedFolder + "/stops.txt"); }, FeedFolder, true},
        {"dropped", [this] { DropOn(Form, FeedFolder + "/"); }, FeedFolder, true},
        {"Ctrl+O on a .txt of another folder", [&] { OpenWithCtrlO(Form, notFeed + "/readme.txt"); }, notFeed,
         false},
        {"a folder dropped that holds no feed", [&] { DropOn(Form, notFeed); }, notFeed, false},
    };
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Refusals.clear();
        Problems.clear();
        Asked = 0;
        QString title;
        Answer = [&title](TFeedDialog& dialog) {
            title = dialog.windowTitle();
            return false;
        };
        if (std::string_view(c.Case) == "mivel FOLDER")
            OpenFile(Form, FeedFolder);
        else
            c.Open();
        QCoreApplication::processEvents();  // a drop opens once it is over
        WaitForTheFeed();
        if (c.Good) {
            EXPECT_EQ(Asked, 1);
            EXPECT_EQ(title, QStringLiteral("Open the feed \"valmorin-feed\""));
            EXPECT_TRUE(Refusals.isEmpty()) << Problems.join('\n').toStdString();
        } else {
            EXPECT_EQ(Asked, 0);
            EXPECT_EQ(Refusals, QStringList{c.Feed});
            EXPECT_TRUE(Problems.join('\n').contains("routes.txt: missing from the feed"))
                << Problems.join('\n').toStdString();
        }
    }
}

// A version-2 file's clock is the time it starts at: the import's start
// time, with the trains that left before it already out.
TEST_F(FeedWindow, ADaysTimetableRunsFromItsClockWithTrainsAlreadyOut)
{
    TLineFile file;
    file.Version = 2;
    file.Name = "Day";
    file.MapWidth = 400;
    file.MapHeight = 300;
    file.Clock = 8 * 3600;
    TFileLine line;
    line.Code = "T";
    line.Name = "Tram";
    line.Vertices = {{20, 150}, {380, 150}};
    line.Stations = {{0, "West"}, {1, "East"}};
    // Left at 07:50, arrives at 08:10.
    line.Trips = {{{{0, 7 * 3600 + 50 * 60, 7 * 3600 + 50 * 60}, {1, 8 * 3600 + 10 * 60, 8 * 3600 + 10 * 60}}, "701"}};
    file.Lines = {line};
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    emit Feeds()->Imported(file, picture);

    const TTrafficModel* trains = Form.Traffic().Trains();
    ASSERT_NE(trains, nullptr);
    ASSERT_TRUE(trains->Clock());
    EXPECT_EQ(trains->Clock()->Centiseconds, std::int64_t{8 * 3600} * 100);
    EXPECT_EQ(trains->RunningTrains().size(), 1u) << "out since 07:50";
}

// A tram through three stops in Vaduz, 47.14°N 9.51°E to 47.16°N 9.53°E,
// every ten minutes from 07:00, and extracts of the town made here.
class StreetMapWindow : public FeedWindow {
protected:
    StreetMapWindow()
    {
        const TTestFeed feed = VaduzTram();
        EXPECT_TRUE(QDir().mkpath(Feed));
        feed.WriteTo(Feed.toStdString());
    }

    // A coastline south of the network, the sea beyond it, and a street
    // through the stops; within `west` to 9.70°E.
    static TTestExtract Town(double west = 9.40)
    {
        TTestExtract extract;
        extract.Bounds(west, 47.10, 9.70, 47.20)
            .Way(1, {{9.40, 47.1407}, {9.70, 47.1407}}, {{"natural", "coastline"}}, 10)
            .Way(2, {{9.5112, 47.1412}, {9.5212, 47.1512}, {9.5312, 47.1612}}, {{"highway", "primary"}}, 20);
        return extract;
    }

    // Opens the feed, picking `extract` through the dialog's chooser;
    // the options the dialog gave.
    TImportOptions OpenOver(const QString& extract)
    {
        TImportOptions chosen;
        Answer = [&](TFeedDialog& dialog) {
            dialog.Extract->AskPath = [&](const QString&) { return extract; };
            QTest::mouseClick(dialog.Extract->Choose, Qt::LeftButton);
            chosen = dialog.Options();
            return true;
        };
        Feeds()->Open(Feed);
        WaitForTheFeed();
        return chosen;
    }

    QTemporaryDir Dir;
    const QString Feed = Dir.filePath("vaduz");
    const QString Extract = Dir.filePath("vaduz.osm");
};

TEST_F(StreetMapWindow, TheLinesRunOverTheStreetMapTheImportToolDraws)
{
    Town().WriteTo(Extract.toStdString());
    const TImportOptions options = OpenOver(Extract);
    ASSERT_TRUE(Refusals.isEmpty()) << Problems.join('\n').toStdString();
    EXPECT_EQ(TNotice::Latest(Form.PaintBox1), nullptr) << "the extract covers the network";

    TFolderFeed feed(Feed.toStdString());
    const TFeedImport import = ImportFeed(feed, options);
    ASSERT_TRUE(import.File);
    const TStreetMapImport streets = ImportStreetMap(Extract, import);
    ASSERT_TRUE(streets.Map);
    const QImage expected = DrawStreetMapPicture(QSize(import.File->MapWidth, import.File->MapHeight), *streets.Map,
                                                 import.MetresPerPixel);
    const TLineFileSource running = Form.Traffic().Model().AsLineFile();
    EXPECT_EQ(running.File, *import.File);
    EXPECT_EQ(running.Picture.height(), 4320) << "sharp when zoomed in, as the tool draws it";
    EXPECT_TRUE(running.Picture == expected) << "the tool's own street map";
    const QColor sea = running.Picture.pixelColor(running.Picture.width() / 2, running.Picture.height() - 3);
    EXPECT_GT(sea.blue(), sea.red() + 30) << "the sea south of the shore";
}

TEST_F(StreetMapWindow, AnExtractThatCannotServeIsToldAndOneThatServesInPartIsNoticed)
{
    const std::string xml = Town().Xml();
    const struct {
        const char* Case;
        std::string Text;
        QString Told;  // in the problems, or else in the notice
        bool Runs;
    } cases[] = {
        {"damaged", xml.substr(0, xml.size() / 2), "\"vaduz.osm\" cannot be read as an OpenStreetMap extract: ",
         false},
        {"elsewhere", [] {
             TTestExtract away;
             away.Bounds(10.0, 47.10, 10.1, 47.20).Way(3, {{10.01, 47.12}, {10.05, 47.15}}, {{"highway", "primary"}}, 30);
             return away.Xml();
         }(),
         "The street map \"vaduz.osm\" covers none of the network's stations; choose an extract of the network's "
         "city, or none.",
         false},
        {"west cut off", Town(9.5155).Xml(), "\"vaduz.osm\" covers 2 of the network's 3 stations, none of those west "
                                            "of 9.52°E; what it covers is drawn.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Refusals.clear();
        Problems.clear();
        std::ofstream(Extract.toStdString(), std::ios::binary | std::ios::trunc) << c.Text;
        const TMapModel* before = &Form.Traffic().Model();
        OpenOver(Extract);
        if (c.Runs) {
            EXPECT_TRUE(Refusals.isEmpty()) << Problems.join('\n').toStdString();
            EXPECT_NE(&Form.Traffic().Model(), before);
            ASSERT_NE(TNotice::Latest(Form.PaintBox1), nullptr);
            EXPECT_EQ(TNotice::Latest(Form.PaintBox1)->text(), c.Told);
        } else {
            EXPECT_EQ(Refusals, QStringList{Feed});
            EXPECT_TRUE(Problems.join('\n').startsWith(c.Told)) << Problems.join('\n').toStdString();
            EXPECT_EQ(&Form.Traffic().Model(), before) << "what runs goes on";
        }
    }
}

}  // namespace

}  // namespace Mivel
