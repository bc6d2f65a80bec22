#include "Tutorial/TutorialManager.h"
#include "TutorialEditor/Manager.h"
#include "UndoRedo.h"
#include "quick/CompanionQmlModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The list and selection models are types of the program, not of the authoring mode alone: the
// shipped program (authoring off) makes them too.
TEST(CompanionStartTest, TheShippedProgramRegistersTheModelTypes)
{
    TutorialManager::setMakingSupported(false);
    registerCompanionQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport Brask.qel 1.0\n"
                      "QtObject {\n"
                      "    property var items: TutorialItemListModel {}\n"
                      "    property var selection: TreeListItemSelectionModel { model: items }\n"
                      "    property var events: TutorialEventListModel {}\n"
                      "    property var hands: TutorialRaisedHandListModel {}\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
}

// Started without a server name the companion has no link: its manager deletes itself once the
// event loop runs, and the window lives on without it until it is closed, which then ends the
// program through the event loop. Nothing reaches the deleted manager on the way.
TEST(CompanionStartTest, WithoutAServerNameTheManagerGoesAndTheWindowClosesWithoutIt)
{
    TutorialManager::setMakingSupported(true);
    registerCompanionQmlTypes();
    QQmlEngine engine;
    QList<QQmlError> errors;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError> &list) { errors += list; });
    QPointer<TutorialManager> manager = new TutorialManager(QString(), QString(), &engine);
    QQmlComponent component(&engine, QUrl("qrc:/qml/main.qml"));
    std::unique_ptr<QObject> window(component.create());
    TutorialManager::setMakingSupported(false);
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(manager) << "the manager went before the window had loaded";
    EXPECT_EQ(window->property("manager").value<QObject *>(), manager.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(manager) << "the manager without a link is still there";
    EXPECT_EQ(window->property("manager").value<QObject *>(), nullptr);
    EXPECT_EQ(TutorialManager::instance(), nullptr);
    EXPECT_EQ(UndoRedo::document(), nullptr);
    EXPECT_EQ(TutorialEditor::Manager::current(), nullptr);

    auto *quickWindow = qobject_cast<QWindow *>(window.get());
    ASSERT_TRUE(quickWindow);
    ASSERT_TRUE(quickWindow->isVisible());
    // The program's event loop ends with its last window; past the time limit the test ends it.
    QTimer::singleShot(0, quickWindow, &QWindow::close);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(30000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "closing the window did not end the event loop";
    EXPECT_FALSE(quickWindow->isVisible());
    for (const QQmlError &error : errors)
        ADD_FAILURE() << error.toString().toStdString();
}

} // namespace
