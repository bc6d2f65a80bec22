#include "plugin/VexaResourceNatives.h"

#include "GameManager.h"
#include "data/AnimationData.h"
#include "data/BgmData.h"
#include "data/FontData.h"
#include "data/ImageData.h"
#include "data/MovieData.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "data/SeData.h"
#include "data/TextData.h"
#include "data/VoiceData.h"
#include "plugin/VexaRecords.h"

#include "base/CCDictionary.h"
#include "base/CCString.h"
#include "scripting/js_manual_conversions.h"
#include "scripting/js_object_helpers.h"

#include <js/Array.h>
#include <js/PropertyAndElement.h>

#include <string>
#include <vector>

namespace vexa {

namespace {

using data::ProjectData;

ProjectData* project()
{
    return GameManager::getInstance()->getProjectData();
}

// Each kind of resource: its names, its lookups and the members of its record.
struct Images {
    using Record = data::ImageData;
    static constexpr const char* collection = "images";
    static constexpr const char* kind = "image";
    static constexpr const char* idName = "imageId";
    static Record* find(ProjectData* p, int id) { return p->getImageData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getImageDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getImageList(); }
    static void members(JSContext* cx, JS::HandleObject r, Record* d) { VexaRecords::setMember(cx, r, "filename", d->getFilename()); }
};

template <class Data>
struct SoundMembers {
    static void members(JSContext* cx, JS::HandleObject r, Data* d) { VexaRecords::setMember(cx, r, "filename", d->getFilename()); }
};

struct Movies : SoundMembers<data::MovieData> {
    using Record = data::MovieData;
    static constexpr const char* collection = "movies";
    static constexpr const char* kind = "movie";
    static constexpr const char* idName = "movieId";
    static Record* find(ProjectData* p, int id) { return p->getMovieData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getMovieDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getMovieList(); }
};

struct Bgms : SoundMembers<data::BgmData> {
    using Record = data::BgmData;
    static constexpr const char* collection = "bgms";
    static constexpr const char* kind = "bgm";
    static constexpr const char* idName = "bgmId";
    static Record* find(ProjectData* p, int id) { return p->getBgmData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getBgmDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getBgmList(); }
};

struct Ses : SoundMembers<data::SeData> {
    using Record = data::SeData;
    static constexpr const char* collection = "ses";
    static constexpr const char* kind = "se";
    static constexpr const char* idName = "seId";
    static Record* find(ProjectData* p, int id) { return p->getSeData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getSeDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getSeList(); }
};

struct Voices : SoundMembers<data::VoiceData> {
    using Record = data::VoiceData;
    static constexpr const char* collection = "voices";
    static constexpr const char* kind = "voice";
    static constexpr const char* idName = "voiceId";
    static Record* find(ProjectData* p, int id) { return p->getVoiceData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getVoiceDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getVoiceList(); }
};

struct Fonts {
    using Record = data::FontData;
    static constexpr const char* collection = "fonts";
    static constexpr const char* kind = "font";
    static constexpr const char* idName = "fontId";
    static Record* find(ProjectData* p, int id) { return p->getFontData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getFontDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getFontList(); }
    static void members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        VexaRecords::setMember(cx, r, "imageFontFlag", d->getImageFontFlag());
        VexaRecords::setMember(cx, r, "imageId", d->getImageId());
        VexaRecords::setMember(cx, r, "fontName", d->getFontName());
        VexaRecords::setMember(cx, r, "ttfName", d->getTTFName());
        VexaRecords::setMember(cx, r, "fontSize", d->getFontSize());
        VexaRecords::setMember(cx, r, "fixedWidth", d->getFixedWidth());
        VexaRecords::setMember(cx, r, "hankakuWidth", d->getHankakuWidth());
        VexaRecords::setMember(cx, r, "zenkakuWidth", d->getZenkakuWidth());
        VexaRecords::setMember(cx, r, "letterLayout", d->getLetterLayout());
    }
};

struct Texts {
    using Record = data::TextData;
    static constexpr const char* collection = "texts";
    static constexpr const char* kind = "text";
    static constexpr const char* idName = "textId";
    static Record* find(ProjectData* p, int id) { return p->getTextData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getTextDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getTextList(); }
    static void members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        VexaRecords::setMember(cx, r, "fontId", static_cast<int>(d->getFontId()));
        VexaRecords::setMember(cx, r, "letterSpacing", d->getLetterSpacing());
        VexaRecords::setMember(cx, r, "lineSpacing", d->getLineSpacing());
        JS::RootedObject locales(cx, cocos2d::defineNamedObject(cx, r, "localeText"));
        cocos2d::DictElement* element = nullptr;
        if (locales && d->getTextList()) {
            CCDICT_FOREACH(d->getTextList(), element)
            {
                if (auto* text = dynamic_cast<cocos2d::__String*>(element->getObject()))
                    VexaRecords::setMember(cx, locales, element->getStrKey(), text->getCString());
            }
        }
    }
};

struct Scenes {
    using Record = data::SceneData;
    static constexpr const char* collection = "scenes";
    static constexpr const char* kind = "scene";
    static constexpr const char* idName = "sceneId";
    static Record* find(ProjectData* p, int id) { return p->getSceneData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getSceneDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getSceneList(); }
    static void members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        VexaRecords::setMember(cx, r, "horzScreenCount", d->getHorzScreenCount());
        VexaRecords::setMember(cx, r, "vertScreenCount", d->getVertScreenCount());
    }
};

struct Animations {
    using Record = data::AnimationData;
    static constexpr const char* collection = "animations";
    static constexpr const char* kind = "animation";
    static constexpr const char* idName = "animationId";
    static Record* find(ProjectData* p, int id) { return p->getAnimationData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getAnimationDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getAnimationList(); }
    static void members(JSContext* cx, JS::HandleObject r, Record* d) { VexaRecords::setMember(cx, r, "type", d->getType()); }
};

// "operatable" of an object record reads and writes the object's data through this.objectId.
data::ObjectData* objectOfThis(JSContext* cx, const JS::CallArgs& args)
{
    if (!args.thisv().isObject() || !project())
        return nullptr;
    JS::RootedObject self(cx, &args.thisv().toObject());
    JS::RootedValue id(cx);
    if (!JS_GetProperty(cx, self, "objectId", &id) || !id.isInt32())
        return nullptr;
    return project()->getObjectData(id.toInt32());
}

bool getOperatable(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::ObjectData* object = objectOfThis(cx, args);
    if (!object) {
        args.rval().setNull();
        return false;
    }
    args.rval().setBoolean(object->getOperatable());
    return true;
}

bool setOperatable(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    data::ObjectData* object = objectOfThis(cx, args);
    if (!object || args.length() < 1 || !(args[0].isBoolean() || args[0].isNumber()))
        return false;
    object->setOperatable(args[0].isBoolean() ? args[0].toBoolean() : args[0].toNumber() != 0.0);
    args.rval().setUndefined();
    return true;
}

struct Objects {
    using Record = data::ObjectData;
    static constexpr const char* collection = "objects";
    static constexpr const char* kind = "object";
    static constexpr const char* idName = "objectId";
    static Record* find(ProjectData* p, int id) { return p->getObjectData(id); }
    static Record* findByName(ProjectData* p, const char* name) { return p->getObjectDataByName(name); }
    static cocos2d::__Dictionary* list(ProjectData* p) { return p->getObjectList(); }
    static void members(JSContext* cx, JS::HandleObject r, Record* d)
    {
        JS_DefineProperty(cx, r, "operatable", &getOperatable, &setOperatable, JSPROP_ENUMERATE);
        VexaRecords::setMember(cx, r, "animationId", d->getAnimationId());
    }
};

// Ids of a dictionary of records: depth first through folders, folders themselves left out. Objects
// and animations are listed the same way, so that a plug-in finds every one of them.
template <class Record>
void walk(cocos2d::__Dictionary* list, std::vector<int>& ids)
{
    cocos2d::DictElement* element = nullptr;
    if (!list)
        return;
    CCDICT_FOREACH(list, element)
    {
        auto* record = dynamic_cast<Record*>(element->getObject());
        if (!record)
            continue;
        if (!record->getFolder())
            ids.push_back(static_cast<int>(record->getId()));
        if (record->getChildren())
            walk<Record>(record->getChildren(), ids);
    }
}

template <class Kind>
bool makeRecord(JSContext* cx, JS::CallArgs& args, typename Kind::Record* data)
{
    JS::RootedObject record(cx, VexaRecords::create(cx, args, Kind::kind));
    if (!record) {
        args.rval().setNull();
        return false;
    }
    VexaRecords::setMember(cx, record, "id", static_cast<int>(data->getId()));
    VexaRecords::setMember(cx, record, "name", data->getName());
    Kind::members(cx, record, data);
    JS::RootedValue id(cx, JS::Int32Value(static_cast<int>(data->getId())));
    JS_SetProperty(cx, record, Kind::idName, id);
    args.rval().setObject(*record);
    return true;
}

template <class Kind>
bool get(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1 || !args[0].isInt32()) {
        args.rval().setNull();
        return false;
    }
    typename Kind::Record* data = project() ? Kind::find(project(), args[0].toInt32()) : nullptr;
    if (!data || data->getFolder()) {
        args.rval().setNull();
        return true;
    }
    return makeRecord<Kind>(cx, args, data);
}

template <class Kind>
bool getIdByName(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1) {
        args.rval().setNull();
        return false;
    }
    if (!args[0].isString()) {
        args.rval().setInt32(-1);
        return false;
    }
    std::string name;
    cocos2d::jsval_to_std_string(cx, args[0], &name);
    typename Kind::Record* data = project() ? Kind::findByName(project(), name.c_str()) : nullptr;
    args.rval().setInt32(data ? static_cast<int>(data->getId()) : -1);
    return true;
}

template <class Kind>
bool getIdList(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::vector<int> ids;
    if (project())
        walk<typename Kind::Record>(Kind::list(project()), ids);
    JS::RootedObject array(cx, JS::NewArrayObject(cx, ids.size()));
    if (!array)
        return false;
    for (size_t i = 0; i < ids.size(); ++i)
        JS_SetElement(cx, array, static_cast<uint32_t>(i), ids[i]);
    args.rval().setObject(*array);
    return true;
}

template <class Kind>
bool defineCollection(JSContext* cx, JS::HandleObject vexa)
{
    JS::RootedObject collection(cx, cocos2d::defineNamedObject(cx, vexa, Kind::collection));
    return collection && cocos2d::defineNatives(cx, collection,
                                                {{"get", &get<Kind>},
                                                 {"getIdByName", &getIdByName<Kind>},
                                                 {"getIdList", &getIdList<Kind>}});
}

bool defineSettings(JSContext* cx, JS::HandleObject vexa)
{
    JS::RootedObject settings(cx, cocos2d::defineNamedObject(cx, vexa, "settings"));
    if (!settings)
        return false;
    ProjectData* p = project();
    VexaRecords::setMember(cx, settings, "tileWidth", p ? p->getTileWidth() : 0);
    VexaRecords::setMember(cx, settings, "tileHeight", p ? p->getTileHeight() : 0);
    VexaRecords::setMember(cx, settings, "screenWidth", p ? p->getScreenWidth() : 0);
    VexaRecords::setMember(cx, settings, "screenHeight", p ? p->getScreenHeight() : 0);
    return true;
}

} // namespace

bool VexaResourceNatives::registerAll(JSContext* cx, JS::HandleObject vexa)
{
    return defineSettings(cx, vexa) && defineCollection<Scenes>(cx, vexa) && defineCollection<Objects>(cx, vexa) &&
           defineCollection<Images>(cx, vexa) && defineCollection<Fonts>(cx, vexa) && defineCollection<Texts>(cx, vexa) &&
           defineCollection<Movies>(cx, vexa) && defineCollection<Bgms>(cx, vexa) && defineCollection<Ses>(cx, vexa) &&
           defineCollection<Voices>(cx, vexa) && defineCollection<Animations>(cx, vexa);
}

} // namespace vexa
