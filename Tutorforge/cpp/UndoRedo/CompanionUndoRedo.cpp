#include "CompanionUndoRedo.h"

#include <QAction>
#include <QDebug>
#include <QUndoStack>

namespace {

const char *const kSource = "cpp/UndoRedo/CompanionUndoRedo";

UndoRedo::Flavour companionFlavour()
{
    UndoRedo::Flavour flavour;
    flavour.warnNestedTransaction = true;
    flavour.plainTemporaryDir = true;
    flavour.redoMarker = true;
    return flavour;
}

} // namespace

CompanionUndoRedo::CompanionUndoRedo(QQuickItem *parent)
    : UndoRedo(companionFlavour(), parent)
    , mUndoAction(undoStack()->createUndoAction(this, tr("&Undo")))
    , mRedoAction(undoStack()->createRedoAction(this, tr("&Redo")))
{
    mUndoAction->setShortcut(QKeySequence::Undo);
    mRedoAction->setShortcut(QKeySequence::Redo);
}

CompanionUndoRedo::~CompanionUndoRedo()
{
    qDebug() << kSource << "UndoRedo::~UndoRedo" << __LINE__;
}

QObject *CompanionUndoRedo::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return instance() ? instance() : new CompanionUndoRedo();
}

void CompanionUndoRedo::undo()
{
    qDebug() << kSource << "UndoRedo::undo" << __LINE__;
    UndoRedo::undo();
}

void CompanionUndoRedo::redo()
{
    qDebug() << kSource << "UndoRedo::redo" << __LINE__;
    UndoRedo::redo();
}

bool CompanionUndoRedo::isTemporaryDirAvailable() const
{
    qDebug() << kSource << "UndoRedo::isTemporaryDirAvailable" << __LINE__ << getTemporaryDirPath();
    return UndoRedo::isTemporaryDirAvailable();
}

void CompanionUndoRedo::addCommand(QUndoCommand *command)
{
    qDebug() << kSource << "UndoRedo::addCommand" << __LINE__ << command << mergeable() << inTransaction()
             << sequenceDepth();
    UndoRedo::addCommand(command);
}

void CompanionUndoRedo::onIndexChanged(int index)
{
    qDebug() << kSource << "UndoRedo::onIndexChanged" << __LINE__ << index << getSavedIndex() << undoStack()->index()
             << undoStack()->count();
    UndoRedo::onIndexChanged(index);
}
