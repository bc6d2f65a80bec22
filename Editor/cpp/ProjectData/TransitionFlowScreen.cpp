/*
 * Defines the stored members of a flow node and works out its rectangle and its display name from
 * them. The node keeps only a reference to its scene, so getName looks the scene up in the current
 * project on each call and follows a renamed scene without an update here.
 */
#include "TransitionFlowScreen.h"

#include "ProjectData.h"
#include "SceneData.h"

#include <QCoreApplication>

namespace {

using Table = FieldTable<TransitionFlowScreen>;

} // namespace

TransitionFlowScreen::TransitionFlowScreen()
    : FieldRecord(fields())
{
}

const FieldTable<TransitionFlowScreen> &TransitionFlowScreen::fields()
{
    // With these defaults a fresh node is a scene screen with sceneMenuId -1, which is just what
    // isStart tests for.
    static const Table table("TransitionFlowScreen", {
        Table::integer("id", -1),
        Table::boolean("scene", true),
        Table::integer("sceneMenuId", -1),
        Table::integer("x", 0),
        Table::integer("y", 0),
        Table::integer("width", 128),
        Table::integer("height", 64),
    });
    return table;
}

TransitionFlowScreen *TransitionFlowScreen::fromJson(const JsonWrapper &json)
{
    return readNew(json, "TransitionFlowScreen::fromJson", RecordJson::Report::Debug);
}

QRect TransitionFlowScreen::rect() const
{
    return QRect(intField("x"), intField("y"), intField("width"), intField("height"));
}

QString TransitionFlowScreen::getName() const
{
    // The order matters: a menu screen must leave before the -1 test, or one without a menu id
    // would be named "Start".
    if (!isScene())
        return QString();
    if (sceneMenuId() == -1)
        return QCoreApplication::translate("TransitionFlowData", "Start");
    const ProjectData *project = ProjectData::instance();
    // Without a project, or when no scene has this id, the name is empty instead of an error.
    const SceneData *scene = project ? project->collection<SceneData>().getData(sceneMenuId()) : nullptr;
    return scene ? scene->getName() : QString();
}

QVariant TransitionFlowScreen::getValue(const QString &name) const
{
    // The id is a table field that valueOrWarn could find, so it has to be turned away first.
    if (name == "id") {
        qWarning() << "cpp/ProjectData" << "TransitionFlowScreen::getValue" << "unknown propertyName" << name;
        return QVariant();
    }
    return valueOrWarn(name, "unknown propertyName");
}

bool TransitionFlowScreen::assignValue(const QString &name, const QVariant &value)
{
    if (name != "id" && setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "TransitionFlowScreen::setValue" << "unknown propertyName" << name << value;
    return false;
}
