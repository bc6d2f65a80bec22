/*
 * Builds the project's JSON text by hand and returns it as one UTF-8 buffer. writeUtf8 sets the
 * order: the settings, then the lists from the project's collections, then the kept members and
 * the closing ones. Each part after the settings brings its own leading comma, so parts can be
 * empty without breaking the syntax. The options are read once in the constructor and reach the
 * items as small maps, while the project's progress counter is moved on after each larger step.
 */
#include "ProjectJsonWriter.h"

#include "ProjectData.h"
#include "ProjectData/ObjectActionProgramSetting.h"
#include "ProjectData/AnimParticleImageListData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SoundSettingData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <cmath>

namespace {

const char *const kSource = "cpp/ProjectJsonWriter";

// The name is turned into a JSON string here, but valueText goes in as it is. It must already be
// valid JSON, so plain text has to pass through getJsonString first.
QString member(const QString &name, const QString &valueText)
{
    return "\t" + JsonWrapper::getJsonString(name) + ": " + valueText;
}

// Two members go without the blank after the colon, as they always have.
QString tightMember(const QString &name, const QString &valueText)
{
    return "\t" + JsonWrapper::getJsonString(name) + ":" + valueText;
}

QString jsonBool(bool value)
{
    return value ? "true" : "false";
}

// Six significant digits; a value JSON cannot hold is written as 0.
QString jsonDouble(double value)
{
    // Examples: 0.123456789 becomes 0.123457, and 1234567 becomes 1.23457e+06, which is still a
    // JSON number. NaN and the infinities have no JSON form and take the other branch.
    return std::isfinite(value) ? QString::number(value, 'g', 6) : QString("0");
}

} // namespace

// Each option falls back to false when absent, except screenSettings, which falls back to the
// project's current setting. The project pointer is used at once for that, so it must not be null.
ProjectJsonWriter::ProjectJsonWriter(ProjectData *project, const QVariantMap &options)
    : mProject(project)
    , mWithPreviewData(DataSupport::getBool(options, "withPreviewData", false))
    , mScreenSettings(DataSupport::getBool(options, "screenSettings", project->getScreenSettings() != 0))
    , mExcludeUnused(DataSupport::getBool(options, "excludeUnused", false))
    , mUseRegularFilename(DataSupport::getBool(options, "useRegularFilename", false))
    , mPluginsDisabled(DataSupport::getBool(options, "pluginsDisabled", false))
{
}

QByteArray ProjectJsonWriter::writeUtf8() const
{
    // One UTF-8 buffer that grows in place; each list goes into it as soon as it is written,
    // so the text of the whole project never exists twice.
    QByteArray bytes;
    bytes.append("{\n");
    // Joined without a comma at the end. Whatever follows starts with its own, so a trailing comma
    // would produce two in a row.
    bytes.append(settingsMembers().join(",\n").toUtf8());
    mProject->addProcessFileCount();
    writeLists(&bytes);
    QString closing;
    // These texts go in unchanged, so each must be a complete member with name and value. With
    // none of them, no stray comma appears.
    for (const QString &kept : mProject->keptMembers().memberTexts())
        closing.append(",\n\t").append(kept);
    for (const QString &member : closingMembers())
        closing.append(",\n").append(member);
    // The last of eighteen progress steps counted by this class: one after the settings, one for
    // each of the sixteen lists, and this one. Adding a list changes that number.
    mProject->addProcessFileCount();
    closing.append("\n}\n");
    bytes.append(closing.toUtf8());
    return bytes;
}

QStringList ProjectJsonWriter::settingsMembers() const
{
    ProjectData *p = mProject;
    QStringList flags;
    QStringList values;
    // Both arrays are filled in the same pass, so entry i of the flags and entry i of the values
    // belong to the same effect. Skipping an effect in one of them would shift the pairs.
    for (int i = 0; i < ProjectData::kScreenEffectCount; i++) {
        flags.append(jsonBool(p->getScreenEffectFlag(i)));
        values.append(jsonDouble(p->getScreenEffectValue(i)));
    }
    // The order here is the order in the file. Paths and free text pass through getJsonString,
    // numbers and flags are written bare, and screenSettings is written as 1 or 0 rather than true
    // or false.
    return {
        member("version", JsonWrapper::getJsonString(QString(ProjectData::kFormatVersion))),
        member("gameIcon", JsonWrapper::getJsonString(p->projectRelativePath(p->getGameIcon()))),
        member("gameIconSrcFilename", JsonWrapper::getJsonString(p->getGameIconSrcFilename())),
        member("gameType", QString::number(p->getGameType())),
        member("playerCount", QString::number(p->getPlayerCount())),
        member("tileWidth", QString::number(p->getTileWidth())),
        member("tileHeight", QString::number(p->getTileHeight())),
        member("screenWidth", QString::number(p->getScreenWidth())),
        member("screenHeight", QString::number(p->getScreenHeight())),
        member("loadingSceneId", QString::number(p->getLoadingSceneId())),
        member("screenSettings", mScreenSettings ? "1" : "0"),
        tightMember("magnifyWindow", jsonBool(p->getMagnifyWindow())),
        tightMember("windowMagnification", QString::number(p->getWindowMagnification())),
        member("displayMenuBar", jsonBool(p->getDisplayMenuBar())),
        member("displayMousePointer", jsonBool(p->getDisplayMousePointer())),
        member("screenEffectFlagList", "[" + flags.join(", ") + "]"),
        member("screenEffectValueList", "[" + values.join(", ") + "]"),
        member("initialLocale", JsonWrapper::getJsonString(p->initialLocale())),
        member("inputMapping", p->inputMappingData().toJson(QString(), QString())),
        member("gameInformation", p->gameInformationData().toJson(QString())),
        member("soundSetting", p->soundSettingData().toJson(QString())),
        member("playerCharacter", p->playerCharacterData().toJson(QString())),
        member("actionProgramSetting", p->actionProgramSetting().projectText()),
        member("transitionFlow", p->transitionFlowData().toJson()),
    };
}

// The action program settings once more under the name the game reads them by, the
// transition flow once more, and the particle images; each ends its line, so a blank line
// comes before the brace.
QStringList ProjectJsonWriter::closingMembers() const
{
    ProjectData *p = mProject;
    return {
        member("objectActionProgramSettings", p->actionProgramSetting().projectText()) + "\n",
        member("transitionFlow", p->transitionFlowData().toJson()) + "\n",
        member("animParticleImageList", p->animParticleImageList().toJson()) + "\n",
    };
}

// The type argument picks the collection and name sets the member's key. Nothing checks that the
// two fit, so they have to be kept in step in writeLists.
template<class T>
void ProjectJsonWriter::writeList(const char *name, const QVariantMap &options, QByteArray *bytes) const
{
    qDebug() << kSource << "ProjectJsonWriter::writeList" << __LINE__ << name;
    bytes->append(",\n");
    bytes->append(member(name, "[\n\t\t").toUtf8());
    // The items are appended straight to the buffer with the separator between them. An empty
    // collection leaves just the brackets and white space, which is still a valid empty array.
    TreeItem<T>::appendJsonUtf8(mProject->collection<T>().root.children, options, ",\n\t\t", bytes);
    bytes->append("\n\t]");
    mProject->addProcessFileCount();
}

void ProjectJsonWriter::writeLists(QByteArray *bytes) const
{
    // Three option sets are shared by the lists. Only plain carries useRegularFilename, so a list
    // written with owned or objects is not told of that setting.
    const QVariantMap plain = { { "excludeUnused", mExcludeUnused }, { "useRegularFilename", mUseRegularFilename } };
    // Used for the variables and switches written here, which are passed objectId 0 along with the
    // excludeUnused setting.
    const QVariantMap owned = { { "objectId", 0 }, { "excludeUnused", mExcludeUnused } };
    // withPreviewData goes to the object list alone, so the option has no effect on the other
    // lists.
    const QVariantMap objects = { { "withPreviewData", mWithPreviewData }, { "excludeUnused", mExcludeUnused } };
    writeList<SceneData>("sceneList", plain, bytes);
    writeList<TilesetData>("tilesetList", plain, bytes);
    writeList<ImageData>("imageList", plain, bytes);
    writeList<FontData>("fontList", plain, bytes);
    writeList<TextData>("textList", plain, bytes);
    writeList<MovieData>("movieList", plain, bytes);
    writeList<BgmData>("bgmList", plain, bytes);
    writeList<SeData>("seList", plain, bytes);
    writeList<VoiceData>("voiceList", plain, bytes);
    writeList<VariableData>("variableList", owned, bytes);
    writeList<SwitchData>("switchList", owned, bytes);
    writeList<AnimOnlyData>("animationOnlyList", plain, bytes);
    writeList<ObjectData>("objectList", objects, bytes);
    writeList<AnimationData>("animationList", plain, bytes);
    writeList<TransitionPortalData>("transitionPortalList", QVariantMap(), bytes);
    // A copy, because pluginsDisabled is meant for the plugin list only. The map the other lists
    // use stays as it was.
    QVariantMap plugins = plain;
    plugins.insert("pluginsDisabled", mPluginsDisabled);
    writeList<PluginData>("pluginList", plugins, bytes);
}
