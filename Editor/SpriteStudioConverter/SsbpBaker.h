// Bakes a project's animations into the runtime's file: every frame's drawn quads in order.
#ifndef SSBPBAKER_H
#define SSBPBAKER_H

#include "SsbpFile.h"

#include <string>

class SsProject;

// Every animation of every pack, named "pack/animation". False, with the
// reason, when the result would exceed the file's bounds.
bool bakeSsProject(const SsProject &project, tessal::SsbpData *data, std::string *error);

#endif // SSBPBAKER_H
