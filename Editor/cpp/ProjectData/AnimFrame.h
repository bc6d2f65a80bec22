#ifndef ANIMFRAME_H
#define ANIMFRAME_H

#include "FieldRecord.h"

#include <QImage>

// One frame of a direction or of an effect animation: how long it shows which cell of the
// image sheet, placed, scaled, turned and tinted how.
class AnimFrame : public FieldRecord<AnimFrame>
{
public:
    AnimFrame();
    AnimFrame(const AnimFrame &other) = default;
    // Takes every value of other but keeps its own id and icon.
    AnimFrame &operator=(const AnimFrame &other);

    static const FieldTable<AnimFrame> &fields();
    static AnimFrame *fromJson(const JsonWrapper &json);
    // excludeUnused writes the sound ids a frame does not play as -1.
    QString toJson(const QString &indent = QString(), bool excludeUnused = false) const
    {
        return lineJson(indent, excludeUnused);
    }
    QVariant getValue(const QString &name) const;

    int id() const { return intField("id"); }
    int frameCount300() const { return intField("frameCount300"); }
    // The icon takes no part.
    bool operator==(const AnimFrame &other) const { return sameFields(other); }

    QImage icon;
};

#endif // ANIMFRAME_H
