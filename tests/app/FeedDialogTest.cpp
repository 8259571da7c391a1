// The feed dialog on its own: what it offers by default, the options it
// gives, its routes listed rail first with their kinds, and nothing of it
// cut short.

#include "app/feed/ExtractChoice.h"
#include "app/feed/FeedDialog.h"
#include "app/feed/RouteChecklist.h"
#include "app/keys/PlaybackSpeed.h"

#include <QAccessible>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace Mivel {

namespace {

// Feed days are counted from 1970-01-01.
int DayOf(const QDate& date)
{
    // 1970-01-01 itself is day 0, and 4 January 2027 is day 20822. The cast narrows the qint64
    // that daysTo returns.
    return static_cast<int>(QDate(1970, 1, 1).daysTo(date));
}

TRouteRow Route(const std::string& id, const std::string& shortName, const std::string& longName, int type,
                int trips)
{
    // The type is a GTFS route_type, basic or extended. In Network, 3 is a bus, 0 a tram, 1 a
    // metro, 109 a kind of rail and 1400 a funicular.
    return {id, shortName, longName, type, trips};
}

// A bus first, then a funicular, a tram, a train and a metro, in the feed.
TRouteList Network()
{
    // F has no short name and R no long one, so their labels must leave out the dash. R's one trip
    // tests the singular.
    return {DayOf(QDate(2027, 1, 4)),
            {Route("B1", "1", "Navette", 3, 20), Route("F", "", "Funiculaire du Château", 1400, 30),
             Route("T", "T", "Gare – Université", 0, 112), Route("R", "R5", "", 109, 1),
             Route("M", "A", "Les Tanneries – Hôpital", 1, 2)}};
}

// As the window ticks them: every rail route.
const std::vector<bool> RailTicked{false, true, true, true, true};

QStringList Texts(const QListWidget& routes)
{
    QStringList texts;
    for (int row = 0; row < routes.count(); ++row)
        texts.append(routes.item(row)->text());
    return texts;
}

TEST(FeedDialog, OffersTheDayTheStartTheWholeDayAndASpeedAtWhichTrainsMove)
{
    // The path has a folder so that the title can be seen to show the file name alone.
    TFeedDialog dialog(QStringLiteral("/feeds/town.zip"), Network(), RailTicked);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open the feed \"town.zip\""));
    EXPECT_EQ(Texts(*dialog.Routes),
              (QStringList{QStringLiteral("T – Gare – Université (tram, 112 trips)"),
                           QStringLiteral("A – Les Tanneries – Hôpital (metro, 2 trips)"),
                           QStringLiteral("R5 (rail, 1 trip)"), QStringLiteral("Funiculaire du Château (funicular, 30 trips)"),
                           QStringLiteral("1 – Navette (bus, 20 trips)")}));
    EXPECT_EQ(dialog.Day->date(), QDate(2027, 1, 4));
    EXPECT_EQ(dialog.Time->time(), QTime(8, 0));
    EXPECT_TRUE(dialog.WholeDay->isChecked());
    EXPECT_FALSE(dialog.Summary->isChecked());
    EXPECT_EQ(dialog.TicksPerEvent(), 8);
    EXPECT_TRUE(dialog.StreetExtract().isEmpty());

    // Options is read from the controls as they stand, so it has to be called again after the
    // changes below. Its routes follow the list's order, T, M, R, F, not the feed's.
    const TImportOptions options = dialog.Options();
    // The ticked routes, each by its route_id whatever its place in the list.
    EXPECT_EQ(options.Routes, (std::vector<std::string>{"T", "M", "R", "F"}));
    EXPECT_EQ(options.Date, DayOf(QDate(2027, 1, 4)));
    // Seconds since midnight, here 28800; the 17:45 set further down gives 63900.
    EXPECT_EQ(options.At, 8 * 3600);
    EXPECT_TRUE(options.WholeDay);
    EXPECT_FALSE(options.SharpWidth) << "the plain map, as wide as before";

    dialog.Summary->click();
    dialog.Time->setTime(QTime(17, 45));
    dialog.Day->setDate(QDate(2027, 1, 9));
    // Looks the row up by its speed, so the test does not depend on where ×32 stands in the list.
    dialog.Speed->setCurrentIndex(dialog.Speed->findData(32));
    const TImportOptions summary = dialog.Options();
    EXPECT_FALSE(summary.WholeDay);
    EXPECT_EQ(summary.At, 17 * 3600 + 45 * 60);
    EXPECT_EQ(summary.Date, DayOf(QDate(2027, 1, 9)));
    EXPECT_EQ(dialog.TicksPerEvent(), 32);
}

TEST(FeedDialog, OffersTheDaysSpeedsOnlyForTheWholeDay)
{
    TFeedDialog dialog(QStringLiteral("town.zip"), Network(), RailTicked);
    // Single entries can be disabled through a QStandardItemModel, which is what a QComboBox has
    // by default. With another model the cast gives null and the test stops at the next line.
    auto* model = qobject_cast<QStandardItemModel*>(dialog.Speed->model());
    ASSERT_NE(model, nullptr);
    QStringList offered;
    for (int row = 0; row < dialog.Speed->count(); ++row)
        offered.append(dialog.Speed->itemText(row));
    EXPECT_EQ(offered.join(' '), QStringLiteral("×1 ×2 ×4 ×8 ×16 ×32 ×64 ×256 ×1024"));

    const int day = dialog.Speed->findData(DaySpeedSteps[1]);
    dialog.Speed->setCurrentIndex(day);
    // The day's speed is selected at this moment, so switching must do two things: disable its
    // entry and move the choice down to 64. Otherwise the dialog would return a speed it no longer
    // offers.
    dialog.Summary->click();
    EXPECT_FALSE(model->item(day)->isEnabled());
    EXPECT_EQ(dialog.TicksPerEvent(), 64) << "the fastest a summary runs at";
    dialog.WholeDay->click();
    EXPECT_TRUE(model->item(day)->isEnabled());
}

TEST(FeedDialog, AllAndNoneTickEveryRouteAndOkNeedsAsManyAsTheServiceHolds)
{
    // Thirty routes lie between the two limits tested: a whole day takes them, a summary does not.
    TRouteList many{DayOf(QDate(2027, 1, 4)), {}};
    for (int i = 0; i < 30; ++i)
        many.Routes.push_back(Route("R" + std::to_string(i), "", "Route " + std::to_string(i), 2, 4));
    TFeedDialog dialog(QStringLiteral("town.zip"), many, std::vector<bool>(30, false));
    QPushButton* ok = dialog.Buttons->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled()) << "nothing ticked";

    QTest::mouseClick(dialog.Checklist->All, Qt::LeftButton);
    EXPECT_EQ(dialog.Options().Routes.size(), 30u);
    EXPECT_TRUE(ok->isEnabled()) << "a whole day holds 30 lines";
    dialog.Summary->click();
    EXPECT_FALSE(ok->isEnabled()) << "a summary holds 26";
    // Unticking four leaves 30 - 4 = 26, exactly what a summary holds, so OK must come back at the
    // limit itself and not one below it.
    dialog.Routes->item(0)->setCheckState(Qt::Unchecked);
    dialog.Routes->item(1)->setCheckState(Qt::Unchecked);
    dialog.Routes->item(2)->setCheckState(Qt::Unchecked);
    dialog.Routes->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(ok->isEnabled());

    QTest::mouseClick(dialog.Checklist->None, Qt::LeftButton);
    EXPECT_TRUE(dialog.Options().Routes.empty());
    EXPECT_FALSE(ok->isEnabled());
}

TEST(FeedDialog, TheStreetMapIsChosenThroughItsChooserShownByNameAndCleared)
{
    TFeedDialog dialog(QStringLiteral("/feeds/town.zip"), Network(), RailTicked);
    TExtractChoice& extract = *dialog.Extract;
    QStringList askedIn;
    QString answer;
    // Replaces the file chooser, which would otherwise wait for a user. The lambda holds answer by
    // reference, so setting answer decides what the next click returns, and an empty one stands
    // for cancelling.
    extract.AskPath = [&](const QString& start) {
        askedIn.append(start);
        return answer;
    };
    EXPECT_FALSE(extract.Clear->isEnabled());

    QTest::mouseClick(extract.Choose, Qt::LeftButton);  // cancelled
    EXPECT_TRUE(dialog.StreetExtract().isEmpty());
    answer = QStringLiteral("/maps/town.osm.pbf");
    QTest::mouseClick(extract.Choose, Qt::LeftButton);
    // The second request starts in the same folder as the first because the cancelled one left no
    // path behind.
    EXPECT_EQ(askedIn, (QStringList{QStringLiteral("/feeds"), QStringLiteral("/feeds")})) << "beside the feed";
    EXPECT_EQ(dialog.StreetExtract(), answer);
    EXPECT_EQ(extract.Name->text(), QStringLiteral("town.osm.pbf"));
    EXPECT_EQ(extract.Name->toolTip(), answer);
    EXPECT_TRUE(dialog.Options().SharpWidth) << "as the import tool with an extract and no --width";

    QTest::mouseClick(extract.Choose, Qt::LeftButton);
    EXPECT_EQ(askedIn.back(), QStringLiteral("/maps")) << "where the last one was";
    QTest::mouseClick(extract.Clear, Qt::LeftButton);
    EXPECT_TRUE(dialog.StreetExtract().isEmpty());
    // SharpWidth follows the extract both ways: choosing one sets it, clearing takes it back.
    EXPECT_FALSE(dialog.Options().SharpWidth);
    EXPECT_FALSE(extract.Clear->isEnabled());
}

TEST(FeedDialog, CutsNoNameShortAndNamesEveryControl)
{
    TRouteList list = Network();
    const std::string longName = "Ligne des Hauts-de-Valmorin par la Vieille Ville, le Parc des Expositions et "
                                 "l'Hôpital Saint-Roch";
    list.Routes.push_back(Route("L", "S12", longName, 2, 3));
    std::vector<bool> ticked = RailTicked;
    // The flags go by position, one for each route, so the added route needs its own.
    ticked.push_back(true);
    TFeedDialog dialog(QStringLiteral("valmorin-lines-and-stations-of-the-whole-network-in-winter.zip"), list, ticked);
    dialog.show();
    // Sizes and item rectangles are measured below, and the layout settles them only once the
    // window is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // The title is drawn by the window system, not laid out by the dialog, so its width has to be
    // worked out from the title font.
    EXPECT_GT(dialog.width(), title.horizontalAdvance(dialog.windowTitle()));
    const int viewport = dialog.Routes->viewport()->width();
    for (int row = 0; row < dialog.Routes->count(); ++row) {
        QListWidgetItem* item = dialog.Routes->item(row);
        SCOPED_TRACE(item->text().toStdString());
        // A row that ends within the viewport can be read without scrolling sideways.
        EXPECT_LE(dialog.Routes->visualItemRect(item).right(), viewport);
        EXPECT_EQ(item->toolTip(), item->text());
    }
    EXPECT_TRUE(Texts(*dialog.Routes).join('\n').contains(QString::fromStdString(longName)));
    // A street map of a long name widens the dialog rather than squeeze its
    // row.
    dialog.Extract->SetPath(QStringLiteral("/maps/liechtenstein-and-the-rhine-valley-as-far-as-lake-constance.osm.pbf"));
    // The layout reacts to the longer name through posted events, so the width changes only while
    // the event loop runs. The wait ends as soon as it fits, after five seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.width() >= dialog.minimumSizeHint().width(); }, 5000))
        << dialog.width() << " for " << dialog.minimumSizeHint().width();
    EXPECT_GE(dialog.Extract->Choose->width(), dialog.Extract->Choose->sizeHint().width());
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog.Routes, dialog.Checklist->All, dialog.Checklist->None, dialog.WholeDay, dialog.Summary, dialog.Speed,
             dialog.Extract->Choose, dialog.Extract->Name, dialog.Extract->Clear}) {
        // This is the name a screen reader speaks. A list or combo box has no text of its own to
        // supply it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
    }
}

}  // namespace

}  // namespace Mivel
