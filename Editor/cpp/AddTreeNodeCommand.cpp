#include "AddTreeNodeCommand.h"

#include <QDebug>

AddTreeNodeCommand::AddTreeNodeCommand(int dataType, int parentId, int index, const QString &jumpLink,
                                       const QVariantMap &params)
    : mDataType(dataType)
    , mParentId(parentId)
    , mIndex(index)
    , mJumpLink(jumpLink)
    , mParams(params)
{
}

void AddTreeNodeCommand::logBadDataType(const char *function) const
{
    qWarning() << "cpp/UndoRedo" << function << __LINE__ << "Bad mDataType" << mDataType;
}

