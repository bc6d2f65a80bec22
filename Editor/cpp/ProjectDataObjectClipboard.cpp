#include "ProjectData.h"
#include "ProjectData/ObjectData.h"

#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ObjCommandSanitize.h"
#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/RecordEdit.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

// Copy and paste of the parts of an object's action program: action boxes, links, action
// commands and common actions.

namespace {

const char *const kSource = "cpp/ProjectDataObjectClipboard";
const char *const kActionKind = "ObjectActionBox/Item";
const char *const kLinkKind = "ObjectActionLink/Item";
const char *const kCommandKind = "ObjectActionCommand/ItemList";
const char *const kCommonActionKind = "ObjectCommonAction/ItemList";

ObjectData *findObject(TreeDataTemplate<ObjectData> &objects, int objectId, const char *function)
{
    ObjectData *object = objectId >= 0 ? objects.getData(objectId) : nullptr;
    if (!object)
        qWarning() << kSource << function << "objectData not found" << objectId;
    return object;
}

// The command list a copy or paste names; null, with the warning of the missing container.
QList<ObjCommand> *commandListOf(ObjectData &object, int containerType, int actionId, const char *function)
{
    if (containerType == Gui::CommandContainerDisappearAction)
        return &object.disappearSetting.objCommandList;
    if (containerType == Gui::CommandContainerCommonAction) {
        if (ObjCommonActionSetting *setting = object.getCommonActionSetting(actionId))
            return &setting->objAction.objCommandList;
        qWarning() << kSource << function << "commonActionSettingData not found" << actionId;
        return nullptr;
    }
    if (containerType != Gui::CommandContainerAction)
        return nullptr;
    if (ObjAction *action = object.getAction(actionId))
        return &action->objCommandList;
    qWarning() << kSource << function << "actionData not found" << actionId;
    return nullptr;
}

QByteArray arrayText(const QStringList &texts)
{
    return (QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']')).toUtf8();
}

// The payload's JSON of the expected shape; none for another shape or nothing.
QJsonDocument payload(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QJsonDocument() : QJsonDocument::fromJson(bytes);
}

template<class Record>
std::unique_ptr<Record> recordFrom(const QJsonValue &value)
{
    return std::unique_ptr<Record>(value.isObject() ? Record::fromJson(JsonWrapper(value.toObject())) : nullptr);
}

template<class Record>
QList<int> idsOf(const QList<Record> &records)
{
    QList<int> ids;
    for (const Record &record : records)
        ids.append(record.id());
    return ids;
}

} // namespace

void ProjectData::copyObjectAction(int objectId, int type, int id)
{
    ObjectData *object = findObject(collection<ObjectData>(), objectId, "ProjectData::copyObjectAction");
    if (!object)
        return;
    if (type == Gui::TypeAction) {
        if (const ObjAction *action = object->getAction(id))
            setMimeData(kActionKind, action->toJson().toUtf8());
    } else if (type == Gui::TypeActionLink) {
        if (const ObjActionLink *link = object->getActionLink(id))
            setMimeData(kLinkKind, link->toJson().toUtf8());
    }
}

void ProjectData::copyObjectActionCommand(int objectId, int containerType, int actionId,
                                          const QList<int> &commandIdList)
{
    const char *function = "ProjectData::copyObjectActionCommand";
    ObjectData *object = findObject(collection<ObjectData>(), objectId, function);
    const QList<ObjCommand> *commands = object ? commandListOf(*object, containerType, actionId, function) : nullptr;
    if (!commands)
        return;
    QStringList texts;
    for (int commandId : commandIdList) {
        const auto found = std::find_if(commands->cbegin(), commands->cend(),
                                        [&](const ObjCommand &command) { return command.id() == commandId; });
        if (found == commands->cend())
            qWarning() << kSource << function << "command not found" << commandId;
        else
            texts.append(found->toJson());
    }
    if (!texts.isEmpty())
        setMimeData(kCommandKind, arrayText(texts));
}

void ProjectData::copyObjectCommonAction(int objectId, const QList<int> &commonActionIdList)
{
    const char *function = "ProjectData::copyObjectCommonAction";
    ObjectData *object = findObject(collection<ObjectData>(), objectId, function);
    if (!object)
        return;
    QStringList texts;
    for (int id : commonActionIdList) {
        if (const ObjCommonActionSetting *setting = object->getCommonActionSetting(id))
            texts.append(setting->toJson());
        else
            qWarning() << kSource << function << "commonActionSettingData not found" << id;
    }
    if (!texts.isEmpty())
        setMimeData(kCommonActionKind, arrayText(texts));
}

int ProjectData::pasteObjectAction(int objectId, int type, int id, int param1, int param2, int param3)
{
    ObjectData *object = findObject(collection<ObjectData>(), objectId, "ProjectData::pasteObjectAction");
    if (!object)
        return -1;
    if (type == Gui::TypeAction) {
        const std::unique_ptr<ObjAction> action = recordFrom<ObjAction>(payload(getMimeData(kActionKind)).object());
        return action ? ActionGraphEdit(*object).pasteAction(*action, param1, param2, id) : -1;
    }
    if (type != Gui::TypeActionLink)
        return -1;
    std::unique_ptr<ObjActionLink> link = recordFrom<ObjActionLink>(payload(getMimeData(kLinkKind)).object());
    if (!link)
        return -1;
    std::unique_ptr<RecordEdit> step(RecordEdit::isRecorded(object) ? new RecordEdit("pasteObjectLink") : nullptr);
    const int linkId = ActionGraphEdit(*object).appendNewLink({ Gui::TypeAction, id, param2 },
                                                              { Gui::TypeAction, param1, param3 });
    const ObjActionLink *added = object->getActionLink(linkId);
    if (!added)
        return -1;
    // The pasted link joins the boxes of this call with the new link's line, as a normal link that
    // stands for no others; its own settings (priority, colour, conditions, memo) stay.
    link->setField("id", linkId);
    link->ends[0] = added->ends[0];
    link->ends[1] = added->ends[1];
    link->coordList = added->coordList;
    link->endPointFactor[0] = -1;
    link->endPointFactor[1] = -1;
    link->setField("linkType", 0);
    link->actionLinkIdList.clear();
    object->setLink(linkId, *link);
    return linkId;
}

QList<int> ProjectData::pasteObjectActionCommand(int objectId, int containerType, int actionId, int targetId)
{
    Q_UNUSED(targetId)
    const char *function = "ProjectData::pasteObjectActionCommand";
    ObjectData *object = findObject(collection<ObjectData>(), objectId, function);
    if (!object)
        return {};
    const QJsonDocument document = payload(getMimeData(kCommandKind));
    if (!document.isArray())
        return {};
    const QList<ObjCommand> *commands = commandListOf(*object, containerType, actionId, function);
    if (!commands)
        return {};
    QList<int> ids = idsOf(*commands);
    QList<int> pasted;
    std::unique_ptr<RecordEdit> step(RecordEdit::isRecorded(object) ? new RecordEdit("pasteObjectActionCommand")
                                                                     : nullptr);
    for (const QJsonValue &element : document.array()) {
        std::unique_ptr<ObjCommand> command = recordFrom<ObjCommand>(element);
        if (!command)
            continue;
        const int id = DataSupport::allocateNewId(ids, 1);
        ids.append(id);
        command->setField("id", id);
        ObjCommandSanitize::sanitize(*object, *command);
        object->addCommand(containerType, actionId, *command);
        pasted.append(id);
    }
    return pasted;
}

QList<int> ProjectData::pasteObjectCommonAction(int objectId, int targetId)
{
    Q_UNUSED(targetId)
    ObjectData *object = findObject(collection<ObjectData>(), objectId, "ProjectData::pasteObjectCommonAction");
    if (!object)
        return {};
    const QJsonDocument document = payload(getMimeData(kCommonActionKind));
    if (!document.isArray())
        return {};
    QList<int> settingIds = idsOf(object->commonActionSettingList);
    QStringList names;
    for (const ObjCommonActionSetting &setting : qAsConst(object->commonActionSettingList))
        names.append(setting.objAction.textField("name"));
    QList<int> actionIds = object->commonActionGroup.actionIdList + idsOf(object->actionList);
    QList<int> pasted;
    std::unique_ptr<RecordEdit> step(RecordEdit::isRecorded(object) ? new RecordEdit("pasteObjectCommonAction")
                                                                     : nullptr);
    ObjectListEdit edit(*object);
    for (const QJsonValue &element : document.array()) {
        std::unique_ptr<ObjCommonActionSetting> setting = recordFrom<ObjCommonActionSetting>(element);
        if (!setting)
            continue;
        ObjAction &action = setting->objAction;
        // The pasted box stands beside the copied one.
        action.setField("x", action.doubleField("x") + 32);
        action.setField("y", action.doubleField("y") + 16);
        const int id = DataSupport::allocateNewId(settingIds, 1);
        const QString name = DataSupport::getVacantName(names, action.textField("name"), -1);
        const int actionId = DataSupport::allocateNewId(actionIds, 1);
        settingIds.append(id);
        names.append(name);
        actionIds.append(actionId);
        setting->setField("id", id);
        action.setField("name", name);
        action.setField("id", actionId);
        edit.insertRecord("insertCommonAction", "CommonAction", object->commonActionSettingList.size(), *setting);
        edit.insertActionId(object->commonActionGroup, object->commonActionGroup.actionIdList.size(), actionId);
        pasted.append(id);
    }
    return pasted;
}
