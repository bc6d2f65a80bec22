#ifndef PLUGINPARAMETERREFERENCES_H
#define PLUGINPARAMETERREFERENCES_H

#include <QString>

class ObjCommand;

// Plug-in parameter values that name project items (the id types SceneId to PortalId) follow
// those items: a deleted item's id becomes -1, a reassigned switch or variable id its new id.
class PluginParameterReferences
{
public:
    // Every enabled plug-in's own values of that type holding oldId get newId, with undo
    // inside a transaction.
    static void rewritePlugins(int parameterType, int oldId, int newId);
    // The same for the plug-in action commands of every object's actions, common actions and
    // disappear setting whose plug-in is enabled.
    static void rewriteObjectCommands(int parameterType, int oldId, int newId);
    // The value list with the first entry of each parameter of that type that holds oldId
    // set to newId; empty when nothing changed, the definitions are empty or a text is no array.
    static QString rewriteValueJson(int parameterType, int oldId, int newId, const QString &definitions,
                                    const QString &values);

private:
    static void rewriteCommand(ObjCommand &command, int objectId, int container, int actionId, int parameterType,
                               int oldId, int newId);
};

#endif // PLUGINPARAMETERREFERENCES_H
