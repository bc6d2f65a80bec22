#ifndef SWITCHVARIABLECLEANUP_H
#define SWITCHVARIABLECLEANUP_H

#include "SwitchVariableMatch.h"

// The clean-up of a switch or variable being deleted: every place of the project that names it
// lets go of it (-1), each as an undoable edit of the record that holds it, pushed in the walk's
// order into the caller's transaction: the objects (a switch also in their settings and their own
// physics parts), the scenes part by part, the tilesets, the screen flow's links and the portals. A switch/variable reset command loses the item's entries
// in one edit of its list. logName names the clean-up in the warnings about placed objects
// whose object is gone, which are passed over.
namespace SwitchVariableCleanup {

// newId 0 or more: every such place names newId instead, and a reset command's entries of the
// item move to it.
void run(const SwitchVariableMatch::Item &item, const char *logName, int newId = -1);

} // namespace SwitchVariableCleanup

#endif // SWITCHVARIABLECLEANUP_H
