#ifndef MODIFYPLUGINDATACOMMAND_H
#define MODIFYPLUGINDATACOMMAND_H

#include "PluginData.h"
#include "RecordEditCommand.h"

#include <QString>
#include <QVariant>

// An undoable edit of a plug-in record: a property ("filename", "srcFilename", "internalJson",
// "enabled", "paramValueJson"; later edits of the same property merge), the cached
// self-description ("pluginInfo") or the swap of its script ("updatePlugins"), which never merge.
// A script swap runs the plug-in from copies in a work folder of the undo area: "last.*" the
// script before, "new.*" the one loaded; the folder goes once no command needs it.
class ModifyPluginDataCommand : public RecordEditCommand
{
public:
    static constexpr int kKind = 16;
    using RecordEditCommand::mergeWith;

    static void Register(int pluginId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    // True, or the error text; nothing is pushed when a copy fails.
    static QVariant RegisterUpdatePlugins(int pluginId, const QString &srcFilename, const QString &javaScript,
                                          const QString &jumpLink);

    ~ModifyPluginDataCommand() override;
    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override;

private:
    ModifyPluginDataCommand(int pluginId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    ModifyPluginDataCommand(const ModifyPluginDataCommand &other) = default;

    static PluginData *record(int pluginId);
    void swapScript(PluginData *plugin, bool redo);
    // Deletes a work file and forgets its digest.
    static void removeWorkFile(const QString &path);

    int mPluginId;
    PluginData::PluginInfo mInfoSnapshot;
};

#endif // MODIFYPLUGINDATACOMMAND_H
