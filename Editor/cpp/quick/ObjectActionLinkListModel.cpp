#include "ObjectActionLinkListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectActionLinkListModel";

} // namespace

ObjectActionLinkListModel::ObjectActionLinkListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

void ObjectActionLinkListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

void ObjectActionLinkListModel::setCommonAction(bool commonAction)
{
    if (mCommonAction == commonAction)
        return;
    mCommonAction = commonAction;
    emit commonActionChanged();
    refresh();
}

void ObjectActionLinkListModel::setLinkId(int id)
{
    if (mLinkId == id)
        return;
    mLinkId = id;
    emit linkIdChanged();
    refresh();
}

void ObjectActionLinkListModel::setItemIndex(int index)
{
    if (mItemIndex == index)
        return;
    mItemIndex = index;
    emit itemIndexChanged();
    refresh();
}

void ObjectActionLinkListModel::removeFirstRowOf(int id)
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(kIdRole).toInt() == id) {
            removeRow(row);
            return;
        }
    }
}

int ObjectActionLinkListModel::linkIdOf(int position, const ObjActionLink &link) const
{
    if (settingIdOf(position) >= 0)
        return mItemIndex == 0 ? 0 : 2;
    return link.id();
}

QList<ObjActionLink *> ObjectActionLinkListModel::links() const
{
    ProjectData *project = ProjectData::instance();
    ObjectData *object = project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
    ObjActionLink *link = nullptr;
    if (object && mCommonAction) {
        if (ObjCommonActionSetting *setting = object->getCommonActionSetting(mLinkId))
            link = setting->link(mItemIndex == 0 ? 0 : 2);
    } else if (object) {
        link = object->getActionLink(mLinkId);
    }
    if (!link) {
        if (mItemId >= 0 && mLinkId >= 0)
            qWarning() << kSource << (mCommonAction ? "commonActionSetting not found" : "linkData not found") << mItemId
                       << mLinkId;
        return {};
    }
    QList<ObjActionLink *> result { link };
    for (int member : link->actionLinkIdList) {
        if (ObjActionLink *memberLink = object->getActionLink(member))
            result.append(memberLink);
    }
    return result;
}
