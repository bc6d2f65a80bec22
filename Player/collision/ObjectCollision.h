// An object's collision bookkeeping. For now it holds the record type of the contact lists that
// the collision step fills on each object and that the link conditions read.
#pragma once

#include "base/CCArray.h"
#include "base/CCRef.h"
#include "data/Retained.h"

namespace vexa {

class Object;

class ObjectCollision : public cocos2d::Ref {
public:
    // A contact with another object: that object and the sides on which their areas meet
    // (an array of ObjectWallIntersect).
    class ObjectWallIntersectTemp : public cocos2d::Ref {
    public:
        static ObjectWallIntersectTemp* create(Object* object, cocos2d::__Array* intersections);
        ~ObjectWallIntersectTemp() override;

        virtual bool init(Object* object, cocos2d::__Array* intersections);
        virtual Object* getObject() const { return _object.get(); }
        virtual cocos2d::__Array* getIntersectList() const { return _intersectList.get(); }
        virtual void setIntersectList(cocos2d::__Array* list) { _intersectList.reset(list); }

    protected:
        ObjectWallIntersectTemp() = default;

    private:
        data::Retained<Object> _object;
        data::Retained<cocos2d::__Array> _intersectList;
    };
};

} // namespace vexa
