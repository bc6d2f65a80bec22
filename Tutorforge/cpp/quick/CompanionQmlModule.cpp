#include "CompanionQmlModule.h"

#include "SystemService.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "quick/TreeListItemSelectionModel.h"
#include "quick/TutorialEventListModel.h"
#include "quick/TutorialItemListModel.h"
#include "quick/TutorialRaisedHandListModel.h"

#include <QtQml>

void registerCompanionQmlTypes()
{
    const char *const uri = "Brask.qel";
    qmlRegisterSingletonType<SystemService>(uri, 1, 0, "SystemService", SystemService::provider);
    qmlRegisterSingletonType<Gui>(uri, 1, 0, "Gui", Gui::provider);
    qmlRegisterSingletonType<TutorialManager>(uri, 1, 0, "TutorialManager", TutorialManager::provider);
    qmlRegisterSingletonType<UndoRedo>(uri, 1, 0, "UndoRedo", UndoRedo::provider);
    qmlRegisterType<TutorialItemListModel>(uri, 1, 0, "TutorialItemListModel");
    qmlRegisterType<TreeListItemSelectionModel>(uri, 1, 0, "TreeListItemSelectionModel");
    qmlRegisterType<TutorialEventListModel>(uri, 1, 0, "TutorialEventListModel");
    qmlRegisterType<TutorialRaisedHandListModel>(uri, 1, 0, "TutorialRaisedHandListModel");
}
