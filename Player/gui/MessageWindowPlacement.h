// Where a message window (plain or scrolling) stands: at its object, at the object its object
// has locked, or at the view's top-left corner, moved by the adjustment; and in which node it is
// shown when opened.
#pragma once

#include "math/Vec2.h"

namespace vexa {

class Gui;
class Object;

namespace data {
class ObjectCommandMessageShowData;
class ObjectCommandScrollMessageShowData;
} // namespace data

class MessageWindowPlacement {
public:
    enum EnumPosition { kPositionObject = 0, kPositionLockedObject = 1, kPositionScreen = 2 };
    enum EnumHorzAlign { kHorzLeft = 0, kHorzCentre = 1, kHorzRight = 2 };
    enum EnumVertAlign { kVertTop = 0, kVertCentre = 1, kVertBottom = 2 };

    explicit MessageWindowPlacement(const data::ObjectCommandMessageShowData* settings);
    explicit MessageWindowPlacement(const data::ObjectCommandScrollMessageShowData* settings);

    // Adds the window in front of layer 1 of the scene (or of the menu layers) when it goes to the
    // very front, else to its object.
    void open(Gui* window, Object* object, bool menuLayers) const;
    // The window's position in its layer's node space; false when its locked object is gone.
    // A connection point also sets whether the window shows.
    bool position(Gui* window, Object* object, Object* lockedObject, cocos2d::Vec2& out) const;

    // The text block's alignment factor: 0.5 left, -0.5 right, 0 centre.
    static float alignFactor(int horzAlign);
    // The text's offset from the window's centre: its left, right or centre edge.
    static float horizontalOffset(int horzAlign, float width);
    static float verticalOffset(int vertAlign, float height);

private:
    int _positionType;
    bool _useConnect;
    int _connectId;
    int _adjustX;
    int _adjustY;
    bool _priorityMostFront;
};

} // namespace vexa
