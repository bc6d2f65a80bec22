#include "QmlModule.h"

#include "ProjectData.h"
#include "SystemService.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo.h"
#include "quick/AsyncProcessing.h"
#include "quick/BuildGameItem.h"
#include "quick/Gui.h"
#include "quick/PlayerIf.h"
#include "tool/FontSupport.h"

#include <qqml.h>

void QmlModule::registerTypes()
{
    // The theme loads its fonts from the resources as soon as it is first used.
    FontSupport::initBuiltInFonts();
    qmlRegisterSingletonType<ProjectData>(kUri, 1, 0, "ProjectData", ProjectData::provider);
    qmlRegisterSingletonType<SystemService>(kUri, 1, 0, "SystemService", SystemService::provider);
    qmlRegisterSingletonType<UndoRedo>(kUri, 1, 0, "UndoRedo", UndoRedo::provider);
    qmlRegisterSingletonType<Gui>(kUri, 1, 0, "Gui", Gui::provider);
    qmlRegisterSingletonType<TutorialManager>(kUri, 1, 0, "TutorialManager", TutorialManager::provider);
    qmlRegisterSingletonType<PlayerIf>(kUri, 1, 0, "PlayerIf", PlayerIf::provider);
    qmlRegisterSingletonType<BuildGameItem>(kUri, 1, 0, "BuildGameItem", BuildGameItem::provider);
    qmlRegisterSingletonType<AsyncProcessing>(kUri, 1, 0, "AsyncProcessing", AsyncProcessing::provider);
}
