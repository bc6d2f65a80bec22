#ifndef COMPANIONQMLMODULE_H
#define COMPANIONQMLMODULE_H

// Registers the companion's singletons and types under "Brask.qel" 1.0, for the program and its
// window tests alike, whether the authoring mode is on or off.
void registerCompanionQmlTypes();

#endif // COMPANIONQMLMODULE_H
