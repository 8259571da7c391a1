/*
 * Shows a line file in a column of fields and turns what the user does there into steps of the
 * document's history. A field's signal leads to a changed copy of the file, which goes to the
 * document's Change; the document's Changed signal then leads back to Refresh, which rewrites the
 * fields from the document with their signals blocked. A refused value never reaches the history:
 * Refresh puts the old one back and the note says why. The controls must exist before they are
 * connected, and they stay disabled until SetDocument gives them a document.
 */
#include "app/editor/EditPanel.h"

#include "app/Application.h"
#include "app/editor/ColourButton.h"
#include "app/editor/UnfinishedLineText.h"
#include "edit/FileEdits.h"
#include "line/LineFileLimits.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Mivel {

namespace {

// A caption that names its box for assistive technology too.
QLabel* Caption(const QString& text, QWidget* box, QWidget* parent)
{
    // As the label's buddy, the box gets the focus when the letter after the ampersand is pressed
    // with Alt. The ampersand is no part of the spoken name, so "T&itle" is announced as "Title".
    auto* label = new QLabel(text, parent);
    label->setBuddy(box);
    QString name = text;
    name.remove(QLatin1Char('&'));
    box->setAccessibleName(name);
    return label;
}

QDoubleSpinBox* SecondsBox(double least, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(least, MaxSeconds);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    box->setSuffix(QStringLiteral(" s"));
    // Without this, typing 12.5 would report 1, 12 and 12.5, each a step of its own in the
    // history. Now the value is reported once, on Enter or when the box is left; the arrows still
    // report at once.
    box->setKeyboardTracking(false);
    return box;
}

// The colour is 0xRRGGBB; fromRgb ignores the top byte and gives an opaque colour, so 0x00ff0000
// is a full red, not a transparent one.
QIcon Swatch(std::uint32_t colour)
{
    QPixmap swatch(12, 12);
    swatch.fill(QColor::fromRgb(colour));
    return QIcon(swatch);
}

}  // namespace

TEditPanel::TEditPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAccessibleName(tr("Line file"));
    CreateControls();
    ConnectFields();
    setEnabled(false);
}

// Builds the column from top to bottom. Qt's default Tab order is the order in which widgets are
// created, so moving a creation here also moves the control for keyboard users. Each box is made
// before its caption, which needs it as its buddy.
void TEditPanel::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    FileName = new QLineEdit(this);
    // The file's own name, shown in the window's title; not its file name.
    layout->addWidget(Caption(tr("T&itle"), FileName, this));
    FileName->setToolTip(tr("The name of the line file, shown in the window's title"));
    layout->addWidget(FileName);
    SavedAs = new QLabel(this);
    SavedAs->setAccessibleName(tr("Saved as"));
    SavedAs->setWordWrap(true);
    layout->addWidget(SavedAs);

    Lines = new QListWidget(this);
    layout->addSpacing(4);
    layout->addWidget(Caption(tr("&Lines"), Lines, this));
    Lines->setFixedHeight(62);
    Lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lines->setTextElideMode(Qt::ElideRight);
    layout->addWidget(Lines);
    auto* lineButtons = new QHBoxLayout;
    AddLine = new QPushButton(tr("Add"), this);
    AddLine->setAccessibleName(tr("Add a line"));
    AddLine->setToolTip(tr("Add a line"));
    RemoveLine = new QPushButton(tr("Remove"), this);
    RemoveLine->setAccessibleName(tr("Remove the line"));
    RemoveLine->setToolTip(tr("Remove the selected line"));
    lineButtons->addWidget(AddLine);
    lineButtons->addWidget(RemoveLine);
    layout->addLayout(lineButtons);

    LineName = new QLineEdit(this);
    layout->addSpacing(4);
    layout->addWidget(Caption(tr("&Name"), LineName, this));
    layout->addWidget(LineName);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(4);
    fields->setVerticalSpacing(2);
    Code = new QLineEdit(this);
    // Takes one to three letters. A line edit with a validator sends editingFinished only for
    // acceptable text, so an empty code is never passed on to ChangeLine.
    Code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{1,3}")), Code));
    Colour = new TColourButton(this);
    Trains = new QSpinBox(this);
    Trains->setRange(1, MaxTrains);
    Trains->setKeyboardTracking(false);
    Headway = SecondsBox(MinHeadway, this);
    Speed = new QDoubleSpinBox(this);
    // With two decimals, 0.01 is the smallest step above zero, so a speed of 0 cannot be entered.
    // Dwell, by contrast, may be 0.
    Speed->setRange(0.01, MaxSpeed);
    Speed->setDecimals(2);
    Speed->setKeyboardTracking(false);
    Speed->setToolTip(tr("Map pixels a second; 100 is the city line's speed"));
    Dwell = SecondsBox(0, this);
    Dwell->setToolTip(tr("Seconds a train stands at each station"));
    Headway->setToolTip(tr("Seconds between two trains leaving"));
    int row = 0;
    // The casts give all the pairs one type, without which the braced list could not be deduced.
    for (const auto& [caption, box] : {std::pair(tr("&Code"), static_cast<QWidget*>(Code)),
                                       std::pair(tr("C&olour"), static_cast<QWidget*>(Colour)),
                                       std::pair(tr("&Trains"), static_cast<QWidget*>(Trains)),
                                       std::pair(tr("&Headway"), static_cast<QWidget*>(Headway)),
                                       std::pair(tr("&Speed"), static_cast<QWidget*>(Speed)),
                                       std::pair(tr("&Dwell"), static_cast<QWidget*>(Dwell))}) {
        fields->addWidget(Caption(caption, box, this), row, 0);
        fields->addWidget(box, row, 1);
        ++row;
    }
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);
    Loop = new QCheckBox(tr("Loo&p"), this);
    Loop->setAccessibleName(tr("Loop"));
    Loop->setToolTip(tr("The path closes back to its first vertex"));
    Draw = new QCheckBox(tr("Dra&wn"), this);
    Draw->setAccessibleName(tr("Drawn on the map"));
    Draw->setToolTip(tr("Off for a map that already shows the line"));
    layout->addWidget(Loop);
    layout->addWidget(Draw);

    Note = new QLabel(this);
    Note->setAccessibleName(tr("Note"));
    Note->setWordWrap(true);
    // The note can repeat text from the user, such as a code; as plain text it is shown letter for
    // letter and not read as markup.
    Note->setTextFormat(Qt::PlainText);
    // The note takes the spare height, which keeps Save and Run at the foot of the column.
    layout->addWidget(Note, 1, Qt::AlignTop);

    Save = new QPushButton(tr("Save (Ctrl+S)"), this);
    Save->setAccessibleName(tr("Save"));
    Save->setToolTip(tr("Save the line file (Ctrl+S; Ctrl+Shift+S saves it under another name)"));
    Run = new QPushButton(tr("Run (Ctrl+E)"), this);
    Run->setAccessibleName(tr("Run"));
    Run->setToolTip(tr("Leave the editor and run the lines from the start (Ctrl+E or Escape)"));
    layout->addWidget(Save);
    layout->addWidget(Run);
}

QWidget* TEditPanel::FirstControl() const
{
    return FileName;
}

// Ties each field to one kind of change. The fields of the selected line go through ChangeLine;
// the file's title and the adding and removing of lines call the document's Change themselves.
void TEditPanel::ConnectFields()
{
    connect(Save, &QPushButton::clicked, this, &TEditPanel::SaveClicked);
    connect(Run, &QPushButton::clicked, this, &TEditPanel::RunClicked);
    connect(FileName, &QLineEdit::editingFinished, this, [this] {
        GuardHandler([this] {
            TLineFile file = Document->File();
            file.Name = FileName->text().toStdString();
            Document->Change(tr("Rename the file"), file, Document->Selection());
            // If the name is the same as before, Change makes no step and sends no signal, so the
            // box is refreshed here to show a long name from its beginning again.
            Refresh();
        });
    });
    // Row -1 means that no row is current. The selected line's own row is ignored too, as
    // selecting it again would drop its selected vertex.
    connect(Lines, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != Document->Selection().Line)
            Document->Select({row, -1});
    });
    connect(AddLine, &QPushButton::clicked, this, [this] {
        GuardHandler([this] {
            const int count = static_cast<int>(Document->File().Lines.size());
            if (const auto changed = Mivel::AddLine(Document->File(), tr("Line %1").arg(count + 1).toStdString()))
                Document->Change(tr("Add a line"), *changed, {count, -1});
        });
    });
    connect(RemoveLine, &QPushButton::clicked, this, [this] {
        GuardHandler([this] {
            const int line = Document->Selection().Line;
            if (const auto changed = Mivel::RemoveLine(Document->File(), line))
                Document->Change(tr("Remove a line"), *changed, {std::max(line - 1, 0), -1});
        });
    });
    connect(LineName, &QLineEdit::editingFinished, this, [this] {
        ChangeLine(tr("Rename the line"), [this](TFileLine& line) { line.Name = LineName->text().toStdString(); });
    });
    connect(Code, &QLineEdit::editingFinished, this, [this] {
        const QString code = Code->text();
        ChangeLine(tr("Change the code"), [&code](TFileLine& line) { line.Code = code.toStdString(); },
                   tr("Another line has the code %1.").arg(code));
    });
    // A QRgb carries alpha in its top byte, and the mask drops it: 0xffcc0000 is stored as
    // 0xcc0000. Otherwise choosing the same colour again would differ from the file and make a
    // step.
    connect(Colour, &TColourButton::Chosen, this, [this](const QColor& colour) {
        ChangeLine(tr("Change the colour"),
                   [&colour](TFileLine& line) { line.Colour = static_cast<std::uint32_t>(colour.rgb()) & 0xffffffu; });
    });
    connect(Trains, &QSpinBox::valueChanged, this, [this](int value) {
        ChangeLine(tr("Change the trains"), [value](TFileLine& line) { line.Trains = value; });
    });
    connect(Headway, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        ChangeLine(tr("Change the headway"), [value](TFileLine& line) { line.Headway = value; });
    });
    connect(Speed, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        ChangeLine(tr("Change the speed"), [value](TFileLine& line) { line.Speed = value; });
    });
    connect(Dwell, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        ChangeLine(tr("Change the dwell"), [value](TFileLine& line) { line.Dwell = value; });
    });
    // When the change is refused, Refresh sets the tick back, and its blockers keep that from
    // counting as another toggle.
    connect(Loop, &QCheckBox::toggled, this, [this](bool loop) {
        ChangeLine(loop ? tr("Close the loop") : tr("Open the loop"), [loop](TFileLine& line) { line.Loop = loop; },
                   tr("A loop needs at least 3 vertices."));
    });
    connect(Draw, &QCheckBox::toggled, this, [this](bool draw) {
        ChangeLine(draw ? tr("Draw the line") : tr("Leave the line undrawn"), [draw](TFileLine& line) { line.Draw = draw; });
    });
}

// The previous document must still exist at this call, because it is disconnected here. Null
// leaves the panel disabled with its last contents.
void TEditPanel::SetDocument(TEditDocument* document)
{
    if (Document)
        disconnect(Document, nullptr, this, nullptr);
    Document = document;
    setEnabled(Document != nullptr);
    if (!Document)
        return;
    // Whatever the document reports, be it a step, an undo, a selection or a notice, ends the
    // refusal shown, so this must be cleared before Refresh reads it.
    connect(Document, &TEditDocument::Changed, this, [this] {
        Refusal.clear();
        Refresh();
    });
    Refusal.clear();
    Refresh();
}

// Applies `change` to a copy of the selected line and lets SetLine decide whether the file may
// have it. `change` runs before this returns, so callers can capture their own arguments by
// reference. On success no Refresh is needed here, as the document's signal brings it; a value
// equal to the old one makes no step.
void TEditPanel::ChangeLine(const QString& action, const std::function<void(TFileLine&)>& change,
                            const QString& refusal)
{
    GuardHandler([&] {
        if (!Document)
            return;
        const TEditSelection selection = Document->Selection();
        TFileLine line = Document->File().Lines[static_cast<std::size_t>(selection.Line)];
        change(line);
        if (const auto changed = SetLine(Document->File(), selection.Line, line)) {
            Document->Change(action, *changed, selection);
            return;
        }
        // Set before Refresh, which both shows the reason and, because of it, overwrites a code
        // box that still has the focus.
        Refusal = refusal;
        Refresh();
    });
}

// Needs a document. Rewrites the fields from it, but leaves a text box with the focus alone, so
// that a half-typed text is not lost when something else changes.
void TEditPanel::Refresh()
{
    const TLineFile& file = Document->File();
    const TEditSelection selection = Document->Selection();
    const TFileLine& line = file.Lines[static_cast<std::size_t>(selection.Line)];
    const std::vector<TUnfinishedLine> unfinished = UnfinishedLines(file);
    QStringList messages;
    std::vector<QString> lineMessages(file.Lines.size());
    for (const TUnfinishedLine& open : unfinished) {
        const QString message = UnfinishedLineText(open);
        // A row has room for one message, so a later one for the same line replaces it; the note
        // lists them all.
        lineMessages[static_cast<std::size_t>(open.Line)] = message;
        messages.append(message);
    }

    // Setting a box would otherwise look like the user's own edit: undoing a headway change would
    // push a new step and so discard the steps that could be redone. It also keeps a value the box
    // rounds to two decimals from being written back to the file.
    const QSignalBlocker blockers[] = {QSignalBlocker(FileName), QSignalBlocker(Lines), QSignalBlocker(LineName),
                                       QSignalBlocker(Code), QSignalBlocker(Trains), QSignalBlocker(Headway),
                                       QSignalBlocker(Speed), QSignalBlocker(Dwell), QSignalBlocker(Loop),
                                       QSignalBlocker(Draw)};
    // A long name shows from its beginning.
    if (!FileName->hasFocus()) {
        FileName->setText(QString::fromStdString(file.Name));
        FileName->setCursorPosition(0);
    }
    SavedAs->setText(Document->Path().isEmpty() ? tr("Not saved yet") : QFileInfo(Document->Path()).fileName());
    SavedAs->setToolTip(Document->Path());

    // Rows are reused, with only the surplus taken off the end. takeItem hands the item over to
    // the caller, hence the delete.
    while (Lines->count() > static_cast<int>(file.Lines.size()))
        delete Lines->takeItem(Lines->count() - 1);
    for (std::size_t i = 0; i < file.Lines.size(); ++i) {
        if (static_cast<int>(i) >= Lines->count())
            Lines->addItem(QString());
        QListWidgetItem* item = Lines->item(static_cast<int>(i));
        const TFileLine& shown = file.Lines[i];
        QString text = QString::fromStdString(shown.Code) + QStringLiteral(" · ") + QString::fromStdString(shown.Name);
        if (!lineMessages[i].isEmpty())
            text += QStringLiteral(" ") + tr("(unfinished)");
        item->setText(text);
        item->setIcon(Swatch(shown.Colour));
        item->setToolTip(lineMessages[i]);
    }
    // Comes after the rows are made, since a line just added has no row before that.
    Lines->setCurrentRow(selection.Line);
    // The last line cannot be removed, because the selection, and the code here that indexes by
    // it, need one.
    RemoveLine->setEnabled(file.Lines.size() > 1);
    AddLine->setEnabled(file.Lines.size() < MaxLinesIn(file.Version));

    if (!LineName->hasFocus()) {
        LineName->setText(QString::fromStdString(line.Name));
        LineName->setCursorPosition(0);
    }
    // After Enter the box keeps the focus, so a refused code has to be replaced even then;
    // otherwise it would stay on show as if accepted.
    if (!Code->hasFocus() || !Refusal.isEmpty())
        Code->setText(QString::fromStdString(line.Code));
    Colour->SetColour(QColor::fromRgb(line.Colour));
    Trains->setValue(line.Trains);
    Headway->setValue(line.Headway);
    Speed->setValue(line.Speed);
    Dwell->setValue(line.Dwell);
    Loop->setChecked(line.Loop);
    Draw->setChecked(line.Draw);

    if (!Document->Notice().isEmpty())
        messages.prepend(Document->Notice());
    // Prepended last, the refusal stands first, then the notice, then the unfinished lines.
    if (!Refusal.isEmpty())
        messages.prepend(Refusal);
    Note->setText(messages.join(QLatin1Char('\n')));
    Save->setEnabled(unfinished.empty());
    Run->setEnabled(unfinished.empty());
}

}  // namespace Mivel
