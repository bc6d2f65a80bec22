#include "ModifyPlayerCharacterDataCommand.h"

#include "PlayerCharacterData.h"
#include "ProjectData.h"

ModifyPlayerCharacterDataCommand::ModifyPlayerCharacterDataCommand(const PropertyHash &target, const QVariant &value)
    : ModifySettingCommand("ModifyPlayerCharacterDataCommand", target, value)
{
}

void ModifyPlayerCharacterDataCommand::apply(bool redo)
{
    ProjectData *project = ProjectData::instance();
    QList<int> *list = project ? project->playerCharacterData().list(mTarget.getInt("index", -1)) : nullptr;
    if (!list)
        return;
    const QString target = mTarget.getString("target", QString());
    const int position = mTarget.getInt("index2", -1);
    if (!redo && !mApplied)
        return;
    const bool inList = position >= 0 && position < list->size();
    if (target == "insertObjectId") {
        if (redo) {
            mApplied = position >= 0 && position <= list->size();
            if (mApplied)
                list->insert(position, mNewValue.toInt());
        } else if (inList) {
            list->removeAt(position);
        }
    } else if (target == "removeObjectId") {
        if (redo) {
            mApplied = inList;
            if (mApplied)
                mOldValue = list->takeAt(position);
        } else if (position <= list->size()) {
            list->insert(position, mOldValue.toInt());
        }
    } else if (target == "objectId") {
        if (redo) {
            mApplied = inList;
            if (mApplied) {
                mOldValue = list->at(position);
                (*list)[position] = mNewValue.toInt();
            }
        } else if (inList) {
            (*list)[position] = mOldValue.toInt();
        }
    } else if (target == "clearObjectId") {
        if (redo) {
            mApplied = true;
            mSavedList = *list;
            list->clear();
        } else {
            *list = mSavedList;
        }
    }
}
