#ifndef COMPANIONPROGRAM_H
#define COMPANIONPROGRAM_H

// The companion program from its start to its end: its identity, log, translation and main
// window. makingSupported switches the authoring mode on before the window loads; it is off in
// the shipped program.
int runCompanion(int argc, char *argv[], bool makingSupported);

#endif // COMPANIONPROGRAM_H
