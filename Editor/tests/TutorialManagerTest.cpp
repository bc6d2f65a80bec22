#include "MessageCapture.h"
#include "ProjectData.h"
#include "Tutorial/TutorialManager.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// Without a companion the request is dropped: the window's queue answers it when it times out,
// as it does for a companion that never answers.
// The log tells what was sent, source included.
TEST(TutorialManagerTest, CoffeeScriptWithoutACompanionIsLeftToTheWindowsTimeout)
{
    TutorialManager::setCompanionProgram(QString(""));
    TutorialManager manager;
    QSignalSpy answers(&manager, &TutorialManager::coffeeJsReceived);
    MessageCapture messages;
    manager.requestCoffeeJs(7, "a = 1");
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.count(), 0);
    EXPECT_EQ(messages.count("send coffeeJs 7 \"a = 1\""), 1);
    TutorialManager::setCompanionProgram(QString());
}

// A tutorial whose step waits for a new project moves on when the user has made one, as the
// companion's scenario of the new-project window waits for it.
TEST(TutorialManagerTest, AStepWaitingForANewProjectMovesOnWhenOneIsMade)
{
    TutorialManager::setCompanionProgram(QString(""));
    ProjectData project;
    TutorialManager manager;
    QQuickWindow window;
    TutorialManager::init(&window);
    const QString scenario = "var scenario = [{\"id\": 1, \"condition\": \"action,projectCreated\", \"icon\": \"click\"},"
                             " {\"id\": 2, \"condition\": \"action,CreateProject\", \"icon\": \"click\"}];";
    manager.onReceived(QStringList({ "start", scenario, "-1" }).join(QChar(1)));
    ASSERT_EQ(manager.currentStepId(), 1);
    QTemporaryDir dir;
    ASSERT_TRUE(project.createProject("Guided", dir.path(), "{}"));
    EXPECT_TRUE(waitFor([&] { return manager.currentStepId() == 2; })) << "no report of the new project";
    TutorialManager::setCompanionProgram(QString());
}

// The tutorial's message boxes wait for their OK: the parse errors of a scenario before its
// first step shows, the end of the tutorial before the report that ended it returns.
TEST(TutorialManagerTest, MessageBoxesWaitForTheirOk)
{
    TutorialManager::setCompanionProgram(QString(""));
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                          "Window {\n"
                          "    property Window box: null\n"
                          "    Component { id: boxType; Window {} }\n"
                          "    function showTitled(title, text, warning) {\n"
                          "        box = boxType.createObject(this, { \"title\": title })\n"
                          "        box.show()\n"
                          "        return box\n"
                          "    }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        ASSERT_TRUE(window) << component.errorString().toStdString();
        TutorialManager manager;
        TutorialManager::init(window);
        // What stood while each box was open; the user's OK is a zero timer inside the wait.
        QStringList seen;
        QTimer user;
        user.setInterval(0);
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto *box = window->property("box").value<QWindow *>();
            if (!box || !box->isVisible())
                return;
            seen.append(QString("%1 at %2").arg(box->title()).arg(manager.currentStepId()));
            box->hide();
        });
        user.start();
        const QString scenario = "var scenario = [{\"id\": 1, \"condition\": \"click\", \"icon\": \"click\"},"
                                 " {\"id\": 2, \"condition\": \"click\", \"icon\": \"juggle\"}];";
        manager.onReceived(QStringList({ "start", scenario, "-1" }).join(QChar(1)));
        EXPECT_EQ(seen, QStringList({ "Parse error at -1" })) << "the first step showed before the OK";
        EXPECT_EQ(manager.currentStepId(), 1);
        manager.onReceived("next");
        manager.onReceived("next");
        EXPECT_EQ(seen, QStringList({ "Parse error at -1", "Tutorial at -1" })) << "the end went on without the OK";
        EXPECT_FALSE(manager.isRunning());
    }
    TutorialManager::setCompanionProgram(QString());
}

// The main window's stored point is the top left of its content, below its menu bar: the
// shell's bar is an item of its own, a Quick Controls bar draws in its content item. The
// window hands itself over while it completes, as the editor's does.
TEST(TutorialManagerTest, TheMainWindowsPointIsTheTopOfItsContentBelowTheMenuBar)
{
    TutorialManager::setCompanionProgram(QString(""));
    const struct {
        const char *bar;
        int height;
    } cases[] = {
        { "readonly property alias menuBar: bar\n"
          "Rectangle { id: bar; implicitHeight: titles.height\n"
          "    Row { id: titles; Repeater { model: 2; Item { width: 40; height: title.height + 4; Text { id: title; text: \"File\" } } } } }\n", -1 },
        { "property QtObject menuBar: QtObject { property Item __contentItem: Item { height: 25 } }\n", 25 },
        { "property QtObject menuBar: QtObject {}\n", 0 },
        { "", 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bar);
        ProjectData project;
        TutorialManager manager;
        QQmlEngine engine;
        engine.rootContext()->setContextProperty("ProjectData", &project);
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                                     "Window {\n    x: 30; y: 40\n")
                                  + c.bar + "    Component.onCompleted: ProjectData.setApplicationMain(this)\n}\n",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        auto *window = qobject_cast<QQuickWindow *>(object.get());
        ASSERT_TRUE(window) << component.errorString().toStdString();
        int height = c.height;
        if (height < 0) {
            height = window->property("menuBar").value<QObject *>()->property("height").toInt();
            ASSERT_GT(height, 0) << "the bar's titles have no height yet";
        }
        EXPECT_EQ(TutorialManager::menuBarHeight(window), height);
        EXPECT_EQ(manager.getXy("ApplicationWindow"), QPoint(30, 40 + height));
        window->setY(60);
        EXPECT_EQ(manager.getXy("ApplicationWindow"), QPoint(30, 60 + height));
        manager.onXyChanged(window, 35, 70);
        EXPECT_EQ(manager.getXy("ApplicationWindow"), QPoint(35, 70 + height));
        manager.onLocationChanged("ApplicationWindow", 36, 80);
        EXPECT_EQ(manager.getXy("ApplicationWindow"), QPoint(36, 80 + height));
        project.setApplicationMain(nullptr);
    }
    TutorialManager::setCompanionProgram(QString());
}

// The manager's meta-object starts with its signals and slots in their published order, and
// offers QML only its three properties.
TEST(TutorialManagerTest, TheMetaObjectListsItsMembersInTheirOrder)
{
    const QMetaObject &meta = TutorialManager::staticMetaObject;
    const QStringList first { "received", "runningChanged", "coffeeJsReceived", "tutorialListChanged",
                              "trackingControlNameChanged", "presetDataLoaded", "xChanged", "yChanged",
                              "onReceived", "onApplicationStateChanged", "onWindowStateChanged",
                              "onNewConnection", "onDisconnected", "onReadyRead", "onOpenDialog" };
    QStringList names;
    for (int i = meta.methodOffset(); i < meta.methodCount() && names.size() < first.size(); ++i)
        names.append(QString::fromLatin1(meta.method(i).name()));
    EXPECT_EQ(names, first);
    QStringList properties;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        properties.append(QString::fromLatin1(meta.property(i).name()));
    EXPECT_EQ(properties, QStringList({ "running", "enabled", "trackingControlName" }));
}

// QML reaches the manager as the module's singleton and, by the same name, as a property of
// the engine's root context, also where the module is not imported: one object, owned by the engine.
TEST(TutorialManagerTest, TheSingletonIsAlsoARootContextProperty)
{
    TutorialManager::setCompanionProgram(QString(""));
    const int type = qmlRegisterSingletonType<TutorialManager>("TutorialManagerTest", 1, 0, "TutorialManager",
                                                               &TutorialManager::provider);
    {
        QQmlEngine engine;
        TutorialManager::addToRootContext(&engine);
        auto *manager = engine.singletonInstance<TutorialManager *>(type);
        ASSERT_TRUE(manager);
        EXPECT_EQ(manager->parent(), &engine);
        EXPECT_EQ(engine.rootContext()->contextProperty("TutorialManager").value<QObject *>(), manager);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nQtObject { property QtObject manager: TutorialManager }", QUrl());
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        EXPECT_EQ(object->property("manager").value<QObject *>(), manager);
    }
    TutorialManager::setCompanionProgram(QString());
}

} // namespace
