#include "ProjectMigration.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "SystemService.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <tuple>
#include <memory>

namespace {

const char *const kSource = "cpp/ProjectMigration";
const int kPlayerCountVariableId = 6;
const int kObsoleteVariableId = 4;
const int kMenuSceneId = 99999999;
const int kControllerIdVariableId = 22;

bool hasRecords(const QJsonObject &document, const char *list)
{
    return !document.value(list).toArray().isEmpty();
}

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

// Edits the screen flow as records; the document changes only when the edit changed the flow.
void editFlow(QJsonObject *document, const std::function<void(TransitionFlowData *)> &edit)
{
    if (!document->value("transitionFlow").isObject())
        return;
    const std::unique_ptr<TransitionFlowData> flow(TransitionFlowData::fromJson(JsonWrapper(document->value("transitionFlow"))));
    if (!flow)
        return;
    const QString before = flow->toJson();
    edit(flow.get());
    const QString after = flow->toJson();
    if (after != before)
        document->insert("transitionFlow", QJsonDocument::fromJson(after.toUtf8()).object());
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
            setting->insert("actionLinkId", 0);
            setting->insert("actionLinkId2", 2);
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
        const QString key = kinds.value(condition->value("type").toInt(-1));
        if (key.isEmpty() || !condition->value(key).isObject())
            return;
        QJsonObject payload = condition->value(key).toObject();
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
            replaceValue(setting, "fireBulletCount", 0, 1);
            replaceValue(setting, "dispBulletCount", 0, 1);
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

// Removes every action command of kind 6 below the value: the command lists of actions, common
// actions, disappear settings and the override lists of placed instances all hold commands
// by their "commandType".
QJsonValue withoutCommand6(const QJsonValue &value)
{
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue &item : value.toArray()) {
            if (item.isObject() && item.toObject().value("commandType").isDouble()
                    && item.toObject().value("commandType").toDouble() == 6)
                continue;
            items.append(withoutCommand6(item));
        }
        return items;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = withoutCommand6(it.value());
    return object;
}

void removeCommand6(QJsonObject *document)
{
    for (const char *list : { "objectList", "sceneList" }) {
        if (document->value(list).isArray())
            document->insert(list, withoutCommand6(document->value(list)));
    }
}

// Step 28: an object's "Controller ID" variable starts unassigned.
void clearControllerIds(QJsonObject *document)
{
    editRecords(document, "objectList", [](QJsonObject *object) {
        QJsonArray variables = object->value("variableList").toArray();
        if (editNodes(&variables, kControllerIdVariableId, [](QJsonObject *node) { node->insert("initialValue", -1); }))
            object->insert("variableList", variables);
    });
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

} // namespace

struct ProjectMigration::Step {
    QString name;
    // A date stamp, a dotted version, or empty for a step of every date-form version.
    QString stamp;
    // For a step not built yet: whether it would change anything in this document.
    std::function<bool(const QJsonObject &)> acts;
    // Null while the step is not built; a built step changes nothing where nothing needs it.
    std::function<void(QJsonObject *)> apply;
    // What the step would change, for the refusal.
    QString what;
};

const QList<ProjectMigration::Step> &ProjectMigration::steps()
{
    auto lists = [](QStringList names) {
        return [names](const QJsonObject &document) {
            for (const QString &name : names) {
                if (hasRecords(document, name.toUtf8().constData()))
                    return true;
            }
            return false;
        };
    };
    const auto objects = lists({ "objectList" });
    const auto scenes = lists({ "sceneList" });
    const auto keyIds = [](const QJsonObject &document) {
        return hasRecords(document, "objectList") || hasRecords(document, "sceneList")
                || hasRecords(document, "transitionPortalList")
                || !document.value("inputMapping").toObject().value("inputMappingList").toArray().isEmpty();
    };
    static const QList<Step> table = {
        { "frameCells", "20170621", lists({ "animationList" }), nullptr, "animations" },
        { "1", "20170808", nullptr, &clearNegativeObjectTypes, "objects" },
        { "2", "20170808b", scenes, nullptr, "scenes" },
        { "3", "20171002", nullptr, &repairFlowTimesAndStartLink, "the screen transition flow" },
        { "4", "20171003", keyIds, nullptr, "operation keys" },
        { "5", "20171005", keyIds, nullptr, "operation keys" },
        { "6", "20171024", nullptr, &setDefaultLanguage, "the game information" },
        { "7", "20171115", nullptr, &turnNegativeConditionsPositive, "objects" },
        { "8", "20171115c", nullptr, &keepStartLinkMusic, "the screen transition flow" },
        { "9", "20171117", objects, nullptr, "objects" },
        { "10", "20171222", nullptr, &fixCommonActionLinksAndSceneMusic, "objects and scenes" },
        { "11", "20171228", [](const QJsonObject &document) { return !hasNode(document, "sceneList", kMenuSceneId); },
          nullptr, "the menu scene" },
        { "12", "20180117", lists({ "animationList" }), nullptr, "animations" },
        { "13", "20180118", lists({ "animationList" }), nullptr, "animations" },
        { "14", "20180119", scenes, nullptr, "scenes" },
        { "15", "20180123", objects, nullptr, "objects" },
        { "16", "20180130", nullptr, &renumberLargeSceneIds, "scenes" },
        { "17", "20180208", objects, nullptr, "objects" },
        { "18", "20180220", scenes, nullptr, "scenes" },
        { "19", "20180221", nullptr, &removeUnboundDirectionActions, "objects" },
        { "20", "20180221b", nullptr, &fixBulletCounts, "objects" },
        { "21", "20180228", nullptr, &mergeAppearCondition, "objects" },
        { "22", "20180315", lists({ "tilesetList" }), nullptr, "tilesets" },
        { "23", "20180319", nullptr, [](QJsonObject *d) { editLayerMoveSpeeds(d, [](double s) { return s + 100; }); }, "scenes" },
        { "24", "20180323", nullptr, &canonicalTextCodes, "texts" },
        { "25", "20180327", scenes, nullptr, "scenes" },
        { "26", "20180329", nullptr, &setDefaultFonts, "fonts" },
        { "removeCommand6", QString(), nullptr, &removeCommand6, "objects and scenes" },
        { "27", "0.1.1", nullptr, [](QJsonObject *d) { editLayerMoveSpeeds(d, [](double s) { return s >= 200 ? 100 : s; }); }, "scenes" },
        { "28", "0.1.2", nullptr, &clearControllerIds, "objects" },
        { "29", "0.5.1", nullptr, &setPlayerCountVariable, "variables" },
        { "30", "0.5.2", nullptr, &fixConditionObjectTypes, "objects" },
        { "31", "0.5.3", [](const QJsonObject &document) { return hasNode(document, "variableList", kObsoleteVariableId); },
          nullptr, "references to a removed variable" },
        { "32", "0.5.4", nullptr, &setPlayerCountVariable, "variables" },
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

bool ProjectMigration::run(QJsonObject *document, QString *error) const
{
    qDebug() << kSource << "ProjectMigration::run" << __LINE__ << mVersion;
    QStringList blocked;
    for (const Step &step : steps()) {
        if (applies(step) && !step.apply && step.acts(*document) && !blocked.contains(step.what))
            blocked.append(step.what);
    }
    if (!blocked.isEmpty()) {
        *error = QCoreApplication::translate("ProjectData",
                                             "the project was saved in the older format %1, and its %2 cannot be converted yet")
                         .arg(mVersion.isEmpty() ? QCoreApplication::translate("ProjectData", "without version") : mVersion,
                              blocked.join(", "));
        return false;
    }
    for (const Step &step : steps()) {
        if (!applies(step) || !step.apply)
            continue;
        const QJsonObject before = *document;
        step.apply(document);
        if (*document != before)
            qDebug() << kSource << "ProjectMigration::run" << __LINE__ << "step" << step.name;
    }
    return true;
}
