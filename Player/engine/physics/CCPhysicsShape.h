#pragma once

#include "base/CCRef.h"
#include "math/Vec2.h"

#include <limits>

struct cpShape;

namespace cocos2d {

class PhysicsBody;

/** A mass or density that no force can move (bodies of infinite mass act as kinematic ones). */
constexpr float PHYSICS_INFINITY = std::numeric_limits<float>::infinity();

/** Mass per square unit, bounciness and friction of a shape. */
struct PhysicsMaterial {
    float density = 0.0f;
    float restitution = 0.5f;
    float friction = 0.5f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float aDensity, float aRestitution, float aFriction)
        : density(aDensity), restitution(aRestitution), friction(aFriction)
    {
    }
};

constexpr PhysicsMaterial PHYSICSSHAPE_MATERIAL_DEFAULT{0.0f, 0.5f, 0.5f};

/**
 * A collision shape of a PhysicsBody, in the body's frame (x right, y up, origin at the body's
 * position). A shape belongs to at most one body. Group and bit masks are the body's (see
 * PhysicsBody); a shape has none of its own.
 */
class PhysicsShape : public Ref {
public:
    enum class Type { CIRCLE, POLYGON, BOX, EDGESEGMENT };

    Type getType() const { return _type; }
    /** The owning body, or nullptr before the shape is added to one. */
    PhysicsBody* getBody() const { return _body; }

    const PhysicsMaterial& getMaterial() const { return _material; }
    void setMaterial(const PhysicsMaterial& material);
    float getDensity() const { return _material.density; }
    void setDensity(float density);
    float getRestitution() const { return _material.restitution; }
    void setRestitution(float restitution);
    float getFriction() const { return _material.friction; }
    void setFriction(float friction);

    /** Enclosed area in square units; an edge encloses none. */
    virtual float getArea() const = 0;
    /** Density × area; 0 for an edge, infinite for an infinite density. */
    float getMass() const;
    /** The moment of inertia of the given mass spread over the shape, about the body's origin. */
    virtual float calculateMoment(float mass) const = 0;
    /** The centroid in the body's frame. */
    virtual Vec2 getCenter() const = 0;

    /** The owning body's filter values; 0 without a body. */
    int getGroup() const;
    int getCategoryBitmask() const;
    int getCollisionBitmask() const;
    int getContactTestBitmask() const;

    /** Whether a point in world coordinates lies inside the shape (or within an edge's border). */
    bool containsPoint(const Vec2& point) const;

    /** The Chipmunk shape, for the physics classes. */
    cpShape* getCPShape() const { return _cpShape; }
    /** The shape that wraps a Chipmunk shape. */
    static PhysicsShape* fromCPShape(const cpShape* shape);

protected:
    PhysicsShape(Type type, cpShape* shape, const PhysicsMaterial& material);
    ~PhysicsShape() override;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;
    void setBody(PhysicsBody* body);
    void notifyMassChanged();

    Type _type;
    cpShape* _cpShape;
    PhysicsBody* _body = nullptr;
    PhysicsMaterial _material;
};

} // namespace cocos2d
