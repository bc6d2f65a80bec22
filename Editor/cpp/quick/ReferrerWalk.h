#ifndef REFERRERWALK_H
#define REFERRERWALK_H

#include "ReferrerListModel.h"

#include <QStringList>
#include <QVariantMap>


// The state of one "used by" listing while it walks the project: the location path, the jump
// target under construction and the rows made so far. Each level adds its components and
// keys on entry and takes exactly those away on leaving, so that a row carries the keys of
// its own place and of nothing visited before.
class ReferrerWalk
{
public:
    ReferrerWalk();

    // One level of the walk: its component, which may be an empty name, and its keys, for its
    // lifetime; a level of keys alone adds no component.
    class Level
    {
    public:
        Level(ReferrerWalk &walk, const QString &component, const QVariantMap &keys = QVariantMap());
        Level(ReferrerWalk &walk, const QVariantMap &keys);
        ~Level();
        Level(const Level &) = delete;
        Level &operator=(const Level &) = delete;

    private:
        ReferrerWalk &mWalk;
        bool mPushed;
        QStringList mKeys;
    };

    // A row at the current place: the path followed by the leaves.
    void append(const QStringList &leaves = {});
    QList<ReferrerEntry> entries() const { return mEntries; }

private:
    void insert(const QString &key, const QVariant &value);
    void remove(const QString &key);

    QString mSeparator;
    QStringList mPath;
    QVariantMap mLink;
    QStringList mKeys;
    QList<ReferrerEntry> mEntries;
};

#endif // REFERRERWALK_H
