#pragma once

#include "ProjectData/ScenePartData.h"
#include "quick/Gui.h"

// A bare physics part of one kind, for tests that build scenes and layouts by hand.
inline ScenePartData *physicsPart(int id, int type)
{
    auto *part = new ScenePartData();
    part->setId(id);
    part->partType = Gui::PartTypePhysics;
    part->physics.type = type;
    return part;
}
