#include "ObjectUpkeep.h"

#include "ObjectData.h"
#include "tool/PropertyHash.h"

#include <utility>

namespace {

const int kSelfObject = -2;
const int kLockedObject = -5;
const int kTouchedObject = -6;

} // namespace

int ObjectUpkeep::sanitizeOwnerId(int ownerId, int ownId)
{
    if (ownerId >= 0)
        return ownerId;
    if (ownerId == kSelfObject)
        return ownId;
    if (ownerId == kLockedObject || ownerId == kTouchedObject)
        return -1;
    return kLockedObject;
}

void ObjectUpkeep::reverseInPlace(ObjActionLink &link)
{
    std::swap(link.ends[0], link.ends[1]);
    const int size = link.coordList.size();
    for (int i = 0; i < size / 2; i++)
        std::swap(link.coordList[i], link.coordList[size - 1 - i]);
    std::swap(link.endPointFactor[0], link.endPointFactor[1]);
}

void ObjectUpkeep::reverseLinkEnds(ObjectData &object, ObjActionLink &link)
{
    if (ObjectData::recordedObject(object.getId()) == &object && object.getActionLink(link.id()) == &link) {
        PropertyHash target("target", "reverseLink");
        target.insert("linkId", link.id());
        object.modify(target, 0, { { "objectActionProgram", true } });
        return;
    }
    reverseInPlace(link);
}

bool ObjectUpkeep::inputConditionIdLess(const LinkInputCondition &a, const LinkInputCondition &b)
{
    return a.intField("id") < b.intField("id");
}

bool ObjectUpkeep::linkConditionIdLess(const ObjActionLinkCondition &a, const ObjActionLinkCondition &b)
{
    return a.intField("id") < b.intField("id");
}
