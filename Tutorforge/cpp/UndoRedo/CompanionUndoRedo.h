#ifndef COMPANIONUNDOREDO_H
#define COMPANIONUNDOREDO_H

#include "UndoRedo.h"

class QAction;

// The authoring mode's history: the editor's, with a plain per-run temporary folder, nested
// transactions warned of, a log of every step, and undo and redo actions made from the stack.
// The window closing leaves the history alone.
// QML singleton: the engine creates the one instance through provider.
class CompanionUndoRedo : public UndoRedo
{
    Q_OBJECT

public:
    explicit CompanionUndoRedo(QQuickItem *parent = nullptr);
    ~CompanionUndoRedo() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);

    void undo() override;
    void redo() override;
    void closeUndoView() override {}
    bool isTemporaryDirAvailable() const override;
    void addCommand(QUndoCommand *command) override;

public slots:
    void onIndexChanged(int index) override;

private:
    QAction *mUndoAction;
    QAction *mRedoAction;
};

#endif // COMPANIONUNDOREDO_H
