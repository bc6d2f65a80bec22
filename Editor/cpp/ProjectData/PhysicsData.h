#ifndef PHYSICSDATA_H
#define PHYSICSDATA_H

#include "PhysicsAxisData.h"
#include "PhysicsDiskData.h"
#include "PhysicsExplosionData.h"
#include "PhysicsForceData.h"
#include "PhysicsPinData.h"
#include "PhysicsRopeData.h"
#include "PhysicsSpringData.h"
#include "quick/Gui.h"

#include <QImage>
#include <QObject>
#include <QVariant>

// The record of a physics part of a scene or of an object's physics layout: its kind and one
// record per kind, of which only the one the kind selects is read, written and edited; the
// others keep what they held, so that switching the kind back finds them again.
class PhysicsData : public QObject
{
    Q_OBJECT
public:
    explicit PhysicsData(QObject *parent = nullptr);
    // Copies the kind and every kind record; the copy has no parent.
    PhysicsData(const PhysicsData &other);
    PhysicsData &operator=(const PhysicsData &other);
    bool operator==(const PhysicsData &other) const;

    // Reads "type" and the kind's member from the scene part's object; none when they fail.
    static PhysicsData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, bool excludeUnused) const;

    QVariant getValue(const QString &name) const;
    // "type" switches the live kind record; every other name goes to the live kind record.
    void setValue(bool isScene, int id, int scenePartId, const QString &name, const QVariant &value);
    // Recomputes the mass from the density, or the density from the mass, of a disk or rectangle.
    void updateMass(bool isScene, int id, int scenePartId);
    void updateDensity(bool isScene, int id, int scenePartId);

    static QString getTypeName(int type);
    static QImage getTypeImage(int type);
    static QString getTypeKey(int type);
    static QString getJumpLinkJson(bool isScene, int id, int scenePartId);
    // The material templates of bodies ("name", "density", "friction", "repulsion"), in the
    // order their ids count; none when the built-in list cannot be read.
    static QVariantList getMaterialList();

    // The live record's member for the edit command: invalid when the kind has no such member.
    QVariant fieldValue(const QString &name) const;
    bool assignField(const QString &name, const QVariant &value);
    // The live record's non-collision groups; none for kinds without them.
    QList<int> *groupList();
    // The live rope; none for the other kinds.
    PhysicsRopeData *liveRope() { return type == Gui::PhysicsTypeRope ? &rope : nullptr; }
    const PhysicsRopeData *liveRope() const { return type == Gui::PhysicsTypeRope ? &rope : nullptr; }
    // The live disk or rectangle; none for the other kinds.
    PhysicsDiskData *liveBody();
    const PhysicsDiskData *liveBody() const { return const_cast<PhysicsData *>(this)->liveBody(); }

    int type = -1;
    PhysicsDiskData disk;
    PhysicsRectangleData rectangle;
    PhysicsPinData pin;
    PhysicsRopeData rope;
    PhysicsSpringData spring;
    PhysicsAxisData axis;
    PhysicsExplosionData explosion;
    PhysicsForceData force;

private:
    // Runs f on the live kind record; returns fallback when the kind is unknown.
    template<class F, class T>
    T visitLive(F f, T fallback) const;
    template<class F, class T>
    T visitLive(F f, T fallback);
};

#endif // PHYSICSDATA_H
