#ifndef PREVIEWSCENEBUILDER_H
#define PREVIEWSCENEBUILDER_H

#include <memory>

class PreviewSceneStaging;
class ProjectData;

// The two scenes the previews need and the project does not hold, on a walled backdrop of the
// project's tile and screen size: the particle preview's, and the physics simulation's with
// the object hanging from a pin at the screen's centre.
class PreviewSceneBuilder
{
public:
    // Null, with a warning, when the backdrop cannot be made.
    static std::unique_ptr<PreviewSceneStaging> particleScene(ProjectData &project);
    static std::unique_ptr<PreviewSceneStaging> physicsScene(ProjectData &project, int objectId);
};

#endif // PREVIEWSCENEBUILDER_H
