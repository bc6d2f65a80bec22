// The wall areas of one object with the union of them.
#pragma once

#include "base/CCRef.h"
#include "collision/WallHitInfo.h"

#include <vector>

namespace vexa {

class WallHitInfoGroup : public cocos2d::Ref {
public:
    static WallHitInfoGroup* create(Object* object);
    WallHitInfoGroup(const WallHitInfoGroup& other) = default;
    WallHitInfoGroup& operator=(const WallHitInfoGroup& other) = default;

    virtual bool init(Object* object);
    virtual const cocos2d::Rect& getRect() const { return _rect; }
    virtual void setRect(const cocos2d::Rect& rect) { _rect = rect; }
    virtual const cocos2d::Vec2& getCenter() const { return _center; }
    virtual void setCenter(const cocos2d::Vec2& center) { _center = center; }
    virtual const cocos2d::Vec2& getBoundMin() const { return _boundMin; }
    virtual void setBoundMin(const cocos2d::Vec2& bound) { _boundMin = bound; }
    virtual const cocos2d::Vec2& getBoundMax() const { return _boundMax; }
    virtual void setBoundMax(const cocos2d::Vec2& bound) { _boundMax = bound; }

    std::vector<WallHitInfo>& getWallHitInfoList() { return _wallHitInfoList; }
    int getWallHitInfoListCount() const { return static_cast<int>(_wallHitInfoList.size()); }
    // Throws std::out_of_range for an index outside the list.
    WallHitInfo& getWallHitInfo(int index) { return _wallHitInfoList.at(static_cast<size_t>(index)); }
    void addWallHitInfo(const Vertex4& area);
    void addWallHitInfo(const std::vector<Vertex4>& areas);
    void remove();
    Object* getObject() const { return _object; }

protected:
    WallHitInfoGroup() = default;

private:
    friend class ObjectCollision; // which holds its groups inside itself
    // Adds the area whose bounding box is box, leaving the union as it was.
    void append(const Vertex4& area, const cocos2d::Rect& box);
    void mergeRect();
    void setUnion(const cocos2d::Rect& merged);

    std::vector<WallHitInfo> _wallHitInfoList;
    cocos2d::Rect _rect;
    cocos2d::Vec2 _center;
    cocos2d::Vec2 _boundMin;
    cocos2d::Vec2 _boundMax;
    Object* _object = nullptr;
};

} // namespace vexa
