#ifndef ANIMPARTICLE_H
#define ANIMPARTICLE_H

#include "FieldRecord.h"

// One particle emitter (a layer) of a particle animation.
class AnimParticle : public FieldRecord<AnimParticle>
{
public:
    AnimParticle();

    static const FieldTable<AnimParticle> &fields();
    // A layer stored without a name is named by its id.
    static AnimParticle *fromJson(const JsonWrapper &json);
    // excludeUnused writes the sound ids a layer does not play as -1.
    QString toJson(const QString &indent = QString(), bool excludeUnused = false) const
    {
        return lineJson(indent, excludeUnused);
    }
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }

    int id() const { return intField("id"); }
    bool operator==(const AnimParticle &other) const { return sameFields(other); }
};

#endif // ANIMPARTICLE_H
