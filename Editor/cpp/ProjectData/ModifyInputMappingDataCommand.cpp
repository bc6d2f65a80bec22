#include "ModifyInputMappingDataCommand.h"

#include "InputMappingData.h"
#include "ProjectData.h"
#include "tool/JsonWrapper.h"

#include <QJsonDocument>

#include <memory>

namespace {

template<class T>
std::unique_ptr<T> parse(const QVariant &value)
{
    const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
    if (!document.isObject())
        return nullptr;
    return std::unique_ptr<T>(T::fromJson(JsonWrapper(document)));
}

} // namespace

ModifyInputMappingDataCommand::ModifyInputMappingDataCommand(const PropertyHash &target, const QVariant &value)
    : ModifySettingCommand("ModifyInputMappingDataCommand", target, value)
{
}

void ModifyInputMappingDataCommand::apply(bool redo)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    InputMappingData &data = project->inputMappingData();
    if (mTarget.getBool("inputMapping", false)) {
        mappingField(data, redo);
        return;
    }
    const QString target = mTarget.getString("target", QString());
    if (target.endsWith("OperationKey") || target == "clearOperationKeyList")
        listEdit(data.operationKeyList, mSavedKeys, target, redo);
    else
        listEdit(data.inputMappingList, mSavedMappings, target, redo);
}

void ModifyInputMappingDataCommand::mappingField(InputMappingData &data, bool redo)
{
    InputMapping *mapping = data.getInputMapping(mTarget.getInt("inputMappingId", -1));
    const int index = InputMapping::indexOf(mTarget.getString("target", QString()));
    if (!mapping || !mapping->field(index).isValid())
        return;
    if (redo)
        mOldValue = mapping->field(index);
    mapping->setField(index, redo ? mNewValue : mOldValue);
}

template<class T>
void ModifyInputMappingDataCommand::listEdit(QList<T> &list, QList<T> &saved, const QString &operation, bool redo)
{
    const int index = mTarget.getInt("index", -1);
    const bool inList = index >= 0 && index < list.size();
    if (!redo && !mApplied)
        return;
    if (operation.startsWith("append")) {
        if (redo) {
            std::unique_ptr<T> item = parse<T>(mNewValue);
            mApplied = item != nullptr;
            if (mApplied)
                list.append(*item);
        } else if (!list.isEmpty()) {
            list.removeLast();
        }
    } else if (operation == "setOperationKey") {
        if (redo) {
            std::unique_ptr<T> item = parse<T>(mNewValue);
            mApplied = item && inList;
            if (mApplied) {
                saved = { list.at(index) };
                list[index] = *item;
            }
        } else if (inList && !saved.isEmpty()) {
            list[index] = saved.takeFirst();
        }
    } else if (operation.startsWith("remove")) {
        if (redo) {
            mApplied = inList;
            if (mApplied) {
                mOldValue = list.at(index).toJson();
                list.removeAt(index);
            }
        } else if (index <= list.size()) {
            if (std::unique_ptr<T> item = parse<T>(mOldValue))
                list.insert(index, *item);
        }
    } else if (operation.startsWith("clear")) {
        if (redo) {
            mApplied = true;
            saved = list;
            list.clear();
        } else {
            list = saved;
            saved.clear();
        }
    }
    if (!redo)
        mApplied = false;
}
