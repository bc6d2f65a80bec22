#ifndef TESTFILES_H
#define TESTFILES_H

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QPoint>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

class QQmlEngine;
class QWindow;

class VariableData;

// What the window tests need beyond the editor's own services: a private folder, file
// writes that damage a project, a digest of a folder, and the undoable creation of a
// variable (the pages that offer it come later).
class TestFiles : public QObject
{
    Q_OBJECT

public:
    // The engine whose texts installEditorTranslation translates anew.
    void setEngine(QQmlEngine *engine) { mEngine = engine; }
    // A new empty folder of that name in the private folder; empty on failure.
    Q_INVOKABLE QString makeFolder(const QString &name);
    // Writes the text as UTF-8, making the folders above the file.
    Q_INVOKABLE bool writeFile(const QString &path, const QString &text);
    // Keeps the first count bytes of the file.
    Q_INVOKABLE bool truncateFile(const QString &path, int count);
    Q_INVOKABLE bool copyFolder(const QString &source, const QString &destination);
    // Names, sizes and contents of every file below the folder, as one hex digest.
    Q_INVOKABLE QString folderDigest(const QString &path) const;
    Q_INVOKABLE QStringList zipEntries(const QString &zipPath) const;
    // Creates a project variable as one undoable step; its id, or -1.
    Q_INVOKABLE int createVariable(const QString &name);
    // Changes a property of the named project variable as one undoable step.
    Q_INVOKABLE bool changeVariable(const QString &name, const QString &property, const QVariant &value);
    // The property of the named project variable; undefined when there is no such variable.
    Q_INVOKABLE QVariant variableValue(const QString &name, const QString &property) const;
    // A visible object of that name below root (dialogs hidden or on their way out are skipped).
    Q_INVOKABLE QObject *visibleObject(QObject *root, const QString &objectName) const;
    // The windows on screen besides the window of the item, by title; closeWindows closes them.
    Q_INVOKABLE QStringList otherWindows(QObject *item) const;
    Q_INVOKABLE void closeOtherWindows(QObject *item) const;
    // A new project folder with the smallest project data that loads; its project file.
    Q_INVOKABLE QString makeProject(const QString &name);
    // The newest other shown window (a popup), drawn and cut into bands from top to bottom: per band
    // the number of pixels far from the band's commonest colour, its ink. Empty without one.
    // With a path, the drawing is saved there as well.
    Q_INVOKABLE QVariantList otherWindowInk(QObject *item, int bands, const QString &path = QString()) const;
    // The colour the window of a Qt Quick item shows at a point of the item, as the screen has it
    // (the offscreen platform's own grab of a window comes back empty). Invalid without a window.
    Q_INVOKABLE QColor shownColor(QObject *item, double x, double y) const;
    // What a SpriteStudio preview item shows: "tint", [red, green, blue, alpha], and "frameTime",
    // in frames of its animation. Empty for another item.
    Q_INVOKABLE QVariantMap spriteStudioState(QObject *item) const;
    // The folder scripts/make-guide-pictures.sh names in TESSAL_GUIDE_PICTURES for the user
    // guide's pictures; empty when unset.
    Q_INVOKABLE QString pictureFolder() const;
    // Saves what the window of the item shows, or the picture in sourceFile, as a small PNG: at
    // most width pixels wide, in at most 256 colours. False when there is nothing to save.
    Q_INVOKABLE bool savePicture(QObject *item, const QString &path, int width, const QString &sourceFile = QString()) const;
    // Forgets what the pages stored under the settings category (pane sizes, dialog places), so
    // that a page made next starts from its own sizes.
    Q_INVOKABLE void forgetSettings(const QString &category) const;
    // The bytes of memory the process holds now (its resident set).
    Q_INVOKABLE double residentBytes() const;
    // The interface translation, chosen as the editor's start chooses it, taken from the build's
    // compiled translations; the texts shown are translated anew.
    Q_INVOKABLE void installEditorTranslation();
    // The texts shown below the item that do not fit or read: elided, drawn past their item or
    // past what clips them, or (with a language "en" or "ja") written in the other language, unless
    // they lie in an item whose showsProjectData is true (names the user gave). Rows of lists
    // are left out of the fit checks unless the list's rowsFit is true.
    // One line per text: the fault, the text and where it is.
    Q_INVOKABLE QStringList shownTextFaults(QObject *root, const QString &language) const;
    // The texts shown below the item that are hard to read on what is drawn behind them (the
    // colour most of their box shows in windowPicture, a file of what the window's content item shows):
    // a contrast below 4.5 to 1. Dimmed texts (disabled, drawn half transparent or in one of the
    // dimmed colours) are meant to be faint and are left out.
    Q_INVOKABLE QStringList faintTextFaults(QObject *root, const QString &windowPicture, const QVariantList &dimmedColours) const;
    // Presses and releases the key in the window as the user would, shortcuts included; without a
    // window, in the window that has the focus. A window the press closes gets no release.
    Q_INVOKABLE bool keyClick(QObject *window, int key, int modifiers = 0);
    // The file dialogs alive in the process (only the shown ones), and the number of shown
    // ones that a Cancel closed.
    Q_INVOKABLE int fileDialogCount(bool shownOnly = false) const;
    Q_INVOKABLE int cancelShownFileDialogs() const;
    // An animation-only record holding animations of those names, put straight into the
    // project as a fixture (not an edit); its id, or -1.
    Q_INVOKABLE int addAnimOnlyFixture(const QString &name, const QStringList &animationNames);
    // Starts the program in the folder with the variables added to the environment, its output
    // passed through; false when it does not start. Its exit code, or -1 while it runs.
    Q_INVOKABLE bool startProgram(const QString &program, const QString &folder, const QVariantMap &environment);
    Q_INVOKABLE int programExitCode() const;
    // The share of the picture's opaque pixels in source that the frame file shows at (x, y),
    // each channel within a few levels.
    Q_INVOKABLE double pictureMatch(const QString &framePath, int x, int y, const QString &picturePath,
                                    const QRectF &source) const;
    // The pixels of the file within area whose colour is the colour (a few levels apart at
    // most): [their mean x, their mean y, their count].
    Q_INVOKABLE QVariantList colourCentre(const QString &path, const QColor &colour, const QRectF &area) const;
    // The size of the picture in the file; invalid when it cannot be read.
    Q_INVOKABLE QSize pictureSize(const QString &path) const;
    // Where the tutorial player last heard the window or menu of that name to be.
    Q_INVOKABLE QPoint tutorialWindowPosition(const QString &name) const;
    // Collects every message logged from now on, of any type (they are still written out).
    Q_INVOKABLE void startLogCapture();
    // The messages logged since startLogCapture; collecting stops.
    Q_INVOKABLE QStringList takeLog();

private:
    VariableData *findVariable(const QString &name) const;
    QList<QWindow *> shownWindowsBesides(QObject *item) const;

    QTemporaryDir mFolder;
    QProcess mProgram;
    QQmlEngine *mEngine = nullptr;
    // By root and name: the objects of that name below root as the last search saw them.
    mutable QHash<QPair<QObject *, QString>, QVector<QPointer<QObject>>> mNamedObjects;
};

#endif // TESTFILES_H
