// Reads one effect file of a project; refuses it, by throwing ssxml::LoadError with the reason,
// when it is not well-formed, of no known version, out of bounds, or its node tree is broken.
#ifndef SSEFFECTREADER_H
#define SSEFFECTREADER_H

#include "SsEffectFile.h"
#include "SsXmlReader.h"

SsEffectFile ssReadEffectFile(const std::string &path, const std::string &fileName, ssxml::ReadBudget &budget);

#endif // SSEFFECTREADER_H
