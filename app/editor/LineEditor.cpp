/*
 * Takes a line file in and out of editing over the running traffic, and saves it. Begin takes a
 * document over, shows an edited map of it through Traffic and sets up the map input and the
 * panel. Leave takes the input down and emits the file to run, but keeps the document so that Edit
 * can go back to it. When Traffic signals Replaced, the model now shown is compared with EditModel
 * and Ran, and the document goes if it is neither. EditModel and Handing therefore have to be set
 * before the swap they explain.
 */
#include "app/editor/LineEditor.h"

#include "app/Application.h"
#include "app/editor/EditPanel.h"
#include "app/editor/EditedMap.h"
#include "app/editor/EditorKeys.h"
#include "app/editor/MapEditing.h"
#include "app/editor/PictureBeside.h"
#include "app/editor/UnfinishedLineText.h"
#include "app/layout/MapView.h"
#include "app/running/RunSource.h"
#include "edit/FileEdits.h"
#include "linefile/LineFileMessages.h"
#include "traffic/Traffic.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace Mivel {

namespace {

// Built from the formats Qt can read here: png and jpg would give "Pictures (*.png *.jpg);;All
// files (*)".
QString PictureFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return TLineEditor::tr("Pictures (%1);;All files (*)").arg(patterns.join(QLatin1Char(' ')));
}

// A file name of the file's name: letters kept, what a folder would
// misread replaced.
QString FileNameOf(const std::string& name)
{
    // Trimmed first, so that outer spaces do not turn into dashes: " North/South A " becomes
    // "North-South-A".
    QString file = QString::fromStdString(name).trimmed();
    for (QChar& c : file)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.isSpace() || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    // A leading dot would hide the file on Unix, and ".." would mean a folder.
    return file.isEmpty() || file.startsWith(QLatin1Char('.')) ? TLineEditor::tr("line") : file;
}

}  // namespace

TLineEditor::TLineEditor(TTraffic& traffic, const TMapView& view, QWidget* map, QWidget* window,
                         std::function<TEditPanel*()> makePanel)
    : QObject(window), Traffic(traffic), View(view), Map(map), Window(window), MakePanel(std::move(makePanel)),
      Folder(QStandardPaths::writableLocation(QStandardPaths::HomeLocation))
{
    AskSavePath = AskToSave(Window, tr("Save the line file"), tr("Line files (*.mivel.json)"),
                            QStringLiteral("mivel.json"), QFileDialog::DontUseNativeDialog);
    AskPicture = AskToOpen(Window, tr("Choose the map to draw lines on"), PictureFilter(),
                           QFileDialog::DontUseNativeDialog);
    AskDiscard = [this](const QString& file) {
        QMessageBox box(QMessageBox::Warning, Window->windowTitle(),
                        tr("The line file \"%1\" has changes that are not saved.").arg(file),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Window);
        box.setInformativeText(tr("Save them before going on?"));
        box.setDefaultButton(QMessageBox::Save);
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    Tell = [this](const QString& text, const QString& detail) {
        QMessageBox box(QMessageBox::Warning, Window->windowTitle(), text, QMessageBox::Ok, Window);
        box.setInformativeText(detail);
        box.exec();
    };
    connect(&Traffic, &TTraffic::Replaced, this, [this] { Replaced(); });
    Window->installEventFilter(this);

    auto* keys = new TEditorKeys(window);
    connect(this, &TLineEditor::EditingChanged, keys, &TEditorKeys::SetEditing);
    connect(keys, &TEditorKeys::Edit, this, &TLineEditor::Toggle);
    connect(keys, &TEditorKeys::New, this, &TLineEditor::ChooseNew);
    connect(keys, &TEditorKeys::Save, this, [this] { Save(); });
    connect(keys, &TEditorKeys::SaveAs, this, [this] { SaveAs(); });
    // An open name box keeps the selection it was opened with, so the history stands still until
    // the box is done; otherwise the name could land on another vertex.
    connect(keys, &TEditorKeys::Undo, this, [this] {
        if (Editing() && !MapInput->Naming())
            Document->History().undo();
    });
    connect(keys, &TEditorKeys::Redo, this, [this] {
        if (Editing() && !MapInput->Naming())
            Document->History().redo();
    });
    connect(keys, &TEditorKeys::SwitchFocus, this, [this] {
        // There is no panel until the first Begin makes it.
        if (!Panel)
            return;
        if (Panel->isAncestorOf(QApplication::focusWidget()))
            Map->setFocus(Qt::ShortcutFocusReason);
        else
            Panel->FirstControl()->setFocus(Qt::ShortcutFocusReason);
    });
}

TLineEditor::~TLineEditor()
{
    // The window goes first: nothing may reach it while the document goes.
    if (Document)
        disconnect(Document.get(), nullptr, this, nullptr);
}

TMapEditing* TLineEditor::OnMap() const
{
    return MapInput;
}

bool TLineEditor::Modified() const
{
    // Discarded silences the document and the running model alike, so a user who chose to lose the
    // changes is not asked again.
    return !Discarded && (Document ? Document->Modified() : Traffic.Model().Unsaved());
}

bool TLineEditor::MarksUnsaved() const
{
    return Document || Traffic.Model().Unsaved();
}

bool TLineEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the window loses what is not saved: the user says first.
    if (watched == Window && event->type() == QEvent::Close) {
        bool go = true;
        GuardHandler([&] { go = MayDiscard(); });
        if (!go) {
            // Ignoring the event tells Qt that the close is refused; returning true keeps the
            // window's own handler from seeing the event and accepting it.
            event->ignore();
            return true;
        }
    }
    return false;
}

void TLineEditor::Replaced()
{
    const TMapModel* now = &Traffic.Model();
    // Leave is handing the document over: the model that comes up now runs it, and is remembered
    // so that a later signal for the same model keeps the document.
    if (Handing) {
        Ran = now;
        return;
    }
    if (now == EditModel || now == Ran)
        return;
    Discarded = false;
    if (!Document)
        return;
    // Something else runs: the document, and its history, go.
    const bool wasEditing = Editing();
    // The map input and the panel refer to the document, so they let go of it before it is
    // destroyed.
    StopInput();
    EditModel = nullptr;
    Ran = nullptr;
    Document.reset();
    Discarded = false;
    if (wasEditing)
        emit EditingChanged(false);
    emit DocumentChanged();
}

void TLineEditor::Toggle()
{
    GuardHandler([this] {
        if (Editing())
            Leave();
        else
            Edit();
    });
}

bool TLineEditor::Edit()
{
    if (Editing())
        return true;
    if (Document) {
        // What runs is the document: back to it, history and all.
        Begin(std::move(Document));
        return true;
    }
    // The path and the unsaved state come along with the lines, so that Save still knows the file
    // they came from.
    TLineFileSource source = Traffic.Model().AsLineFile();
    if (source.Picture.isNull()) {
        Tell(tr("There is no map to draw lines on."), {});
        return false;
    }
    Begin(std::make_unique<TEditDocument>(std::move(source.File), std::move(source.Picture), source.Path,
                                          source.Unsaved));
    return true;
}

void TLineEditor::Begin(std::unique_ptr<TEditDocument> document)
{
    // What is replaced goes once the new map runs in its place.
    const std::unique_ptr<TEditDocument> before = std::move(Document);
    StopInput();
    Document = std::move(document);
    Discarded = false;
    auto model = std::make_unique<TEditedMap>(*Document, View);
    // Set before ShowMap, so that a Replaced signal raised inside it finds the editor's own model
    // and keeps the document.
    EditModel = model.get();
    Ran = nullptr;
    Traffic.ShowMap(std::move(model));

    MapInput = new TMapEditing(*Document, View, Map);
    if (!Panel)
        Panel = MakePanel();
    Panel->SetDocument(Document.get());
    connect(Document.get(), &TEditDocument::Changed, this, [this] { ShowChanges(); });
    connect(Document.get(), &TEditDocument::ModifiedChanged, this, &TLineEditor::DocumentChanged);
    // A step, an undo or a redo after a discard makes something to lose again, so the next
    // MayDiscard can ask.
    connect(&Document->History(), &QUndoStack::indexChanged, this, [this] { Discarded = false; });
    // Told last, when the map input exists: the undo and redo keys this turns on ask it whether a
    // name is being typed.
    emit EditingChanged(true);
    emit DocumentChanged();
}

void TLineEditor::StopInput()
{
    // The map input holds a reference to the document, so it goes first. MapInput is a QPointer
    // and becomes null by this, which makes a second call harmless.
    delete MapInput;
    if (Panel)
        Panel->SetDocument(nullptr);
    // Leave keeps the document alive, so its own signals have to be cut by hand; Begin connects
    // them again.
    if (Document)
        disconnect(Document.get(), nullptr, this, nullptr);
}

void TLineEditor::ShowChanges()
{
    if (!EditModel)
        return;
    // Update gives the changed areas in frame coordinates; they are turned into the widget's, so
    // that only those parts are repainted.
    for (const TRect& rect : EditModel->Update())
        Map->update(View.FrameToBox(rect));
    emit DocumentChanged();
}

// Needs a document. True means the user has been told and the caller must stop.
bool TLineEditor::TellUnfinished(const QString& doing)
{
    const std::vector<TUnfinishedLine> unfinished = UnfinishedLines(Document->File());
    if (unfinished.empty())
        return false;
    QStringList problems;
    for (const TUnfinishedLine& line : unfinished)
        problems.append(UnfinishedLineText(line));
    Tell(doing, problems.join(QLatin1Char('\n')));
    return true;
}

bool TLineEditor::Leave()
{
    if (!Editing())
        return true;
    // Asked before anything is taken down, so that a refusal leaves editing as it was.
    if (TellUnfinished(tr("The lines cannot run until each has enough vertices.")))
        return false;
    StopInput();
    Ran = nullptr;
    // The receiver has to show its model within the emit, where Replaced stores it in Ran. A swap
    // that came later would match neither pointer and drop the document just handed over.
    Handing = true;
    emit RunEdited(TRunSource::Edited(Document->File(), Document->Picture(), Document->Path()));
    Handing = false;
    EditModel = nullptr;
    emit EditingChanged(false);
    emit DocumentChanged();
    return true;
}

void TLineEditor::ChooseNew()
{
    GuardHandler([this] {
        const QString path = AskPicture(Folder);
        if (!path.isEmpty())
            NewOver(path);
    });
}

bool TLineEditor::NewOver(const QString& path)
{
    const QFileInfo picture(path);
    // Kept even when the picture is refused, so that the next dialog opens in the same folder.
    Folder = picture.absolutePath();
    TMapPictureLoad load = ReadMapPicture(picture.absoluteFilePath().toStdString());
    if (!load.Problems.empty()) {
        QStringList problems;
        for (TLineFileProblem& problem : load.Problems) {
            // Only a picture was read, not a line file, so a field name would mean nothing in the
            // message.
            problem.Field.clear();
            problems.append(LineFileMessage(problem, path));
        }
        Tell(tr("The picture \"%1\" cannot be a map.").arg(picture.fileName()), problems.join(QLatin1Char('\n')));
        return false;
    }
    return NewOver(path, std::move(load.Picture));
}

bool TLineEditor::NewOver(const QString& path, QImage picture)
{
    // The other overload has read the picture by now, so nobody is asked to give up changes for
    // one that cannot be a map.
    if (!MayDiscard())
        return false;
    const QFileInfo file(path);
    Folder = file.absolutePath();
    // The size is taken before the picture is moved into the document. Only the last suffix is
    // dropped: "city.v2.png" gives the name "city.v2".
    TLineFile lines = NewLineFile(file.completeBaseName().toStdString(), tr("Line 1").toStdString(),
                                  file.absoluteFilePath().toStdString(), picture.width(), picture.height());
    Begin(std::make_unique<TEditDocument>(std::move(lines), std::move(picture), QString(), false));
    return true;
}

// Asks nothing about unsaved changes and reads load.File unchecked, so the caller sees to both
// first.
void TLineEditor::Open(const TLineFileLoad& load)
{
    const QString path = QFileInfo(QString::fromStdString(load.Path)).absoluteFilePath();
    Folder = QFileInfo(path).absolutePath();
    Begin(std::make_unique<TEditDocument>(*load.File, load.Map, path, false));
}

QString TLineEditor::SuggestedPath(const TEditDocument& document) const
{
    if (!document.Path().isEmpty())
        return document.Path();
    const QString mapPath = QString::fromStdString(document.File().MapPath);
    // The file is suggested next to its map: with the map "/maps/city.png" and the name "Line A"
    // the result is "/maps/Line-A.mivel.json".
    const QString folder = mapPath.isEmpty() ? Folder : QFileInfo(mapPath).absolutePath();
    return folder + QLatin1Char('/') + FileNameOf(document.File().Name) + QStringLiteral(".mivel.json");
}

bool TLineEditor::SaveDocument(TEditDocument& document, const QString& path)
{
    // A map that no file holds yet, as a network's, is written beside it.
    const QString mapPath = QString::fromStdString(document.File().MapPath);
    const TPictureBeside map = mapPath.isEmpty() && document.Path().isEmpty() && !document.Picture().isNull()
                                   ? WritePictureBeside(document.Picture(), path)
                                   : PictureBeside(mapPath, path);
    // The picture is settled first because the document is saved with its path; if that fails, the
    // line file is not written.
    QString error = map.Error;
    if (error.isEmpty())
        error = document.SaveAs(path, map.Path.toStdString());
    if (!error.isEmpty()) {
        Tell(tr("The line file could not be saved as %1.").arg(path), error);
        return false;
    }
    Folder = QFileInfo(path).absolutePath();
    emit DocumentChanged();
    return true;
}

bool TLineEditor::Save()
{
    if (!Document)
        return SaveAs();
    // Checked before a path is asked for, so that no name is picked in vain.
    if (TellUnfinished(tr("The line file cannot be saved until each line has enough vertices.")))
        return false;
    if (Document->Path().isEmpty())
        return SaveAs();
    return SaveDocument(*Document, Document->Path());
}

bool TLineEditor::SaveAs()
{
    // What runs, when it is not the document, is saved as it is.
    std::unique_ptr<TEditDocument> copy;
    // The copy serves this one save and does not become Document, so edit mode is not entered.
    if (!Document) {
        TLineFileSource source = Traffic.Model().AsLineFile();
        if (source.Picture.isNull()) {
            Tell(tr("There is no map to save the lines with."), {});
            return false;
        }
        copy = std::make_unique<TEditDocument>(std::move(source.File), std::move(source.Picture), source.Path,
                                               source.Unsaved);
    }
    TEditDocument& saved = copy ? *copy : *Document;
    if (!copy && TellUnfinished(tr("The line file cannot be saved until each line has enough vertices.")))
        return false;
    const QString path = AskSavePath(SuggestedPath(saved));
    if (path.isEmpty() || !SaveDocument(saved, QFileInfo(path).absoluteFilePath()))
        return false;
    if (copy) {
        // The copy is gone on return, so the running model itself is told which file and picture
        // now hold its lines.
        Traffic.Model().SavedAs(saved.Path(), saved.File().MapPath);
        emit DocumentChanged();
    }
    return true;
}

bool TLineEditor::MayDiscard()
{
    if (!Modified())
        return true;
    const QString file = !Document                  ? Traffic.Model().Name()
                         : Document->Path().isEmpty() ? QString::fromStdString(Document->File().Name)
                                                      : QFileInfo(Document->Path()).fileName();
    switch (AskDiscard(file)) {
    case QMessageBox::Save:
        // A save that is cancelled or fails gives false, which stops the replacing or closing as
        // Cancel does.
        return Save();
    case QMessageBox::Discard:
        // Modified is false from here until the history moves, a document is begun or another
        // model runs.
        Discarded = true;
        return true;
    default:
        return false;
    }
}

}  // namespace Mivel
