#include "../SceneCanvasFixture.h"
#include "WindowFrame.h"
#include "quick/QmlModule.h"

#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSGRendererInterface>

#include <memory>

namespace {

// A filter effect of the list that the preview reads: its target and its settings.
QJsonObject effect(int layerIndex, int effectType, const QJsonObject &values)
{
    QJsonObject filterEffect = values;
    filterEffect.insert("effectType", effectType);
    return QJsonObject { { "layerIndex", layerIndex }, { "filterEffect", filterEffect } };
}

enum { Noise = 0, Mosaic = 1, Monochrome = 2, Sepia = 3, Negative = 4, Defocus = 5, ChromaticAberration = 6, Darkness = 7,
       Image = 8, Fill = 9 };

QJsonObject negative(int layerIndex, int strength = 100)
{
    return effect(layerIndex, Negative, { { "negaPosiReverse", strength } });
}

QJsonObject blueFill(int layerIndex, int alpha = 255)
{
    return effect(layerIndex, Fill, { { "fillA", alpha }, { "fillR", 0 }, { "fillG", 0 }, { "fillB", 255 } });
}

// The scene effect preview, loaded from its QML source, showing the fixture scene on a green
// background: layer 0 has a red tile at the top left, layer 1 a blue tile under it and one to its
// right.
class SceneEffectDrawingTest : public SceneCanvasFixture
{
protected:
    static constexpr QPoint kRedOverBlue { 8, 8 };
    static constexpr QPoint kBlue { 24, 8 };
    static constexpr QPoint kBackground { 8, 40 };

    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
        static const bool registered = (QmlModule::registerTypes(), true);
        Q_UNUSED(registered);
        scene->setValue("bgColorR", 0);
        scene->setValue("bgColorG", 255);
        scene->setValue("bgColorB", 0);
        drawTile(0, 0, 1);
        drawTile(1, 0, 2);
        drawTile(1, 1, 2);
        // The engine hands the fixture's singletons back to it.
        QQmlEngine::setObjectOwnership(&project, QQmlEngine::CppOwnership);
        QQmlEngine::setObjectOwnership(&undoRedo, QQmlEngine::CppOwnership);
        window.resize(128, 128);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TESSAL_QML_DIR "/Controls/SceneEffectItem.qml")));
        preview.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(preview) << component.errorString().toStdString();
        preview->setProperty("sceneId", kScene);
        preview->setParentItem(window.contentItem());
    }

    void TearDown() override
    {
        preview.reset();
        SceneCanvasFixture::TearDown();
    }

    bool drawsShaders() const
    {
        return window.rendererInterface()->shaderType() == QSGRendererInterface::GLSL;
    }

    void refresh(const QJsonArray &settings)
    {
        const QString json = QString::fromUtf8(QJsonDocument(settings).toJson(QJsonDocument::Compact));
        QMetaObject::invokeMethod(preview.get(), "refresh", Q_ARG(QVariant, json));
    }

    // The preview once its drawing shows the colour at the point (the items and their layers may
    // take a few frames), or its last frame when it never does.
    QImage shownWith(const QPoint &at, const QColor &expected, int tolerance = 0)
    {
        QImage picture;
        for (int frame = 0; frame < 30; frame++) {
            picture = drawnFrame(window, [this] { window.update(); });
            if (!picture.isNull() && near(pixel(picture, at), expected, tolerance))
                break;
        }
        return picture;
    }

    static QColor pixel(const QImage &picture, const QPoint &at) { return QColor(picture.pixel(at)); }
    static bool near(const QColor &a, const QColor &b, int tolerance)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
            && qAbs(a.blue() - b.blue()) <= tolerance;
    }
    static std::string text(const QColor &colour)
    {
        return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).toStdString();
    }
    // Expects the colour at the point within the tolerance.
    static void expectColour(const QImage &picture, const QPoint &at, const QColor &expected, int tolerance = 0)
    {
        EXPECT_TRUE(near(pixel(picture, at), expected, tolerance))
            << "at " << at.x() << ", " << at.y() << ": " << text(pixel(picture, at)) << " instead of " << text(expected);
    }

    int buildCount() const { return preview->property("buildCount").toInt(); }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> preview;
};

const QColor kCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kMagenta(255, 0, 255);

} // namespace

TEST_F(SceneEffectDrawingTest, EachEffectChangesOnlyItsTarget)
{
    if (!drawsShaders())
        GTEST_SKIP() << "the scene graph draws no shaders";
    const struct {
        const char *name;
        QJsonArray settings;
        QColor redOverBlue, blue, background;
    } cases[] = {
        { "no effect", {}, Qt::red, Qt::blue, Qt::green },
        { "negative on layer 0", { negative(0) }, kCyan, Qt::blue, Qt::green },
        { "negative on layer 1, under layer 0", { negative(1) }, Qt::red, kYellow, Qt::green },
        { "negative on the background", { negative(-2) }, Qt::red, Qt::blue, kMagenta },
        { "negative at strength 0", { negative(0, 0) }, Qt::red, Qt::blue, Qt::green },
        { "a blue fill over the whole screen", { blueFill(-1) }, Qt::blue, Qt::blue, Qt::blue },
        { "a clear fill over the whole screen", { blueFill(-1, 0) }, Qt::red, Qt::blue, Qt::green },
        { "an unknown effect type", { effect(0, 42, {}) }, Qt::red, Qt::blue, Qt::green },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        refresh(c.settings);
        const QImage picture = shownWith(kBackground, c.background);
        ASSERT_EQ(picture.size(), QSize(128, 128));
        expectColour(picture, kRedOverBlue, c.redOverBlue);
        expectColour(picture, kBlue, c.blue);
        expectColour(picture, kBackground, c.background);
    }
}

// Every kind over the whole screen, where its result is known: the fixture's image (a white, a red
// and a blue square of 16 pixels in a row) is centred at (40, 56) at its own size, tiled from the
// top left or stretched over the whole.
TEST_F(SceneEffectDrawingTest, EveryKindDrawsWhatTheGameDraws)
{
    if (!drawsShaders())
        GTEST_SKIP() << "the scene graph draws no shaders";
    const QJsonObject image { { "imageId", 3 }, { "imageTransparency", 0 }, { "imagePlacement", 0 } };
    auto withValues = [](QJsonObject values, const QJsonObject &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            values.insert(it.key(), it.value());
        return values;
    };
    const struct {
        const char *name;
        QJsonObject setting;
        QPoint at;
        QColor expected;
    } cases[] = {
        { "noise at strength 0", effect(-1, Noise, { { "noise", 0 } }), kBackground, Qt::green },
        { "monochrome", effect(-1, Monochrome, { { "monochrome", 100 } }), kBackground, QColor(150, 150, 150) },
        { "half darkness", effect(-1, Darkness, { { "darkness", 50 } }), kBackground, QColor(0, 128, 0) },
        { "defocus of one colour", effect(-1, Defocus, { { "defocus", 100 } }), kBackground, Qt::green },
        // The game's blur takes offsets -5 to 4: at the first blue pixel the red weighs 10 of 25.
        { "defocus at an edge", effect(-1, Defocus, { { "defocus", 100 } }), QPoint(16, 8), QColor(102, 0, 153) },
        { "chromatic aberration", effect(-1, ChromaticAberration, { { "chromaticAberration", 100 } }), QPoint(17, 8),
          kMagenta },
        { "a centred image", effect(-1, Image, image), QPoint(60, 60), Qt::red },
        { "beside a centred image", effect(-1, Image, image), QPoint(20, 60), Qt::green },
        { "a half clear image", effect(-1, Image, withValues(image, { { "imageTransparency", 50 } })), QPoint(80, 60),
          QColor(0, 128, 128) },
        { "a stretched image", effect(-1, Image, withValues(image, { { "imagePlacement", 1 } })), QPoint(100, 100),
          Qt::blue },
        { "a tiled image", effect(-1, Image, withValues(image, { { "imagePlacement", 2 } })), QPoint(60, 40),
          Qt::white },
        { "an image without a picture", effect(-1, Image, withValues(image, { { "imageId", -1 } })), kBackground,
          Qt::green },
    };
    // Images rendered into a layer of their own before they are drawn show the same.
    for (bool wrapping : { false, true }) {
        SCOPED_TRACE(wrapping ? "images wrapped in a layer" : "bare images");
        preview->setProperty("tilingWrapping", wrapping);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            refresh({ c.setting });
            expectColour(shownWith(c.at, c.expected, 2), c.at, c.expected, 2);
        }
    }
}

TEST_F(SceneEffectDrawingTest, EffectsOfOneTargetApplyInListOrder)
{
    if (!drawsShaders())
        GTEST_SKIP() << "the scene graph draws no shaders";
    // Red filled blue, then inverted; red inverted, then filled blue.
    refresh({ blueFill(0), negative(0) });
    expectColour(shownWith(kRedOverBlue, kYellow), kRedOverBlue, kYellow);
    refresh({ negative(0), blueFill(0) });
    expectColour(shownWith(kRedOverBlue, Qt::blue), kRedOverBlue, Qt::blue);

    // Sepia tints layer 1's blue brown; the mosaic then spreads it into blocks of ten pixels, so
    // that the empty cell beside it takes the brown up to x 35.
    const QColor sepiaBlue(29, 20, 12);
    refresh({ effect(1, Sepia, { { "sepia", 100 } }), effect(1, Mosaic, { { "mosaic", 100 } }) });
    const QImage picture = shownWith(kBlue, sepiaBlue, 2);
    expectColour(picture, kBlue, sepiaBlue, 2);
    expectColour(picture, QPoint(34, 8), sepiaBlue, 2);
    expectColour(picture, QPoint(38, 8), Qt::green);
    expectColour(picture, kRedOverBlue, Qt::red);
}

TEST_F(SceneEffectDrawingTest, AStrengthChangeRedrawsWithoutRebuildingAndATypeChangeRebuilds)
{
    if (!drawsShaders())
        GTEST_SKIP() << "the scene graph draws no shaders";
    refresh({ negative(0) });
    expectColour(shownWith(kRedOverBlue, kCyan), kRedOverBlue, kCyan);
    const int built = buildCount();
    EXPECT_GE(built, 1);

    refresh({ negative(0, 0) });
    expectColour(shownWith(kRedOverBlue, Qt::red), kRedOverBlue, Qt::red);
    EXPECT_EQ(buildCount(), built) << "only the strength changed";

    const QColor sepiaRed(76, 53, 31);
    refresh({ effect(0, Sepia, { { "sepia", 100 } }) });
    expectColour(shownWith(kRedOverBlue, sepiaRed, 2), kRedOverBlue, sepiaRed, 2);
    EXPECT_EQ(buildCount(), built + 1) << "the type changed";

    refresh({ effect(1, Sepia, { { "sepia", 100 } }) });
    expectColour(shownWith(kRedOverBlue, Qt::red), kRedOverBlue, Qt::red);
    EXPECT_EQ(buildCount(), built + 2) << "the target changed";

    preview->setProperty("sceneId", -1);
    preview->setProperty("sceneId", kScene);
    refresh({ effect(1, Sepia, { { "sepia", 100 } }) });
    EXPECT_EQ(buildCount(), built + 3) << "the scene changed in between";
}

// Without shaders the effects cannot be drawn: the preview then shows the plain scene.
TEST_F(SceneEffectDrawingTest, WithoutShadersTheSceneShowsUnfiltered)
{
    if (drawsShaders())
        GTEST_SKIP() << "the scene graph draws shaders";
    refresh({ negative(0), blueFill(-1), negative(-2) });
    const QImage picture = shownWith(kBackground, Qt::green);
    expectColour(picture, kRedOverBlue, Qt::red);
    expectColour(picture, kBlue, Qt::blue);
    expectColour(picture, kBackground, Qt::green);
}
