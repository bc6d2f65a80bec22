#ifndef FILTEREFFECT_H
#define FILTEREFFECT_H

#include "FieldRecord.h"

// A filter effect (noise, mosaic, ... image display, fill colour) of a damage or invincibility
// setting, an action command or a scene. A plain value: copies own nothing of the original.
class FilterEffect : public FieldRecord<FilterEffect>
{
public:
    FilterEffect();

    static const FieldTable<FilterEffect> &fields();
    static FilterEffect *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
    // Takes the seventeen settings of other.
    void assign(const FilterEffect &other) { mValues = other.mValues; }

    bool operator==(const FilterEffect &other) const { return sameFields(other); }

    // The translated name of an effect type; empty for an unknown type.
    static QString getEffectTypeName(int effectType);
    // One line: the type's name and its level or image or colour, and how long it is shown.
    QString getLabel() const;
};

#endif // FILTEREFFECT_H
