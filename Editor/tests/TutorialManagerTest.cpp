#include "ProjectData.h"
#include "Tutorial/TutorialManager.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Without a compiler the window still gets an answer, under the key it asked with, and only
// after the call returned (the queue records its request first).
TEST(TutorialManagerTest, CoffeeScriptWithoutACompilerIsAnsweredNotAvailableLater)
{
    TutorialManager::setCompanionProgram(QString(""));
    TutorialManager manager;
    QSignalSpy answers(&manager, &TutorialManager::coffeeJsReceived);
    manager.requestCoffeeJs(7, "\"a = 1\"");
    EXPECT_EQ(answers.count(), 0);
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ(answers.at(0).at(0).toInt(), 7);
    const QJsonObject result = QJsonDocument::fromJson(answers.at(0).at(1).toString().toUtf8()).object();
    EXPECT_EQ(result.value("error").toString(), "The CoffeeScript compiler is not available.");
    EXPECT_EQ(result.value("javascript").toString(), "");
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

} // namespace
