// One straight ramp of a layer: objects stand and walk on it, it pushes them out from beneath,
// and physics bodies collide with its edge. Data are in scene coordinates (y down); every test
// works on the end points in the parent layer's space (y up) as last refreshed.
#pragma once

#include "2d/CCNode.h"
#include "Vertex4.h"
#include "base/CCArray.h"
#include "collision/TileWall.h"

#include <vector>

namespace vexa {

class Scene;
class WallHitInfoGroup;

namespace data {
class OthersSlopeData;
class SceneData;
} // namespace data

class Slope : public cocos2d::Node {
public:
    enum Type { Rising = 0, Falling = 1 };
    // Frames of standing on a slope after which its slip reaches full strength.
    static constexpr float SLIP_MAX_FRAME = 150.0f;

    static Slope* create(data::OthersSlopeData* data, int layerId, data::SceneData* sceneData);
    static Slope* create(const cocos2d::Vec2& start, const cocos2d::Vec2& end, bool passableFromUpper,
                         bool passableFromLower);
    ~Slope() override;

    virtual bool init(const cocos2d::Vec2& start, const cocos2d::Vec2& end, bool passableFromUpper,
                      bool passableFromLower);
    virtual bool init(data::OthersSlopeData* data, int layerId, data::SceneData* sceneData);
    virtual bool getMove() const { return _move; }
    virtual void setMove(bool move) { _move = move; }
    virtual data::OthersSlopeData* getSlopeData() const { return _slopeData; }
    virtual void setSlopeData(data::OthersSlopeData* data);
    virtual Slope* getConnectStartSlope() const { return _connectStartSlope; }
    virtual Slope* getConnectEndSlope() const { return _connectEndSlope; }
    virtual bool getCanMoveStartSlope() const { return _canMoveStartSlope; }
    virtual bool getCanMoveEndSlope() const { return _canMoveEndSlope; }
    virtual const cocos2d::Rect& getRect() const { return _rect; }
    virtual float getDegree() const { return _degree; }
    virtual Type getType() const { return _type; }
    virtual int getLayerId() const { return _layerId; }

    bool getPassableFromUpper() const { return _passableFromUpper; }
    bool getPassableFromLower() const { return _passableFromLower; }
    const cocos2d::Vec2& getStartPoint() const { return _startPoint; }
    const cocos2d::Vec2& getEndPoint() const { return _endPoint; }
    const cocos2d::Rect& getWorldSpaceRect() const { return _worldSpaceRect; }
    const cocos2d::Vec2& getWorldStartPoint() const { return _worldStartPoint; }
    const cocos2d::Vec2& getWorldEndPoint() const { return _worldEndPoint; }
    // The physics edge's pull-in at each end (scene coordinates), by the direction it was drawn.
    const cocos2d::Vec2& getEdgeStartOffset() const { return _edgeStartOffset; }
    const cocos2d::Vec2& getEdgeEndOffset() const { return _edgeEndOffset; }

    void setConnectStartSlope(Slope* slope, bool canMove);
    void setConnectEndSlope(Slope* slope, bool canMove);
    // Links this slope with the slopes of the list whose ends meet its ends.
    void checkConnect(cocos2d::__Array* slopes);
    void convertToWorldSpaceVertex4(Vertex4& out) const;
    cocos2d::Rect convertToLayerSpaceRect();
    // Refreshes the world rectangle and end points from the parent's transform.
    void updateWorldSpaceRect();

    // Touch tests.
    bool checkHitRect(const cocos2d::Rect& box) const;
    bool simpleCheckHit(const cocos2d::Rect& box, const cocos2d::Rect& reference, const cocos2d::Vec2& move,
                        bool reportOnly, bool& passOrReport);
    // On true, move holds the correction to add to the box's position.
    bool checkHit(const cocos2d::Rect& box, const cocos2d::Rect& reference, cocos2d::Vec2& move, bool reportOnly,
                  bool skipWhenReferenceTouches, bool& touchedUnderside, bool& landed, bool& passOrReport, bool slip,
                  float slipFrame);
    // The side test: a point on the line counts as above.
    bool checkUpSide(const cocos2d::Vec2& point) const;

    // Push-back.
    bool checkPushBackX(bool useLimitTiles, const cocos2d::Rect& box, const cocos2d::Rect& reference,
                        const std::vector<TileWall>& tiles, float moveX, float& out, float margin) const;
    bool checkPushBackY(const cocos2d::Rect& box, float moveY, float& out, float margin) const;
    int getCheckHitWallHitInfoId(WallHitInfoGroup* group, const cocos2d::Vec2& move);
    bool checkConnectTileUp(const cocos2d::Rect& tile, const cocos2d::Rect& box, const cocos2d::Vec2& move) const;
    bool calcDistToUpper(float& out, const cocos2d::Rect& box) const;

    // Walking: the point moved by distance along the slope and on along linked slopes (positive
    // to the right).
    cocos2d::Vec2 calcMovePosition(float distance, const cocos2d::Vec2& point, const cocos2d::Size& size) const;

protected:
    Slope() = default;

private:
    struct Line {
        cocos2d::Vec2 from;
        cocos2d::Vec2 to;
    };

    void normalise(const cocos2d::Vec2& start, const cocos2d::Vec2& end);
    const Scene* getOwnScene() const;
    void createPhysicsEdge(data::SceneData* sceneData);
    float getSlipValue() const;
    bool checkHitLine(const Line& probe, cocos2d::Vec2& point) const;
    // True when the box (left, right, bottom, top) lies so far from the slope that no line within
    // it can meet the slope, by a margin well beyond float rounding. With sidesOnly, only a box
    // wholly on one side of the slope's line counts: the test for lines of any direction, since
    // one nearly along the slope's own line may round onto it.
    bool isClearOf(float l, float r, float b, float t, bool sidesOnly) const;
    bool checkHitRect(const cocos2d::Rect& now, const cocos2d::Rect& before, bool& beforeHit) const;
    // A vertical probe at x between the heights of the two ends.
    bool probeVertical(float x, cocos2d::Vec2& point) const;
    bool isPassableData() const;

    // The upper end of the slope and the edges of a box facing it: a rising slope's end point
    // and a box's right edge, a falling slope's start point and its left edge. The two kinds are
    // mirror images, so the contact walks below serve both through the sign, which flips
    // comparisons and offsets exactly.
    struct UpperEnd {
        float sign; // 1 on a rising slope, -1 on a falling one
        cocos2d::Vec2 point;
        float lead(const cocos2d::Rect& r) const { return sign > 0.0f ? r.getMaxX() : r.getMinX(); }
        float trail(const cocos2d::Rect& r) const { return sign > 0.0f ? r.getMinX() : r.getMaxX(); }
    };
    UpperEnd getUpperEnd() const;
    // The box comes from above (its bottom corner meets the slope) or from below (its top).
    bool procUpSide(cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box, const cocos2d::Rect& before,
                    bool slip, float slipFrame) const;
    bool procDownSide(cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box, const cocos2d::Rect& before,
                      bool& touchedUnderside, bool& landed) const;
    // Moving downhill from beyond the upper end: along the slope once the box's leading edge is
    // on it, from the end point when it gets there within the move, else to the given corner.
    void walkDownhill(const UpperEnd& end, cocos2d::Vec2& c, cocos2d::Vec2& move, const cocos2d::Rect& box,
                      const cocos2d::Vec2& offSlope) const;
    void applySlip(cocos2d::Vec2& move, const cocos2d::Rect& before, bool slip, float slipFrame) const;

    // What every test reads comes first, in a few adjacent lines.
    bool _passableFromUpper = false;
    bool _passableFromLower = false;
    bool _canMoveStartSlope = false;
    bool _canMoveEndSlope = false;
    Type _type = Rising;
    float _degree = 0.0f;
    cocos2d::Rect _worldSpaceRect = cocos2d::Rect::ZERO;
    cocos2d::Vec2 _worldStartPoint = cocos2d::Vec2::ZERO;
    cocos2d::Vec2 _worldEndPoint = cocos2d::Vec2::ZERO;
    // Worked out with the world points: the unit direction from start to end; for the clearance
    // test, the world rectangle grown by the margin, the vector from start to end and the margin
    // times |x| + |y| of that vector.
    cocos2d::Vec2 _worldDirection = cocos2d::Vec2::ZERO;
    float _clearMinX = 0.0f;
    float _clearMaxX = 0.0f;
    float _clearMinY = 0.0f;
    float _clearMaxY = 0.0f;
    cocos2d::Vec2 _worldDelta = cocos2d::Vec2::ZERO;
    float _clearReach = 0.0f;
    Slope* _connectStartSlope = nullptr;
    Slope* _connectEndSlope = nullptr;
    data::OthersSlopeData* _slopeData = nullptr;
    cocos2d::Vec2 _startPoint;
    cocos2d::Vec2 _endPoint;
    cocos2d::Vec2 _edgeStartOffset;
    cocos2d::Vec2 _edgeEndOffset;
    bool _move = false;
    cocos2d::Rect _rect;
    int _layerId = -1;
    // What the world points were last computed from.
    bool _worldFresh = false;
    float _worldSceneHeight = 0.0f;
    cocos2d::Mat4 _worldTransform;
    // The scene of the slope's layer, found once: a slope never moves to another scene.
    mutable const Scene* _ownScene = nullptr;
};

} // namespace vexa
