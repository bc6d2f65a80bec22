// One node filed in the broad phase: the object, tile or portal, the id that says how to measure
// it, and the cell it was last filed in.
#pragma once

#include "2d/CCNode.h"
#include "base/CCRef.h"

class CollisionNode : public cocos2d::Ref {
public:
    static CollisionNode* create(cocos2d::Node* node, int id);
    ~CollisionNode() override;

    virtual cocos2d::Node* getNode() const { return _node; }
    virtual int getId() const { return _id; }
    virtual int getCellIndex() const { return _cellIndex; }
    virtual void setCellIndex(int index) { _cellIndex = index; }

protected:
    CollisionNode() = default;

private:
    cocos2d::Node* _node = nullptr;
    int _id = 0;
    int _cellIndex = -1;
};
