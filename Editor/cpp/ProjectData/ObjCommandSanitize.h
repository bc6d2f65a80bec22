#ifndef OBJCOMMANDSANITIZE_H
#define OBJCOMMANDSANITIZE_H

#include <QStringList>

class ObjCommand;
class ObjectData;

// Repairs a pasted action command for the object that receives it: every reference the
// command's kind holds to an object, switch, variable, operation key, connection point,
// fire-bullet setting or action that does not exist there becomes -1, as when nothing is
// chosen. A plain change of the record, made before it joins any list.
namespace ObjCommandSanitize {

void sanitize(const ObjectData &target, ObjCommand &command);
// The payload fields of a command type that name a connection point of the object's animation.
QStringList connectionFields(int commandType);

} // namespace ObjCommandSanitize

#endif // OBJCOMMANDSANITIZE_H
