/*
 * Holds the readout box to the behaviour of a plain QLineEdit in the same style, in looks,
 * accessibility, keyboard and mouse. Each test gets a pair from Boxes, does the same to both and
 * compares the results. Looks are compared on images grabbed from the common client widget, so the
 * background showing around a box counts too. Focus and selection depend on which window is
 * active, so tests that rely on them first wait for the activation.
 */
#include "app/Controls.h"
#include "app/EditStyle.h"
#include "app/Panel.h"
#include "app/ReadoutBox.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace Mivel {

namespace {

// The same act on either box, whose names differ.
void Put(QLineEdit* box, const QString& text) { box->setText(text); }
void Put(TReadoutBox* box, const QString& text) { box->SetText(text); }
void MakeReadOnly(QLineEdit* box) { box->setReadOnly(true); }
void MakeReadOnly(TReadoutBox* box) { box->SetReadOnly(true); }
// Start 0, length 2: "915" has "91" selected, and an empty box has nothing to select.
void SelectTwo(QLineEdit* box) { box->setSelection(0, 2); }
void SelectTwo(TReadoutBox* box) { box->SetSelection(0, 2); }
void SelectAll(QLineEdit* box) { box->selectAll(); }
void SelectAll(TReadoutBox* box) { box->SelectAll(); }

// A box as the window makes it, and beside it an ordinary QLineEdit in the
// same style: whatever is done to both, they must look the same, in place,
// under the window's panel or straight on the window.
class ReadoutBoxes : public ::testing::Test {
protected:
    ReadoutBoxes()
    {
        // Boxes made later inherit this font from the window, the ordinary one included, so that
        // both write in the same letters.
        Window.setFont(FormFont());
        Window.setGeometry(100, 100, 400, 300);
        // As the scroll area's client under the window's controls.
        Client->setAutoFillBackground(true);
        Client->setGeometry(0, 0, 400, 300);
        Panel->setGeometry(200, 10, 190, 200);
        Elsewhere->setGeometry(300, 250, 80, 30);  // under no box
        // Clear of the window, which ends at x 500, so that neither covers the other.
        Other.setGeometry(600, 100, 100, 100);
        // Shown before the window, which then asks for the activation last.
        Other.show();
        Window.show();
        Window.activateWindow();
    }

    // The two boxes, `width` wide, on `parent`.
    std::pair<TReadoutBox*, QLineEdit*> Boxes(QWidget* parent, int width)
    {
        TReadoutBox* readout = MakeEdit(parent, "Readout", {8, 8, width, 21});
        // A fresh readout holds "0" as well, so both start with the same text.
        auto* ordinary = new QLineEdit(QStringLiteral("0"), parent);
        ordinary->setGeometry(8, 40, width, 21);
        auto* style = new TEditStyle;
        // A widget does not own the style set on it; as its child, the style goes when the box is
        // deleted.
        style->setParent(ordinary);
        ordinary->setStyle(style);
        // A child added to a window already on screen stays hidden until it is shown.
        readout->show();
        ordinary->show();
        return {readout, ordinary};
    }

    // The box as the window shows it, with what lies under it.
    QImage Shown(QWidget* box) { return Client->grab(QRect(box->mapTo(Client, QPoint(0, 0)), box->size())).toImage(); }

    // Owns the client and, through it, the panel, the button and every box a test has not deleted
    // itself.
    QWidget Window;
    QWidget* Client = new QWidget(&Window);
    TPanel* Panel = new TPanel(Client);
    QPushButton* Elsewhere = new QPushButton(QStringLiteral("Elsewhere"), Client);
    QWidget Other;  // takes the activation from the window
};

// Runs 480 pairs: 2 parents, 3 widths, 8 states and 10 texts.
TEST_F(ReadoutBoxes, LookExactlyAsOrdinaryBoxesWhateverTheyShow)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    // Among them are an empty text, letters that fonts often kern, and a number too long for the
    // narrowest box, which has to be cut off at the same pixel in both.
    const char* const texts[] = {"915", "82.00", "-0.00", "654.28", "-1", "19", "", "AVATAR To", "Ty 7.",
                                 "-123456789.0123"};
    // What is done to a box, to the readout and to the ordinary one alike.
    struct State {
        const char* Name;
        std::function<void(TReadoutBox*, const QString&)> ApplyToReadout;
        std::function<void(QLineEdit*, const QString&)> Apply;
    };
    // The same generic lambda fills both functions and is compiled once for each type of box; the
    // overloads above then pick the right call, so the two acts cannot drift apart.
    const auto both = [](const char* name, auto apply) { return State{name, apply, apply}; };
    const State states[] = {
        both("at rest", [](auto* box, const QString& text) { Put(box, text); }),
        both("read-only",
         [](auto* box, const QString& text) {
             // Read-only comes first, so the text must still get in when the program sets it.
             MakeReadOnly(box);
             Put(box, text);
         }),
        both("disabled",
         [](auto* box, const QString& text) {
             box->setEnabled(false);
             Put(box, text);
         }),
        both("selected",
         [](auto* box, const QString& text) {
             // The text goes in before the selection, because setting a text drops any selection.
             Put(box, text);
             SelectTwo(box);
         }),
        both("focused",
         [](auto* box, const QString& text) {
             Put(box, text);
             box->setFocus();
         }),
        both("typed, then left",
         [this](auto* box, const QString& text) {
             box->setFocus();
             // The typed text then replaces the "0". With the empty text no key is sent, and the
             // box keeps its "0" after having had the focus.
             SelectAll(box);
             // Keys go to the widget that really has the focus, which need not be the box object
             // itself.
             QTest::keyClicks(QApplication::focusWidget(), text);
             Elsewhere->setFocus();
         }),
        both("focused, window inactive",
         [this](auto* box, const QString& text) {
             Put(box, text);
             box->setFocus();
             // The box stays its window's focus widget while the window loses the activation, and
             // has to be drawn accordingly.
             Other.activateWindow();
             // A failure here leaves only this lambda; the comparison after it still runs.
             ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
         }),
        both("selected, window inactive",
         [this](auto* box, const QString& text) {
             Put(box, text);
             SelectTwo(box);
             Other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
         }),
    };
    for (QWidget* parent : {static_cast<QWidget*>(Panel), Client}) {
        for (const int width : {57, 89, 30}) {
            for (const State& state : states) {
                for (const char* text : texts) {
                    SCOPED_TRACE(testing::Message() << (parent == Panel ? "in the panel" : "on the window") << ", "
                                                    << width << " wide, " << state.Name << ": \"" << text << '"');
                    // The states that end with an inactive window leave the other one active, and
                    // the next pair must not start that way.
                    if (!Window.isActiveWindow()) {
                        Window.activateWindow();
                        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
                    }
                    // New boxes for every text, so no selection, focus or cursor carries over.
                    auto [readout, ordinary] = Boxes(parent, width);
                    // One after the other: a focused box takes the focus from the other.
                    state.ApplyToReadout(readout, QString::fromUtf8(text));
                    const QImage readoutShown = Shown(readout);
                    state.Apply(ordinary, QString::fromUtf8(text));
                    // Every pixel counts, and the first difference ends the test with the trace
                    // naming the case.
                    ASSERT_TRUE(readoutShown == Shown(ordinary));
                    // Both go before the next round, whose boxes are put in the same place.
                    delete readout;
                    delete ordinary;
                }
            }
        }
    }
}

// Assistive technology reads a box as an ordinary edit box, text and all.
TEST_F(ReadoutBoxes, ReadToAssistiveTechnologyAsOrdinaryBoxes)
{
    auto [readout, ordinary] = Boxes(Panel, 57);
    // Asked for once and kept, so the later texts and read-only changes must show through the same
    // interface. Qt owns it; the test must not delete it.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(readout);
    QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(ordinary);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->textInterface(), nullptr);
    readout->setAccessibleName(QStringLiteral("Distance"));
    ordinary->setAccessibleName(QStringLiteral("Distance"));
    for (const bool readOnly : {false, true}) {
        readout->SetReadOnly(readOnly);
        ordinary->setReadOnly(readOnly);
        for (const char* text : {"82.00", "typed", "-1", ""}) {
            SCOPED_TRACE(testing::Message() << (readOnly ? "read-only, " : "") << text);
            // Includes words as well as numbers: a reader must hear whatever the box holds, not
            // only a value.
            SetText(readout, text);
            ordinary->setText(text);
            EXPECT_EQ(read->role(), expected->role());
            EXPECT_EQ(read->text(QAccessible::Name), "Distance");
            EXPECT_EQ(read->state().editable, expected->state().editable);
            EXPECT_EQ(read->state().readOnly, expected->state().readOnly);
            EXPECT_EQ(read->state().passwordEdit, expected->state().passwordEdit);
            EXPECT_EQ(read->text(QAccessible::Value), text);
            // The length comes from the interface too; for the empty text the range is 0 to 0 and
            // must give an empty string.
            EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), text);
            // The box must read as one element, with nothing it may be built from offered as a
            // child.
            EXPECT_EQ(read->childCount(), 0);
        }
    }
}

// The keyboard and the mouse reach a box as they reach any edit box.
TEST_F(ReadoutBoxes, TakeTheFocusTheKeysAndTheClicksAsOrdinaryBoxes)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    auto [readout, ordinary] = Boxes(Client, 57);
    // Fixes the chain from button to readout to ordinary box, so that one Tab moves exactly one
    // step along it.
    QWidget::setTabOrder(Elsewhere, readout);
    QWidget::setTabOrder(readout, ordinary);
    // Null when the focus is on anything but a line edit, hence the checks before it is used.
    const auto typedInto = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };

    Elsewhere->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(readout->hasFocus());
    ASSERT_NE(typedInto(), nullptr);
    EXPECT_EQ(typedInto()->selectedText(), "0") << "Tab selects the text, as in any box";
    // Replaces the selected "0"; without the selection the box would not end up with just "12.5".
    QTest::keyClicks(typedInto(), "12.5");
    EXPECT_EQ(readout->Text(), "12.5");
    // A single Tab must be enough to leave, so the readout may not count as two stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(ordinary->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(readout->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(Elsewhere->hasFocus()) << "Shift+Tab leaves the box backwards";
    EXPECT_EQ(readout->Text(), "12.5");

    // A click puts the cursor where it puts it in an ordinary box.
    ordinary->setText(QStringLiteral("12.5"));
    std::vector<int> cursors;
    for (QWidget* box : {static_cast<QWidget*>(readout), static_cast<QWidget*>(ordinary)}) {
        // Takes the focus away first, so that each box gains it from the click itself.
        Elsewhere->setFocus();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 10));
        EXPECT_TRUE(box->hasFocus());
        ASSERT_NE(typedInto(), nullptr);
        cursors.push_back(typedInto()->cursorPosition());
    }
    EXPECT_EQ(cursors[0], cursors[1]);
    // Two cursors at 0 would agree as well, without showing that the click's position was used.
    EXPECT_GT(cursors[0], 0);
}

}  // namespace

}  // namespace Mivel
