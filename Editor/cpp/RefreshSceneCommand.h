#ifndef REFRESHSCENECOMMAND_H
#define REFRESHSCENECOMMAND_H

#include <QUndoCommand>

// Brackets a scene edit: one with refreshOnRedo false goes first in the sequence and
// refreshes the scene after an undo; one with it true goes last and refreshes after
// a later redo. The push itself refreshes nothing.
class RefreshSceneCommand : public QUndoCommand
{
public:
    // layerId -1 refreshes every layer of the scene.
    RefreshSceneCommand(int sceneId, int layerId, bool refreshOnRedo);

    void undo() override;
    void redo() override;

private:
    void requestRefresh() const;

    int mSceneId;
    int mLayerId;
    bool mFirstRedo = true;
    bool mRefreshOnRedo;
};

#endif // REFRESHSCENECOMMAND_H
