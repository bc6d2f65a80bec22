/*
 * Keeps the commands' shared state and groups top-level scene parts by type.
 */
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
    qWarning() << logSource() << function << __LINE__ << "Bad mDataType" << mDataType;
}


int AddTreeNodeCommand::topLevelPartPosition(const QVector<int> &partTypes, int position) const
{
    if (mParentId >= 0)
        return position;
    const int partType = ownPartType();
    // With types 0, 0, 2, 3 and an own type of 1, the search from the end stops at index 1 and
    // gives 2. Negative entries, nodes without a record, are passed over.
    for (int i = partTypes.count() - 1; i >= 0; i--) {
        if (partTypes[i] >= 0 && partTypes[i] <= partType)
            return i + 1;
    }
    return position;
}
