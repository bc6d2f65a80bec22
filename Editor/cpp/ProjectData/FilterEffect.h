#ifndef FILTEREFFECT_H
#define FILTEREFFECT_H

#include "FieldRecord.h"

#include <QObject>

// A filter effect (noise, mosaic, ... image display, fill colour) of a damage or invincibility
// setting, an action command or a scene. Its values copy as a plain record's do; the records
// that hold one as a member leave it without a parent.
class FilterEffect : public QObject, public FieldRecord<FilterEffect>
{
    Q_OBJECT

public:
    explicit FilterEffect(QObject *parent = nullptr);
    // A new object under the parent of other, with its seventeen values.
    FilterEffect(const FilterEffect &other);
    // Takes the seventeen values of other; parent and object name stay as they are.
    FilterEffect &operator=(const FilterEffect &other);

    static const FieldTable<FilterEffect> &fields();
    static FilterEffect *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
    // Assigns one of the seventeen values as an integer, at once and with no undo step; any
    // other name is reported and changes nothing.
    void setValue(const QString &name, const QVariant &value);

    bool operator==(const FilterEffect &other) const { return sameFields(other); }

    // The translated name of an effect type; empty for an unknown type.
    static QString getEffectTypeName(int effectType);
    // One line: the type's name and its level or image or colour, and how long it is shown.
    QString getLabel() const;
};

#endif // FILTEREFFECT_H
