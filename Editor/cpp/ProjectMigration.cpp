#include "ProjectMigration.h"

#include "ProjectData.h"
#include "ProjectLoader.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/FieldValue.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/ObjActionLinkConditionPayload.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/VariableData.h"
#include "SystemService.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <functional>
#include <tuple>
#include <memory>

namespace {

const char *const kSource = "cpp/ProjectMigration";
const int kPlayerCountVariableId = 6;
const int kObsoleteVariableId = 4;
const int kMenuSceneId = 99999999;
const int kInvincibleDurationVariableId = 17;
const int kControllerIdVariableId = 22;

// Calls edit for every node of a record list whose id matches, folders' children included.
bool editNodes(QJsonArray *nodes, int id, const std::function<void(QJsonObject *)> &edit)
{
    bool found = false;
    for (int i = 0; i < nodes->size(); i++) {
        QJsonObject node = nodes->at(i).toObject();
        QJsonArray children = node.value("children").toArray();
        const bool inChildren = editNodes(&children, id, edit);
        if (inChildren)
            node.insert("children", children);
        const bool here = node.value("id").toInt(-1) == id;
        if (here)
            edit(&node);
        if (here || inChildren)
            (*nodes)[i] = node;
        found = found || here || inChildren;
    }
    return found;
}

bool hasNode(const QJsonObject &document, const char *list, int id)
{
    QJsonArray nodes = document.value(list).toArray();
    return editNodes(&nodes, id, [](QJsonObject *) {});
}

// Calls edit for every node of a tree, folders included, depth first in order.
void editTree(QJsonArray *nodes, const std::function<void(QJsonObject *)> &edit)
{
    for (int i = 0; i < nodes->size(); i++) {
        if (!nodes->at(i).isObject())
            continue;
        QJsonObject node = nodes->at(i).toObject();
        edit(&node);
        if (node.value("children").isArray()) {
            QJsonArray children = node.value("children").toArray();
            editTree(&children, edit);
            node.insert("children", children);
        }
        (*nodes)[i] = node;
    }
}

// Calls edit for every record (no folder) of a tree member of the record.
void editTreeRecords(QJsonObject *record, const char *member, const std::function<void(QJsonObject *)> &edit)
{
    if (!record->value(member).isArray())
        return;
    QJsonArray nodes = record->value(member).toArray();
    editTree(&nodes, [&](QJsonObject *node) {
        if (!node->value("folder").toBool())
            edit(node);
    });
    record->insert(member, nodes);
}

// Calls edit for the object member of the record, when there is one.
void editMember(QJsonObject *record, const char *member, const std::function<void(QJsonObject *)> &edit)
{
    if (!record->value(member).isObject())
        return;
    QJsonObject value = record->value(member).toObject();
    edit(&value);
    record->insert(member, value);
}

// Calls edit for every JSON object below the value, innermost first.
QJsonValue editObjects(const QJsonValue &value, const std::function<void(QJsonObject *)> &edit)
{
    if (value.isArray()) {
        QJsonArray items = value.toArray();
        for (int i = 0; i < items.size(); i++)
            items[i] = editObjects(items[i], edit);
        return items;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = editObjects(it.value(), edit);
    edit(&object);
    return object;
}

// Calls edit for every object and scene and everything within them.
void editObjectsAndScenes(QJsonObject *document, const std::function<void(QJsonObject *)> &edit)
{
    for (const char *list : { "objectList", "sceneList" }) {
        if (document->value(list).isArray())
            document->insert(list, editObjects(document->value(list), edit));
    }
}

int intValue(const QJsonObject &record, const char *key, int fallback)
{
    return record.value(key).isDouble() ? record.value(key).toInt() : fallback;
}

// Round-trips a record through its class to edit it there; the JSON is replaced only when
// the edit changed the record, so that unchanged data stays exactly as written.
template<class T>
void editAsRecord(QJsonValue *json, const std::function<QString(const T &)> &write, const std::function<void(T *)> &edit)
{
    const std::unique_ptr<T> record(T::fromJson(JsonWrapper(*json)));
    if (!record)
        return;
    const QString before = write(*record);
    edit(record.get());
    const QString after = write(*record);
    if (after != before)
        *json = QJsonDocument::fromJson(after.toUtf8()).object();
}

// The built-in "Player count" variable starts with the project's player count.
void setPlayerCountVariable(QJsonObject *document)
{
    QJsonArray variables = document->value("variableList").toArray();
    const double playerCount = document->value("playerCount").toDouble(1);
    if (editNodes(&variables, kPlayerCountVariableId, [&](QJsonObject *node) { node->insert("initialValue", playerCount); }))
        document->insert("variableList", variables);
}

// Calls edit for every record of a record list, folders' children included; folders are no records.
void editRecords(QJsonObject *document, const char *list, const std::function<void(QJsonObject *)> &edit)
{
    const std::function<void(QJsonArray *)> walk = [&](QJsonArray *nodes) {
        for (int i = 0; i < nodes->size(); i++) {
            QJsonObject node = nodes->at(i).toObject();
            if (node.contains("children")) {
                QJsonArray children = node.value("children").toArray();
                walk(&children);
                node.insert("children", children);
            }
            if (!node.value("folder").toBool())
                edit(&node);
            (*nodes)[i] = node;
        }
    };
    if (!document->value(list).isArray())
        return;
    QJsonArray nodes = document->value(list).toArray();
    walk(&nodes);
    document->insert(list, nodes);
}

// Calls edit for every object of an array member of the record.
void editItems(QJsonObject *record, const char *list, const std::function<void(QJsonObject *)> &edit)
{
    if (!record->value(list).isArray())
        return;
    QJsonArray items = record->value(list).toArray();
    for (int i = 0; i < items.size(); i++) {
        if (!items[i].isObject())
            continue;
        QJsonObject item = items[i].toObject();
        edit(&item);
        items[i] = item;
    }
    record->insert(list, items);
}

void replaceValue(QJsonObject *record, const char *key, double from, double to)
{
    if (record->value(key).isDouble() && record->value(key).toDouble() == from)
        record->insert(key, to);
}

// For a member that the reader always takes: a missing or unreadable one reads as 0.
void replacePlainValue(QJsonObject *record, const char *key, int from, int to)
{
    if (FieldValue::wholeNumber(record->value(key)) == from)
        record->insert(key, to);
}

// Edits the screen flow as records.
void editFlow(QJsonObject *document, const std::function<void(TransitionFlowData *)> &edit)
{
    if (!document->value("transitionFlow").isObject())
        return;
    QJsonValue flow = document->value("transitionFlow");
    editAsRecord<TransitionFlowData>(&flow, [](const TransitionFlowData &f) { return f.toJson(); }, edit);
    document->insert("transitionFlow", flow);
}

// Step 1: object kinds below 0 became kind 0.
void clearNegativeObjectTypes(QJsonObject *document)
{
    editRecords(document, "objectList", [](QJsonObject *object) {
        if (object->value("type").isDouble() && object->value("type").toDouble() < 0)
            object->insert("type", 0);
    });
}

// Step 3: a fixed time of 3 meant none; the start node gets its link.
void repairFlowTimesAndStartLink(QJsonObject *document)
{
    editFlow(document, [](TransitionFlowData *flow) {
        for (TransitionFlowLink &link : flow->flowLinkList) {
            if (link.intField("timeElapsed300") == 3)
                link.setField("timeElapsed300", 0);
        }
        flow->ensureStartLink();
    });
}

// Step 6: a game without languages gets the editor's own.
void setDefaultLanguage(QJsonObject *document)
{
    qDebug() << kSource << "Before 20171024";
    if (!document->value("gameInformation").isObject())
        return;
    QJsonObject information = document->value("gameInformation").toObject();
    if (!information.value("language").toArray().isEmpty())
        return;
    const QString code = ProjectData::getLangCodeByLanguage(ProjectData::getLanguageByLangCode(SystemService::getLocale()));
    information.insert("language", QJsonArray { code });
    document->insert("gameInformation", information);
}

// Step 8: the first link from the start node keeps the music playing.
void keepStartLinkMusic(QJsonObject *document)
{
    editFlow(document, [](TransitionFlowData *flow) {
        for (TransitionFlowLink &link : flow->flowLinkList) {
            const TransitionFlowScreen *screen = flow->findScreenById(link.endId[0]);
            if (link.endType[0] == TransitionFlowLink::kScreen && screen && screen->sceneMenuId() == -1) {
                link.setField("preMoveBgmChangeType", 0);
                return;
            }
        }
    });
}

// Step 10: common actions link to their fixed links; scenes without a music choice play their own.
void fixCommonActionLinksAndSceneMusic(QJsonObject *document)
{
    editRecords(document, "objectList", [](QJsonObject *object) {
        editItems(object, "commonActionSettingList", [](QJsonObject *setting) {
            editMember(setting, "objActionLink", [](QJsonObject *link) { link->insert("id", 0); });
            editMember(setting, "objActionLink2", [](QJsonObject *link) { link->insert("id", 2); });
        });
    });
    editRecords(document, "sceneList", [](QJsonObject *scene) { replaceValue(scene, "playBgmType", 0, 1); });
}

// Step 16: scene ids above the menu scene's get the smallest free ids, everywhere they are named.
void renumberLargeSceneIds(QJsonObject *document)
{
    QList<int> used;
    editRecords(document, "sceneList", [&](QJsonObject *scene) {
        const int id = scene->value("id").toInt(-1);
        if (id >= 0 && id < kMenuSceneId)
            used.append(id);
    });
    QHash<int, int> moved;
    const std::function<void(QJsonArray *)> walk = [&](QJsonArray *nodes) {
        for (int i = 0; i < nodes->size(); i++) {
            QJsonObject node = nodes->at(i).toObject();
            QJsonArray children = node.value("children").toArray();
            walk(&children);
            if (node.contains("children"))
                node.insert("children", children);
            const double id = node.value("id").toDouble(-1);
            if (id > kMenuSceneId && !node.value("folder").toBool()) {
                const int newId = DataSupport::allocateNewId(used, 1);
                used.append(newId);
                moved.insert(int(id), newId);
                qDebug() << kSource << "renumberLargeSceneIds" << id << newId;
                node.insert("id", newId);
            }
            (*nodes)[i] = node;
        }
    };
    QJsonArray scenes = document->value("sceneList").toArray();
    walk(&scenes);
    if (moved.isEmpty())
        return;
    document->insert("sceneList", scenes);
    editFlow(document, [&](TransitionFlowData *flow) {
        for (TransitionFlowScreen &screen : flow->flowScreenList) {
            if (screen.isScene() && moved.contains(screen.sceneMenuId()))
                screen.setField("sceneMenuId", moved.value(screen.sceneMenuId()));
        }
    });
    editRecords(document, "transitionPortalList", [&](QJsonObject *portal) {
        editItems(portal, "areaSettingList", [&](QJsonObject *area) {
            const int id = area->value("sceneId").toInt(-1);
            if (moved.contains(id))
                area->insert("sceneId", moved.value(id));
        });
    });
}

// Step 19: display direction entries without an action go.
void removeUnboundDirectionActions(QJsonObject *document)
{
    editRecords(document, "objectList", [](QJsonObject *object) {
        QJsonObject setting = object->value("moveDispDirectionSetting").toObject();
        if (!setting.value("actionInfoList").isArray())
            return;
        QJsonArray infos = setting.value("actionInfoList").toArray();
        for (int i = infos.size() - 1; i >= 0; i--) {
            if (infos[i].toObject().value("actionId").toInt(0) < 0)
                infos.removeAt(i);
        }
        setting.insert("actionInfoList", infos);
        object->insert("moveDispDirectionSetting", setting);
    });
}

// Every link condition of every object: those of its action links and of the first link (or
// both links) of each common action setting.
void editLinkConditions(QJsonObject *document, bool bothCommonLinks, const std::function<void(QJsonObject *)> &edit)
{
    const auto conditionsOf = [&](QJsonObject *link) { editItems(link, "linkConditionList", edit); };
    editRecords(document, "objectList", [&](QJsonObject *object) {
        editItems(object, "actionLinkList", conditionsOf);
        editItems(object, "commonActionSettingList", [&](QJsonObject *setting) {
            for (const char *key : { "objActionLink", "objActionLink2" }) {
                if (!setting->value(key).isObject() || (!bothCommonLinks && QLatin1String(key) == "objActionLink2"))
                    continue;
                QJsonObject link = setting->value(key).toObject();
                conditionsOf(&link);
                setting->insert(key, link);
            }
        });
    });
}

// Step 7: the negative condition kinds became their positive kinds with the NOT flag; the
// settings move to the positive kind's member.
void turnNegativeConditionsPositive(QJsonObject *document)
{
    static const QList<std::tuple<int, int, const char *, const char *>> kinds = {
        { 1, 0, "noWall", "wallTouched" },
        { 3, 2, "noWallAhead", "wallAhead" },
        { 23, 4, "noObjectWallTouched", "objectWallTouched" },
    };
    editLinkConditions(document, false, [](QJsonObject *condition) {
        for (const auto &kind : kinds) {
            if (condition->value("type").toInt(-1) != std::get<0>(kind))
                continue;
            condition->insert("type", std::get<1>(kind));
            if (condition->contains(std::get<2>(kind)))
                condition->insert(std::get<3>(kind), condition->take(std::get<2>(kind)));
            condition->insert("notFlag", true);
            return;
        }
    });
}

// Step 30: conditions naming another object lost the object type 2 and the type-by-type -1.
void fixConditionObjectTypes(QJsonObject *document)
{
    static const QHash<int, QString> kinds = {
        { 4, "objectWallTouched" }, { 5, "attackAreaTouched" }, { 6, "attackAreaNear" }, { 7, "objectNear" },
        { 8, "objectFacingEachOther" }, { 9, "objectFacing" }, { 10, "objectFound" },
        { 11, "objectFacingDirection" }, { 14, "locked" }, { 25, "objectHit" },
    };
    qDebug() << kSource << "Fix linkCondition";
    editLinkConditions(document, true, [](QJsonObject *condition) {
        const int type = condition->value("type").toInt(-1);
        const QString key = kinds.value(type);
        if (key.isEmpty())
            return;
        // Without settings of its own the condition reads as its kind's defaults.
        QJsonObject payload = condition->value(key).isObject()
                ? condition->value(key).toObject()
                : QJsonDocument::fromJson(ObjActionLinkConditionPayload(ObjActionLinkConditionPayload::kindOfType(type))
                                                  .toJson()
                                                  .toUtf8())
                          .object();
        if (payload.value("objectType").toInt() == 2) {
            payload.insert("objectType", 0);
            payload.insert("objectTypeByType", 0);
        } else if (payload.value("objectTypeByType").toInt() == -1) {
            payload.insert("objectTypeByType", 0);
        }
        condition->insert(key, payload);
    });
}

// Step 24: texts are keyed by the canonical code of their language.
void canonicalTextCodes(QJsonObject *document)
{
    editRecords(document, "textList", [](QJsonObject *text) {
        if (!text->value("text").isObject())
            return;
        const QJsonObject texts = text->value("text").toObject();
        QJsonObject canonical;
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
            canonical.insert(ProjectData::getLangCodeByLanguage(ProjectData::getLanguageByLangCode(it.key())), it.value());
        text->insert("text", canonical);
    });
}

// Step 20: a bullet setting fires and shows at least one bullet.
void fixBulletCounts(QJsonObject *document)
{
    editRecords(document, "objectList", [](QJsonObject *object) {
        editItems(object, "fireBulletSettingList", [](QJsonObject *setting) {
            replacePlainValue(setting, "fireBulletCount", 0, 1);
            replacePlainValue(setting, "dispBulletCount", 0, 1);
        });
    });
}

// Step 21: appear condition 2 merged into 1.
void mergeAppearCondition(QJsonObject *document)
{
    editRecords(document, "objectList", [](QJsonObject *object) { replaceValue(object, "appearCondition", 2, 1); });
}

// Steps 23 and 27: layer move speeds became percentages, then were capped at 100.
void editLayerMoveSpeeds(QJsonObject *document, const std::function<double(double)> &speed)
{
    editRecords(document, "sceneList", [&](QJsonObject *scene) {
        if (!scene->value("layerMoveSpeed").isArray())
            return;
        QJsonArray speeds = scene->value("layerMoveSpeed").toArray();
        for (int i = 0; i < speeds.size(); i++) {
            if (speeds[i].isDouble())
                speeds[i] = speed(speeds[i].toDouble());
        }
        scene->insert("layerMoveSpeed", speeds);
    });
}

// Step 26: fonts without a font take the bundled one.
void setDefaultFonts(QJsonObject *document)
{
    editRecords(document, "fontList", [](QJsonObject *font) {
        if (!font->value("fontName").toString().isEmpty())
            return;
        font->insert("fontName", "mplus-1m-regular");
        font->insert("ttfName", "M+ 1m");
    });
}

bool isCommand(const QJsonValue &value, int type)
{
    return value.isObject() && value.toObject().value("commandType").isDouble()
            && value.toObject().value("commandType").toDouble() == type;
}

// Removes every action command of kind 6: the command lists of actions, common actions,
// disappear settings and the override lists of placed instances all hold commands by their
// "commandType".
void removeCommand6(QJsonObject *document)
{
    editObjectsAndScenes(document, [](QJsonObject *object) {
        for (auto it = object->begin(); it != object->end(); ++it) {
            if (!it.value().isArray())
                continue;
            QJsonArray items = it.value().toArray();
            for (int i = items.size() - 1; i >= 0; i--) {
                if (isCommand(items[i], 6))
                    items.removeAt(i);
            }
            it.value() = items;
        }
    });
}

// Step 15: the built-in variables and switches start with the settings they show. It runs on the
// records, as reading an object that predates them makes them, and the getters know every name
// the settings were stored under.
void initialiseBuiltInValues(ProjectData *project)
{
    static const QList<int> variables = { 2, 3, 4, 5, 6, 23, 24, 25, 26, 27, 28, 29, 30 };
    static const QList<int> switches = { 7, 8, 9, 10 };
    for (ObjectData *object : qAsConst(project->collection<ObjectData>().items)) {
        for (int variableId : variables)
            object->setVariableDataValue(variableId, "initialValue", object->getVariableDataValue(variableId, "initialValue"));
        // Whole seconds on the variable only: the setting keeps its finer duration.
        if (VariableData *variable = object->variableList.getData(kInvincibleDurationVariableId))
            variable->setInitialValue(object->getId(), object->field("invincibleDuration300").toInt() / 300);
        for (int switchId : switches)
            object->setSwitchDataValue(switchId, "initialValue", object->getSwitchDataValue(switchId, "initialValue"));
    }
}

// Step 28: an object's "Controller ID" variable starts unassigned. It runs on the records, as
// reading an object that predates the variable makes it.
void clearControllerIds(ProjectData *project)
{
    for (ObjectData *object : qAsConst(project->collection<ObjectData>().items)) {
        if (VariableData *variable = object->variableList.getData(kControllerIdVariableId))
            variable->setInitialValue(object->getId(), -1);
    }
}

QList<int> versionNumbers(const QString &version)
{
    QList<int> numbers;
    for (const QString &part : version.split('.'))
        numbers.append(part.toInt());
    while (numbers.size() < 3)
        numbers.append(0);
    return numbers;
}

// The placed parts of a scene, in the order of its part tree.
QList<QJsonObject> sceneParts(const QJsonObject &scene)
{
    QList<QJsonObject> parts;
    QJsonObject copy = scene;
    editTreeRecords(&copy, "scenePartList", [&](QJsonObject *part) { parts.append(*part); });
    return parts;
}

bool isObjectInstance(const QJsonObject &part)
{
    return ScenePartData::storedPartType(part) == Gui::PartTypeObject;
}

// Step 2: the first instance of each object is its single instance.
void recordSingleInstances(QJsonObject *document)
{
    editRecords(document, "sceneList", [](QJsonObject *scene) {
        QJsonObject hash = scene->value("objectSingleIdHash").toObject();
        bool added = false;
        for (const QJsonObject &part : sceneParts(*scene)) {
            const int objectId = intValue(part, "objectId", -1);
            if (!isObjectInstance(part) || objectId < 0 || hash.contains(QString::number(objectId)))
                continue;
            hash.insert(QString::number(objectId), part.value("id"));
            added = true;
        }
        if (added)
            scene->insert("objectSingleIdHash", hash);
    });
}

// Step 14: single instances that are no instance of their object move to its last instance.
void repairSingleInstances(QJsonObject *document)
{
    editRecords(document, "sceneList", [](QJsonObject *scene) {
        if (!scene->value("objectSingleIdHash").isObject())
            return;
        QHash<int, int> objectOfPart;
        QHash<int, QJsonValue> lastInstance;
        for (const QJsonObject &part : sceneParts(*scene)) {
            if (!isObjectInstance(part))
                continue;
            objectOfPart.insert(intValue(part, "id", -1), intValue(part, "objectId", -1));
            lastInstance.insert(intValue(part, "objectId", -1), part.value("id"));
        }
        QJsonObject hash = scene->value("objectSingleIdHash").toObject();
        for (const QString &key : hash.keys()) {
            const int objectId = key.toInt();
            if (objectOfPart.value(hash.value(key).toInt(-1), -2) == objectId)
                continue;
            if (lastInstance.contains(objectId))
                hash.insert(key, lastInstance.value(objectId));
            else
                hash.remove(key);
        }
        scene->insert("objectSingleIdHash", hash);
    });
}

// Step 18: a part id is used once per scene; later nodes with a used id go with their subtree.
void removeDuplicateParts(QJsonObject *document)
{
    editRecords(document, "sceneList", [](QJsonObject *scene) {
        if (!scene->value("scenePartList").isArray())
            return;
        QSet<int> seen;
        const std::function<void(QJsonArray *)> walk = [&](QJsonArray *nodes) {
            for (int i = 0; i < nodes->size();) {
                QJsonObject node = nodes->at(i).toObject();
                const int id = intValue(node, "id", -1);
                if (seen.contains(id)) {
                    qDebug() << kSource << "remove duplicate" << i << id;
                    nodes->removeAt(i);
                    continue;
                }
                seen.insert(id);
                if (node.value("children").isArray()) {
                    QJsonArray children = node.value("children").toArray();
                    walk(&children);
                    node.insert("children", children);
                    (*nodes)[i] = node;
                }
                i++;
            }
        };
        QJsonArray parts = scene->value("scenePartList").toArray();
        walk(&parts);
        scene->insert("scenePartList", parts);
    });
}

// Step 25: instances keep command overrides only for actions their object still has.
void removeLostActionOverrides(QJsonObject *document)
{
    QHash<int, QSet<int>> actionsOfObject;
    editRecords(document, "objectList", [&](QJsonObject *object) {
        QSet<int> &actions = actionsOfObject[intValue(*object, "id", -1)];
        for (const QJsonValue &action : object->value("actionList").toArray())
            actions.insert(intValue(action.toObject(), "id", -1));
    });
    editRecords(document, "sceneList", [&](QJsonObject *scene) {
        editTreeRecords(scene, "scenePartList", [&](QJsonObject *part) {
            if (!isObjectInstance(*part))
                return;
            const int objectId = intValue(*part, "objectId", -1);
            if (!actionsOfObject.contains(objectId)) {
                qWarning() << kSource << "objectData not found" << objectId;
                return;
            }
            if (!part->value("actionCommandListObject").isObject())
                return;
            QJsonObject overrides = part->value("actionCommandListObject").toObject();
            for (const QString &actionId : overrides.keys()) {
                if (!actionsOfObject.value(objectId).contains(actionId.toInt())) {
                    qWarning() << kSource << "remove link-lost actionCommand" << objectId << actionId;
                    overrides.remove(actionId);
                }
            }
            part->insert("actionCommandListObject", overrides);
        });
    });
}

// The physics settings record of a physics part, with its kind.
const char *const kPhysicsKinds[] = { "disk", "rectangle", "pin", "rope", "spring", "axis", "explosion", "force" };

void editPhysicsSettings(QJsonObject *part, const std::function<void(int, QJsonObject *)> &edit)
{
    const int type = intValue(*part, "type", -1);
    if (type < 0 || type >= int(std::size(kPhysicsKinds)))
        return;
    editMember(part, kPhysicsKinds[type], [&](QJsonObject *settings) { edit(type, settings); });
}

bool isPhysicsPart(const QJsonObject &record)
{
    return intValue(record, "partType", -1) == 1;
}

// Changes a stored id of 0 or more.
void changeId(QJsonObject *record, const char *key, const std::function<double(double)> &change)
{
    if (record->value(key).isDouble() && record->value(key).toDouble() >= 0)
        record->insert(key, change(record->value(key).toDouble()));
}

// A member that the reader always takes reads as 0 when missing: that id changes too.
void changePlainId(QJsonObject *record, const char *key, const std::function<double(double)> &change)
{
    const int id = FieldValue::wholeNumber(record->value(key));
    if (id >= 0)
        record->insert(key, change(id));
}

// Steps 4 and 5: every stored operation-key id of 0 or more changes.
void changeKeyIds(QJsonObject *document, const std::function<double(double)> &change)
{
    const auto key = [&](QJsonObject *record, std::initializer_list<const char *> keys) {
        for (const char *name : keys)
            changeId(record, name, change);
    };
    const auto plainKey = [&](QJsonObject *record, std::initializer_list<const char *> keys) {
        for (const char *name : keys)
            changePlainId(record, name, change);
    };
    editMember(document, "inputMapping", [&](QJsonObject *mapping) {
        editItems(mapping, "inputMappingList", [&](QJsonObject *entry) { key(entry, { "keyId" }); });
    });
    editRecords(document, "objectList", [&](QJsonObject *object) {
        editItems(object, "actionLinkList", [&](QJsonObject *link) {
            editItems(link, "inputConditionList",
                      [&](QJsonObject *condition) { key(condition, { "operationKeyId", "inputMappingId" }); });
        });
        editMember(object, "moveDispDirectionSetting", [&](QJsonObject *setting) {
            key(setting, { "upOperationKeyId", "downOperationKeyId", "leftOperationKeyId", "rightOperationKeyId",
                           "upInputMappingId", "downInputMappingId", "leftInputMappingId", "rightInputMappingId" });
        });
        plainKey(object, { "upMoveKeyId", "downMoveKeyId", "leftMoveKeyId", "rightMoveKeyId", "forwardMoveKeyId",
                           "backwardMoveKeyId", "leftTurnKeyId" });
    });
    editObjectsAndScenes(document, [&](QJsonObject *record) {
        if (isCommand(*record, 26))
            editMember(record, "messageShow", [&](QJsonObject *message) { plainKey(message, { "keyId" }); });
        if (!isPhysicsPart(*record))
            return;
        editPhysicsSettings(record, [&](int type, QJsonObject *settings) {
            if (type == 5)
                plainKey(settings, { "rightRotationKeyId", "leftRotationKeyId", "brakeKeyId" });
            else if (type == 6)
                plainKey(settings, { "keyId" });
            else if (type == 7)
                plainKey(settings, { "attractiveForceKeyId", "repulsiveForceKeyId" });
        });
    });
    editRecords(document, "transitionPortalList", [&](QJsonObject *portal) {
        editItems(portal, "moveSettingList",
                  [&](QJsonObject *setting) { key(setting, { "preMoveOperationKeyId", "preMoveInputMappingId" }); });
    });
}

// The smallest key id of the mappings a project without readable ones is given on loading.
int smallestDefaultKeyId()
{
    InputMappingData defaults;
    defaults.setDefaultInputMappingList();
    int minimumId = 9999;
    for (const InputMapping &mapping : qAsConst(defaults.inputMappingList))
        minimumId = qMin(minimumId, mapping.keyId);
    return minimumId;
}

void raiseKeyIds(QJsonObject *document)
{
    qDebug() << kSource << "Before 20171003";
    // Raised, the default mappings of a project without mappings would show the double shift
    // that the next step undoes everywhere: together the two steps leave its ids as they are.
    const bool defaultMappings = !document->value("inputMapping").toObject().contains("inputMappingList");
    if (defaultMappings && smallestDefaultKeyId() + 1 == 2)
        return;
    changeKeyIds(document, [](double id) { return id + 1; });
}

// Step 5: undoes a double shift, recognised by the smallest mapped key id.
void lowerDoublyRaisedKeyIds(QJsonObject *document)
{
    qDebug() << kSource << "Before 20171005";
    int minimumId = 9999;
    const QJsonArray mappings = document->value("inputMapping").toObject().value("inputMappingList").toArray();
    for (const QJsonValue &mapping : mappings)
        minimumId = qMin(minimumId, intValue(mapping.toObject(), "keyId", 9999));
    qDebug() << kSource << "minimumId" << minimumId;
    if (minimumId == 2)
        changeKeyIds(document, [](double id) { return id - 1; });
}

// Step 9: only normal links remain, and group members are added back so that their links
// are routed through their group.
void regroupActions(QJsonObject *document)
{
    if (!document->value("objectList").isArray())
        return;
    QJsonArray objects = document->value("objectList").toArray();
    editTree(&objects, [](QJsonObject *node) {
        if (node->value("folder").toBool())
            return;
        QJsonValue json = *node;
        editAsRecord<ObjectData>(&json, [](const ObjectData &object) {
            return object.toJson(QString(), QString(), false, true, false);
        }, [](ObjectData *object) {
            for (int i = object->actionLinkList.size() - 1; i >= 0; i--) {
                if (object->actionLinkList[i].intField("linkType") != 0)
                    object->actionLinkList.removeAt(i);
            }
            ActionGraphEdit graph(*object);
            for (int i = 0; i < object->actionGroupList.size(); i++) {
                const int groupId = object->actionGroupList[i].id();
                const QList<int> members = object->actionGroupList[i].actionIdList;
                object->actionGroupList[i].actionIdList.clear();
                for (int actionId : members)
                    graph.addActionToGroup(groupId, actionId);
            }
        });
        // The record's document has no children; the node keeps its own.
        QJsonObject edited = json.toObject();
        if (node->contains("children"))
            edited.insert("children", node->value("children"));
        *node = edited;
    });
    document->insert("objectList", objects);
}

// Step 11: every project has the menu scene, first in the scene tree.
void addMenuScene(QJsonObject *document)
{
    if (hasNode(*document, "sceneList", kMenuSceneId))
        return;
    SceneData scene;
    // The new scene is no part of the project yet: its layers go without the project-wide
    // follow-up of a layer removal, which nothing in it or elsewhere needs.
    while (scene.layerList.size() > 1)
        delete scene.layerList.takeLast();
    // Built before the project takes the document's settings: the game type comes from the document.
    scene.applyGameTypeGravity(ProjectLoader::gameType(*document));
    scene.setId(kMenuSceneId);
    scene.setName(QCoreApplication::translate("ProjectData", "menu scene"));
    scene.layerList.first()->setName(QCoreApplication::translate("ProjectData", "Menu%1").arg(1));
    QJsonArray scenes = document->value("sceneList").toArray();
    scenes.insert(0, QJsonDocument::fromJson(scene.toJson(QString(), QString(), false, false, false).toUtf8()).object());
    document->insert("sceneList", scenes);
}

// Step 17: an object's physics part ids lie below the reserved range; connections follow.
void renumberLargePhysicsIds(QJsonObject *document)
{
    editRecords(document, "objectList", [](QJsonObject *object) {
        if (!object->value("physicsPartList").isArray())
            return;
        QJsonArray parts = object->value("physicsPartList").toArray();
        QList<int> used;
        editTree(&parts, [&](QJsonObject *node) {
            if (intValue(*node, "id", -1) < kMenuSceneId)
                used.append(intValue(*node, "id", -1));
        });
        QHash<int, int> moved;
        editTree(&parts, [&](QJsonObject *node) {
            const int id = intValue(*node, "id", -1);
            if (id < kMenuSceneId || node->value("folder").toBool())
                return;
            const int newId = DataSupport::allocateNewId(used, 1);
            used.append(newId);
            moved.insert(id, newId);
            qDebug() << kSource << "renumberLargePhysicsIds" << id << newId;
            node->insert("id", newId);
        });
        if (moved.isEmpty())
            return;
        editTree(&parts, [&](QJsonObject *node) {
            editPhysicsSettings(node, [&](int, QJsonObject *settings) {
                for (const char *key : { "upperId", "lowerId", "connectId1", "connectId2", "connectId" }) {
                    const int id = intValue(*settings, key, -1);
                    if (moved.contains(id))
                        settings->insert(key, moved.value(id));
                }
            });
        });
        object->insert("physicsPartList", parts);
    });
}

// Step 22: a tile's animation starts on the tile itself.
void startTileAnimationsOnTheirTile(QJsonObject *document)
{
    editRecords(document, "tilesetList", [](QJsonObject *tileset) {
        const int columns = intValue(*tileset, "horzTileCount", 0);
        if (columns < 1 || !tileset->value("tileData").isObject())
            return;
        QJsonObject tiles = tileset->value("tileData").toObject();
        for (auto it = tiles.begin(); it != tiles.end(); ++it) {
            bool ok = false;
            const int index = it.key().toInt(&ok);
            QJsonObject tile = it.value().toObject();
            QJsonArray keys = tile.value("tileAnimation").toArray();
            if (!ok || index < 0 || keys.isEmpty() || keys[0].toArray().size() < 2)
                continue;
            QJsonArray first = keys[0].toArray();
            first[0] = index % columns;
            first[1] = index / columns;
            keys[0] = first;
            tile.insert("tileAnimation", keys);
            it.value() = tile;
        }
        tileset->insert("tileData", tiles);
    });
}

// A switch/variable reset command's list without its entries for the project's variable.
void dropProjectVariableResets(QJsonObject *command, int variableId)
{
    if (!command->value("switchVariableReset").isArray())
        return;
    QJsonArray entries = command->value("switchVariableReset").toArray();
    for (int i = entries.size() - 1; i >= 0; i--) {
        const QJsonObject entry = entries[i].toObject();
        if (!entry.value("swtch").toBool() && intValue(entry, "objectId", -1) == 0
                && intValue(entry, "itemId", -1) == variableId)
            entries.removeAt(i);
    }
    command->insert("switchVariableReset", entries);
}

// A reference to a variable is an id field beside its owner's field ("variableObjectId" and
// "variableId", "assignVariableObjectId" and "assignVariableId", ...). References to the
// project's variable (owner 0) of the id lose the id; owner and qualifier stay. A reset command
// drops its entry for the variable, as deleting the variable in the editor leaves it.
void clearProjectVariableReferences(QJsonObject *document, int variableId)
{
    for (auto it = document->begin(); it != document->end(); ++it) {
        if (it.key() == "variableList")
            continue;
        it.value() = editObjects(it.value(), [variableId](QJsonObject *record) {
            dropProjectVariableResets(record, variableId);
            for (const QString &key : record->keys()) {
                if (!key.endsWith("VariableId") && key != "variableId")
                    continue;
                const QString owner = key.left(key.size() - 2) + "ObjectId";
                if (intValue(*record, key.toUtf8().constData(), -1) == variableId
                        && intValue(*record, owner.toUtf8().constData(), -1) == 0)
                    record->insert(key, -1);
            }
        });
    }
}

// Step 31: the obsolete project variable goes, and every reference to it.
void removeObsoleteVariable(QJsonObject *document)
{
    const std::function<bool(QJsonArray *)> remove = [&](QJsonArray *nodes) {
        for (int i = 0; i < nodes->size(); i++) {
            QJsonObject node = nodes->at(i).toObject();
            if (intValue(node, "id", -1) == kObsoleteVariableId && !node.value("folder").toBool()) {
                nodes->removeAt(i);
                return true;
            }
            QJsonArray children = node.value("children").toArray();
            if (remove(&children)) {
                node.insert("children", children);
                (*nodes)[i] = node;
                return true;
            }
        }
        return false;
    };
    QJsonArray variables = document->value("variableList").toArray();
    if (!remove(&variables))
        return;
    document->insert("variableList", variables);
    clearProjectVariableReferences(document, kObsoleteVariableId);
}

// Legacy frame cells: cells counted in the image's grid are counted in the resource's.
void renumberFrameCells(QJsonObject *document)
{
    QHash<int, int> columnsOfImage;
    editRecords(document, "imageList", [&](QJsonObject *image) {
        columnsOfImage.insert(intValue(*image, "id", -1), intValue(*image, "horzDivCount", 1));
    });
    const auto renumber = [&](QJsonObject *frame, const QJsonObject &info) {
        const int columns = intValue(info, "hdivCount", 0);
        const int imageId = intValue(info, "imageId", -1);
        if (columns < 1 || !columnsOfImage.contains(imageId))
            return;
        const int cell = columnsOfImage.value(imageId) * intValue(*frame, "imageTileY", 0) + intValue(*frame, "imageTileX", 0);
        frame->insert("imageTileX", cell % columns);
        frame->insert("imageTileY", cell / columns);
    };
    editRecords(document, "animationList", [&](QJsonObject *animation) {
        const QJsonArray infos = animation->value("resourceInfoList").toArray();
        if (intValue(*animation, "type", 0) == 1) {
            const QJsonObject first = infos.at(0).toObject();
            if (!infos.isEmpty() && first.value("image").toBool())
                editItems(animation, "frameList", [&](QJsonObject *frame) { renumber(frame, first); });
            return;
        }
        QHash<int, QJsonObject> imageInfos;
        for (const QJsonValue &value : infos) {
            if (value.toObject().value("image").toBool())
                imageInfos.insert(intValue(value.toObject(), "id", -1), value.toObject());
        }
        editItems(animation, "motionList", [&](QJsonObject *motion) {
            editItems(motion, "directionList", [&](QJsonObject *direction) {
                const int infoId = intValue(*direction, "resourceInfoId", -1);
                if (infoId < 0 || !imageInfos.contains(infoId))
                    return;
                editItems(direction, "frameList", [&](QJsonObject *frame) { renumber(frame, imageInfos.value(infoId)); });
            });
        });
    });
}

// Steps 12 and 13: a frame whose cell lies outside its resource's division starts on the
// first cell. Only the directions of motions are visited, an effect's own frames are not.
void refitFrames(QJsonObject *document)
{
    editRecords(document, "animationList", [](QJsonObject *animation) {
        QHash<int, QJsonObject> infos;
        for (const QJsonValue &info : animation->value("resourceInfoList").toArray())
            infos.insert(intValue(info.toObject(), "id", -1), info.toObject());
        editItems(animation, "motionList", [&](QJsonObject *motion) {
            editItems(motion, "directionList", [&](QJsonObject *direction) {
                const int infoId = intValue(*direction, "resourceInfoId", -1);
                if (infoId < 0 || !infos.contains(infoId))
                    return;
                const QJsonObject info = infos.value(infoId);
                editItems(direction, "frameList", [&](QJsonObject *frame) {
                    if (intValue(*frame, "imageTileX", 0) >= intValue(info, "hdivCount", 1)
                            || intValue(*frame, "imageTileY", 0) >= intValue(info, "vdivCount", 1)) {
                        frame->insert("imageTileX", 0);
                        frame->insert("imageTileY", 0);
                    }
                });
            });
        });
    });
}

} // namespace

struct ProjectMigration::Step {
    QString name;
    // A date stamp, a dotted version, or empty for a step of every date-form version.
    QString stamp;
    // The step's work; it changes nothing where nothing needs it.
    std::function<void(QJsonObject *)> apply;
    // Its work on the records once they are read, for steps that need them.
    std::function<void(ProjectData *)> applyToRecords = nullptr;
};

const QList<ProjectMigration::Step> &ProjectMigration::steps()
{
    const auto layerSpeeds = [](const std::function<double(double)> &speed) {
        return [speed](QJsonObject *document) { editLayerMoveSpeeds(document, speed); };
    };
    static const QList<Step> table = {
        { "frameCells", "20170621", &renumberFrameCells },
        { "1", "20170808", &clearNegativeObjectTypes },
        { "2", "20170808b", &recordSingleInstances },
        { "3", "20171002", &repairFlowTimesAndStartLink },
        { "4", "20171003", &raiseKeyIds },
        { "5", "20171005", &lowerDoublyRaisedKeyIds },
        { "6", "20171024", &setDefaultLanguage },
        { "7", "20171115", &turnNegativeConditionsPositive },
        { "8", "20171115c", &keepStartLinkMusic },
        { "9", "20171117", &regroupActions },
        { "10", "20171222", &fixCommonActionLinksAndSceneMusic },
        { "11", "20171228", &addMenuScene },
        { "12", "20180117", &refitFrames },
        { "13", "20180118", &refitFrames },
        { "14", "20180119", &repairSingleInstances },
        { "15", "20180123", nullptr, &initialiseBuiltInValues },
        { "16", "20180130", &renumberLargeSceneIds },
        { "17", "20180208", &renumberLargePhysicsIds },
        { "18", "20180220", &removeDuplicateParts },
        { "19", "20180221", &removeUnboundDirectionActions },
        { "20", "20180221b", &fixBulletCounts },
        { "21", "20180228", &mergeAppearCondition },
        { "22", "20180315", &startTileAnimationsOnTheirTile },
        { "23", "20180319", layerSpeeds([](double s) { return s + 100; }) },
        { "24", "20180323", &canonicalTextCodes },
        { "25", "20180327", &removeLostActionOverrides },
        { "26", "20180329", &setDefaultFonts },
        { "removeCommand6", QString(), &removeCommand6 },
        { "27", "0.1.1", layerSpeeds([](double s) { return s >= 200 ? 100 : s; }) },
        { "28", "0.1.2", nullptr, &clearControllerIds },
        { "29", "0.5.1", &setPlayerCountVariable },
        { "30", "0.5.2", &fixConditionObjectTypes },
        { "31", "0.5.3", &removeObsoleteVariable },
        { "32", "0.5.4", &setPlayerCountVariable },
    };
    return table;
}

ProjectMigration::ProjectMigration(const QString &version)
    : mVersion(version)
{
}

bool ProjectMigration::isOlderDotted(const QString &version, const QString &stamp)
{
    const QList<int> a = versionNumbers(version);
    const QList<int> b = versionNumbers(stamp);
    for (int i = 0; i < 3; i++) {
        if (a[i] != b[i])
            return a[i] < b[i];
    }
    return false;
}

bool ProjectMigration::applies(const Step &step) const
{
    if (step.stamp.isEmpty())
        return isDateForm(mVersion);
    if (isDateForm(step.stamp))
        return isDateForm(mVersion) && mVersion < step.stamp;
    return !isDateForm(mVersion) && isOlderDotted(mVersion, step.stamp);
}

QStringList ProjectMigration::plan() const
{
    QStringList names;
    for (const Step &step : steps()) {
        if (applies(step))
            names.append(step.name);
    }
    return names;
}

void ProjectMigration::run(QJsonObject *document) const
{
    qDebug() << kSource << "ProjectMigration::run" << __LINE__ << mVersion;
    for (const Step &step : steps()) {
        if (!applies(step) || !step.apply)
            continue;
        const QJsonObject before = *document;
        step.apply(document);
        if (*document != before)
            qDebug() << kSource << "ProjectMigration::run" << __LINE__ << "step" << step.name;
    }
}

void ProjectMigration::runOnRecords(ProjectData *project) const
{
    for (const Step &step : steps()) {
        if (!applies(step) || !step.applyToRecords)
            continue;
        qDebug() << kSource << "ProjectMigration::runOnRecords" << __LINE__ << "step" << step.name;
        step.applyToRecords(project);
    }
}
