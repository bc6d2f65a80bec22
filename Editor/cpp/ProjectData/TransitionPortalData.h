#ifndef TRANSITIONPORTALDATA_H
#define TRANSITIONPORTALDATA_H

#include "NameData.h"
#include "TransitionPortalAreaSetting.h"
#include "TransitionPortalMoveSetting.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class PropertyHash;

// A portal: area A of one scene's layer joined to area B, with a move setting for each
// direction (0 "A => B", 1 "B => A"). Changes made while the project's undo service has a
// transaction open become ModifyTransitionPortalDataCommands; otherwise they are assigned.
class TransitionPortalData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit TransitionPortalData(QObject *parent = nullptr);

    static TransitionPortalData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder) const;

    QVariant getValue(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
    QVariant getAreaSettingValue(int index, const QString &name) const;
    void setAreaSettingValue(int index, const QString &name, const QVariant &value);
    // One member of an area, recorded like the above but without the reverse direction rule:
    // for edits that only move a side along (layer removal).
    void setAreaSettingField(int index, const QString &name, const QVariant &value);
    QVariant getMoveSettingValue(int index, const QString &name) const;
    void setMoveSettingValue(int index, const QString &name, const QVariant &value);

    // Items of a move setting's lists ("preMoveSwitchVariableConditionList",
    // "preMoveTouchedSwitchVariableConditionList", "preMoveSwitchVariableAssignList",
    // "postMoveSwitchVariableAssignList", "postMoveObjectActionList"), given as JSON text.
    void insertMoveItem(int moveIndex, const QString &list, int index, const QString &itemJson);
    void deleteMoveItem(int moveIndex, const QString &list, int index);
    void setMoveItemValue(int moveIndex, const QString &list, int index, const QString &name, const QVariant &value);

    // Move setting 1 follows move setting 0 while reverseMoveSettingSame is set.
    void updateReverseMoveSetting();
    // After an edit of move setting 0 that the setters did not make (clean-ups, renames, id
    // repairs, edit commands): while the flag is set, move setting 1 follows it again, and
    // *before receives the one it replaced, for an undo to put back. False when the flag is off.
    bool followMoveSetting(TransitionPortalMoveSetting *before = nullptr);
    // The move settings in use: the first alone while the second follows it. Listings,
    // clean-ups and renames visit those; the second then follows through followMoveSetting,
    // since the game plays it for a move from B to A.
    int usedMoveSettingCount() const { return reverseMoveSettingSame ? 1 : 2; }
    // Area B's re-enter directions mirror area A's while both directions move and the flag is set.
    void updateReverseRePortalDirection();

    QString getPortalLinkJson(const QVariantMap &extra = QVariantMap()) const { return getPortalLinkJson(id, extra); }
    static QString getPortalLinkJson(int portalId, const QVariantMap &extra = QVariantMap());

    // The record's own members, shared with its edit command.
    static bool isOwnMember(const QString &name);
    QVariant ownMember(const QString &name, int index) const;
    void assignOwnMember(const QString &name, int index, const QVariant &value);

    bool reverseMoveSettingSame = false;
    bool movableList[2] = { true, true };
    bool reverseRePortalDirection = true;
    TransitionPortalAreaSetting areaSettingList[2];
    TransitionPortalMoveSetting moveSettingList[2];
    bool locked = false;
    bool visible = true;

private:
    // Whether edits become commands: a transaction is open and this is the project's portal.
    bool recording() const;
    void push(const PropertyHash &target, const QVariant &value);
    void followDirectEdit(int moveIndex);
};

#endif // TRANSITIONPORTALDATA_H
