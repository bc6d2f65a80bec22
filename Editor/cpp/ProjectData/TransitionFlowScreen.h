#ifndef TRANSITIONFLOWSCREEN_H
#define TRANSITIONFLOWSCREEN_H

#include "FieldRecord.h"

#include <QRect>

// A node of the screen flow: a scene, a menu screen, or the start node (a scene screen
// with no scene).
class TransitionFlowScreen : public FieldRecord<TransitionFlowScreen>
{
public:
    TransitionFlowScreen();

    static const FieldTable<TransitionFlowScreen> &fields();
    static TransitionFlowScreen *fromJson(const JsonWrapper &json);

    int id() const { return intField("id"); }
    bool isScene() const { return boolField("scene"); }
    int sceneMenuId() const { return intField("sceneMenuId"); }
    bool isStart() const { return isScene() && sceneMenuId() == -1; }
    QRect rect() const;

    // "Start", the scene's name, or empty.
    QString getName() const;

    // Every member but the id.
    QVariant getValue(const QString &name) const;
    bool assignValue(const QString &name, const QVariant &value);

    bool operator==(const TransitionFlowScreen &other) const { return sameFields(other); }
};

#endif // TRANSITIONFLOWSCREEN_H
