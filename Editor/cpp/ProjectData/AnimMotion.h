#ifndef ANIMMOTION_H
#define ANIMMOTION_H

#include "AnimDirection.h"
#include "FieldRecord.h"

#include <QImage>
#include <QList>

// One motion (walk, jump, attack ...) of a motion animation, with a direction per set of
// display directions.
class AnimMotion : public FieldRecord<AnimMotion>
{
public:
    AnimMotion();
    AnimMotion(const AnimMotion &other) = default;
    // Takes every value and direction of other but keeps its own icon.
    AnimMotion &operator=(const AnimMotion &other);

    static const FieldTable<AnimMotion> &fields();
    static AnimMotion *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent = QString(), bool excludeUnused = false) const
    {
        return lineJson(indent, excludeUnused);
    }
    // The members by name and the derived firstDirectionId.
    QVariant getValue(const QString &name) const;

    int id() const { return intField("id"); }
    // The icon takes no part.
    bool operator==(const AnimMotion &other) const { return sameFields(other) && directionList == other.directionList; }

    AnimDirection *getDirection(int directionId);

    QList<AnimDirection> directionList;
    QImage icon;
};

#endif // ANIMMOTION_H
