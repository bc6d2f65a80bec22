/*
 * Declares the UndoRedoDocument that stands for the project, reached through instance(). Callers
 * that hold only the base type use it to set the modified mark, show jump links and register
 * modify commands, and get the refresh and draw mode commands as plain QUndoCommand pointers.
 */
#ifndef PROJECTUNDODOCUMENT_H
#define PROJECTUNDODOCUMENT_H

#include "UndoRedoDocument.h"

// The open project as the document of the editor's undo history.
class ProjectUndoDocument : public UndoRedoDocument
{
public:
    static ProjectUndoDocument *instance();

    void setModified(bool modified) override;
    void showJumpLink(const QString &jumpLink) override;
    QString documentFolder() const override;
    void recordSavedFilenames(FilenameTable &names, FilenameListTable &lists) const override;
    void registerModifyCommand(const PropertyHash &target, const QVariant &value, const QString &jumpLink) override;
    QUndoCommand *createRefreshSceneCommand(int sceneId, int layerId, bool refreshOnRedo) override;
    QUndoCommand *createLayoutDrawModeCommand(int drawMode) override;
};

#endif // PROJECTUNDODOCUMENT_H
