/*
 * Builds action graphs as JSON and loads them into an open project for the graph tests. The small
 * builders nest: end() values go into link(), and lists of actions, links and groups go into
 * objectJson(), whose result load() turns into an ObjectData. Nothing checks that ids in links and
 * groups match existing boxes, so each test has to keep them consistent.
 */
#ifndef ACTIONGRAPHFIXTURE_H
#define ACTIONGRAPHFIXTURE_H

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QUndoStack>

// Small action graphs of one object of an open project, written as JSON.
namespace actiongraph {


inline QJsonObject action(int id, double x, double y, double width, double height)
{
    return { { "id", id }, { "name", QString("action %1").arg(id) }, { "objCommandList", QJsonArray() },
             { "x", x }, { "y", y }, { "width", width }, { "height", height } };
}

// One end of a link as type, box id and shortcut index; -1 attaches it to the box itself.
inline QJsonArray end(int type, int id)
{
    return QJsonArray { type, id, -1 };
}

// The two points are mere fillers, and -1 leaves both end places unset. Bunches pass the ids of
// the links they stand for as members, and num follows from that list.
inline QJsonObject link(int id, const QJsonArray &from, const QJsonArray &to, int linkType, const QJsonArray &members = {})
{
    return { { "id", id }, { "typeIdPair", QJsonArray { from, to } }, { "linkType", linkType },
             { "inputConditionList", QJsonArray() }, { "linkConditionList", QJsonArray() },
             { "coordList", QJsonArray { QJsonArray { 0, 0 }, QJsonArray { 1, 1 } } },
             { "endPointFactor", QJsonArray { -1, -1 } }, { "actionLinkIdList", members }, { "num", members.size() } };
}

// The link with that link condition list.
inline QJsonObject withConditions(QJsonObject link, const QJsonArray &conditions)
{
    link.insert("linkConditionList", conditions);
    return link;
}

inline QJsonObject group(int id, const QJsonArray &members, bool collapsed = false)
{
    return { { "id", id }, { "name", "group" }, { "actionIdList", members }, { "x", 0.0 }, { "y", 0.0 },
             { "width", 64.0 }, { "height", 64.0 }, { "collapsed", collapsed } };
}

// The id is always 5, which tests pass to ProjectData calls to reach this object.
inline QJsonObject objectJson(const QJsonArray &actions, const QJsonArray &links, const QJsonArray &groups)
{
    QJsonObject json { { "id", 5 }, { "name", "object" }, { "actionList", actions }, { "actionLinkList", links },
                       { "actionGroupList", groups },
                       { "disappearSetting", QJsonObject { { "objCommandList", QJsonArray() } } },
                       { "moveDispDirectionSetting", QJsonObject() }, { "physicsSetting", QJsonObject { { "nonCollisionGroup", QJsonArray() } } },
                       { "aroundCharacterViewSetting", QJsonObject() } };
    for (const char *list : { "fireBulletSettingList", "effectSettingList", "connectSettingList",
                              "viewportLightSettingList", "commonActionSettingList", "invincibleSettingList",
                              "damagedSettingList" })
        json.insert(list, QJsonArray());
    return json;
}

// Each test gets its own project and undo stack. The undo stack is declared first, so it exists
// before the project and outlives it.
class ActionGraphTestBase : public ::testing::Test
{
protected:
    // Must run before a test uses object. A second call adds another object and points object at
    // that one.
    void load(const QJsonObject &json)
    {
        object = ObjectData::fromJson(JsonWrapper(json));
        ASSERT_TRUE(object);
        project.collection<ObjectData>().appendData(object);
    }

    UndoRedo undoRedo;
    ProjectData project;
    ObjectData *object = nullptr;
};

inline const int A = Gui::TypeAction;
inline const int G = Gui::TypeActionGroup;

} // namespace actiongraph

#endif // ACTIONGRAPHFIXTURE_H
