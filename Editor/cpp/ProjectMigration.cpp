#include "ProjectMigration.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>

#include <functional>

namespace {

const char *const kSource = "cpp/ProjectMigration";
const int kPlayerCountVariableId = 6;
const int kObsoleteVariableId = 4;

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
    // Whether the step would change anything in this document.
    std::function<bool(const QJsonObject &)> acts;
    // Null while the records the step changes are not modelled.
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
    auto always = [](const QJsonObject &) { return true; };
    const auto objects = lists({ "objectList" });
    const auto scenes = lists({ "sceneList" });
    const auto objectsAndScenes = lists({ "objectList", "sceneList" });
    const auto keyIds = [](const QJsonObject &document) {
        return hasRecords(document, "objectList") || hasRecords(document, "sceneList")
                || hasRecords(document, "transitionPortalList")
                || !document.value("inputMapping").toObject().value("inputMappingList").toArray().isEmpty();
    };
    const auto playerCountVariable = [](const QJsonObject &document) {
        return hasNode(document, "variableList", kPlayerCountVariableId);
    };
    static const QList<Step> table = {
        { "frameCells", "20170621", lists({ "animationList" }), nullptr, "animations" },
        { "1", "20170808", objects, nullptr, "objects" },
        { "2", "20170808b", scenes, nullptr, "scenes" },
        { "3", "20171002", always, nullptr, "the screen transition flow" },
        { "4", "20171003", keyIds, nullptr, "operation keys" },
        { "5", "20171005", keyIds, nullptr, "operation keys" },
        { "6", "20171024", always, nullptr, "the game information" },
        { "7", "20171115", objects, nullptr, "objects" },
        { "8", "20171115c", always, nullptr, "the screen transition flow" },
        { "9", "20171117", objects, nullptr, "objects" },
        { "10", "20171222", objectsAndScenes, nullptr, "objects and scenes" },
        { "11", "20171228", always, nullptr, "the menu scene" },
        { "12", "20180117", lists({ "animationList" }), nullptr, "animations" },
        { "13", "20180118", lists({ "animationList" }), nullptr, "animations" },
        { "14", "20180119", scenes, nullptr, "scenes" },
        { "15", "20180123", objects, nullptr, "objects" },
        { "16", "20180130", scenes, nullptr, "scenes" },
        { "17", "20180208", objects, nullptr, "objects" },
        { "18", "20180220", scenes, nullptr, "scenes" },
        { "19", "20180221", objects, nullptr, "objects" },
        { "20", "20180221b", objects, nullptr, "objects" },
        { "21", "20180228", objects, nullptr, "objects" },
        { "22", "20180315", lists({ "tilesetList" }), nullptr, "tilesets" },
        { "23", "20180319", scenes, nullptr, "scenes" },
        { "24", "20180323", lists({ "textList" }), nullptr, "texts" },
        { "25", "20180327", scenes, nullptr, "scenes" },
        { "26", "20180329", lists({ "fontList" }), nullptr, "fonts" },
        { "removeCommand6", QString(), objectsAndScenes, nullptr, "objects and scenes" },
        { "27", "0.1.1", scenes, nullptr, "scenes" },
        { "28", "0.1.2", objects, nullptr, "objects" },
        { "29", "0.5.1", playerCountVariable, &setPlayerCountVariable, "variables" },
        { "30", "0.5.2", objects, nullptr, "objects" },
        { "31", "0.5.3", [](const QJsonObject &document) { return hasNode(document, "variableList", kObsoleteVariableId); },
          nullptr, "references to a removed variable" },
        { "32", "0.5.4", playerCountVariable, &setPlayerCountVariable, "variables" },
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
        if (applies(step) && step.apply) {
            qDebug() << kSource << "ProjectMigration::run" << __LINE__ << "step" << step.name;
            step.apply(document);
        }
    }
    return true;
}
