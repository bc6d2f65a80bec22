#include "ModifyPluginDataCommand.h"

#include "ProjectData.h"
#include "ScriptSupport.h"
#include "RecordEdit.h"
#include "TreeItem.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QDebug>
#include <QDir>

namespace {

const char *const kSource = "cpp/ProjectData/ModifyPluginDataCommand";

bool isField(const QString &target)
{
    return target == "filename" || target == "srcFilename" || target == "internalJson" || target == "enabled"
            || target == "paramValueJson";
}

// The JavaScript beside a CoffeeScript file; empty for any other file.
QString compiledBeside(const QString &path)
{
    return DataSupport::getSuffix(path) == "coffee" ? DataSupport::changeSuffix(path, "js") : QString();
}

bool copyWithDigest(const QString &source, const QString &target)
{
    if (!DataSupport::copyFile(source, target))
        return false;
    ProjectData::instance()->copyDigest(source, target);
    return true;
}

} // namespace

ModifyPluginDataCommand::ModifyPluginDataCommand(int pluginId, const PropertyHash &target, const QVariant &value,
                                                 const QString &jumpLink)
    : RecordEditCommand(target, value, jumpLink)
    , mPluginId(pluginId)
{
    setText(QString("ModifyPluginDataCommand(%1: %2, %3)").arg(pluginId).arg(targetText(target), value.toString()));
}

PluginData *ModifyPluginDataCommand::record(int pluginId)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<PluginData>().getData(pluginId) : nullptr;
}

void ModifyPluginDataCommand::Register(int pluginId, const PropertyHash &target, const QVariant &value,
                                       const QString &jumpLink)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!undoRedo || !record(pluginId)) {
        qWarning() << kSource << "ModifyPluginDataCommand::Register" << __LINE__ << "no record or undo" << pluginId;
        return;
    }
    auto *command = new ModifyPluginDataCommand(pluginId, target, value, jumpLink);
    RecordEdit edit(command->text());
    undoRedo->addCommand(command);
}

QVariant ModifyPluginDataCommand::RegisterUpdatePlugins(int pluginId, const QString &srcFilename,
                                                        const QString &javaScript, const QString &jumpLink)
{
    PluginData *plugin = record(pluginId);
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!plugin || !undoRedo)
        return true;
    const QString failure = ProjectData::tr("Failed to update plugins");
    const QString workdir = undoRedo->createTemporaryDir();
    if (workdir.isEmpty())
        return failure;
    PropertyHash target("target", "updatePlugins");
    target.insert("workdir", workdir);
    bool copied = true;
    QString lastFilename;
    QString lastJsFilename;
    if (!plugin->filename.isEmpty()) {
        lastFilename = workdir + "/last." + DataSupport::getSuffix(plugin->filename);
        copied = copyWithDigest(plugin->filename, lastFilename);
        if (copied && !compiledBeside(plugin->filename).isEmpty()) {
            lastJsFilename = workdir + "/last.js";
            copied = copyWithDigest(compiledBeside(plugin->filename), lastJsFilename);
        }
    }
    const QString newFilename = workdir + "/new." + DataSupport::getSuffix(srcFilename);
    QString newJsFilename;
    copied = copied && copyWithDigest(srcFilename, newFilename);
    if (copied && !compiledBeside(srcFilename).isEmpty()) {
        newJsFilename = workdir + "/new.js";
        const QByteArray bytes = javaScript.toUtf8();
        copied = DataSupport::writeFile(newJsFilename, bytes) && ProjectData::instance()->updateDigest(newJsFilename, bytes);
    }
    if (!copied) {
        QDir(workdir).removeRecursively();
        return failure;
    }
    target.insert("lastFilename", lastFilename);
    target.insert("lastJsFilename", lastJsFilename);
    target.insert("newFilename", newFilename);
    target.insert("newJsFilename", newJsFilename);
    Register(pluginId, target, 0, jumpLink);
    if (plugin->srcFilename != srcFilename)
        Register(pluginId, PropertyHash("target", "srcFilename"), srcFilename, jumpLink);
    ScriptSupport::updatePluginInfo(pluginId, false);
    return true;
}

ModifyPluginDataCommand::~ModifyPluginDataCommand()
{
    const QString workdir = mTarget.getString("workdir", QString());
    if (workdir.isEmpty())
        return;
    const PluginData *plugin = record(mPluginId);
    const QString current = plugin ? plugin->filename : QString();
    const QString last = mTarget.getString("lastFilename", QString());
    const QString next = mTarget.getString("newFilename", QString());
    if (!last.isEmpty() && last != current) {
        removeWorkFile(last);
        removeWorkFile(mTarget.getString("lastJsFilename", QString()));
    }
    if (!next.isEmpty() && next != current) {
        removeWorkFile(next);
        removeWorkFile(mTarget.getString("newJsFilename", QString()));
    }
    // The folder stays while the plug-in still runs from one of its files.
    if (last != current && next != current)
        QDir(workdir).removeRecursively();
}

void ModifyPluginDataCommand::removeWorkFile(const QString &path)
{
    if (path.isEmpty())
        return;
    QFile::remove(path);
    if (ProjectData *project = ProjectData::instance())
        project->removeDigest(path);
}

UndoMergeableCommand *ModifyPluginDataCommand::clone() const
{
    auto *copy = new ModifyPluginDataCommand(*this);
    // Only the command on the stack tidies the work folder.
    copy->mTarget.remove("workdir");
    return copy;
}

bool ModifyPluginDataCommand::mergeWith(const UndoMergeableCommand *command)
{
    const auto *other = dynamic_cast<const ModifyPluginDataCommand *>(command);
    if (!other || other->mPluginId != mPluginId) {
        qDebug() << kSource << "ModifyPluginDataCommand::mergeWith" << __LINE__ << "unmerged(2)" << mPluginId
                 << (other ? other->mPluginId : -1);
        return false;
    }
    return mergeSameTarget(*other);
}

bool ModifyPluginDataCommand::apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source)
{
    const Step step = makeStep(value, recordOld, source);
    PluginData *plugin = record(mPluginId);
    if (!plugin)
        return false;
    if (isField(step.target)) {
        const bool merged = editField([&] { return plugin->getValue(step.target); },
                                      [&](const QVariant &v) { plugin->assignValue(step.target, v); }, step);
        if (step.target == "paramValueJson" && !step.merging)
            ProjectData::instance()->updatePluginSetting(mPluginId);
        return merged;
    }
    if (step.target == "pluginInfo") {
        return structural(step, [&] {
            mInfoSnapshot = plugin->pluginInfo();
            plugin->restorePluginInfo(PluginData::parsePluginInfo(value.toString()));
        }, [&] { plugin->restorePluginInfo(mInfoSnapshot); });
    }
    if (step.target == "updatePlugins")
        return structural(step, [&] { swapScript(plugin, true); }, [&] { swapScript(plugin, false); });
    return false;
}

void ModifyPluginDataCommand::swapScript(PluginData *plugin, bool redo)
{
    const int kind = ProjectData::DataTypePlugin;
    // The save deletes the saved files before it copies the new script in.
    if (plugin->filename == UndoRedo::getSavedFilename(kind, mPluginId)) {
        for (const QString &saved : UndoRedo::getSavedFilenameList(kind, mPluginId))
            UndoRedo::addRemoveFilename(saved);
    }
    const QString prefix = redo ? "new" : "last";
    plugin->filename = mTarget.getString(prefix + "Filename", QString());
    const QString js = mTarget.getString(prefix + "JsFilename", QString());
    const QString script = js.isEmpty() ? plugin->filename : js;
    ProjectData *project = ProjectData::instance();
    QByteArray bytes;
    if (script.isEmpty() || !DataSupport::readFile(script, bytes)) {
        project->unloadPlugin(mPluginId);
        return;
    }
    project->loadPlugin(QString::fromUtf8(bytes), mPluginId);
}
