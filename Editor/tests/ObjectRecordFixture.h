/*
 * Builds the JSON of one object entry for tests from empty defaults, over which the caller lays
 * the top-level members a test cares about.
 */
#ifndef OBJECTRECORDFIXTURE_H
#define OBJECTRECORDFIXTURE_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The smallest object entry of "objectList" that reads: the settings and lists every object
// carries, empty, with the given members over them.
inline QJsonObject readableObjectJson(int id, const QString &name, const QJsonObject &members = QJsonObject())
{
    QJsonObject json { { "id", id }, { "name", name }, { "folder", false },
                       { "disappearSetting", QJsonObject { { "objCommandList", QJsonArray() } } },
                       { "moveDispDirectionSetting", QJsonObject() },
                       { "physicsSetting", QJsonObject { { "nonCollisionGroup", QJsonArray { 1 } } } },
                       { "aroundCharacterViewSetting", QJsonObject() } };
    for (const char *list : { "actionList", "actionLinkList", "actionGroupList", "fireBulletSettingList",
                              "effectSettingList", "connectSettingList", "viewportLightSettingList",
                              "commonActionSettingList", "invincibleSettingList", "damagedSettingList" })
        json.insert(list, QJsonArray());
    // QJsonObject::insert replaces the value of a key already present, so this loop has to follow
    // the defaults. Members are replaced whole, not merged: a caller giving its own
    // "physicsSetting" must repeat "nonCollisionGroup" if it still needs one.
    for (auto it = members.begin(); it != members.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

#endif // OBJECTRECORDFIXTURE_H
