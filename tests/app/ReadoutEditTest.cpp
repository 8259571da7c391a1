/*
 * Puts the box made by MakeEdit beside a plain QLineEdit of the same size and requires the two to
 * come out pixel for pixel alike. The fixture shows one window with two possible parents for the
 * boxes, a panel and the bare client, plus a button that can take the focus and a second window
 * that can take the activation. Boxes makes a fresh pair for each combination; a state's function
 * is then applied to one box and to the other, and Shown grabs each in turn. A second test
 * compares what the two tell the accessibility interface.
 */
#include "app/Controls.h"
#include "app/EditStyle.h"
#include "app/Panel.h"
#include "app/ReadoutEdit.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace Mivel {

namespace {

// A box as the window makes it, and beside it an ordinary QLineEdit in the
// same style: whatever is done to both, they must look the same, in place,
// under the window's panel or straight on the window.
class ReadoutEdits : public ::testing::Test {
protected:
    ReadoutEdits()
    {
        Window.setFont(FormFont());
        Window.setGeometry(100, 100, 400, 300);
        // As the scroll area's client under the window's controls.
        Client->setAutoFillBackground(true);
        Client->setGeometry(0, 0, 400, 300);
        // The panel begins at x = 200, while a box straight on the client ends at 8 + 89 = 97 at
        // the widest, so such a box is grabbed over the client alone.
        Panel->setGeometry(200, 10, 190, 200);
        Elsewhere->setGeometry(300, 250, 80, 30);  // under no box
        Other.setGeometry(600, 100, 100, 100);
        // Shown before the window, so that the window is the last to ask for the activation and
        // each test begins with it active.
        Other.show();
        Window.show();
        Window.activateWindow();
    }

    // The two boxes, `width` wide, on `parent`.
    std::pair<QLineEdit*, QLineEdit*> Boxes(QWidget* parent, int width)
    {
        QLineEdit* readout = MakeEdit(parent, "Readout", {8, 8, width, 21});
        // The starting "0" matters: when the empty text is typed, no key is sent and this is what
        // the box goes on showing.
        auto* ordinary = new QLineEdit(QStringLiteral("0"), parent);
        ordinary->setGeometry(8, 40, width, 21);
        auto* style = new TEditStyle;
        // setStyle does not take ownership, so the box is made the parent and the style goes with
        // it.
        style->setParent(ordinary);
        ordinary->setStyle(style);
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        readout->show();
        ordinary->show();
        return {readout, ordinary};
    }

    // The box as the window shows it, with what lies under it.
    QImage Shown(QLineEdit* box) { return Client->grab(QRect(box->mapTo(Client, QPoint(0, 0)), box->size())).toImage(); }

    // The widgets made with new belong to the window through their parents and are deleted with
    // it; only the two top-level windows are members by value.
    QWidget Window;
    QWidget* Client = new QWidget(&Window);
    TPanel* Panel = new TPanel(Client);
    QPushButton* Elsewhere = new QPushButton(QStringLiteral("Elsewhere"), Client);
    QWidget Other;  // takes the activation from the window
};

TEST_F(ReadoutEdits, LookExactlyAsOrdinaryBoxesWhateverTheyShow)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    // Besides plain numbers the list has an empty text and one of fifteen characters, which leaves
    // two pixels a character in a box 30 wide, so clipping and scrolling are compared too.
    const char* const texts[] = {"915", "82.00", "-0.00", "654.28", "-1", "19", "", "AVATAR To", "Ty 7.",
                                 "-123456789.0123"};
    // One way of bringing a box into a state. The same function runs on both boxes, so a
    // difference in the picture can only come from the boxes.
    struct State {
        const char* Name;
        std::function<void(QLineEdit*, const QString&)> Apply;
    };
    const State states[] = {
        {"at rest", [](QLineEdit* box, const QString& text) { box->setText(text); }},
        {"read-only",
         [](QLineEdit* box, const QString& text) {
             box->setReadOnly(true);
             box->setText(text);
         }},
        {"disabled",
         [](QLineEdit* box, const QString& text) {
             box->setEnabled(false);
             box->setText(text);
         }},
        {"selected",
         [](QLineEdit* box, const QString& text) {
             box->setText(text);
             // Two characters: all of "19" and "-1", a part of the longer texts, and nothing of
             // the empty one.
             box->setSelection(0, 2);
         }},
        {"focused",
         [](QLineEdit* box, const QString& text) {
             box->setText(text);
             box->setFocus();
         }},
        {"typed, then left",
         [this](QLineEdit* box, const QString& text) {
             box->setFocus();
             // The keys then replace the starting text; without the selection they would be added
             // to it.
             box->selectAll();
             QTest::keyClicks(box, text);
             Elsewhere->setFocus();
         }},
        {"focused, window inactive",
         [this](QLineEdit* box, const QString& text) {
             box->setText(text);
             box->setFocus();
             Other.activateWindow();
             // A failed ASSERT leaves only this function, so the loop still goes on to compare the
             // boxes.
             ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
         }},
        {"selected, window inactive",
         [this](QLineEdit* box, const QString& text) {
             box->setText(text);
             box->setSelection(0, 2);
             Other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&Other));
         }},
    };
    // Two parents, three widths, eight states and ten texts make 480 pairs. The cast gives the
    // list a single element type.
    for (QWidget* parent : {static_cast<QWidget*>(Panel), Client}) {
        for (const int width : {57, 89, 30}) {
            for (const State& state : states) {
                for (const char* text : texts) {
                    SCOPED_TRACE(testing::Message() << (parent == Panel ? "in the panel" : "on the window") << ", "
                                                    << width << " wide, " << state.Name << ": \"" << text << '"');
                    // The states with an inactive window leave the other window active, so the
                    // activation has to be won back before the next pair.
                    if (!Window.isActiveWindow()) {
                        Window.activateWindow();
                        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
                    }
                    auto [readout, ordinary] = Boxes(parent, width);
                    // One after the other: a focused box takes the focus from the other.
                    state.Apply(readout, QString::fromUtf8(text));
                    const QImage readoutShown = Shown(readout);
                    // The window is not activated again between the two boxes: in the inactive
                    // states this one gets its focus or selection with the other window already
                    // active.
                    state.Apply(ordinary, QString::fromUtf8(text));
                    ASSERT_TRUE(readoutShown == Shown(ordinary));
                    // The next pair goes to the same places, so this one must be gone before it is
                    // grabbed. After a failed comparison the parent deletes them instead.
                    delete readout;
                    delete ordinary;
                }
            }
        }
    }
}

// Assistive technology reads a box as an ordinary edit box, text and all.
TEST_F(ReadoutEdits, ReadToAssistiveTechnologyAsOrdinaryBoxes)
{
    auto [readout, ordinary] = Boxes(Panel, 57);
    // Qt keeps and owns the interfaces it hands out here; they are not deleted by the test.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(readout);
    QAccessibleInterface* expected = QAccessible::queryAccessibleInterface(ordinary);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->textInterface(), nullptr);
    // The interfaces are fetched once and the text changed under them, so they must read the box's
    // present text and not a copy from when they were made.
    for (const char* text : {"82.00", "typed", "-1", ""}) {
        SCOPED_TRACE(text);
        SetText(readout, text);
        SetText(ordinary, text);
        EXPECT_EQ(read->role(), expected->role());
        EXPECT_EQ(read->state().editable, expected->state().editable);
        EXPECT_EQ(read->state().passwordEdit, expected->state().passwordEdit);
        EXPECT_EQ(read->text(QAccessible::Value), text);
        EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), text);
    }
}

}  // namespace

}  // namespace Mivel
