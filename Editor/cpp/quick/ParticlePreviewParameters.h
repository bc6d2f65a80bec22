#ifndef PARTICLEPREVIEWPARAMETERS_H
#define PARTICLEPREVIEWPARAMETERS_H

#include <QString>

class AnimParticle;
class AnimationData;
class ProjectData;

// The parameters of the particle preview in the test play: for each particle layer its members
// in the particle record's order, the emitter moved to the screen's centre and the particle
// image carried along as Base64.
class ParticlePreviewParameters
{
public:
    // "{"layerIdList":[...],"paramObj":{"<id>":{...},...}}" for a built-in particle sample; an
    // empty text when the sample cannot be read.
    static QString sampleJson(const ProjectData &project, const QString &sampleName);
    // The same for the particle layers of an animation of the project.
    static QString animationJson(const ProjectData &project, const AnimationData &animation);
    // The members of one layer, joined by ",".
    static QString layerMembers(const ProjectData &project, const AnimParticle &layer);
};

#endif // PARTICLEPREVIEWPARAMETERS_H
