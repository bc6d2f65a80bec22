#ifndef PLAYERCHARACTERDATA_H
#define PLAYERCHARACTERDATA_H

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;

// For each of the four players, the objects that player may choose as a character.
class PlayerCharacterData : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxPlayers = 4;

    explicit PlayerCharacterData(QObject *parent = nullptr);
    PlayerCharacterData &operator=(const PlayerCharacterData &other);

    void clear();
    // An empty list for a player outside 0-3.
    const QList<int> &objectIdList(int player) const;

    // Edits of the project's own record are undoable; others are assigned.
    Q_INVOKABLE void addObjectId(int player, int objectId);
    Q_INVOKABLE void clearObjectId(int player);
    void removeObjectId(int player, int objectId);
    // "length" or a decimal position; -1 with a warning outside the lists.
    QVariant getValue(int player, const QString &key) const;
    // "length" shortens the list to the value; a position sets that entry, or appends at the end.
    void setValue(int player, const QString &key, const QVariant &value);

    // Direct list access for the edit command.
    QList<int> *list(int player);

    static PlayerCharacterData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent) const;

private:
    bool checkPlayer(int player, const char *function) const;
    bool isProjectRecord() const;
    void push(const QString &target, int player, int position, const QVariant &value);

    QList<int> mLists[MaxPlayers];
};

#endif // PLAYERCHARACTERDATA_H
