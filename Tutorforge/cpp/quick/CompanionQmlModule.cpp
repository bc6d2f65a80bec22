#include "CompanionQmlModule.h"

#include "SystemService.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo/CompanionUndoRedo.h"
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
    qmlRegisterSingletonType<CompanionUndoRedo>(uri, 1, 0, "UndoRedo", CompanionUndoRedo::provider);
    qmlRegisterType<TutorialItemListModel>(uri, 1, 0, "TutorialItemListModel");
    qmlRegisterType<TreeListItemSelectionModel>(uri, 1, 0, "TreeListItemSelectionModel");
    qmlRegisterType<TutorialEventListModel>(uri, 1, 0, "TutorialEventListModel");
    qmlRegisterType<TutorialRaisedHandListModel>(uri, 1, 0, "TutorialRaisedHandListModel");
}
