// Takes its owner into a broad phase while the owner is in the running scene.
#pragma once

#include "2d/CCComponent.h"
#include "collision/CollisionDetaction.h"

class CollisionComponent : public cocos2d::Component {
public:
    // Named "CollisionComponent<id>"; the id tells the broad phase how to measure the owner.
    static CollisionComponent* create(CollisionDetaction* detaction, int id);
    // The id of the component that files its owner in the scene's wall broad phase.
    static constexpr int kWallId = 1;
    ~CollisionComponent() override;

    virtual bool init(CollisionDetaction* detaction, int id);
    void onEnter() override;
    void onExit() override;

    CollisionNode* getCollisionNode() const { return _collisionNode; }
    CollisionDetaction* getDetaction() const { return _detaction; }
    int getId() const { return _id; }

protected:
    CollisionComponent() = default;

private:
    CollisionDetaction* _detaction = nullptr;
    CollisionNode* _collisionNode = nullptr;
    int _id = -1;
};
