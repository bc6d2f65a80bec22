#ifndef IMPORTEXPORTREFERENCES_H
#define IMPORTEXPORTREFERENCES_H

#include "IdFieldRef.h"
#include "PluginData.h"

#include <QString>

#include <functional>
#include <type_traits>

class AnimationData;
class FontData;
class ObjCommand;
class ObjectData;
class QObject;
class SceneData;
class ScenePartData;
class TextData;
class TilesetData;
class TransitionFlowData;
class TransitionPortalData;

// The references of an exchanged record to the items it uses, each met as (data type, id
// field) in one fixed order. An export follows them to gather what an archive must carry, an
// import rewrites them to the ids of the receiving project, and the matching of an archive
// item aligns them with a project item's: one walk serves all three, so that they never
// disagree about what a record refers to. Only fields that name an item are met: ids of none
// (negative), built-in switches and variables (below 1000) and the acting object are passed;
// operation keys are met whatever their id, as only the archive knows which it carries. A
// plug-in command or condition meets its plug-in (the id inside its type) before the id
// parameters its entry declares.
namespace ImportExportReferences {

// The kind met for operation keys, which have no data type of their own.
const int kOperationKey = 17;
// The kind met for the project's own particle images (the built-in ones are negative).
const int kParticleImage = 19;
// The kinds an export meets for a lock command's switch or variable on a group of objects: the
// objects whose own list holds that id travel. The field's owner is the object type passed
// over, or -1.
const int kLockedSwitch = 20;
const int kLockedVariable = 21;

// What a walk calls for each field. By default it meets the fields in use, as an exchange
// follows them; a walk over every stored field meets each id field the record holds, in use
// or not and whatever its value, in an order that depends only on the record's shape, and
// names the owner of each switch and variable id (the acting object resolved).
class Visit
{
public:
    using Function = std::function<void(int dataType, const IdFieldRef &id)>;

    template<class F, std::enable_if_t<std::is_invocable_v<F, int, const IdFieldRef &>, int> = 0>
    Visit(F function)
        : mFunction(std::move(function))
    {
    }

    static Visit everyStoredField(Function function)
    {
        Visit visit(std::move(function));
        visit.mStored = true;
        return visit;
    }

    // Every stored id field that a plug-in parameter holds, and no other.
    // The fields an export follows: those in use, and the group locks' items (kLockedSwitch,
    // kLockedVariable).
    static Visit gathering(Function function)
    {
        Visit visit(std::move(function));
        visit.mGathering = true;
        return visit;
    }
    bool gathers() const { return mGathering; }

    static Visit pluginParametersOnly(Function function)
    {
        Visit visit = everyStoredField(std::move(function));
        visit.mParametersOnly = true;
        return visit;
    }

    void operator()(int dataType, const IdFieldRef &id) const
    {
        if (!mParametersOnly)
            meet(dataType, id);
    }
    // A field that a plug-in parameter holds.
    void parameter(int dataType, const IdFieldRef &id) const
    {
        if (!mNoParameters)
            meet(dataType, id);
    }
    // The same walk passing over the fields that plug-in parameters hold.
    Visit withoutPluginParameters() const
    {
        Visit visit = *this;
        visit.mNoParameters = true;
        return visit;
    }
    bool everyStored() const { return mStored; }
    // The parameter declarations (a JSON array text) of entry index of a plug-in's action
    // commands or link conditions; by default those of the project's enabled plug-in.
    using PluginDefinitions = std::function<QString(int pluginId, int index, bool command)>;
    Visit withPluginDefinitions(PluginDefinitions definitions) const
    {
        Visit visit = *this;
        visit.mDefinitions = std::move(definitions);
        return visit;
    }
    const PluginDefinitions &pluginDefinitions() const { return mDefinitions; }
    // The object whose records the walk is in, for the acting object (-2) of its records.
    int self() const { return mSelf; }
    Visit inObject(int objectId) const
    {
        Visit visit = *this;
        visit.mSelf = objectId;
        return visit;
    }

private:
    void meet(int dataType, const IdFieldRef &id) const { mFunction(dataType, id); }

    Function mFunction;
    PluginDefinitions mDefinitions;
    bool mStored = false;
    bool mParametersOnly = false;
    bool mNoParameters = false;
    bool mGathering = false;
    int mSelf = -1;
};

// The record of a data type (a scene, tileset, object, animation, text, font or plug-in);
// other kinds refer to nothing.
void walkRecord(int dataType, QObject *record, const Visit &visit);

void walkScene(SceneData &scene, const Visit &visit);
void walkTileset(TilesetData &tileset, const Visit &visit);
void walkObject(ObjectData &object, const Visit &visit);
void walkAnimation(AnimationData &animation, const Visit &visit);
void walkText(TextData &text, const Visit &visit);
void walkFont(FontData &font, const Visit &visit);
void walkCommand(ObjCommand &command, const Visit &visit);
void walkScenePart(ScenePartData &part, const Visit &visit);
// The screen flow's links and the portals, which an exchange never carries.
void walkTransitionFlow(TransitionFlowData &flow, const Visit &visit);
void walkPortal(TransitionPortalData &portal, const Visit &visit);
// The parameter declarations (a JSON array text) of the action command or link condition of
// that index in a plug-in's info; empty when it has none.
QString pluginEntryParameters(const PluginData::PluginInfo &info, int index, bool command);
// The same for a plug-in of the open project; empty for one that is missing or switched off.
QString projectPluginDefinitions(int pluginId, int index, bool command);
// The plug-in parameter type whose values name items of dataType; -1 for none.
int parameterTypeOf(int dataType);

// The values of an enabled plug-in's own id parameters; an exchange meets them whether the
// plug-in is enabled or not.
void walkPlugin(PluginData &plugin, const Visit &visit);

} // namespace ImportExportReferences

#endif // IMPORTEXPORTREFERENCES_H
