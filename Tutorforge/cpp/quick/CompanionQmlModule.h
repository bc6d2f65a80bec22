#ifndef COMPANIONQMLMODULE_H
#define COMPANIONQMLMODULE_H

// Registers the companion's singletons and types under "Brask.qel" 1.0, for the program and its
// window tests alike. The authoring mode's types exist only where it is built in.
void registerCompanionQmlTypes();

#endif // COMPANIONQMLMODULE_H
