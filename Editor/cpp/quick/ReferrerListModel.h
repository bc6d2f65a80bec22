#ifndef REFERRERLISTMODEL_H
#define REFERRERLISTMODEL_H

#include "ProjectData/ConnectionPointReferences.h"

#include <QHash>
#include <QStandardItemModel>
#include <QVariantMap>

// One row of a "used by" list: where the reference sits, and the jump target as JSON text.
struct ReferrerEntry {
    QString name;
    QString reference;

    bool operator==(const ReferrerEntry &other) const { return name == other.name && reference == other.reference; }
};

// Clearing the references to a deleted item, each clean-up undoable inside the caller's
// sequence, ahead of the deletion itself, so that one undo brings the item and every
// reference back. Every stored field counts, whether the feature that reads it is on or not,
// and so do the id parameters of enabled plug-ins.
class ReferrerListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int objectId READ objectId WRITE setObjectId NOTIFY objectIdChanged)
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int dataType READ dataType WRITE setDataType NOTIFY dataTypeChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleReference READ roleReference CONSTANT)

public:
    enum { RoleName = Qt::DisplayRole, RoleReference = Qt::UserRole + 1 };

    // The "used by" list of one item: every place of the open project that names the item of
    // dataType (a ProjectData data type) with itemId; for a switch or variable, of the owner
    // objectId (0 the project's own). Rebuilt when a property changes or on refresh().
    explicit ReferrerListModel(QObject *parent = nullptr);

    int objectId() const { return mObjectId; }
    int itemId() const { return mItemId; }
    int dataType() const { return mDataType; }
    QString filterText() const { return mFilterText; }
    void setObjectId(int objectId);
    void setItemId(int itemId);
    void setDataType(int dataType);
    void setFilterText(const QString &filterText);
    int roleName() const { return RoleName; }
    int roleReference() const { return RoleReference; }
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void refresh();
    // Every row of the last rebuild, before filtering.
    QList<ReferrerEntry> entryList() const { return mEntryList; }
    // The rows of the item, in walk order.
    static QList<ReferrerEntry> entriesOf(int dataType, int owner, int id);

    // The flow's screens of the scene go (with their links); portal areas in it lose it.
    static void removeSceneReference(int sceneId);
    static void removeTilesetReference(int tilesetId);
    // The tilesets built on the image and the animations' sheet entries showing it go.
    static void removeImageReference(int imageId);
    static void removeFontReference(int fontId);
    static void removeTextReference(int textId);
    static void removeMovieReference(int movieId);
    static void removeBgmReference(int bgmId);
    static void removeSeReference(int seId);
    static void removeVoiceReference(int voiceId);
    // owner: 0 for the project's own, else the object whose own it is.
    static void removeVariableReference(int owner, int variableId);
    static void removeSwitchReference(int owner, int switchId);
    // After a rename gave the owner's switch or variable newId: every place that names oldId of
    // that owner names newId, each as an edit of its record pushed into the caller's transaction,
    // in the walk order of the clean-up; the plug-in parameters of the type follow last.
    static void reassignSwitchReference(int owner, int oldId, int newId);
    static void reassignVariableReference(int owner, int oldId, int newId);
    // Each plug-in parameter value of type kind that holds oldId becomes newId, whatever its owner.
    static void reassignPluginParameterReference(int kind, int oldId, int newId);
    // The animations' resource entries of the animation-only resource go.
    static void removeAnimOnlyReference(int animOnlyId);
    // The object's placed instances go; the scenes', objects', tilesets', screen flow's and portals'
    // references to it are cleared, its plug-in parameter values too.
    static void removeObjectReference(int objectId);
    static void removeAnimationReference(int animationId);
    // Everything that names the operation key lets go of it (-1).
    static void removeKeyReference(int keyId);
    // The physics parts of the part's scene or object layout let go of it; params name the owner.
    static void removeScenePartReference(int scenePartId, const QVariantMap &params);
    // Objects whose single target in the scene is among the deleted parts pass it on.
    static void releaseSingleTargets(const QList<int> &scenePartIds, const QVariantMap &params);
    static void removePortalReference(int portalId);
    // The plug-in's commands and link conditions go; its tilesets become normal ones.
    static void removePluginReference(int pluginId);
    // Each plug-in parameter value of type kind (a plug-in parameter type code) that holds id
    // becomes -1, as an edit of its command, link condition or plug-in.
    static void removePluginParameterReference(int kind, int id);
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

signals:
    void objectIdChanged();
    void itemIdChanged();
    void dataTypeChanged();
    void filterTextChanged();

private:
    void rebuild();
    void applyFilter();
    ReferrerEntry shownEntry(int row) const;
    void insertEntry(int row, const ReferrerEntry &entry);

    int mObjectId = -1;
    int mItemId = -1;
    int mDataType = -1;
    QString mFilterText;
    QList<ReferrerEntry> mEntryList;
};

#endif // REFERRERLISTMODEL_H
