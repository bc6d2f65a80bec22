#ifndef MODIFYLAYOUTDRAWMODE_H
#define MODIFYLAYOUTDRAWMODE_H

#include <QUndoCommand>

// Switches the scene layout view to a draw mode whenever the edits that follow it
// are undone or redone, and at the push.
class ModifyLayoutDrawMode : public QUndoCommand
{
public:
    // drawMode is one of the Gui draw-mode constants.
    explicit ModifyLayoutDrawMode(int drawMode);

    // The command stays owned by the stack.
    static ModifyLayoutDrawMode *Register(int drawMode);

    void undo() override;
    void redo() override;

private:
    void requestDrawMode() const;

    int mDrawMode;
};

#endif // MODIFYLAYOUTDRAWMODE_H
