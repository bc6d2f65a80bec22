#ifndef SCRIPTUI_H
#define SCRIPTUI_H

#include <QObject>

// Vexa.ui: the scene and layer the user edits, as the main window reports them (getQuickInfo).
// While the editor calls a plug-in on behalf of a scene layer, that layer is the answer.
class ScriptUi : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int editSceneId READ editSceneId)
    Q_PROPERTY(int editLayerIndex READ editLayerIndex)
public:
    using QObject::QObject;

    int editSceneId() const;
    int editLayerIndex() const;

    // For its lifetime the plug-ins see this scene and layer as the edited ones.
    class CallerPlace
    {
    public:
        CallerPlace(int sceneId, int layerIndex);
        ~CallerPlace();
        CallerPlace(const CallerPlace &) = delete;
        CallerPlace &operator=(const CallerPlace &) = delete;

    private:
        int mSceneId;
        int mLayerIndex;
        bool mActive;
    };

private:
    static int quickInfo(const char *name);
};

#endif // SCRIPTUI_H
