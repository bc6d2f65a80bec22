#ifndef COMPANIONQMLMODULE_H
#define COMPANIONQMLMODULE_H

// Registers the companion's singletons and types under "Brask.qel" 1.0, for the program and its
// window tests alike. The authoring mode's types exist only where the mode is switched on,
// which is to be done first.
void registerCompanionQmlTypes();

#endif // COMPANIONQMLMODULE_H
