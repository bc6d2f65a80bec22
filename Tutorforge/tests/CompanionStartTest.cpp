#include "Tutorial/TutorialManager.h"
#include "quick/CompanionQmlModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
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

// Started without a server name the companion has no link and runs until its window closes;
// the window keeps talking to the manager until then, and its closing goes through it.
TEST(CompanionStartTest, WithoutAServerNameTheManagerOutlivesTheStartForItsWindow)
{
    registerCompanionQmlTypes();
    QQmlEngine engine;
    QPointer<TutorialManager> manager = new TutorialManager(QString(), QString(), &engine);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport Brask.qel 1.0\n"
                      "QtObject {\n"
                      "    property string title: TutorialManager.tutorialName\n"
                      "    function windowKey() { return TutorialManager.getCurrentWindowKey() }\n"
                      "}\n",
                      QUrl());
    std::unique_ptr<QObject> window(component.create());
    ASSERT_TRUE(window) << component.errorString().toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(manager) << "the window's singleton is gone";
    QVariant key;
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "windowKey", Q_RETURN_ARG(QVariant, key)));
    EXPECT_EQ(key.toString(), "ApplicationWindow");
    EXPECT_FALSE(manager->connected());
}

} // namespace
