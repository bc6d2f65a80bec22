#ifndef ANIMONLYANIMATION_H
#define ANIMONLYANIMATION_H

#include <QList>
#include <QString>

class AnimOnlyData;

// One animation of an animation-only resource: where its keyframes start and where it ends,
// in 1/300 s, as the resource's record keeps them.
struct AnimOnlyAnimation {
    QString name;
    QList<int> keyframes;
    int total = 0;

    static QList<AnimOnlyAnimation> listOf(const AnimOnlyData &resource);
    // The resource of that id in the open project; null for none.
    static const AnimOnlyData *resource(int animOnlyId);
};

#endif // ANIMONLYANIMATION_H
