#ifndef OBJACTIONLINKCONDITIONADD_H
#define OBJACTIONLINKCONDITIONADD_H

class ObjActionLink;
class ObjActionLinkCondition;

// Appends the condition, its id as it is, to the link of object objectId (a common action
// setting's link when commonActionSettingId is 0 or more): undoable for a link of the open
// project, appended directly otherwise. For conditions that must carry one id on several links.
void addLinkCondition(ObjActionLink &link, int objectId, int commonActionSettingId,
                      const ObjActionLinkCondition &condition);

#endif // OBJACTIONLINKCONDITIONADD_H
