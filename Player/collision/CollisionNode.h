// One node filed in the broad phase: the object, tile or portal, the id that says how to measure
// it, and the cell it was last filed in.
#pragma once

#include "2d/CCNode.h"
#include "base/CCRef.h"

class CollisionDetaction;

namespace vexa {
class Object;
} // namespace vexa

class CollisionNode : public cocos2d::Ref {
public:
    static CollisionNode* create(cocos2d::Node* node, int id);
    ~CollisionNode() override;

    virtual cocos2d::Node* getNode() const { return _node; }
    // The node as an object; null for a tile or a portal. Taken once: the pair passes ask it of
    // every node they meet.
    vexa::Object* getObject() const { return _object; }
    virtual int getId() const { return _id; }
    virtual int getCellIndex() const { return _cellIndex; }
    virtual void setCellIndex(int index) { _cellIndex = index; }

    // The box within which the node can meet another, kept by the detection's last filing; a node
    // without one may meet any node.
    void setPairBox(const cocos2d::Rect& box)
    {
        _pairBox = box;
        _hasPairBox = true;
    }
    void clearPairBox() { _hasPairBox = false; }
    bool hasPairBox() const { return _hasPairBox; }
    const cocos2d::Rect& getPairBox() const { return _pairBox; }
    // Where the node's owner stood when its pair box was taken: a box of a node not filed again
    // since is moved along with its owner.
    const cocos2d::Vec2& getFiledPosition() const { return _filedPosition; }
    void setFiledPosition(const cocos2d::Vec2& position) { _filedPosition = position; }
    // The detection's filing pass in which the node went into the list of its cell index; 0 when
    // it is in no cell list.
    unsigned int getFiledPass() const { return _filedPass; }
    void setFiledPass(unsigned int pass) { _filedPass = pass; }
    // The detection whose list holds the node (none outside one).
    CollisionDetaction* getDetaction() const { return _detaction; }
    void setDetaction(CollisionDetaction* detaction)
    {
        _detaction = detaction;
        _stale = false;
    }
    // The owner moved or its areas changed since the node was filed: its detection files it
    // again before its next query.
    void markStale();
    bool isStale() const { return _stale; }
    void setStale(bool stale) { _stale = stale; }

protected:
    CollisionNode() = default;

private:
    cocos2d::Node* _node = nullptr;
    vexa::Object* _object = nullptr;
    int _id = 0;
    int _cellIndex = -1;
    unsigned int _filedPass = 0;
    CollisionDetaction* _detaction = nullptr;
    bool _stale = false;
    bool _hasPairBox = false;
    cocos2d::Rect _pairBox;
    cocos2d::Vec2 _filedPosition;
};
