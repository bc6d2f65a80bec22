#ifndef OBJECTUPKEEP_H
#define OBJECTUPKEEP_H

#include <functional>

class LinkInputCondition;
class ObjCommand;
class ObjActionLink;
class ObjActionLinkCondition;
class ObjectData;

// Small steps that the upkeep of an object record shares: where a switch or variable
// reference of a command is looked up, turning a link around, and the order of conditions.
class ObjectUpkeep
{
public:
    // The object under which a reference's owner is looked up: the own id for the object
    // itself, -1 for locked and touched objects, -5 for the other pseudo owners and none.
    static int sanitizeOwnerId(int ownerId, int ownId);
    // Whether the first direction of the first motion of the object's animation has a
    // connection timeline with the id; -2 for the object stands for ownId.
    static bool hasConnectTimeline(int objectId, int ownId, int timelineId);

    // Exchanges the link's ends and end-point factors and reverses its points: undoably for a
    // link of an object of the open project, in place otherwise.
    static void reverseLinkEnds(ObjectData &object, ObjActionLink &link);
    static void reverseInPlace(ObjActionLink &link);

    // Every command of the object's actions, common actions and disappear setting, with the
    // container type and the id the command edits address it by.
    using CommandVisit = std::function<void(ObjCommand &command, int containerType, int containerId)>;
    static void forEachCommand(ObjectData &object, const CommandVisit &visit);

    static bool inputConditionIdLess(const LinkInputCondition &a, const LinkInputCondition &b);
    static bool linkConditionIdLess(const ObjActionLinkCondition &a, const ObjActionLinkCondition &b);
};

#endif // OBJECTUPKEEP_H
