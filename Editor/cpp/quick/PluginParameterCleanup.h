#ifndef PLUGINPARAMETERCLEANUP_H
#define PLUGINPARAMETERCLEANUP_H

#include <QString>

class ObjActionLink;
class ObjCommand;
class ObjectData;
class PluginData;
class ScenePartData;

// The values of plug-in parameters that name an item: each value of the parameter type that
// holds the item's id becomes -1 when the item goes (its new id when its id moves), in the
// plug-in commands and link conditions of the objects, in the placed objects' command copies
// and in the enabled plug-ins' own parameters.
// Each change is an edit of the command, condition or plug-in through its setter.
class PluginParameterCleanup
{
public:
    // type: a plug-in parameter type code (PluginParameterListModel::getType); the walk order is
    // the objects (actions, links, common actions, disappear setting), the placed objects and the
    // plug-ins, each in stored order.
    static void run(int type, int id, int newValue = -1);
    // The value list (JSON array text) with the first value of each parameter that the
    // definitions declare of type set to newValue when it holds id; empty when nothing changes.
    static QString resetParamValueJson(int type, int id, const QString &definitions, const QString &values,
                                       int newValue = -1);

private:
    PluginParameterCleanup(int type, int id, int newValue);

    void object(ObjectData &object);
    void command(ObjCommand &command, int objectId, int containerType, int actionId);
    void conditions(ObjActionLink &link, int objectId, int commonActionId, int linkId);
    void placedObject(int sceneId, ScenePartData &part);
    void plugin(PluginData &plugin);
    // The definitions of the command or condition kind; empty when its plug-in is missing or
    // disabled.
    static QString definitionsOf(int kind, bool command);

    int mType;
    int mId;
    int mNewValue;
};

#endif // PLUGINPARAMETERCLEANUP_H
