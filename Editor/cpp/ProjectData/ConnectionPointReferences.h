#ifndef CONNECTIONPOINTREFERENCES_H
#define CONNECTIONPOINTREFERENCES_H

#include <QHash>

// The references an object holds to the connection points of its animation: the connection
// fields of the commands of its actions, common actions and disappear setting, and of its
// effect, connection and viewport light settings, and the copies of those commands in the
// object's placed instances. Each change is one undoable edit of the record that holds it.
namespace ConnectionPointReferences {

// Moves every reference from an old connection point id to the id it maps to (-1 clears it);
// an id the mapping does not hold stays.
void remap(int objectId, const QHash<int, int> &mapping);
// Clears every reference, whatever point it names (the object loses its animation).
void clearAll(int objectId);
// Clears the references to one connection point in every object that shows the animation.
void clear(int animationId, int timelineId);

} // namespace ConnectionPointReferences

#endif // CONNECTIONPOINTREFERENCES_H
