#pragma once

struct cpArbiter;

namespace cocos2d {

/** Adjusts one step's collision of a touching pair from a pre-solve handler. */
class PhysicsContactPreSolve {
public:
    float getRestitution() const;
    void setRestitution(float restitution);
    float getFriction() const;
    void setFriction(float friction);

private:
    friend struct PhysicsContactCallbacks;
    explicit PhysicsContactPreSolve(cpArbiter* arbiter) : _arbiter(arbiter) {}

    cpArbiter* _arbiter;
};

} // namespace cocos2d
