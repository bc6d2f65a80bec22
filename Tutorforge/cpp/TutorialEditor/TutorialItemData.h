#ifndef TUTORIALITEMDATA_H
#define TUTORIALITEMDATA_H

#include "ProjectData/NameData.h"

#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;

// One step or folder of a tutorial scenario. Setters inside an undo transaction go through
// ModifyTutorialItemDataCommand; outside one they assign directly. The folder flag and the
// children belong to the tree node that names the record.
class TutorialItemData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)

public:
    static constexpr int kNoPosition = -9999;

    TutorialItemData();

    // A new record, or null when the object cannot be read (no "id", wrong types).
    static TutorialItemData *fromJson(const JsonWrapper &json);
    // One line of JSON; extra, when not empty, adds further members.
    QString toJson(const QString &extra) const;

    QVariant getValue(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    // Assigns without an undo command; false for an unknown key.
    bool assign(const QString &key, const QVariant &value);
    QString getJumpLinkJson() const;

    void setName(const QString &name) override;
    void setX(int x) { setField("x", x); }
    void setY(int y) { setField("y", y); }
    void setWindowKey(const QString &windowKey) { setField("windowKey", windowKey); }
    void setCondition(const QString &condition) { setField("condition", condition); }
    void setHint(const QString &hint) { setField("hint", hint); }
    void setHint2(const QString &hint2) { setField("hint2", hint2); }
    void setIcon(const QString &icon) { setField("icon", icon); }
    void setJump(int jump) { setField("jump", jump); }
    void setJumpNo(int jumpNo) { setField("jumpNo", jumpNo); }
    void setCommand(const QString &command) { setField("command", command); }
    void setShowArrow(bool showArrow) { setField("showArrow", showArrow); }
    void setProhibited(bool prohibited) { setField("prohibited", prohibited); }

    int getX() const { return x; }
    int getY() const { return y; }
    QString getWindowKey() const { return windowKey; }
    QString getCondition() const { return condition; }
    QString getHint() const { return hint; }
    QString getHint2() const { return hint2; }
    QString getIcon() const { return icon; }
    int getJump() const { return jump; }
    int getJumpNo() const { return jumpNo; }
    QString getCommand() const { return command; }
    bool getShowArrow() const { return showArrow; }
    bool getProhibited() const { return prohibited; }

    int x = kNoPosition;
    int y = kNoPosition;
    QString windowKey;
    QString condition;
    QString icon = QStringLiteral("click");
    QString hint;
    QString hint2;
    int jump = -1;
    int jumpNo = -1;
    QString command;
    bool showArrow = true;
    bool prohibited = false;

private:
    // The setters' one pattern: nothing for an equal value, a command inside a transaction.
    void setField(const QString &key, const QVariant &value);
};

#endif // TUTORIALITEMDATA_H
