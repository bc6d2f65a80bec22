#ifndef IMPORTEXPORTREFERENCES_H
#define IMPORTEXPORTREFERENCES_H

#include "IdFieldRef.h"

#include <functional>

class AnimationData;
class FontData;
class ObjCommand;
class ObjectData;
class QObject;
class SceneData;
class ScenePartData;
class TextData;
class TilesetData;

// The references of an exchanged record to the items it uses, each met as (data type, id
// field) in one fixed order. An export follows them to gather what an archive must carry, an
// import rewrites them to the ids of the receiving project, and the matching of an archive
// item aligns them with a project item's: one walk serves all three, so that they never
// disagree about what a record refers to. Only fields that name an item are met: ids of none
// (negative), built-in switches and variables (below 1000) and the acting object are passed;
// operation keys are met whatever their id, as only the archive knows which it carries.
namespace ImportExportReferences {

// The kind met for operation keys, which have no data type of their own.
const int kOperationKey = 17;
// The kind met for the project's own particle images (the built-in ones are negative).
const int kParticleImage = 19;

using Visit = std::function<void(int dataType, const IdFieldRef &id)>;

// The record of a data type (a scene, tileset, object, animation, text or font); other
// kinds refer to nothing.
void walkRecord(int dataType, QObject *record, const Visit &visit);

void walkScene(SceneData &scene, const Visit &visit);
void walkTileset(TilesetData &tileset, const Visit &visit);
void walkObject(ObjectData &object, const Visit &visit);
void walkAnimation(AnimationData &animation, const Visit &visit);
void walkText(TextData &text, const Visit &visit);
void walkFont(FontData &font, const Visit &visit);
void walkCommand(ObjCommand &command, const Visit &visit);
void walkScenePart(ScenePartData &part, const Visit &visit);

} // namespace ImportExportReferences

#endif // IMPORTEXPORTREFERENCES_H
