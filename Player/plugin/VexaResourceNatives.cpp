/*
 * Puts the project's resources on the vexa object as collections of records, one for each kind. A
 * struct per kind supplies the script names, the lookups by id and by name, the id list and the
 * extra members, and VexaCollection is instantiated with it. The structs share TopLevel, whose
 * parent is the current project, so no id is read from `this` to find it. Most members are values
 * taken from the data when the record is filled, but an object's "operatable" goes back to the
 * data on each access. Animation and object records also get nested collections of their parts.
 */
#include "plugin/VexaResourceNatives.h"

#include "GameManager.h"
#include "data/AnimationData.h"
#include "data/AreaSettingData.h"
#include "data/BgmData.h"
#include "data/FontData.h"
#include "data/ImageData.h"
#include "data/MovieData.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "data/RecordLists.h"
#include "data/SceneData.h"
#include "data/SeData.h"
#include "data/TextData.h"
#include "data/TransitionPortalData.h"
#include "data/VoiceData.h"
#include "plugin/VexaCollection.h"
#include "plugin/VexaNestedCollections.h"
#include "plugin/VexaRecords.h"
#include "plugin/VexaSceneRecordNatives.h"
#include "plugin/VexaSettingsNatives.h"

#include "base/CCBool.h"
#include "base/CCDictionary.h"
#include "base/CCString.h"
#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

#include <string>
#include <vector>

namespace vexa {

namespace {

using data::ProjectData;

// Can be null; objectOfThis tests it, and TopLevel::parent passes the null on.
ProjectData* project()
{
    return GameManager::getInstance()->getProjectData();
}

// Ids of a dictionary of records: depth first through folders, folders themselves left out.
template <class Record>
void walk(cocos2d::__Dictionary* list, std::vector<int>& ids)
{
    cocos2d::DictElement* element = nullptr;
    if (!list)
        return;
    CCDICT_FOREACH(list, element)
    {
        // An entry of another type is skipped together with whatever it holds.
        auto* record = dynamic_cast<Record*>(element->getObject());
        if (!record)
            continue;
        if (!record->getFolder())
            ids.push_back(static_cast<int>(record->getId()));
        // Children are followed on any record that has them, not just on folders, so such a record
        // comes before its own children.
        if (record->getChildren())
            walk<Record>(record->getChildren(), ids);
    }
}

// Ids of the top-level entries of a dictionary of records, folders among them; what lies inside
// a folder is not listed.
template <class Record>
void topLevel(cocos2d::__Dictionary* list, std::vector<int>& ids)
{
    cocos2d::DictElement* element = nullptr;
    if (!list)
        return;
    CCDICT_FOREACH(list, element)
    {
        if (auto* record = dynamic_cast<Record*>(element->getObject()))
            ids.push_back(static_cast<int>(record->getId()));
    }
}

// A collection of the project: its records are found through the project's own lookups, folders
// among them, whether or not its id list names folders.
template <class Data>
struct TopLevel {
    using Record = Data;
    using Parent = ProjectData;
    static bool parent(JSContext*, const JS::CallArgs&, Parent*& out)
    {
        // Succeeds even without a project and leaves `out` null. The lookups below dereference the
        // project untested, so null has to be caught before they are called.
        out = project();
        return true;
    }
    // Empty, because the project is the only parent and has no id to carry.
    static std::vector<const char*> parentIds() { return {}; }
    static std::vector<const char*> recordIds() { return {}; }
    // Defaults for kinds with no members or parts of their own. A struct overrides one by
    // declaring a static function of the same name; nothing is virtual, so a changed parameter
    // list would not be reported as a failed override.
    static bool members(JSContext*, JS::HandleObject, Record*) { return true; }
    static bool nested(JSContext*, JS::HandleObject, Record*) { return true; }
};

// The id list leaves out folders, yet find() still accepts a folder's id.
struct Images : TopLevel<data::ImageData> {
    static constexpr const char* collection = "images";
    static constexpr const char* kind = "image";
    static constexpr const char* idName = "imageId";
    static Record* find(ProjectData* p, int id) { return p->getImageData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getImageDataByName(name.c_str()); }
    static void ids(ProjectData* p, std::vector<int>& out) { walk<Record>(p->getImageList(), out); }
    static bool members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        VexaRecords::setMember(cx, r, "filename", d->getFilename());
        return true;
    }
};

// Movies and sounds: a file name beside id and name.
template <class Data>
struct FileRecords : TopLevel<Data> {
    // Takes Data* and not Record*: in a template, a name inherited from a base that depends on the
    // parameter is not found without qualification. The structs derived from it are no templates
    // and can use Record.
    static bool members(JSContext* cx, JS::HandleObject r, Data* d)
    {
        VexaRecords::setMember(cx, r, "filename", d->getFilename());
        return true;
    }
};

// Adds only names and lookups; the "filename" member comes from FileRecords, as it does for the
// three kinds of sound below.
struct Movies : FileRecords<data::MovieData> {
    static constexpr const char* collection = "movies";
    static constexpr const char* kind = "movie";
    static constexpr const char* idName = "movieId";
    static Record* find(ProjectData* p, int id) { return p->getMovieData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getMovieDataByName(name.c_str()); }
    static void ids(ProjectData* p, std::vector<int>& out) { walk<Record>(p->getMovieList(), out); }
};

struct Bgms : FileRecords<data::BgmData> {
    static constexpr const char* collection = "bgms";
    static constexpr const char* kind = "bgm";
    static constexpr const char* idName = "bgmId";
    static Record* find(ProjectData* p, int id) { return p->getBgmData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getBgmDataByName(name.c_str()); }
    static void ids(ProjectData* p, std::vector<int>& out) { walk<Record>(p->getBgmList(), out); }
};

struct Ses : FileRecords<data::SeData> {
    static constexpr const char* collection = "ses";
    static constexpr const char* kind = "se";
    static constexpr const char* idName = "seId";
    static Record* find(ProjectData* p, int id) { return p->getSeData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getSeDataByName(name.c_str()); }
    static void ids(ProjectData* p, std::vector<int>& out) { walk<Record>(p->getSeList(), out); }
};

struct Voices : FileRecords<data::VoiceData> {
    static constexpr const char* collection = "voices";
    static constexpr const char* kind = "voice";
    static constexpr const char* idName = "voiceId";
    static Record* find(ProjectData* p, int id) { return p->getVoiceData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getVoiceDataByName(name.c_str()); }
    static void ids(ProjectData* p, std::vector<int>& out) { walk<Record>(p->getVoiceList(), out); }
};

// Image fonts and other fonts fill the same set of members, so a script has to look at
// imageFontFlag to tell them apart.
struct Fonts : TopLevel<data::FontData> {
    static constexpr const char* collection = "fonts";
    static constexpr const char* kind = "font";
    static constexpr const char* idName = "fontId";
    static Record* find(ProjectData* p, int id) { return p->getFontData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getFontDataByName(name.c_str()); }
    static void ids(ProjectData* p, std::vector<int>& out) { walk<Record>(p->getFontList(), out); }
    static bool members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        // The getter's type picks the setMember overload, and with it the type scripts see: a bool
        // becomes a boolean and an int becomes a number. Changing a getter's type in the data
        // class can thus change the script's view.
        VexaRecords::setMember(cx, r, "imageFontFlag", d->getImageFontFlag());
        VexaRecords::setMember(cx, r, "imageId", d->getImageId());
        VexaRecords::setMember(cx, r, "fontName", d->getFontName());
        VexaRecords::setMember(cx, r, "ttfName", d->getTTFName());
        VexaRecords::setMember(cx, r, "fontSize", d->getFontSize());
        VexaRecords::setMember(cx, r, "fixedWidth", d->getFixedWidth());
        VexaRecords::setMember(cx, r, "hankakuWidth", d->getHankakuWidth());
        VexaRecords::setMember(cx, r, "zenkakuWidth", d->getZenkakuWidth());
        VexaRecords::setMember(cx, r, "letterLayout", d->getLetterLayout());
        return true;
    }
};

struct Texts : TopLevel<data::TextData> {
    static constexpr const char* collection = "texts";
    static constexpr const char* kind = "text";
    static constexpr const char* idName = "textId";
    static Record* find(ProjectData* p, int id) { return p->getTextData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getTextDataByName(name.c_str()); }
    static void ids(ProjectData* p, std::vector<int>& out) { walk<Record>(p->getTextList(), out); }
    static bool members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        // The cast settles on the int overload whatever integer type the getter returns.
        VexaRecords::setMember(cx, r, "fontId", static_cast<int>(d->getFontId()));
        VexaRecords::setMember(cx, r, "letterSpacing", d->getLetterSpacing());
        VexaRecords::setMember(cx, r, "lineSpacing", d->getLineSpacing());
        // Defined even when the text has no list, so "localeText" is then an object without
        // members. Rooted, because each member set on it can allocate.
        JS::RootedObject locales(cx, cocos2d::defineNamedObject(cx, r, "localeText"));
        cocos2d::DictElement* element = nullptr;
        if (locales && d->getTextList()) {
            CCDICT_FOREACH(d->getTextList(), element)
            {
                // The dictionary's key becomes the member's name: a string v under the key k reads
                // as localeText.k == v. getStrKey() is meant for dictionaries keyed by strings, so
                // the text list must not be keyed by integers. Entries that are no strings are
                // left out.
                if (auto* text = dynamic_cast<cocos2d::__String*>(element->getObject()))
                    VexaRecords::setMember(cx, locales, element->getStrKey(), text->getCString());
            }
        }
        return true;
    }
};

struct Scenes : TopLevel<data::SceneData> {
    static constexpr const char* collection = "scenes";
    static constexpr const char* kind = "scene";
    static constexpr const char* idName = "sceneId";
    static Record* find(ProjectData* p, int id) { return p->getSceneData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getSceneDataByName(name.c_str()); }
    static void ids(ProjectData* p, std::vector<int>& out) { walk<Record>(p->getSceneList(), out); }
    static bool members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        VexaRecords::setMember(cx, r, "horzScreenCount", d->getHorzScreenCount());
        VexaRecords::setMember(cx, r, "vertScreenCount", d->getVertScreenCount());
        // Unlike the plain value members, this step can fail, and its result becomes the result of
        // members().
        return VexaSceneRecordNatives::defineOn(cx, r);
    }
};

struct Animations : TopLevel<data::AnimationData> {
    static constexpr const char* collection = "animations";
    static constexpr const char* kind = "animation";
    static constexpr const char* idName = "animationId";
    static Record* find(ProjectData* p, int id) { return p->getAnimationData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getAnimationDataByName(name.c_str()); }
    // Lists top-level entries, so an animation inside a folder is missing here although its id can
    // still be passed to find().
    static void ids(ProjectData* p, std::vector<int>& out) { topLevel<Record>(p->getAnimationList(), out); }
    static bool members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        VexaRecords::setMember(cx, r, "type", d->getType());
        return true;
    }
    // Only a frame animation has motions.
    static bool nested(JSContext* cx, JS::HandleObject r, Record* d)
    {
        // Type 0 goes on to define "motions"; for any other type the test is already true and the
        // record is left without them, which counts as success. The nested collection needs
        // animationId on the record, so that id must be set first.
        return d->getType() != 0 || VexaNestedCollections::defineOnAnimation(cx, r);
    }
};

// "operatable" of an object record reads and writes the object's data through this.objectId.
data::ObjectData* objectOfThis(JSContext* cx, const JS::CallArgs& args)
{
    int id = 0;
    if (!project() || !VexaRecords::thisInt(cx, args, "objectId", id))
        return nullptr;
    return project()->getObjectData(id);
}

// Runs on every read of the property, so two records of the same object show the same value, and a
// write through one is seen through the other.
bool getOperatable(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::ObjectData* object = objectOfThis(cx, args);
    // Without an object the script is stopped, not given a default such as false.
    if (!object)
        return VexaRecords::failNull(args);
    args.rval().setBoolean(object->getOperatable());
    return true;
}

bool setOperatable(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::ObjectData* object = objectOfThis(cx, args);
    // The count is tested before args[0] is touched, because indexing past the arguments is not
    // allowed. Strings, null and objects are refused instead of being converted, and false without
    // an exception ends the script.
    if (!object || args.length() < 1 || !(args[0].isBoolean() || args[0].isNumber()))
        return false;
    // Numbers count as switches: 0 gives false, 1 and 2 give true. The value is written to the
    // project's data, so it outlives this record.
    object->setOperatable(args[0].isBoolean() ? args[0].toBoolean() : args[0].toNumber() != 0.0);
    args.rval().setUndefined();
    return true;
}

struct Objects : TopLevel<data::ObjectData> {
    static constexpr const char* collection = "objects";
    static constexpr const char* kind = "object";
    static constexpr const char* idName = "objectId";
    static Record* find(ProjectData* p, int id) { return p->getObjectData(id); }
    static Record* findByName(ProjectData* p, const std::string& name) { return p->getObjectDataByName(name.c_str()); }
    // Like animations, objects are listed at the top level only, folders included.
    static void ids(ProjectData* p, std::vector<int>& out) { topLevel<Record>(p->getObjectList(), out); }
    static bool members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        // An accessor pair, not a stored value. Both functions find the object through objectId,
        // so they work only where `this` has that member.
        JS_DefineProperty(cx, r, "operatable", &getOperatable, &setOperatable, JSPROP_ENUMERATE);
        // A number read once when the record is filled; unlike "operatable", it does not follow
        // later changes of the data.
        VexaRecords::setMember(cx, r, "animationId", d->getAnimationId());
        return true;
    }
    // Every object record gets both collections. An object that fires no bullets still has
    // "bullets", which finds nothing.
    static bool nested(JSContext* cx, JS::HandleObject r, Record*) { return VexaNestedCollections::defineOnObject(cx, r); }
};

// The area of that index as an object on the portal record: its scene, place and size and
// whether it can be entered (0 or 1).
bool definePortalArea(JSContext* cx, JS::HandleObject record, const char* name, data::TransitionPortalData* portal,
                      int index)
{
    // Null when no area of that type is at the index. The object is defined all the same with
    // zeros, so scripts can read its members without testing for it first.
    auto* area = data::elementAs<data::AreaSettingData>(portal->getAreaSettingList(), index);
    JS::RootedObject object(cx, cocos2d::defineNamedObject(cx, record, name));
    if (!object)
        return false;
    VexaRecords::setMember(cx, object, "sceneId", area ? area->getSceneId() : 0);
    VexaRecords::setMember(cx, object, "x", area ? area->getX() : 0);
    VexaRecords::setMember(cx, object, "y", area ? area->getY() : 0);
    VexaRecords::setMember(cx, object, "width", area ? area->getWidth() : 0);
    VexaRecords::setMember(cx, object, "height", area ? area->getHeight() : 0);
    // A second list, matched to the areas by index: entry 0 belongs to area 0. A missing entry or
    // one of another type counts as not enterable.
    auto* movable = dynamic_cast<cocos2d::__Bool*>(data::elementAt(portal->getMovableList(), index));
    // The conditional yields an int, so scripts get the number 1 or 0; passing the bool itself
    // would choose the other overload and give true or false.
    VexaRecords::setMember(cx, object, "movable", movable && movable->getValue() ? 1 : 0);
    // Repeated on each area, so an area object on its own still tells which portal it belongs to.
    VexaRecords::setMember(cx, object, "portalId", portal->getId());
    return true;
}

struct Portals : TopLevel<data::TransitionPortalData> {
    static constexpr const char* collection = "portals";
    static constexpr const char* kind = "portal";
    static constexpr const char* idName = "portalId";
    static Record* find(ProjectData* p, int id) { return p->getTransitionPortalData(id); }
    static Record* findByName(ProjectData* p, const std::string& name)
    {
        return p->getTransitionPortalDataByName(name.c_str());
    }
    // The entries of the portal list, folders among them; what lies inside a folder is not listed.
    static void ids(ProjectData* p, std::vector<int>& out)
    {
        // Portals are kept in a list read by index, not in a dictionary, so walk() and topLevel()
        // do not fit here. Entries of another type are skipped without ending the loop.
        for (int i = 0; i < data::elementCount(p->getTransitionPortalList()); ++i) {
            if (auto* portal = data::elementAs<data::TransitionPortalData>(p->getTransitionPortalList(), i))
                out.push_back(portal->getId());
        }
    }
    static bool members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        // Area 0 becomes "a" and area 1 becomes "b"; further areas are not shown to scripts. If
        // "a" cannot be made, "b" is not tried and the record fails.
        return definePortalArea(cx, r, "a", d, 0) && definePortalArea(cx, r, "b", d, 1);
    }
};

} // namespace

bool VexaResourceNatives::registerAll(JSContext* cx, JS::HandleObject vexa)
{
    // The chain stops at the first failure: what was defined before it stays on vexa, and the rest
    // is missing. A new kind of resource needs its own struct above and a link in this chain.
    return VexaSettingsNatives::define(cx, vexa) && VexaCollection<Scenes>::define(cx, vexa) &&
           VexaCollection<Objects>::define(cx, vexa) && VexaCollection<Images>::define(cx, vexa) &&
           VexaCollection<Fonts>::define(cx, vexa) && VexaCollection<Texts>::define(cx, vexa) &&
           VexaCollection<Movies>::define(cx, vexa) && VexaCollection<Bgms>::define(cx, vexa) &&
           VexaCollection<Ses>::define(cx, vexa) && VexaCollection<Voices>::define(cx, vexa) &&
           VexaCollection<Animations>::define(cx, vexa) && VexaCollection<Portals>::define(cx, vexa);
}

} // namespace vexa
