#include "Tutorial/TutorialManager.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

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

} // namespace
