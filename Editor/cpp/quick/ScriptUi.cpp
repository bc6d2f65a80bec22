/*
 * Answers which scene and layer are edited from one static place when it is active, and otherwise
 * asks the main window. A CallerPlace sets that place and puts the former one back when destroyed,
 * so nested ones must end in reverse order, as scoped locals do.
 */
#include "ScriptUi.h"

#include "ProjectData.h"

#include <QVariant>

namespace {

struct Place {
    // The flag, not the ids, decides who answers, so a caller's -1 is passed on as it is.
    bool active = false;
    int sceneId = -1;
    int layerIndex = -1;
};

Place &callerPlace()
{
    static Place place;
    return place;
}

} // namespace

ScriptUi::CallerPlace::CallerPlace(int sceneId, int layerIndex)
    : mSceneId(callerPlace().sceneId)
    , mLayerIndex(callerPlace().layerIndex)
    , mActive(callerPlace().active)
{
    callerPlace() = { true, sceneId, layerIndex };
}

ScriptUi::CallerPlace::~CallerPlace()
{
    // When a nested place for scene 3 ends, the outer one for scene 1 is active again; only the
    // outermost turns the flag off.
    callerPlace() = { mActive, mSceneId, mLayerIndex };
}

int ScriptUi::quickInfo(const char *name)
{
    QObject *window = ProjectData::getApplicationMain();
    if (!window)
        return 0;
    QVariant answer;
    // The main window's function takes the name and eight further values, here all 0.
    const QVariant zero(0);
    // Qt finds the method by its name and arguments, so all nine must be passed; a failed call
    // reads as 0.
    if (!QMetaObject::invokeMethod(window, "getQuickInfo", Q_RETURN_ARG(QVariant, answer),
                                   Q_ARG(QVariant, QString::fromLatin1(name)), Q_ARG(QVariant, zero),
                                   Q_ARG(QVariant, zero), Q_ARG(QVariant, zero), Q_ARG(QVariant, zero),
                                   Q_ARG(QVariant, zero), Q_ARG(QVariant, zero), Q_ARG(QVariant, zero),
                                   Q_ARG(QVariant, zero)))
        return 0;
    return answer.toInt();
}

int ScriptUi::editSceneId() const
{
    return callerPlace().active ? callerPlace().sceneId : quickInfo("editSceneId");
}

int ScriptUi::editLayerIndex() const
{
    return callerPlace().active ? callerPlace().layerIndex : quickInfo("editLayerIndex");
}
