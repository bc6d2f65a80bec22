#ifndef ANIMRESOURCEINFO_H
#define ANIMRESOURCEINFO_H

#include "FieldRecord.h"

class PropertyHash;

// An image sheet (cut into hdivCount by vdivCount cells) or an animation-only resource that
// the frames of an animation draw from.
class AnimResourceInfo : public FieldRecord<AnimResourceInfo>
{
public:
    AnimResourceInfo();

    static const FieldTable<AnimResourceInfo> &fields();
    static AnimResourceInfo *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent = QString()) const { return lineJson(indent); }

    QVariant getValue(const QString &name) const;
    QVariant getValue(int index) const;
    // The int member an edit target names ("animOnlyId" is imageId); empty for none.
    static QString valueKey(const PropertyHash &target);

    int id() const { return intField("id"); }
    // Equal in everything but the id.
    bool operator==(const AnimResourceInfo &other) const { return sameFieldsExcept(other, { "id" }); }
};

#endif // ANIMRESOURCEINFO_H
