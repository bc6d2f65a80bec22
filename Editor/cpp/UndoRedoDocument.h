#ifndef UNDOREDODOCUMENT_H
#define UNDOREDODOCUMENT_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class PropertyHash;
class QUndoCommand;

// What an undo history needs of the document it edits: the editor's open project, or the
// companion's tutorial. The program that owns the document installs it with
// UndoRedo::setDocument; without one the history keeps its steps and tells nobody.
class UndoRedoDocument
{
public:
    using FilenameTable = QMap<int, QMap<int, QString>>;
    using FilenameListTable = QMap<int, QMap<int, QStringList>>;

    virtual ~UndoRedoDocument() = default;

    virtual void setModified(bool modified) = 0;
    // The id of the marker command that makes a withdrawn step unredoable: the editor's by default.
    static constexpr int kUnredoableMarkerId = 18;
    virtual int unredoableMarkerId() const { return kUnredoableMarkerId; }
    // Shows the place a jump link names; an empty link drops a jump still waiting.
    virtual void showJumpLink(const QString &jumpLink) = 0;
    // The folder whose files the removal queue may delete besides the temporary folder.
    virtual QString documentFolder() const { return QString(); }
    // The file names of the document's resources, by resource kind and id.
    virtual void recordSavedFilenames(FilenameTable &names, FilenameListTable &lists) const
    {
        Q_UNUSED(names)
        Q_UNUSED(lists)
    }
    // Edits by target description, scene refreshes and layout draw modes are the editor's.
    virtual void registerModifyCommand(const PropertyHash &target, const QVariant &value, const QString &jumpLink)
    {
        Q_UNUSED(target)
        Q_UNUSED(value)
        Q_UNUSED(jumpLink)
    }
    // The commands the history pushes for them; null: none.
    virtual QUndoCommand *createRefreshSceneCommand(int sceneId, int layerId, bool refreshOnRedo)
    {
        Q_UNUSED(sceneId)
        Q_UNUSED(layerId)
        Q_UNUSED(refreshOnRedo)
        return nullptr;
    }
    virtual QUndoCommand *createLayoutDrawModeCommand(int drawMode)
    {
        Q_UNUSED(drawMode)
        return nullptr;
    }
};

#endif // UNDOREDODOCUMENT_H
