#ifndef UNDOREDO_H
#define UNDOREDO_H

#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QJSEngine;
class QQmlEngine;
class QTemporaryDir;
class QUndoCommand;
class QUndoStack;
class PropertyHash;
class UndoMergeableCommand;
class UndoRedoDocument;

// The editor's one undo history. Pages bracket every edit in a transaction;
// data setters ask inTransaction() whether to record a command or assign directly.
// Quick single transactions of the same name merge into one step.
class UndoRedo : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)

public:
    static constexpr int kUndoLimit = 10;
    // A single transaction may merge into the previous one begun less than this many ms before.
    static constexpr int kMergeInterval = 1000;

    // Milliseconds from a monotonic clock.
    using Clock = std::function<qint64()>;

    // What another program's history does differently from the editor's.
    struct Flavour
    {
        // A transaction opened inside another is logged as a warning, not as a debug line.
        bool warnNestedTransaction = false;
        // A per-run QTemporaryDir of the default template, in place of the per-process folder.
        bool plainTemporaryDir = false;
        // redo() redoes the step above the index even when it is the unredoable marker.
        bool redoMarker = false;
    };

    explicit UndoRedo(QQuickItem *parent = nullptr);
    ~UndoRedo() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static UndoRedo *instance();
    // The document the history edits (not owned); null: none.
    static void setDocument(UndoRedoDocument *document);
    static UndoRedoDocument *document();

    // True also while a sequence is open.
    bool canUndo() const;
    // False also when the step above the index is the unredoable marker.
    bool canRedo() const;

    Q_INVOKABLE bool inTransaction() const { return mInTransaction; }
    Q_INVOKABLE void beginSequence(const QString &name);
    Q_INVOKABLE void endSequence();
    Q_INVOKABLE void beginSingle(const QString &name = QString());
    Q_INVOKABLE void endSingle();
    Q_INVOKABLE void setUnmergeable() { mUnmergeable = true; }
    Q_INVOKABLE virtual void undo();
    Q_INVOKABLE virtual void redo();
    Q_INVOKABLE void clear();
    // Reverts the last step and discards it, so that it cannot be redone.
    Q_INVOKABLE void undoAndMakeUnredoable();
    // Takes back the sequence just closed when it left a step, and makes it unredoable; a
    // sequence that recorded nothing leaves the history, and the user's last edit, alone.
    Q_INVOKABLE bool rollBackLastSequence();
    // The same, but done by the user's next undo or redo in place of its own step: a gesture
    // cut short by that undo is what the undo takes back, and nothing before it.
    Q_INVOKABLE void rollBackLastSequenceOnNextRequest();
    Q_INVOKABLE virtual void closeUndoView() { clear(); }
    Q_INVOKABLE QString lastTransactionName() const { return mLastTransactionName; }
    // The name of the open transaction; empty outside one.
    QString transactionName() const { return mTransactionName; }
    Q_INVOKABLE void requestRefreshScene(int sceneId, int layerId, bool refreshOnRedo);
    Q_INVOKABLE void requestSetLayoutDrawMode(int drawMode);
    Q_INVOKABLE virtual bool isTemporaryDirAvailable() const;

    // Takes ownership; pushes the command or merges it into the previous one.
    virtual void addCommand(QUndoCommand *command);
    bool mergeable() const { return mMergeable; }
    int sequenceDepth() const { return mSequenceDepth; }
    // Routes an edit described by its target ("region", "subRegion" and the record ids) to the
    // record kind's own command; unknown regions and ids below 0 change nothing.
    void registerModifyCommand(const PropertyHash &target, const QVariant &value, const QString &jumpLink);

    // A new numbered folder inside the temporary folder; empty on failure.
    QString createTemporaryDir();
    QString getTemporaryDirPath() const;

    void updateSavedIndex();
    // Stack index of the saved state; -1 when that state can no longer be reached.
    int getSavedIndex() const;
    const QUndoStack *undoStack() const { return mUndoStack; }

    void setClock(Clock clock) { mClock = std::move(clock); }

    // Hands a jump link, when not empty, to the document, which shows the changed place.
    static void showJumpLink(const QString &jumpLink);
    // The first redo runs at the push, while the user still looks at the change: only later ones jump.
    static void showRedoJumpLink(bool *firstRedo, const QString &jumpLink);

    // Files and folders (with a trailing "/") whose deletion waits for the next save.
    static void addRemoveFilename(const QString &path);
    static void deleteRemoveFilename(const QString &path);
    // Deletes only what lies inside the project folder or the undo temporary folder.
    static void flushRemoveFilename();
    static void changeRemoveFilenamePath(const QString &oldPath, const QString &newPath);
    static void clearRemoveFilename();
    static QSet<QString> getRemoveFilenames();

    // File names of the resources at the last load or save, by resource kind and id.
    static void resetSavedFilename();
    static QString getSavedFilename(int kind, int id);
    static QStringList getSavedFilenameList(int kind, int id);

signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    // The stack moved: a step was done, merged, undone or redone. Views that draw the project
    // without hearing of each edit draw again.
    void stepChanged();

public slots:
    void onCanUndoChanged(bool canUndo);
    void onCanRedoChanged(bool canRedo);
    virtual void onIndexChanged(int index);

protected:
    UndoRedo(const Flavour &flavour, QQuickItem *parent);

private:
    void createTemporaryFolder();
    void createPlainTemporaryFolder();
    void logNestedTransaction(const char *operation) const;
    // The command a new one may merge into, or null when it must be pushed.
    UndoMergeableCommand *mergeTarget(const QUndoCommand *command) const;
    void endTransaction();
    void withdrawEmptySequence();
    // After undo, redo or clear the next command must not merge into an older one.
    void breakMergeChain();
    // Runs a rollback asked for by rollBackLastSequenceOnNextRequest; true when it took a step back.
    bool rollBackRequested();
    void updateModified();

    static UndoRedo *sInstance;
    static UndoRedoDocument *sDocument;

    const Flavour mFlavour;

    QUndoStack *mUndoStack;
    bool mInTransaction = false;
    int mSequenceDepth = 0;
    QString mTransactionName;
    QString mLastTransactionName;
    Clock mClock;
    std::optional<qint64> mTransactionTime;
    bool mMergeable = false;
    bool mUnmergeable = false;
    // A transaction that pushed nothing leaves no step of its own to merge into.
    bool mTransactionPushed = false;
    // The undo index right after the last closed sequence that left a step; -1: none.
    int mLastSequenceIndex = -1;
    bool mRollBackRequested = false;
    // The per-process folder that holds the temporary folder; empty when it is not ours.
    QString mBaseFolder;
    std::unique_ptr<QTemporaryDir> mTemporaryDir;
    int mTemporaryDirCount = 0;
};

#endif // UNDOREDO_H
