// What a shown picture and a shown movie have in common: the object they belong to, where they
// started, the layer that holds them and the stops they put on the objects and the scene.
#pragma once

#include "base/CCRef.h"
#include "data/Retained.h"
#include "math/CCGeometry.h"
#include "math/Vec2.h"
#include "object/Object.h"

#include <string>

namespace vexa {

class ShownMedia : public cocos2d::Ref {
public:
    enum EnumPosition { kPositionObject = 0, kPositionLockedObject = 1, kPositionScene = 2 };
    enum EnumHorzAlign { kHorzCentre = 0, kHorzLeft = 1, kHorzRight = 2 };
    enum EnumVertAlign { kVertCentre = 0, kVertTop = 1, kVertBottom = 2 };

    // Where the command puts it and what it stops.
    struct Placement {
        int positionType = kPositionObject;
        bool useConnect = false;
        int connectId = -1;
        int horzAlign = kHorzCentre;
        int vertAlign = kVertCentre;
        int adjustX = 0;
        int adjustY = 0;
        bool priority = false;
        bool priorityMostFront = false;
        bool stopObject = false;
        bool stopGame = false;
    };

    // The placement of a show-image or show-movie command (their settings share these names).
    template <class Settings>
    static Placement placementOf(const Settings* settings)
    {
        Placement placement;
        placement.positionType = settings->getPositionType();
        placement.useConnect = settings->getUseConnect();
        placement.connectId = settings->getConnectId();
        placement.horzAlign = settings->getHorzAlign();
        placement.vertAlign = settings->getVertAlign();
        placement.adjustX = settings->getAdjustX();
        placement.adjustY = settings->getAdjustY();
        placement.priority = settings->getPriority();
        placement.priorityMostFront = settings->getPriorityMostFront();
        placement.stopObject = settings->getStopObject();
        placement.stopGame = settings->getStopGame();
        return placement;
    }

    virtual Object* getObject() const { return _object.get(); }
    virtual void setObject(Object* object) { _object.reset(object); }
    virtual int getLayerId() const { return _layerId; }
    virtual void setLayerId(int layerId) { _layerId = layerId; }
    virtual cocos2d::Vec2 getStartObjectPosition() const { return _startObjectPosition; }
    virtual void setStartObjectPosition(const cocos2d::Vec2& position) { _startObjectPosition = position; }
    virtual cocos2d::Vec2 getStartPosition() const { return _startPosition; }
    virtual void setStartPosition(const cocos2d::Vec2& position) { _startPosition = position; }
    virtual bool getObjectBackside() const { return _objectBackside; }
    virtual void setObjectBackside(bool backside) { _objectBackside = backside; }

    // The node that holds media of the layer id: the scene background for 0; none below 0.
    static cocos2d::Node* holder(int layerId);
    // Takes the stops of the placement off the objects and the scene again.
    void releaseStops(const Placement& placement);

protected:
    // The position of media of the size in engine coordinates; false when the object lacks the
    // connection point asked for.
    static bool position(Object* object, const Placement& placement, const cocos2d::Size& size, cocos2d::Vec2& out);
    // Tells that the object's show command names media ("image", "movie") the project lacks;
    // callers tell only ids above 0, ids 0 and below naming none.
    static void tellMissing(const Object* object, const std::string& kind, int id);
    // Remembers the start, takes the layer and puts the stops on once the media is made.
    void start(const Placement& placement, const cocos2d::Vec2& position);
    // Where media of position types 0 and 1 stands now: moved as its object moved.
    cocos2d::Vec2 followedPosition() const;

private:
    static void setObjectsWait(Object* object, int wait300);
    static void setSceneWait(int wait300);

    data::Retained<Object> _object;
    int _layerId = 0;
    cocos2d::Vec2 _startObjectPosition;
    cocos2d::Vec2 _startPosition;
    bool _objectBackside = false;
};

} // namespace vexa
