/*
 * Adds new items to the project and attaches picked files to existing ones, reporting each outcome
 * as a QVariant that the caller reads by type. The add methods first find a vacant name, then go
 * through createItem, whose command supplies the new id, and those for images and animations then
 * attach the file under that id. Switches and variables also have a direct path, used outside a
 * transaction, which builds the record and its tree node here. Apart from changeImage, the methods
 * that take a picked file run it through checkPickedFile before looking up or creating a record.
 * Failures come back as translated text, or as -1 when the owner of a switch or variable has no
 * list.
 */
#include "ItemAddOperations.h"

#include "AnimOnlyData.h"
#include "BgmData.h"
#include "CreateItemCommand.h"
#include "FontData.h"
#include "ImageData.h"
#include "MovieData.h"
#include "ProjectData.h"
#include "RecordJson.h"
#include "SeData.h"
#include "SwitchData.h"
#include "SystemService.h"
#include "TextData.h"
#include "UndoRedo.h"
#include "VariableData.h"
#include "VoiceData.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/SwitchVariableSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

namespace {

const char *const kSource = "cpp/projectdata/ItemAddOperations";

// Each text names its context where it is written: lupdate would file it under the class
// (or a template's parameter) around the call, not the context asked here.
QString tr(const char *text)
{
    // The lookup happens at run time in the ProjectData context, so a text is found only if it was
    // marked with the same context through QT_TRANSLATE_NOOP at its origin.
    return QCoreApplication::translate("ProjectData", text);
}

// A result that hands the new id on when the attaching step succeeded.
QVariant idOnSuccess(int id, const QVariant &result)
{
    // The type must be tested before the value: a failure is a text, and QVariant::toBool gives
    // true for a text such as "Failed". With id 7, a result of true becomes 7, while "Failed" is
    // passed on unchanged.
    return result.userType() == QMetaType::Bool && result.toBool() ? QVariant(id) : result;
}

} // namespace

ItemAddOperations::ItemAddOperations(ProjectData &project)
    : mProject(project)
{
}

// Registers a creation command and returns the id it gave the item. Callers use that id at once to
// look the record up, so they depend on the command having taken effect when Register returns.
int ItemAddOperations::createItem(int dataType, int subRegion, const char *idMember, const QString &name,
                                  const QVariantMap &params)
{
    // The new id is known only after Register, so the link carries -1 under idMember. Switches and
    // variables pass a null idMember: with owner 4 the link holds objectId 4, and with a negative
    // owner it holds no ids.
    QVariantMap ids;
    if (idMember)
        ids.insert(idMember, -1);
    else if (params.contains("objectId"))
        ids = params;
    const QString jumpLink = RecordJson::linkJson(Gui::RegionMaterial, subRegion, ids);
    auto *command = static_cast<CreateItemCommand *>(
        CreateItemCommand::Register(dataType, -1, -1, name, jumpLink, params));
    return command->getNewId();
}

// Creates the record first, because changeImage works on an existing id. The item is named after
// the file's base name, or a vacant variation of it.
QVariant ItemAddOperations::addImage(const QString &filename)
{
    const QString name = mProject.collection<ImageData>().getVacantName(SystemService::getFilenameBase(filename), -1);
    const int id = createItem(ProjectData::DataTypeImage, Gui::SubRegionImage, "imageId", name);
    return idOnSuccess(id, changeImage(id, filename));
}

QVariant ItemAddOperations::addAnimOnly(const QString &filename)
{
    const QString name = mProject.collection<AnimOnlyData>().getVacantName(SystemService::getFilenameBase(filename), -1);
    const int id = createItem(ProjectData::DataTypeAnimOnly, Gui::SubRegionAnimOnly, "animOnlyId", name);
    return idOnSuccess(id, updateAnimOnly(id, filename));
}

QVariant ItemAddOperations::addFont()
{
    const QString name = mProject.collection<FontData>().getVacantName("font", 3);
    return createItem(ProjectData::DataTypeFont, Gui::SubRegionFont, "fontId", name);
}

QVariant ItemAddOperations::addText()
{
    const QString name = mProject.collection<TextData>().getVacantName("text", 3);
    return createItem(ProjectData::DataTypeText, Gui::SubRegionText, "textId", name);
}

QVariant ItemAddOperations::addSwitch(int containerId, const QString &name)
{
    // An empty name falls back to the translated default. Either way this is only a base, and the
    // final name comes from getVacantName on the owner's list.
    const QString base = name.isEmpty() ? tr(QT_TRANSLATE_NOOP("ProjectData", "switch")) : name;
    return addSwitchVariable<SwitchData>(containerId, ProjectData::DataTypeSwitch, Gui::SubRegionSwitch, base);
}

QVariant ItemAddOperations::addVariable(int containerId)
{
    // Outside a transaction (a project being made) the name is not translated.
    const QString base = UndoRedo::instance()->inTransaction() ? tr(QT_TRANSLATE_NOOP("ProjectData", "variable")) : QString("Variable_");
    return addSwitchVariable<VariableData>(containerId, ProjectData::DataTypeVariable, Gui::SubRegionVariable, base);
}

namespace {

// The unnamed pointer is never read; its type alone picks the overload, which lets
// addSwitchVariable<T> reach the matching support object from a null T pointer.
SwitchVariableSupport<SwitchData> &support(ProjectData &project, SwitchData *) { return project.switchSupport(); }
SwitchVariableSupport<VariableData> &support(ProjectData &project, VariableData *) { return project.variableSupport(); }

} // namespace

// Returns the new id, or -1 if the owner has no list. A negative owner is not put into params as
// objectId.
template<class T>
QVariant ItemAddOperations::addSwitchVariable(int owner, int dataType, int subRegion, const QString &base)
{
    // A missing object's records would go where nothing keeps them: nothing is added.
    TreeDataTemplate<T> *list = mProject.ownerTreeData(static_cast<T *>(nullptr), owner);
    if (!list)
        return -1;
    const QString name = list->getVacantName(base, 3);
    QVariantMap params;
    if (owner >= 0)
        params.insert("objectId", owner);
    // Within a transaction the command creates the record and chooses the id, so none of the
    // registry steps below run.
    if (UndoRedo::instance()->inTransaction())
        return createItem(dataType, subRegion, nullptr, name, params);

    // The id the name already has with another owner, else the next free user id.
    SwitchVariableSupport<T> &names = support(mProject, static_cast<T *>(nullptr));
    // Sharing the id keeps one name tied to one id across owners: if "door" is already registered
    // as 12, this owner's "door" also gets 12. Zero counts as a registered id; only a negative
    // value means none.
    const int registeredId = names.getRegisteredId(name);
    const int id = registeredId >= 0 ? registeredId : names.getUnusedId(list->getIdList());
    // Has to precede the append below, since the new node takes this id in the same tree.
    names.vacateFolderId(list, id);
    names.registerNameId(name, id);
    auto *record = new T();
    record->setId(id);
    record->setName(owner, name);
    // The record and its tree node are separate entries joined only by the id, so both must be
    // added. The node goes last at the top level.
    TreeItem<T> node;
    node.id = record->getId();
    list->root.children.append(node);
    list->appendData(record);
    return record->getId();
}

QVariant ItemAddOperations::changeImage(int imageId, const QString &filename)
{
    if (ImageData *image = mProject.collection<ImageData>().getData(imageId))
        return image->changeImage(filename);
    qWarning() << kSource << "ItemAddOperations::changeImage" << __LINE__ << "invalid id" << imageId;
    return tr(QT_TRANSLATE_NOOP("ProjectData", "Failed to change images"));
}

// Returns an empty string when the file is acceptable, otherwise a translated reason.
// insideProjectText must arrive untranslated but already marked, because lupdate cannot see a text
// passed through a variable.
QString ItemAddOperations::checkPickedFile(const QString &filename, const char *insideProjectText) const
{
    if (!QFileInfo::exists(filename))
        return tr(QT_TRANSLATE_NOOP("ProjectData", "File not found."));
    // The added slash limits the match to whole directory names: with the project at /work/game,
    // /work/game/a.png is refused but /work/game2/a.png is not.
    if (filename.startsWith(mProject.getProjectPath() + "/"))
        return tr(insideProjectText);
    return QString();
}

// Returns true or a text with the reason, so callers must check the type rather than convert to
// bool.
QVariant ItemAddOperations::checkImage(const QString &filename) const
{
    const QString message =
        checkPickedFile(filename, QT_TRANSLATE_NOOP("ProjectData", "May not select a image file in project directory."));
    if (!message.isEmpty())
        return message;
    // The image is decoded only to learn whether it can be; the pixels are dropped and the project
    // is not changed.
    const bool loaded = !ImageData::loadImage(filename).isNull();
    qDebug() << kSource << "ItemAddOperations::checkImage" << __LINE__ << filename << loaded;
    if (!loaded)
        return tr(QT_TRANSLATE_NOOP("ProjectData", "Couldn't load as image"));
    return true;
}

QVariantMap ItemAddOperations::checkPlugin(int pluginId, const QString &srcFilename, const QString &script)
{
    // Starts out as a failure, so an early return only has to fill in the error. A line of -1
    // means the error has no position in the script, as with a missing file.
    QVariantMap result = { { "success", false }, { "error", QVariant() }, { "line", -1 } };
    const QString message = checkPickedFile(
        srcFilename, QT_TRANSLATE_NOOP("ProjectData", "May not select a plugin file in project directory."));
    if (!message.isEmpty()) {
        result["error"] = message;
        return result;
    }
    // The script text is validated as passed in; srcFilename serves only for the file check above.
    const QVariantMap check = mProject.isValidPlugin(script, pluginId);
    qDebug() << kSource << "ItemAddOperations::checkPlugin" << __LINE__ << check;
    if (check.value("success").toBool()) {
        result["success"] = true;
    } else {
        result["error"] = check.value("error");
        result["line"] = check.value("line", -1);
    }
    return result;
}

QVariant ItemAddOperations::updateAnimOnly(int itemId, const QString &filename)
{
    const QString message = checkPickedFile(
        filename, QT_TRANSLATE_NOOP("ProjectData", "May not select a animation-only file in project directory."));
    if (!message.isEmpty())
        return message;
    if (AnimOnlyData *record = mProject.collection<AnimOnlyData>().getData(itemId))
        return record->changeAnimOnly(filename);
    qWarning() << kSource << "ItemAddOperations::updateAnimOnly" << __LINE__ << "invalid id" << itemId;
    return tr(QT_TRANSLATE_NOOP("ProjectData", "Failed"));
}

QVariant ItemAddOperations::updateMovie(int itemId, const QString &filename)
{
    const QString message =
        checkPickedFile(filename, QT_TRANSLATE_NOOP("ProjectData", "May not select a movie file in project directory."));
    if (!message.isEmpty())
        return message;
    if (MovieData *movie = mProject.collection<MovieData>().getData(itemId))
        return movie->changeMovie(filename);
    qWarning() << kSource << "ItemAddOperations::updateMovie" << __LINE__ << "invalid id" << itemId;
    return tr(QT_TRANSLATE_NOOP("ProjectData", "Failed"));
}

// Shared by the three sound kinds. A negative itemId asks for a new item and yields its id on
// success; an existing item yields the result of the record's own changeSound, so success looks
// different in the two cases.
template<class T>
QVariant ItemAddOperations::changeSound(int dataType, int subRegion, const char *idMember, int itemId,
                                       const QString &filename)
{
    TreeDataTemplate<T> &list = mProject.collection<T>();
    const bool created = itemId < 0;
    if (created) {
        const QString name = list.getVacantName(SystemService::getFilenameBase(filename), -1);
        itemId = createItem(dataType, subRegion, idMember, name);
    }
    // Looked up after the creation step, so new and existing items take the same path from here.
    T *record = list.getData(itemId);
    if (!record) {
        qWarning() << kSource << "ItemAddOperations::updateSound" << __LINE__ << "invalid id" << itemId;
        return tr(QT_TRANSLATE_NOOP("ProjectData", "Failed"));
    }
    const QVariant result = record->changeSound(filename);
    return created ? idOnSuccess(itemId, result) : result;
}

QVariant ItemAddOperations::updateSound(int soundType, int itemId, const QString &filename)
{
    // Must come before the switch, whose default branch would otherwise treat an unknown type as a
    // voice.
    if (soundType < ProjectData::SoundBgm || soundType > ProjectData::SoundVoice)
        return tr(QT_TRANSLATE_NOOP("ProjectData", "Failed"));
    const QString message =
        checkPickedFile(filename, QT_TRANSLATE_NOOP("ProjectData", "May not select a sound file in project directory."));
    if (!message.isEmpty())
        return message;
    switch (soundType) {
    case ProjectData::SoundBgm:
        return changeSound<BgmData>(ProjectData::DataTypeBgm, Gui::SubRegionBgm, "bgmId", itemId, filename);
    case ProjectData::SoundSe:
        return changeSound<SeData>(ProjectData::DataTypeSe, Gui::SubRegionSe, "seId", itemId, filename);
    default:
        return changeSound<VoiceData>(ProjectData::DataTypeVoice, Gui::SubRegionVoice, "voiceId", itemId, filename);
    }
}
