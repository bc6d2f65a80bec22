#ifndef SCENECHANGEFIELDS_H
#define SCENECHANGEFIELDS_H

#include "FieldTable.h"

#include <QVector>

// The effect, music and sound members played before ("preMove") or after ("postMove") a
// screen change, which flow links and portal move settings both carry.
namespace SceneChangeFields {

template<class R>
QVector<typename FieldTable<R>::Field> effect(const QString &prefix, int duration)
{
    using Table = FieldTable<R>;
    return {
        Table::integer(prefix + "Effect", 0),
        Table::integer(prefix + "Duration300", duration),
        Table::integer(prefix + "BgmChangeType", 2),
        Table::boolean(prefix + "BgmFadeout", false),
        Table::integer(prefix + "BgmId", -1),
        Table::boolean(prefix + "BgmLoop", false),
        Table::integer(prefix + "BgmChangeTiming", 0),
        Table::boolean(prefix + "PlaySe", false),
        Table::integer(prefix + "SeId", -1),
    };
}

// The member an edit of the effect settings names: the reference clean-up sends "bgmId" or
// "seId" with the member's name as a flag.
template<class Hash>
QString member(const Hash &target, const QString &name)
{
    static const QStringList ids = { "preMoveBgmId", "preMoveSeId", "postMoveBgmId", "postMoveSeId" };
    if (ids.contains(name))
        return name;
    for (const QString &id : ids) {
        if (target.getBool(id, false))
            return id;
    }
    return name;
}

} // namespace SceneChangeFields

#endif // SCENECHANGEFIELDS_H
