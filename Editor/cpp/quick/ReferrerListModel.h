#ifndef REFERRERLISTMODEL_H
#define REFERRERLISTMODEL_H

#include "ProjectData/ConnectionPointReferences.h"

#include <QHash>
#include <QVariantMap>

// Clearing the references to a deleted item, each clean-up undoable inside the caller's
// sequence. Most walks over the project are not built yet: until then deleting such an item
// leaves the references to it as they are.
class ReferrerListModel
{
public:
    static void removeSceneReference(int) {}
    static void removeTilesetReference(int) {}
    static void removeImageReference(int) {}
    static void removeFontReference(int) {}
    static void removeTextReference(int) {}
    static void removeMovieReference(int) {}
    static void removeBgmReference(int) {}
    static void removeSeReference(int) {}
    static void removeVoiceReference(int) {}
    static void removeVariableReference(int, int) {}
    static void removeSwitchReference(int, int) {}
    static void removeAnimOnlyReference(int) {}
    // The object's placed instances go; the scenes', objects', tilesets', screen flow's and portals'
    // references to it are cleared (plug-in parameters are not visited yet).
    static void removeObjectReference(int objectId);
    static void removeAnimationReference(int) {}
    // Everything that names the operation key lets go of it (-1).
    static void removeKeyReference(int keyId);
    // The physics parts of the part's scene or object layout let go of it; params name the owner.
    static void removeScenePartReference(int scenePartId, const QVariantMap &params);
    // Objects whose single target in the scene is among the deleted parts pass it on.
    static void releaseSingleTargets(const QList<int> &scenePartIds, const QVariantMap &params);
    static void removePortalReference(int) {}
    static void removePluginReference(int) {}
    // Moves the references to an object's connection points from each old id to the mapped one.
    static void removeObjectConnectionPointReference(int objectId, const QHash<int, int> &mapping)
    {
        ConnectionPointReferences::remap(objectId, mapping);
    }
    // Clears the references to a connection point of an animation in the objects showing it.
    static void removeAnimationConnectionPointReference(int animationId, int timelineId)
    {
        ConnectionPointReferences::clear(animationId, timelineId);
    }
    // The action-run commands and action-changed conditions of every object, the placed
    // instances' command copies and the flow's and portals' object actions that name the
    // object's action lose it (-1).
    static void removeActionReference(int objectId, int actionId);
    // The object's bullet-fire commands that name the fire-bullet setting lose it (-1).
    static void removeObjectBulletReference(int objectId, int fireBulletId);
    // The object's "object found" link conditions that name the viewport/light setting lose it (-1).
    static void removeObjectViewportLightReference(int objectId, int viewportLightId);
};

#endif // REFERRERLISTMODEL_H
