/*
 * Keeps a scene's settings, layers, parts and filter effects, reads and writes them as JSON and
 * carries out edits on them. Setters compare with the current value, then register a
 * ModifySceneDataCommand when the scene is recorded and write the member directly otherwise. Most
 * plain settings live in one map described by settingTable, which drives defaults, reading,
 * conversion and writing alike. Layers are referred to elsewhere by their index, so removing one
 * builds a map from old to new indices and passes it through portals, instance commands, parts,
 * filter effects and object definitions. Signals to the project come only from the scene the
 * project itself holds.
 */
#include "SceneData.h"

#include "FieldValue.h"
#include "ModifySceneDataCommand.h"
#include "ObjCommand.h"
#include "ObjCommandPayload.h"
#include "ObjectData.h"
#include "ObjectUpkeep.h"
#include "ProjectData.h"
#include "RecordEdit.h"
#include "SceneImageCache.h"
#include "TileData.h"
#include "TileGrid.h"
#include "TransitionPortalData.h"
#include "quick/Gui.h"
#include "quick/ReferrerListModel.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/SceneData";
// The scene with this id holds the menu layers: new layers in it are named "Menu", and removing
// one also clears the commands that name it by id.
const int kMenuSceneId = 99999999;

// An edit of one override command of a placed instance: the command, its container and action id.
using CommandEdit = std::function<void(ObjCommand &, int, int)>;

QString layerKey(int position)
{
    // Positions in the file start at 1, so layerList[0] is stored as "layer1".
    return QString("layer%1").arg(position);
}

// Which member decides whether a setting is read: its own presence, or that of the member
// opening its group (then an absent member reads as 0, false or empty).
enum class Gate { Own, Music, Motion };

// The name is both the key in mSettings and the member in the file. The type decides how a value
// is converted, on assignment as well as on reading.
struct Setting {
    const char *name;
    QVariant::Type type;
    QVariant initial;
    Gate gate;
};

// The plain settings in the order they are written.
const QVector<Setting> &settingTable()
{
    // The order has a second effect: settingMembers puts the layers' move speeds just before the
    // "gravityAccel" row, so that row has to stay the first of its group.
    static const QVector<Setting> table = {
        { "memo", QVariant::String, QString(), Gate::Own },
        { "playBgmType", QVariant::Int, 1, Gate::Own },
        { "bgmId", QVariant::Int, -1, Gate::Own },
        { "loopBgmFlag", QVariant::Bool, true, Gate::Own },
        { "bgColorR", QVariant::Int, 0, Gate::Music },
        { "bgColorG", QVariant::Int, 0, Gate::Music },
        { "bgColorB", QVariant::Int, 0, Gate::Music },
        { "setBgImageFlag", QVariant::Bool, false, Gate::Music },
        { "bgImageId", QVariant::Int, -1, Gate::Music },
        { "bgImagePlacement", QVariant::Int, 0, Gate::Music },
        { "bgImageMoveSpeed", QVariant::Double, 1.0, Gate::Music },
        { "bgImageMoveDirection", QVariant::Double, 0.0, Gate::Music },
        { "gravityAccel", QVariant::Double, 9.8, Gate::Motion },
        { "gravityDirection", QVariant::Double, 180.0, Gate::Motion },
        { "airResistance", QVariant::Double, 1.0, Gate::Motion },
        { "screenAutoScroll", QVariant::Bool, true, Gate::Motion },
        { "screenAutoScrollSpeed", QVariant::Double, 0.0, Gate::Motion },
        { "screenAutoScrollDirection", QVariant::Double, 0.0, Gate::Motion },
        { "limitAreaX", QVariant::Int, 0, Gate::Motion },
        { "limitAreaY", QVariant::Int, 0, Gate::Motion },
        { "limitAreaWidth", QVariant::Int, 320, Gate::Motion },
        { "limitAreaHeight", QVariant::Int, 180, Gate::Motion },
        { "limitCameraX", QVariant::Int, 0, Gate::Motion },
        { "limitCameraY", QVariant::Int, 0, Gate::Motion },
        { "limitCameraWidth", QVariant::Int, 320, Gate::Motion },
        { "limitCameraHeight", QVariant::Int, 180, Gate::Motion },
        { "initialMenuLayerId", QVariant::Int, -1, Gate::Own },
    };
    return table;
}

const Setting *settingOf(const QString &name)
{
    // Returns null for names kept outside the table, such as the screen counts and the tileset
    // list. The pointer leads into the static table and stays valid.
    for (const Setting &setting : settingTable()) {
        if (name == setting.name)
            return &setting;
    }
    return nullptr;
}

QVariant converted(const QVariant &value, QVariant::Type type)
{
    // Values arrive as whatever the caller had, such as the text "3" for a number. Bringing them
    // to the row's type first lets setValue compare them with the stored value.
    switch (type) {
    case QVariant::Int:
        return value.toInt();
    case QVariant::Bool:
        return value.toBool();
    case QVariant::Double:
        return value.toDouble();
    default:
        return value.toString();
    }
}

QVariant fromJsonValue(const QJsonValue &value, QVariant::Type type)
{
    // A member of the wrong JSON type reads as 0, false or empty and not as the row's initial
    // value.
    switch (type) {
    case QVariant::Int:
        return value.toInt(0);
    case QVariant::Bool:
        return value.toBool(false);
    case QVariant::Double:
        return value.toDouble(0.0);
    default:
        return value.toString();
    }
}

// Ids given as a list or as one text of numbers joined by ",".
QList<int> idList(const QVariant &value)
{
    // The text "3, 5,,7" gives 3, 5 and 7: empty pieces are skipped and blanks are trimmed. A
    // piece that is not a number becomes 0.
    QList<int> ids;
    const QVariantList items = value.type() == QVariant::String
            ? [&value] {
                  QVariantList pieces;
                  for (const QString &piece : value.toString().split(',', Qt::SkipEmptyParts))
                      pieces.append(piece.trimmed());
                  return pieces;
              }()
            : value.toList();
    for (const QVariant &item : items)
        ids.append(item.toInt());
    return ids;
}

QString idText(const QList<int> &ids, const QString &separator)
{
    // Files use ", " between the ids and edit values use ",", so the separator is left to the
    // caller.
    QStringList numbers;
    for (int id : ids)
        numbers.append(QString::number(id));
    return numbers.join(separator);
}

} // namespace

namespace {

// The new index of a layer index; system layers (below 0) and indices the map does not
// cover stay as they are.
int mapped(const QList<int> &map, int index)
{
    // Removing the middle one of three layers gives the map 0, -1, 1: index 0 stays, 1 becomes -1
    // and 2 becomes 1. Index -2 and index 3 come back unchanged, and so does every index when the
    // map is empty.
    return index >= 0 && index < map.size() ? map[index] : index;
}

// Portal sides in the scene follow its layers; a side on a removed layer is left on none (-1).
void remapPortalLayerIndices(int sceneId, const QList<int> &map)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    for (TransitionPortalData *portal : project->collection<TransitionPortalData>().items) {
        for (int side = 0; side < 2; side++) {
            // The two sides are looked at separately, since a portal may lead from one scene to
            // another or have both ends in this one.
            const TransitionPortalAreaSetting &area = portal->areaSettingList[side];
            if (area.getValue("sceneId").toInt() != sceneId)
                continue;
            const int index = area.getValue("layerIndex").toInt();
            const int newIndex = mapped(map, index);
            // Sides whose index stays the same are not written, so they make no edit.
            if (newIndex != index)
                portal->setAreaSettingField(side, "layerIndex", newIndex);
        }
    }
}

// A command list of a placed instance, each command passed to edit; entries that do not read
// as commands stay as they are.
QJsonArray editCommandList(const QJsonArray &list, int container, int actionId, const CommandEdit &edit,
                           bool *changed)
{
    QJsonArray result;
    for (const QJsonValue &value : list) {
        // Null stands both for an entry that is not an object and for one that fromJson does not
        // read; either is copied as it is.
        std::unique_ptr<ObjCommand> command(value.isObject() ? ObjCommand::fromJson(JsonWrapper(value.toObject())) : nullptr);
        if (!command) {
            result.append(value);
            continue;
        }
        // The copy tells whether edit did anything. An untouched command keeps its original JSON
        // value and is not written anew, so the list compares equal to the one before.
        const ObjCommand before = *command;
        edit(*command, container, actionId);
        if (*command == before) {
            result.append(value);
            continue;
        }
        result.append(QJsonDocument::fromJson(command->toJson().toUtf8()).object());
        *changed = true;
    }
    return result;
}

// The override commands of a placed object instance: per action, per common action and of
// the disappear setting.
void editInstanceCommands(QJsonObject &part, const CommandEdit &edit)
{
    bool changed = false;
    const struct {
        const char *key;
        int container;
    } lists[] = { { "actionCommandListObject", ObjCommand::Action },
                  { "commonActionCommandListObject", ObjCommand::CommonAction } };
    for (const auto &list : lists) {
        QJsonObject byAction = part.value(list.key).toObject();
        if (byAction.isEmpty())
            continue;
        // The keys are action ids written as text. byAction is a copy of the member, which is why
        // it is put back into the part afterwards.
        for (auto it = byAction.begin(); it != byAction.end(); ++it)
            it.value() = editCommandList(it.value().toArray(), list.container, it.key().toInt(), edit, &changed);
        if (changed)
            part.insert(list.key, byAction);
    }
    const QJsonValue disappear = part.value("disappearActionCommandList");
    // An instance without this member does not gain one. The list belongs to no action, so its
    // commands are passed on with the action id -1.
    if (disappear.isArray()) {
        bool disappearChanged = false;
        const QJsonArray edited = editCommandList(disappear.toArray(), ObjCommand::Disappear, -1, edit, &disappearChanged);
        if (disappearChanged)
            part.insert("disappearActionCommandList", edited);
    }
}

// Parts on a removed layer go, with their folders' other children kept; others are renumbered
// (an empty map renumbers nothing), and the override commands of instances pass through edit.
QJsonArray remapParts(const QJsonArray &parts, const QList<int> &map, const CommandEdit &edit)
{
    QJsonArray result;
    for (const QJsonValue &value : parts) {
        QJsonObject part = value.toObject();
        if (part.value("folder").toBool()) {
            // The folder's children are filtered in the same way, and the folder itself is kept
            // even when none of them remains.
            part.insert("children", remapParts(part.value("children").toArray(), map, edit));
            result.append(part);
            continue;
        }
        // A part without the member reads as -1, which counts as a system layer, so it is neither
        // dropped nor renumbered.
        const int index = part.value("layerIndex").toInt(-1);
        const int newIndex = mapped(map, index);
        // Both conditions are needed: -1 as a result means a removed layer only when the part was
        // on a numbered layer before. A part that had a negative index keeps it.
        if (index >= 0 && newIndex < 0)
            continue;
        if (newIndex != index)
            part.insert("layerIndex", newIndex);
        // Type 0 is a placed object, the one kind of part that has override commands. An empty
        // edit function leaves them alone, as when a layer is removed.
        if (part.value("partType").toInt(-1) == 0 && edit)
            editInstanceCommands(part, edit);
        result.append(part);
    }
    return result;
}

// Every command of every object definition follows the scene's layer index map; with a menu
// layer id of 0 or more, menu-show commands naming it lose it.
void remapObjectDefinitions(const QList<int> &map, int menuLayerId)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    for (ObjectData *object : project->collection<ObjectData>().items) {
        const int objectId = object->getId();
        // The false and the -1 in these calls take the places where commands of placed instances
        // pass true and their part id.
        ObjectUpkeep::forEachCommand(*object, [objectId, &map, menuLayerId](ObjCommand &command, int container, int actionId) {
            command.replaceLayerIndex(false, objectId, -1, container, actionId, map);
            // Menu layers are named in commands by id and not by index, so the index map alone
            // does not reach them.
            if (menuLayerId >= 0)
                command.clearLayerId(false, objectId, -1, container, actionId, menuLayerId);
        });
    }
}

} // namespace

SceneData::SceneData(QObject *parent)
    : SceneData(parent, true)
{
}

SceneData::SceneData(QObject *parent, bool withDefaultLayers)
    : QObject(parent)
{
    dataType = 0;
    scenePartList.root.folder = true;
    // Every row gets an entry at once. getValue relies on this, as it recognises a plain setting
    // by its presence in the map.
    for (const Setting &setting : settingTable())
        mSettings.insert(setting.name, setting.initial);
    ProjectData *project = ProjectData::instance();
    // Comes after the initial values are in place, because it overwrites the gravity among them.
    if (project)
        applyGameTypeGravity(project->getGameType());
    if (project)
        connect(this, &SceneData::shrinkIconChanged, project, &ProjectData::onSceneIconChanged);
    // The condition on withDefaultLayers is part of the loop's own, so a scene being read starts
    // without layers. Otherwise it gets four, with ids 1 to 4.
    for (int i = 1; withDefaultLayers && i <= 4; i++) {
        auto *layer = new LayerData(id, 1, 1);
        layer->id = i;
        layer->assignValue("name", tr("Layer%1").arg(i));
        layerList.append(layer);
    }
}

SceneData::~SceneData()
{
    // The scene owns its layers, so whatever takes one out of the list has to delete it or hand it
    // on.
    qDeleteAll(layerList);
}

SceneData *SceneData::fromJson(const JsonWrapper &json)
{
    // A read scene has the layers it stores and no others.
    std::unique_ptr<SceneData> record(new SceneData(nullptr, false));
    return RecordJson::readRecord(std::move(record), "SceneData::fromJson", [&json](SceneData &scene) {
        const QJsonObject item = FieldValue::object(json);
        scene.readIdName(json);
        // Gathers the names of the members this class reads itself. keptJson is given the list at
        // the end and holds on to the others, which toJson writes out again; a new member
        // therefore has to be added here too.
        QStringList modelled = { "id", "name" };
        if (RecordJson::readFolder(json)) {
            scene.keptJson.read(json, modelled);
            return;
        }
        modelled << "horzScreenCount" << "vertScreenCount" << "tileset" << "layerMoveSpeed" << "scenePartList"
                 << "sceneFilterEffectList" << "preloadMenuLayerIdList" << "objectSingleIdHash";
        for (const Setting &setting : settingTable())
            modelled << setting.name;
        scene.readSettings(item);
        // The screen counts have to be read before the layers, as each layer is created with them.
        scene.mHorzScreenCount = RecordJson::readInt(json, "horzScreenCount", 1);
        scene.mVertScreenCount = RecordJson::readInt(json, "vertScreenCount", 1);
        if (item.contains("tileset"))
            scene.mTilesetIdList = FieldValue::intList(FieldValue::array(item, "tileset"));
        QStringList layerNames { tr("Layer%1").arg(0) };
        // Layers are numbered without gaps, and reading stops at the first number that is missing.
        for (int position = 1; item.contains(layerKey(position)); position++) {
            LayerData *layer = LayerData::fromJson(JsonWrapper(item.value(layerKey(position))), scene.id,
                                                   scene.mHorzScreenCount, scene.mVertScreenCount);
            // One unreadable layer fails the whole scene. Skipping it would shift the layers after
            // it and put parts on the wrong ones.
            if (!layer)
                throw JsonWrapperException(QString("[%1] could not be read.").arg(layerKey(position)));
            // The id is not taken from the file but follows the position, so after reading, ids
            // run from 1 in list order.
            layer->id = position;
            // A layer stored without a name takes the next free "Layer" number.
            if (layer->name().isEmpty())
                layer->assignValue("name", DataSupport::getVacantName(layerNames, tr("Layer"), 0));
            layerNames.append(layer->name());
            scene.layerList.append(layer);
        }
        static const QRegularExpression layerName("^layer\\d+$");
        for (const QString &key : item.keys()) {
            // The pattern runs only on the few members that can be layers.
            if (key.startsWith(QLatin1String("layer")) && layerName.match(key).hasMatch())
                modelled.append(key);
        }
        if (item.contains("layerMoveSpeed")) {
            const QJsonArray speeds = FieldValue::array(item, "layerMoveSpeed");
            // Has to come after the layers exist. Speeds beyond the number of layers are ignored,
            // and layers beyond the number of speeds keep the one they have.
            for (int i = 0; i < qMin(speeds.size(), scene.layerList.size()); i++)
                scene.layerList[i]->assignValue("layerMoveSpeed", FieldValue::fromJson(speeds.at(i), FieldType::Double));
        }
        if (item.contains("sceneFilterEffectList")) {
            for (const QJsonValue &entry : FieldValue::array(item, "sceneFilterEffectList"))
                scene.sceneFilterEffectList.append(SceneFilterEffect::fromItem(entry));
        }
        if (item.contains("scenePartList"))
            scene.readParts(FieldValue::array(item, "scenePartList"));
        if (item.contains("objectSingleIdHash")) {
            const QJsonObject table = FieldValue::object(item.value("objectSingleIdHash"), "objectSingleIdHash");
            // JSON member names are text, so the object ids are turned back into numbers here.
            for (auto it = table.begin(); it != table.end(); ++it)
                scene.objectSingleIdHash.insert(it.key().toInt(), FieldValue::fromJson(it.value(), FieldType::Int).toInt());
        }
        scene.keptJson.read(json, modelled);
    });
}

QString SceneData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused,
                          bool withoutParts) const
{
    Q_UNUSED(withoutParts)
    QStringList members = idNameMembers();
    // A folder entry is written with its id and name and the kept members only, matching what
    // fromJson reads for one.
    if (!folder) {
        QStringList speeds;
        for (const LayerData *layer : layerList)
            speeds.append(ObjectJsonText::general(layer->layerMoveSpeed()));
        const QString memberIndent = indent + QString(3, '\t');
        members << jsonMember("horzScreenCount", mHorzScreenCount) << jsonMember("vertScreenCount", mVertScreenCount)
                << QString("\"tileset\": [ %1 ]").arg(idText(mTilesetIdList, ", "))
                << settingMembers(QString("\"layerMoveSpeed\": [%1]").arg(speeds.join(", ")), excludeUnused);
        members << "\"sceneFilterEffectList\": " + filterEffectListText(memberIndent);
        // The names follow the list order, so the layers are renumbered by writing them.
        for (int i = 0; i < layerList.size(); i++)
            members << QString("\"%1\": %2").arg(layerKey(i + 1), layerList[i]->toJson(memberIndent));
        members << "\"scenePartList\": " + partListText(memberIndent, excludeUnused);
        members << "\"objectSingleIdHash\": " + objectSingleIdText();
        // Only the project's own record speaks for its icon file: copies (clipboard, archives)
        // may carry the id of another scene.
        if (isInProject() && iconNeedsSaving()) {
            // Writing the scene also writes its icon file. The key remembered next keeps an
            // unchanged icon from being saved again the next time.
            SceneImageCache::saveIcon(id, shrinkIcon());
            mSavedIconKey = mShrinkIcon.cacheKey();
        }
    }
    members += keptJson.memberTexts();
    return jsonObject(indent, 3, 2, members, extra);
}

void SceneData::readSettings(const QJsonObject &item)
{
    // loopBgmFlag and layerMoveSpeed open the two groups. In an item without loopBgmFlag,
    // bgImageMoveSpeed keeps its initial 1.0; with the flag present and the speed absent, it reads
    // as 0.0.
    const bool music = item.contains("loopBgmFlag");
    const bool motion = item.contains("layerMoveSpeed");
    for (const Setting &setting : settingTable()) {
        // One look-up for a setting of its own: found or not.
        const QLatin1String name(setting.name);
        if (setting.gate == Gate::Own) {
            const auto member = item.constFind(name);
            if (member != item.constEnd())
                mSettings.insert(setting.name, fromJsonValue(member.value(), setting.type));
        } else if (setting.gate == Gate::Music ? music : motion) {
            mSettings.insert(setting.name, fromJsonValue(item.value(name), setting.type));
        }
    }
    if (item.contains("preloadMenuLayerIdList"))
        mPreloadMenuLayerIdList = FieldValue::intList(FieldValue::array(item, "preloadMenuLayerIdList"));
}

QStringList SceneData::settingMembers(const QString &layerMoveSpeedMember, bool excludeUnused) const
{
    QStringList members;
    for (const Setting &setting : settingTable()) {
        // The layers' move speeds open the group of the motion settings.
        if (QLatin1String(setting.name) == QLatin1String("gravityAccel"))
            members << layerMoveSpeedMember;
        // A copy, so replacing an unused id below affects the text alone and the scene keeps its
        // setting.
        QVariant value = mSettings.value(setting.name);
        const QString name(setting.name);
        // The music id counts as used only while playBgmType is 1, and the background image id
        // only while setBgImageFlag is set. Otherwise -1 is written, so the text names no resource
        // the scene does not use.
        if (excludeUnused && ((name == "bgmId" && mSettings.value("playBgmType").toInt() != 1)
                              || (name == "bgImageId" && !mSettings.value("setBgImageFlag").toBool())))
            value = -1;
        switch (setting.type) {
        case QVariant::Int:
            members << jsonMember(setting.name, value.toInt());
            break;
        case QVariant::Bool:
            members << jsonMember(setting.name, value.toBool());
            break;
        case QVariant::Double:
            members << QString("\"%1\": %2").arg(name, ObjectJsonText::general(value.toDouble()));
            break;
        default:
            members << jsonMember(setting.name, value.toString());
        }
    }
    members << QString("\"preloadMenuLayerIdList\": [%1]").arg(idText(mPreloadMenuLayerIdList, ", "));
    return members;
}

QVariant SceneData::getValue(const QString &property) const
{
    if (property == "shrinkIcon")
        return shrinkIcon();
    // -2 means the property is not an image; -1 is the image of the whole scene and 0 or more that
    // of one layer.
    const int cachedLayer = cachedImageLayer(property);
    if (cachedLayer != -2)
        return getCachedImage(cachedLayer);
    if (mSettings.contains(property))
        return mSettings.value(property);
    // Comes back as a list of texts, whereas tilesetIdList below gives numbers.
    if (property == "preloadMenuLayerIdList")
        return idText(mPreloadMenuLayerIdList, ",").split(',', Qt::SkipEmptyParts);
    if (property == "horzScreenCount")
        return mHorzScreenCount;
    if (property == "vertScreenCount")
        return mVertScreenCount;
    if (property == "tilesetIdList") {
        QVariantList ids;
        for (int tilesetId : mTilesetIdList)
            ids.append(tilesetId);
        return ids;
    }
    if (property == "layerCount")
        return layerList.size();
    if (property == "layerMoveSpeed") {
        QVariantList speeds;
        for (double speed : getLayerMoveSpeedList())
            speeds.append(speed);
        return speeds;
    }
    // What gets this far is "id", "name" or an unknown name, and the look-up only tells the
    // unknown ones apart.
    if (indexOf(property) < 0) {
        qWarning() << kSource << "SceneData::getValue" << "invalid property value" << -1;
        return QVariant();
    }
    return getIdNameValue(property);
}

void SceneData::applyGameTypeGravity(int gameType)
{
    // Game type 0 gets the table's 9.8 and every other type starts without gravity. The direction
    // is left as it is.
    mSettings.insert("gravityAccel", gameType == 0 ? settingOf("gravityAccel")->initial : 0.0);
}

bool SceneData::assignValue(const QString &property, const QVariant &value)
{
    // Writes the members directly, with no command, no comparison and no signal. Names it does not
    // handle, "id" and "shrinkIcon" among them, give false.
    if (const Setting *setting = settingOf(property)) {
        mSettings.insert(property, converted(value, setting->type));
    } else if (property == "tilesetIdList") {
        mTilesetIdList = idList(value);
    } else if (property == "preloadMenuLayerIdList") {
        mPreloadMenuLayerIdList = idList(value);
    } else if (property == "name") {
        name = value.toString();
    } else if (property == "horzScreenCount" || property == "vertScreenCount") {
        (property == "horzScreenCount" ? mHorzScreenCount : mVertScreenCount)
                = qBound(1, value.toInt(), TileGrid::kMaxScreenCount);
    } else {
        return false;
    }
    return true;
}

namespace {

const QStringList &propertyNames()
{
    // A name's place in this list is its number for the index forms of getValue and setValue: "id"
    // is 0, "name" 1 and "memo" 7. Inserting a name anywhere but at the end would shift the
    // numbers after it.
    static const QStringList names = QString("id/name/shrinkIcon/imageCache/horzScreenCount/vertScreenCount/tilesetIdList/"
                                             "memo/playBgmType/bgmId/loopBgmFlag/bgColorR/bgColorG/bgColorB/"
                                             "setBgImageFlag/bgImageId/bgImagePlacement/bgImageMoveSpeed/"
                                             "bgImageMoveDirection/layerMoveSpeed/gravityAccel/gravityDirection/"
                                             "airResistance/screenAutoScroll/screenAutoScrollSpeed/"
                                             "screenAutoScrollDirection/limitAreaX/limitAreaY/limitAreaWidth/"
                                             "limitAreaHeight/limitCameraX/limitCameraY/limitCameraWidth/"
                                             "limitCameraHeight/layerCount/initialMenuLayerId/preloadMenuLayerIdList")
                                             .split('/');
    return names;
}

} // namespace

int SceneData::indexOf(const QString &property)
{
    // Takes the names of propertyNames only, so a layer image such as "layerImageCache0" is
    // unknown here although getValue answers it.
    const int index = propertyNames().indexOf(property);
    if (index < 0)
        qWarning() << kSource << "SceneData::indexOf" << "invalid property name: " + property;
    return index;
}

QVariant SceneData::getValue(int index) const
{
    if (index < 0 || index >= propertyNames().size()) {
        qWarning() << kSource << "SceneData::getValue" << "invalid property value" << index;
        return QVariant();
    }
    return getValue(propertyNames().at(index));
}

void SceneData::setValue(int index, const QVariant &value)
{
    // An index outside the list gives an empty name, which the next test turns into the warning.
    // layerCount follows from the layers and cannot be set.
    const QString property = propertyNames().value(index);
    if (property.isEmpty() || property == "layerCount" || !setValue(property, value))
        qWarning() << kSource << "SceneData::setValue" << "invalid property value" << index;
}

bool SceneData::isInProject() const
{
    ProjectData *project = ProjectData::instance();
    // Compares the record itself and not just the id, so a copy that carries the id of a project
    // scene does not pass for that scene.
    return project && project->collection<SceneData>().getData(id) == this;
}

bool SceneData::isRecorded() const
{
    return RecordEdit::isRecorded(this);
}

void SceneData::setName(const QString &newName)
{
    if (newName == name)
        return;
    if (isRecorded())
        ModifySceneDataCommand::Register(id, PropertyHash("target", "name"), newName, getLinkJson());
    else
        name = newName;
}

void SceneData::setId(int newId)
{
    NameData::setId(newId);
    // Each layer keeps the id of its scene, so the layers have to be told of the new one.
    for (LayerData *layer : qAsConst(layerList))
        layer->onSceneIdChanged(newId);
}

void SceneData::changeBounding(const QString &operation, const QVariant &value)
{
    // The public bounding methods all come through here. The operation travels in the target and
    // its key or list as the value, the same pair that applyBoundingOperation takes.
    if (isRecorded()) {
        PropertyHash target("target", "updateBounding");
        target.insert("operation", operation);
        ModifySceneDataCommand::Register(id, target, value, getLinkJson());
    } else {
        applyBoundingOperation(operation, value);
    }
}

void SceneData::insertBounding(int key) { changeBounding("insert", key); }
void SceneData::deleteBounding(int key) { changeBounding("delete", key); }
void SceneData::clearBoundingList() { changeBounding("clear", 0); }

void SceneData::setBoundingList(const QList<int> &keys)
{
    QVariantList list;
    for (int key : keys)
        list.append(key);
    changeBounding("set", list);
}

bool SceneData::applyBoundingOperation(const QString &operation, const QVariant &value)
{
    if (operation == "insert") {
        mBoundingSet.insert(value.toInt());
    } else if (operation == "delete") {
        mBoundingSet.remove(value.toInt());
    } else if (operation == "clear") {
        mBoundingSet.clear();
    } else if (operation == "set") {
        // "set" replaces the whole set, so the old keys go first. Keys given twice end up once.
        mBoundingSet.clear();
        for (const QVariant &key : value.toList())
            mBoundingSet.insert(key.toInt());
    } else {
        // An unknown operation returns before the signal, as nothing has changed.
        return false;
    }
    emit boundingChanged();
    return true;
}

void SceneData::swapBoundingSet(QSet<int> *other)
{
    // The caller is left with the former set, so calling this again with the same set restores the
    // first state.
    std::swap(mBoundingSet, *other);
    emit boundingChanged();
}

void SceneData::setScreenCount(const QString &property, int count)
{
    // A scene too large for its layers' grids keeps to the largest size that fits.
    const bool horizontal = property == "horzScreenCount";
    // The limit for one direction depends on the count in the other, so a wide scene may be
    // allowed fewer screens in height.
    const ProjectData *project = ProjectData::instance();
    const int most = project ? project->getMaxSceneScreenCount(horizontal, horizontal ? mVertScreenCount : mHorzScreenCount)
                             : TileGrid::kMaxScreenCount;
    if (count > most) {
        qWarning() << kSource << "SceneData::setScreenCount" << __LINE__ << "scene too large" << property << count << most;
        count = most;
    }
    // Comes after the capping: asking for more than fits in a scene already at its limit changes
    // nothing.
    if (getValue(property).toInt() == count)
        return;
    if (isRecorded())
        ModifySceneDataCommand::Register(id, PropertyHash("target", property), count, getLinkJson());
    else
        assignValue(property, count);
    // Read back instead of using count, because assignValue bounds the value. A count of 0 is
    // stored as 1, and the layers have to be resized to that 1.
    const int current = getValue(property).toInt();
    for (LayerData *layer : qAsConst(layerList)) {
        if (property == "horzScreenCount")
            layer->onHorzScreenCountChanged(current);
        else
            layer->onVertScreenCountChanged(current);
    }
}

bool SceneData::setValue(const QString &property, const QVariant &value)
{
    // Properties with their own storage or side effects are sorted out first; what remains below
    // are the plain settings and the menu layer list.
    if (property == "shrinkIcon") {
        setShrinkIcon(value.value<QImage>());
        return true;
    }
    const int cachedLayer = cachedImageLayer(property);
    if (cachedLayer != -2) {
        setCachedImage(cachedLayer, value);
        return true;
    }
    if (property == "horzScreenCount" || property == "vertScreenCount") {
        setScreenCount(property, value.toInt());
        return true;
    }
    if (property == "tilesetIdList") {
        setTilesetIdList(idList(value));
        return true;
    }
    if (property == "id") {
        setId(value.toInt());
        return true;
    }
    if (property == "name") {
        setName(value.toString());
        return true;
    }
    if (property == "layerMoveSpeed") {
        const QVariantList speeds = value.toList();
        // Each layer's own setter is used, one value per layer. The shorter of the two lists
        // decides how many are set.
        for (int i = 0; i < qMin(speeds.size(), layerList.size()); i++)
            layerList[i]->setLayerMoveSpeed(speeds[i].toDouble());
        return true;
    }
    const Setting *setting = settingOf(property);
    if (!setting && property != "preloadMenuLayerIdList") {
        // An unknown name is reported, while a known one without a setter, such as layerCount,
        // just returns false.
        if (indexOf(property) < 0)
            qWarning() << kSource << "SceneData::setValue" << "invalid property value" << -1;
        return false;
    }
    // Menu layer ids travel as one text, as the edit command keeps them.
    const QVariant next = setting ? converted(value, setting->type) : QVariant(idText(idList(value), ","));
    // The menu layer list is compared as text joined in the same way as the new value, so blanks
    // in the input do not count as a change.
    const QVariant current = setting ? getValue(property) : QVariant(idText(mPreloadMenuLayerIdList, ","));
    if (next == current)
        return true;
    if (isRecorded())
        ModifySceneDataCommand::Register(id, PropertyHash("target", property), next, getLinkJson());
    else
        assignValue(property, next);
    // The signals are for the project's own scene, so an edit of a copy ends here.
    if (!isInProject())
        return true;
    if (property.startsWith("bgColor"))
        emit bgColorChanged();
    else if (property.startsWith("bgImage") || property == "setBgImageFlag")
        emit bgImageChanged();
    return true;
}

void SceneData::setTilesetIdList(const QList<int> &ids)
{
    if (ids == mTilesetIdList)
        return;
    if (isRecorded())
        ModifySceneDataCommand::Register(id, PropertyHash("target", "tilesetIdList"), idText(ids, ","), getLinkJson());
    else
        mTilesetIdList = ids;
    // Tiles of a tileset no longer in the list are cleared, undoably with the list.
    for (LayerData *layer : qAsConst(layerList)) {
        // The cells are gone through after the list was set, with ids as the new list. A cell with
        // a tileset id below 0 has no tile and is passed over.
        for (int y = 0; y < layer->vertLayoutTileCount(); y++) {
            for (int x = 0; x < layer->horzLayoutTileCount(); x++) {
                LayerData::TileData *cell = layer->tileData(x, y);
                if (cell->tilesetId < 0 || ids.contains(cell->tilesetId))
                    continue;
                cell->setTilesetId(id, layer->id, x, y, -1);
                // The cell is looked up again, so this call does not rely on the pointer from
                // before the edit above.
                layer->tileData(x, y)->setTilePosition(id, layer->id, x, y, 0, 0);
            }
        }
    }
    if (isInProject())
        emit tilesetIdListChanged(mTilesetIdList);
}

void SceneData::setHorzScreenCount(int count) { setScreenCount("horzScreenCount", count); }
void SceneData::setVertScreenCount(int count) { setScreenCount("vertScreenCount", count); }

LayerData *SceneData::layerData(int index) const
{
    // Callers have to expect null here; a bad index is reported and not clamped.
    if (index < 0 || index >= layerList.size()) {
        qWarning() << kSource << "SceneData::layerData" << __LINE__ << index;
        return nullptr;
    }
    return layerList[index];
}

LayerData *SceneData::getLayerDataById(int layerId) const
{
    // Searches by the layer's lasting id, unlike layerData, which takes a position that changes
    // when layers are moved or removed.
    for (LayerData *layer : layerList) {
        if (layer->id == layerId)
            return layer;
    }
    return nullptr;
}

QString SceneData::getLayerName(int index) const
{
    // Negative indices stand for system layers, which are not in layerList and get their names
    // from the project.
    if (index < 0)
        return ProjectData::getSystemLayerName(index);
    if (index >= layerList.size()) {
        qWarning() << kSource << "SceneData::getLayerName" << __LINE__ << "layerData not found" << index;
        return QString();
    }
    return layerList[index]->name();
}

QStringList SceneData::getLayerNameList() const
{
    QStringList names;
    for (const LayerData *layer : layerList)
        names.append(layer->name());
    return names;
}

QList<double> SceneData::getLayerMoveSpeedList() const
{
    QList<double> speeds;
    for (const LayerData *layer : layerList)
        speeds.append(layer->layerMoveSpeed());
    return speeds;
}

bool SceneData::isTileUsed() const
{
    for (const LayerData *layer : layerList) {
        if (layer->hasTile())
            return true;
    }
    return false;
}

void SceneData::setTileWidth(int width)
{
    for (LayerData *layer : qAsConst(layerList))
        layer->setTileWidth(width);
}

void SceneData::setTileHeight(int height)
{
    for (LayerData *layer : qAsConst(layerList))
        layer->setTileHeight(height);
}

void SceneData::resetLimit(const QString &property, int screenSize)
{
    // A limit that would start at or beyond the screen's size goes back to 0: with a width of 320,
    // 320 is reset and 319 stays. Using setValue makes the reset an ordinary edit.
    if (mSettings.value(property).toInt() >= screenSize)
        setValue(property, 0);
}

void SceneData::onFlipScreenWidthChanged()
{
    // The layers are told even when there is no project; only the limits need its screen size.
    for (LayerData *layer : qAsConst(layerList))
        layer->onFlipScreenWidthChanged();
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    resetLimit("limitAreaX", project->getScreenWidth());
    resetLimit("limitCameraX", project->getScreenWidth());
}

void SceneData::onFlipScreenHeightChanged()
{
    for (LayerData *layer : qAsConst(layerList))
        layer->onFlipScreenHeightChanged();
    // The camera's top limit stays.
    ProjectData *project = ProjectData::instance();
    if (project)
        resetLimit("limitAreaY", project->getScreenHeight());
}

void SceneData::dropTileset(int tilesetId)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    for (SceneData *scene : qAsConst(project->collection<SceneData>().items)) {
        // The ids are removed from a copy. If the scene's own list were changed first,
        // setTilesetIdList would find the two equal and return before it clears the tiles.
        QList<int> ids = scene->mTilesetIdList;
        if (ids.removeAll(tilesetId) > 0)
            scene->setTilesetIdList(ids);
    }
}

void SceneData::clearTilesBeyond(int tilesetId, bool horizontal, int count)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    for (const SceneData *scene : project->collection<SceneData>().items) {
        if (!scene->mTilesetIdList.contains(tilesetId))
            continue;
        for (const LayerData *layer : scene->layerList) {
            for (int y = 0; y < layer->vertLayoutTileCount(); y++) {
                for (int x = 0; x < layer->horzLayoutTileCount(); x++) {
                    const LayerData::TileData *cell = layer->tileData(x, y);
                    // Tile positions count from 0, so a tileset cut down to 8 columns loses the
                    // cells showing column 8 and up, while column 7 stays.
                    if (cell->tilesetId != tilesetId || (horizontal ? cell->tileX : cell->tileY) < count)
                        continue;
                    PropertyHash target("target", "tileClear");
                    target.insert("layerId", layer->id);
                    // screenX and screenY carry the cell's place in the layer's grid, not a screen
                    // number. The position inside the tileset is not needed to clear a cell.
                    target.insert("screenX", x);
                    target.insert("screenY", y);
                    ModifySceneDataCommand::Register(scene->id, target, 0, QString());
                }
            }
        }
    }
}

void SceneData::addLayer()
{
    // The layer bar offers no more layers than this.
    if (layerList.size() >= kMaxLayerCount) {
        qWarning() << kSource << "SceneData::addLayer" << __LINE__ << "out of range" << id << layerList.size();
        return;
    }
    QList<int> ids;
    QStringList names;
    for (const LayerData *layer : qAsConst(layerList)) {
        ids.append(layer->id);
        names.append(layer->name());
    }
    auto *layer = new LayerData(id);
    // The id only has to differ from those of the scene's other layers. It says nothing about the
    // position, which is always the last one.
    layer->id = DataSupport::allocateNewId(ids, 1);
    layer->assignValue("name", DataSupport::getVacantName(names, id == kMenuSceneId ? tr("Menu") : tr("Layer"), 0));
    if (isRecorded()) {
        PropertyHash target("target", "insertLayer");
        target.insert("index", layerList.size());
        // The command gets the layer object itself; on the other path layerList takes it and the
        // destructor deletes it.
        ModifySceneDataCommand::Register(id, target, QVariant::fromValue(static_cast<QObject *>(layer)), getLinkJson());
    } else {
        layerList.append(layer);
    }
}

void SceneData::moveLayer(int src, int dst)
{
    // Moving changes only the order of the list. Indices kept by parts, portals and commands are
    // renumbered by replaceLayerIndex, which is given a map for it.
    if (src < 0 || src >= layerList.size() || dst < 0 || dst >= layerList.size() || src == dst)
        return;
    if (isRecorded()) {
        PropertyHash target("target", "moveLayer");
        target.insert("src", src);
        target.insert("dst", dst);
        ModifySceneDataCommand::Register(id, target, 0, getLinkJson());
    } else {
        layerList.move(src, dst);
    }
}

void SceneData::removeLayer(int layerId)
{
    int removed = -1;
    QList<int> map;
    // Builds the map from old to new indices. With the ids 4, 7 and 9, removing 7 gives 0, -1, 1.
    // The test on removed makes sure that only the first match is taken out.
    for (int i = 0; i < layerList.size(); i++) {
        if (layerList[i]->id == layerId && removed < 0) {
            removed = i;
            map.append(-1);
        } else {
            map.append(removed < 0 ? i : i - 1);
        }
    }
    if (removed < 0) {
        qWarning() << kSource << "SceneData::removeLayer" << __LINE__ << "LayerData not found" << layerId;
        return;
    }
    // Read before the layer leaves the list, for the menu clean-up further down.
    const int removedLayerId = layerList[removed]->id;
    if (isRecorded()) {
        // The layer's parts get the upkeep of their deletion first, in this step: instances leave
        // the single-instance table, what follows a removed course or hangs on a removed part
        // lets go of it. The rewrite of the part tree below then drops them.
        QList<int> partIds;
        for (const ScenePartData *part : scenePartList.items) {
            if (part->layerIndex == removed && !scenePartList.isFolderOrAbsent(part->getId()))
                partIds.append(part->getId());
        }
        const QVariantMap owner { { "sceneId", id } };
        for (int partId : qAsConst(partIds))
            ReferrerListModel::removeScenePartReference(partId, owner);
        // Given all the ids together, after the references to the single parts have been removed.
        ReferrerListModel::releaseSingleTargets(partIds, owner);
        PropertyHash target("target", "deleteLayer");
        target.insert("index", removed);
        ModifySceneDataCommand::Register(id, target, 0, getLinkJson());
    } else {
        // takeAt only takes the pointer out of the list; the layer is owned by the scene and has
        // to be deleted here.
        delete layerList.takeAt(removed);
    }
    // The map speaks of the old indices, so it may be applied exactly once; a second pass would
    // shift the remaining layers again.
    remapKeptLayerIndices(map);
    ProjectData *project = ProjectData::instance();
    if (id == kMenuSceneId && project) {
        // Menu-show commands of placed instances in every scene lose the removed menu layer.
        for (SceneData *scene : project->collection<SceneData>().items) {
            const int sceneId = scene->id;
            scene->forEachInstanceCommand([sceneId, removedLayerId](ObjCommand &command, int partId, int container,
                                                                    int actionId) {
                command.clearLayerId(true, sceneId, partId, container, actionId, removedLayerId);
            });
        }
    }
    // For any other scene -1 is passed, which leaves the menu commands of the object definitions
    // alone.
    remapObjectDefinitions(map, id == kMenuSceneId ? removedLayerId : -1);
}

void SceneData::replaceLayerIndex(const QList<int> &map)
{
    // Reaches the portals and what the scene itself holds. The object definitions, which
    // removeLayer also visits, are not touched.
    remapKeptLayerIndices(map);
}

void SceneData::adjustPluginReference(int pluginId)
{
    // Plug-ins load with every project: scenes whose instances hold no plug-in command are
    // not rewritten.
    const auto hasPluginCommand = [](const QList<ObjCommand> &commands) {
        return std::any_of(commands.begin(), commands.end(), [](const ObjCommand &command) {
            return command.commandType() >= ObjCommandPayload::kFirstPluginType;
        });
    };
    // Looks through all three kinds of override commands of the placed objects, the same lists
    // that editInstanceCommands goes through.
    const bool affected = std::any_of(scenePartList.items.begin(), scenePartList.items.end(), [&](const ScenePartData *part) {
        const SceneObjectData &instance = part->sceneObject;
        return part->partType == 0
               && (hasPluginCommand(instance.disappearActionCommandList)
                   || std::any_of(instance.actionCommandListObject.begin(), instance.actionCommandListObject.end(), hasPluginCommand)
                   || std::any_of(instance.commonActionCommandListObject.begin(),
                                  instance.commonActionCommandListObject.end(), hasPluginCommand));
    });
    if (!affected)
        return;
    const int sceneId = id;
    // The empty map leaves the layer indices as they are, so only the commands are edited. If none
    // of them changes, setPartListJson finds the list equal and registers nothing.
    setPartListJson(remapParts(partListJson(), {}, [sceneId, pluginId](ObjCommand &command, int container, int actionId) {
        command.adjustPluginReference(true, sceneId, container, actionId, pluginId);
    }));
}

void SceneData::readParts(const QJsonArray &parts)
{
    for (const QJsonValue &element : parts) {
        // The records go into scenePartList.items while the returned node holds the place in the
        // tree, so both have to be filled together.
        std::unique_ptr<TreeItem<ScenePartData>> node(
                TreeItem<ScenePartData>::createFromJson(JsonWrapper(element), &scenePartList.items));
        if (!node)
            throw JsonWrapperException("Failed to load scene object json");
        scenePartList.root.addChild(*node);
    }
    // The top of the tree lists instances, then physics parts, then the others; parts of one
    // kind keep their stored order.
    const auto partType = [this](const TreeItem<ScenePartData> &node) {
        // A node without a record counts as -1 and so sorts before the instances.
        const ScenePartData *part = scenePartList.getData(node.id);
        return part ? part->partType : -1;
    };
    // Only the top level is sorted; children inside folders keep the order they were stored in.
    std::stable_sort(scenePartList.root.children.begin(), scenePartList.root.children.end(),
                     [&partType](const TreeItem<ScenePartData> &a, const TreeItem<ScenePartData> &b) {
                         return partType(a) < partType(b);
                     });
    // Separate from the tree: items are held in drawing order, so the order in the folders has no
    // effect on which part is drawn over another.
    std::stable_sort(scenePartList.items.begin(), scenePartList.items.end(), &ScenePartData::dispOrderLessThan);
}

QString SceneData::partListText(const QString &memberIndent, bool excludeUnused) const
{
    // A part's priority is its place in the drawing order, so that the order read back is the
    // order written (moved parts included).
    for (int i = 0; i < scenePartList.items.size(); i++)
        scenePartList.items[i]->priority = i;
    // Each part is written with its scene at hand. QVariant holds a pointer to a non-const scene,
    // hence the cast in this const method.
    const QVariantMap options { { "sceneData", QVariant::fromValue(const_cast<SceneData *>(this)) },
                                { "excludeUnused", excludeUnused } };
    // A tree node whose record is missing is left out rather than written as a hole.
    QString items;
    TreeItem<ScenePartData>::appendJson(scenePartList.root.children, options, ",\n", &items);
    // An empty list still gets its line between the brackets, like the filter effects, so the
    // layout does not depend on the content.
    if (items.isEmpty())
        return "[\n" + memberIndent + QString(2, '\t') + '\n' + memberIndent + ']';
    return "[\n" + items + '\n' + memberIndent + ']';
}

QString SceneData::objectSingleIdText() const
{
    // Members in the order a JSON object keeps its keys, as files have always had them.
    QStringList keys;
    for (int objectId : objectSingleIdHash.keys())
        keys.append(QString::number(objectId));
    // Sorted as text and not as numbers, so 10 comes before 2.
    std::sort(keys.begin(), keys.end());
    QStringList pairs;
    for (const QString &key : qAsConst(keys))
        pairs.append(QString("\"%1\": %2").arg(key).arg(objectSingleIdHash.value(key.toInt())));
    return "{ " + pairs.join(", ") + " }";
}

QString SceneData::filterEffectListText(const QString &memberIndent) const
{
    // An entry's text is a single item without indentation; the indent is added by the join below.
    QStringList items;
    for (const SceneFilterEffect &entry : sceneFilterEffectList)
        items.append(entry.itemJson());
    // An empty list keeps the layout of a full one: its line of entries stays, empty.
    const QString itemIndent = memberIndent + QString(2, '\t');
    return "[\n" + itemIndent + items.join(",\n" + itemIndent) + '\n' + memberIndent + ']';
}

SceneFilterEffect *SceneData::getSceneFilterEffect(int effectId)
{
    // The pointer leads into the list, so it should not be kept while effects are added or
    // removed. Null means that no effect has the id.
    for (SceneFilterEffect &entry : sceneFilterEffectList) {
        if (entry.id == effectId)
            return &entry;
    }
    return nullptr;
}

void SceneData::appendSceneFilterEffect(const SceneFilterEffect &entry)
{
    if (isRecorded()) {
        PropertyHash target("target", "insertSceneFilterEffect");
        // An index equal to the size puts the effect at the end, as append does on the other path.
        target.insert("index", sceneFilterEffectList.size());
        ModifySceneDataCommand::Register(id, target, entry.toJson(), getLinkJson());
    } else {
        sceneFilterEffectList.append(entry);
    }
}

void SceneData::clearSceneFilterEffect()
{
    if (isRecorded())
        ModifySceneDataCommand::Register(id, PropertyHash("target", "clearSceneFilterEffect"), 0, getLinkJson());
    else
        sceneFilterEffectList.clear();
}

void SceneData::remapFilterEffects(const QList<int> &map)
{
    const bool recorded = isRecorded();
    // From the last, so that a removal leaves the positions still to visit in place.
    for (int i = sceneFilterEffectList.size() - 1; i >= 0; i--) {
        const int index = sceneFilterEffectList[i].layerIndex;
        const int newIndex = mapped(map, index);
        if (newIndex == index)
            continue;
        // An effect on the removed layer goes with it. One on a system layer never gets here,
        // since its index maps to itself.
        if (index >= 0 && newIndex < 0) {
            if (recorded) {
                PropertyHash target("target", "deleteSceneFilterEffect");
                target.insert("index", i);
                ModifySceneDataCommand::Register(id, target, 0, getLinkJson());
            } else {
                sceneFilterEffectList.removeAt(i);
            }
        } else if (recorded) {
            // The effect is named by its id here, while the deletion above names it by its
            // position.
            PropertyHash target("target", "layerIndex");
            target.insert("sceneFilterEffectId", sceneFilterEffectList[i].id);
            ModifySceneDataCommand::Register(id, target, newIndex, getLinkJson());
        } else {
            sceneFilterEffectList[i].layerIndex = newIndex;
        }
    }
}

QJsonArray SceneData::partListJson() const
{
    // Goes through the same text that is saved, so two lists compare equal when they would be
    // written alike. Writing it also renumbers the parts' priorities.
    return QJsonDocument::fromJson(partListText(QString(), false).toUtf8()).array();
}

void SceneData::setPartListJson(const QJsonArray &parts)
{
    // Keeps a remap that touched nothing from registering an edit that holds the whole part tree.
    if (parts == partListJson())
        return;
    if (isRecorded())
        ModifySceneDataCommand::Register(id, PropertyHash("target", "scenePartList"), KeptJson::jsonText(parts), QString());
    else
        replaceParts(parts);
}

void SceneData::replaceParts(const QJsonArray &parts)
{
    // readParts only adds, so the old records and the old tree both have to go first.
    scenePartList.clear();
    scenePartList.root.children.clear();
    // An unreadable part ends the reading with a warning here, whereas in fromJson the exception
    // goes on to the caller.
    try {
        readParts(parts);
    } catch (const JsonWrapperException &exception) {
        qWarning() << kSource << "SceneData::replaceParts" << __LINE__ << exception.toString();
    }
}

void SceneData::remapKeptLayerIndices(const QList<int> &map)
{
    const int sceneId = id;
    remapPortalLayerIndices(sceneId, map);
    // The commands are edited in place before the part list is turned into text, so the rewritten
    // list already carries their new indices. That is why remapParts is given no edit function
    // below.
    forEachInstanceCommand([sceneId, &map](ObjCommand &command, int partId, int container, int actionId) {
        command.replaceLayerIndex(true, sceneId, partId, container, actionId, map);
    });
    setPartListJson(remapParts(partListJson(), map, {}));
    remapFilterEffects(map);
}

void SceneData::forEachInstanceCommand(
        const std::function<void(ObjCommand &command, int scenePartId, int containerType, int actionId)> &visit)
{
    for (ScenePartData *part : qAsConst(scenePartList.items)) {
        // Only placed objects have override commands.
        if (part->partType != Gui::PartTypeObject)
            continue;
        const int partId = part->getId();
        SceneObjectData &instance = part->sceneObject;
        for (auto it = instance.commonActionCommandListObject.begin(); it != instance.commonActionCommandListObject.end(); ++it) {
            // The visitor gets the stored command and may change it, but it must not add or remove
            // commands or parts while these loops run.
            for (ObjCommand &command : it.value())
                visit(command, partId, ObjCommand::CommonAction, it.key());
        }
        for (auto it = instance.actionCommandListObject.begin(); it != instance.actionCommandListObject.end(); ++it) {
            for (ObjCommand &command : it.value())
                visit(command, partId, ObjCommand::Action, it.key());
        }
        // These commands belong to no action, so the visitor is given -1.
        for (ObjCommand &command : instance.disappearActionCommandList)
            visit(command, partId, ObjCommand::Disappear, -1);
    }
}

QImage SceneData::shrinkIcon() const
{
    return mShrinkIcon;
}

void SceneData::setShrinkIcon(const QImage &icon)
{
    // A copy takes the icon silently; only the project's own scene announces it, with its id.
    mShrinkIcon = icon;
    if (isInProject())
        emit shrinkIconChanged(id);
}

void SceneData::loadShrinkIcon()
{
    mShrinkIcon = SceneImageCache::loadIcon(id);
    // An icon read from its own file need not be written back.
    mSavedIconKey = QFileInfo::exists(SceneImageCache::iconPath(id)) ? mShrinkIcon.cacheKey() : 0;
}

bool SceneData::iconNeedsSaving() const
{
    const bool onFile = QFileInfo::exists(SceneImageCache::iconPath(id));
    // The cache key changes whenever the image does, so a changed icon is noticed without
    // comparing pixels. A missing file asks for saving even when the icon itself is unchanged.
    return mShrinkIcon.isNull() || mShrinkIcon.cacheKey() != mSavedIconKey || !onFile;
}

QString SceneData::getImageCachePath(int layerIndex) const
{
    return SceneImageCache::imagePath(id, layerIndex);
}

int SceneData::cachedImageLayer(const QString &property)
{
    // "imageCache" gives -1 and "layerImageCache3" gives 3. The prefix without a number, with a
    // negative one or with other text after it gives -2, which the callers take as not an image.
    if (property == "imageCache")
        return -1;
    static const QString layerPrefix("layerImageCache");
    if (!property.startsWith(layerPrefix))
        return -2;
    bool ok = false;
    const int layer = property.midRef(layerPrefix.size()).toInt(&ok);
    return ok && layer >= 0 ? layer : -2;
}

QVariant SceneData::getCachedImage(int layer) const
{
    return SceneImageCache::readImage(getImageCachePath(layer));
}

bool SceneData::setCachedImage(int layer, const QVariant &value)
{
    const QImage image = value.value<QImage>();
    const QString path = getImageCachePath(layer);
    // The image goes to its file and is not kept in the scene; getCachedImage reads it from there
    // again.
    const bool written = SceneImageCache::writeImage(path, image);
    qDebug() << kSource << "SceneData::setValue" << image << path << written;
    // The image of the whole scene also supplies the icon, so the two stay in step. Layer images
    // leave the icon as it is.
    if (layer < 0)
        setShrinkIcon(SceneImageCache::iconOf(image));
    return written;
}
