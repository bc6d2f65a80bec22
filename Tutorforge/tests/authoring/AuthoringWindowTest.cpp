/*
 * Creates the main window from its QML file in the authoring setting and compares its geometry
 * with what the settings held before. Each case writes or omits a saved geometry, loads the window
 * with a fresh engine and clears the settings group again.
 */
#include "AuthoringSetting.h"
#include "Tutorial/TutorialManager.h"
#include "quick/CompanionQmlModule.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRect>
#include <QString>
#include <QSettings>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// As text, a mismatch shows readable numbers in the failure message.
std::string geometryText(const QRect &rect)
{
    return QString("%1, %2, %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

// The authoring window is the shipped one-pixel window grown to its working size, unless its
// saved geometry says otherwise.
TEST(AuthoringWindowTest, TheWindowGrowsFromOnePixelUnlessItsGeometryWasSaved)
{
    struct Case {
        const char *name;
        QRect saved; // null: nothing saved
        QRect expected;
    };
    // The last case matters most: a saved size of 1 x 1 counts as nothing saved, so the window
    // still opens at its working size.
    const Case cases[] = {
        { "nothing saved", QRect(), QRect(64, 64, 966, 788) },
        { "a saved geometry", QRect(100, 120, 800, 600), QRect(100, 120, 800, 600) },
        { "a saved one-pixel window", QRect(0, -64, 1, 1), QRect(64, 64, 966, 788) },
    };
    AuthoringSetting authoring;
    registerCompanionQmlTypes();
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        QSettings settings;
        settings.remove("main.applicationWindow");
        // A one-pixel rectangle is not null, so the third case does get written.
        if (!test.saved.isNull()) {
            settings.beginGroup("main.applicationWindow");
            settings.setValue("x", test.saved.x());
            settings.setValue("y", test.saved.y());
            settings.setValue("width", test.saved.width());
            settings.setValue("height", test.saved.height());
            settings.endGroup();
        }
        settings.sync();
        QQmlEngine engine;
        // Without a server name: no link, and the manager goes with the next event loop.
        new TutorialManager(QString(), QString(), &engine);
        QQmlComponent component(&engine, QUrl("qrc:/qml/main.qml"));
        // Declared after the engine, so an early return destroys the window first.
        std::unique_ptr<QObject> window(component.create());
        ASSERT_TRUE(window) << component.errorString().toStdString();
        auto *quickWindow = qobject_cast<QWindow *>(window.get());
        ASSERT_TRUE(quickWindow);
        EXPECT_EQ(geometryText(quickWindow->geometry()), geometryText(test.expected));
        // The window goes before the group is removed, so anything it stored while closing would
        // be cleared as well.
        window.reset();
        settings.remove("main.applicationWindow");
    }
}

} // namespace
