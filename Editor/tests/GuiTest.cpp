// The Gui singleton's constants, input-method switch, camera settings,
// last region and translation context.
#include "ProjectData.h"
#include "quick/FocusHandleItem.h"
#include "quick/Gui.h"

#include "MessageCapture.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

// One row of the expected table: the name as Qt's meta-object system and QML see it, and its
// number.
struct NamedValue {
    const char *name;
    int value;
};

// The 128 int constants, in declaration order (DotsPerRopeSegment,
// the 129th, is a double and is checked on its own).
const NamedValue kIntConstants[] = {
    { "RegionProjectSelect", 100 }, { "RegionProjectCreate", 101 }, { "RegionScene", 0 },
    { "RegionTileset", 1 }, { "RegionAnimation", 2 }, { "RegionObject", 3 }, { "RegionMaterial", 4 },
    { "RegionTransition", 5 }, { "RegionPlugin", 6 },
    { "SubRegionImage", 0 }, { "SubRegionFont", 1 }, { "SubRegionText", 2 }, { "SubRegionMovie", 3 },
    { "SubRegionBgm", 4 }, { "SubRegionSe", 5 }, { "SubRegionVoice", 6 }, { "SubRegionVariable", 7 },
    { "SubRegionSwitch", 8 }, { "SubRegionAnimOnly", 9 },
    { "SubRegionFlow", 10 }, { "SubRegionPortal", 11 },
    { "SubRegionActionProgram", 12 }, { "SubRegionBasicSetting", 13 }, { "SubRegionMoveJump", 14 },
    { "SubRegionDisplayParentChild", 15 }, { "SubRegionDisappear", 16 }, { "SubRegionFireBullet", 17 },
    { "SubRegionEffect", 18 }, { "SubRegionConnect", 19 }, { "SubRegionMoveDispDirection", 20 },
    { "SubRegionPhysics", 21 }, { "SubRegionViewportLight", 22 }, { "SubRegionCommonAction", 23 },
    { "SubRegionAroundCharacterView", 24 }, { "SubRegionInvincible", 25 }, { "SubRegionDamage", 26 },
    { "SubRegionObject", 27 }, { "SubRegionOthers", 28 },
    { "ItemTypeAnimation", 0 }, { "ItemTypeSceneObject", 1 }, { "ItemTypeScenePhysics", 2 },
    { "ItemTypeSceneOthers", 3 }, { "ItemTypePortal", 4 },
    { "PartTypeObject", 0 }, { "PartTypePhysics", 1 }, { "PartTypeOthers", 2 }, { "PartTypePortal", 3 },
    { "StartPointObjectId", 99999999 },
    { "PhysicsTypeDisk", 0 }, { "PhysicsTypeRectangle", 1 }, { "PhysicsTypePin", 2 }, { "PhysicsTypeRope", 3 },
    { "PhysicsTypeSpring", 4 }, { "PhysicsTypeAxis", 5 }, { "PhysicsTypeExplosion", 6 }, { "PhysicsTypeForce", 7 },
    { "OthersTypeCamera", 0 }, { "OthersTypeLineCourse", 1 }, { "OthersTypeCurveCourse", 2 },
    { "OthersTypeCircleCourse", 3 }, { "OthersTypeSlope", 4 }, { "OthersTypeLoop", 5 },
    { "DotsPerMeter", 48 },
    { "SceneCourseTypeLine", 0 }, { "SceneCourseTypeCurve", 1 }, { "SceneCourseTypeCircle", 2 },
    { "FilterEffectNoise", 0 }, { "FilterEffectMosaic", 1 }, { "FilterEffectMonochrome", 2 },
    { "FilterEffectSepia", 3 }, { "FilterEffectNegaPosiReverse", 4 }, { "FilterEffectDefocus", 5 },
    { "FilterEffectChromaticAberration", 6 }, { "FilterEffectDarkness", 7 }, { "FilterEffectDispImage", 8 },
    { "FilterEffectFillColor", 9 }, { "FilterEffectMax", 10 },
    { "AnimMotionDirectionFrameTimelineId", 99999998 },
    { "TypeAction", 0 }, { "TypeActionLink", 1 }, { "TypeActionGroup", 2 },
    { "MaxPlayers", 4 },
    { "SelfObject", -2 }, { "OtherThanSelfObject", -3 }, { "ChildObject", -4 }, { "LockedObject", -5 },
    { "TouchedObject", -6 },
    { "TilesetNormal", 0 }, { "TilesetGimmick", 1 }, { "TilesetAuto", 2 },
    { "AllEffects", -2 }, { "AllParticles", -2 },
    { "QualifierSingle", -1 }, { "QualifierWhole", -2 },
    { "MoveToFront", 0 }, { "MoveOneStepFront", 1 }, { "MoveToBack", 2 }, { "MoveOneStepBack", 3 },
    { "ConnectSlideBegin", 7 },
    { "AppearConditionCameraNear", 0 }, { "AppearConditionAlways", 1 },
    { "ReappearConditionOutOfCamera", 0 }, { "ReappearConditionSceneChangeOnly", 1 },
    { "ReappearConditionByCommand", 2 }, { "ReappearConditionNone", 3 },
    { "DrawModePen", 0 }, { "DrawModeRectangle", 1 }, { "DrawModeBounding", 2 }, { "DrawModeEraser", 3 },
    { "DrawModeBucket", 4 },
    { "LinkTypeNormal", 0 }, { "LinkTypeOpenBunch", 1 }, { "LinkTypeCloseBunch", 2 },
    { "MenuSceneId", 99999999 }, { "ParticlePreviewSceneId", 99999998 }, { "PhysicsSimulationSceneId", 99999999 },
    { "AllDirectionBit", 990 },
    { "CommandContainerCommonAction", 0 }, { "CommandContainerAction", 1 }, { "CommandContainerDisappearAction", 2 },
    { "PcLeftClick", 4 }, { "PcRightClick", 5 }, { "PcMiddleClick", 22 }, { "PcWheelUp", 24 },
    { "PcWheelDown", 26 }, { "PcMousePointer", 28 },
    { "SystemLayerTopMostId", -1 }, { "SystemLayerBackgroundId", -2 },
};

// Program code writes the constants as Gui::Name, in int contexts.
static_assert(Gui::RegionMaterial == 4, "Gui::RegionMaterial is usable from C++");
// Compiles only while the constant converts to int by itself, which a scoped enum would not do.
static_assert(Gui::RegionProjectSelect - 100 == 0, "region constants take part in int arithmetic");
// An exact comparison of doubles works here because both sides come from the same literal.
static_assert(Gui::DotsPerRopeSegment == 4.8, "Gui::DotsPerRopeSegment is a C++ constant");

void registerGuiSingleton()
{
    // Type registration belongs to the process, not to an engine. The static initializer runs
    // once, however many tests call this function.
    static const bool registered = [] {
        qmlRegisterSingletonType<Gui>("Brask.qel", 1, 0, "Gui", &Gui::provider);
        return true;
    }();
    Q_UNUSED(registered)
}

// A QML object that reads the singleton by name as the user interface does.
const char *const kProbeQml = R"(
import QtQml 2.15
import Brask.qel 1.0
QtObject {
    property int regionScene: Gui.RegionScene
    property int regionMaterial: Gui.RegionMaterial
    property var dotsPerRopeSegment: Gui.DotsPerRopeSegment
    function valueOf(name, unused) { return Gui[name]; }
    function typeOf(name, unused) { return typeof Gui[name]; }
    function setIme(window, enabled) { Gui.setIme(window, enabled); }
    function setCameraSizePair(w, h) { Gui.setCameraSize(Qt.size(w, h)); }
    function setCameraSizeInts(w, h) { Gui.setCameraSize(w, h); }
    function keepRatio(keep, unused) { Gui.setKeepCameraSizeRatio(keep); return Gui.getKeepCameraSizeRatio(); }
}
)";

// Gives each test its own QML engine and a probe object that reaches Gui by name. The engine owns
// the singleton its provider returns, so tearing the engine down also ends that Gui, and the next
// test starts without one.
class GuiQmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the component is compiled, because the import in the probe's text is
        // resolved then.
        registerGuiSingleton();
        engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(engine.get());
        // The text comes from memory; the URL names it in error messages.
        component.setData(kProbeQml, QUrl("qrc:/GuiProbe.qml"));
        // The caller owns what create() returns, so the probe is kept in a unique_ptr. It is null
        // when the QML text has an error, which the next line reports.
        probe.reset(component.create());
        ASSERT_TRUE(probe) << component.errorString().toStdString();
    }

    void TearDown() override
    {
        // The probe lives in the engine's context, so it has to go first.
        probe.reset();
        engine.reset();
    }

    // Every probe function takes two arguments; unused ones are left undefined.
    QVariant call(const char *function, const QVariant &a = QVariant(), const QVariant &b = QVariant())
    {
        QVariant result;
        // The meta-object call finds a function by name and argument list, and functions in QML
        // take and return QVariant. With a different number of parameters nothing would be found,
        // which is why the one-argument functions of the probe have an extra "unused".
        const bool ok = QMetaObject::invokeMethod(probe.get(), function, Q_RETURN_ARG(QVariant, result),
                                                  Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        EXPECT_TRUE(ok) << function;
        return result;
    }

    // Declared before the probe, so that the probe also goes first when the members are destroyed
    // without TearDown.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> probe;
};

} // namespace

TEST(GuiConstants, EveryIntConstantHasTheValueOfTheTable)
{
    const QMetaEnum constants = QMetaEnum::fromType<Gui::Constant>();
    for (const NamedValue &expected : kIntConstants) {
        // keyToValue returns -1 for an unknown name, which is also the real value of constants
        // such as QualifierSingle, so only this flag shows that a name is missing.
        bool found = false;
        const int value = constants.keyToValue(expected.name, &found);
        EXPECT_TRUE(found) << expected.name << " is missing";
        EXPECT_EQ(value, expected.value) << expected.name;
    }
}

TEST(GuiConstants, ThereAre128IntConstantsAndNoOthers)
{
    std::set<std::string> names;
    for (const NamedValue &expected : kIntConstants)
        names.insert(expected.name);
    // The set drops repeated names, so a size of 128 proves that none is listed twice. Together
    // with the equal key count and the look-up of every key below, the table and the enum match
    // one to one.
    ASSERT_EQ(names.size(), 128u) << "the table itself names each constant once";

    const QMetaEnum constants = QMetaEnum::fromType<Gui::Constant>();
    EXPECT_EQ(constants.keyCount(), 128);
    for (int i = 0; i < constants.keyCount(); ++i)
        EXPECT_EQ(names.count(constants.key(i)), 1u) << constants.key(i) << " is not in the table";
}

TEST(GuiConstants, AllDirectionBitHasOneBitPerDirectionExceptFive)
{
    // Directions 1 to 9 each set the bit of their own number: 2 + 4 + ... + 512 is 1022, and
    // leaving out direction 5 takes away 32, which gives 990.
    int bits = 0;
    for (int direction = 1; direction <= 9; ++direction) {
        if (direction != 5)
            bits |= 1 << direction;
    }
    EXPECT_EQ(Gui::AllDirectionBit, bits);
}

TEST(GuiConstants, DotsPerRopeSegmentIsTheRealNumber4_8)
{
    Gui gui;
    // Read as a Qt property, because an enum holds only integers. The type check below tells a
    // real number from one that was cut to 4.
    const QVariant value = gui.property("DotsPerRopeSegment");
    EXPECT_EQ(value.userType(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(value.toDouble(), 4.8);
    const QMetaProperty property = gui.metaObject()->property(gui.metaObject()->indexOfProperty("DotsPerRopeSegment"));
    // A constant property has no change signal, and QML may bind to it without a warning.
    EXPECT_TRUE(property.isConstant());
}

TEST_F(GuiQmlTest, QmlReadsEveryConstantThroughTheSingletonName)
{
    // These two were read by bindings when the probe was created; the loop reads the constants by
    // a name given at run time.
    EXPECT_EQ(probe->property("regionScene").toInt(), 0);
    EXPECT_EQ(probe->property("regionMaterial").toInt(), 4);
    for (const NamedValue &expected : kIntConstants) {
        // The type is checked first because a missing constant would be undefined, convert to 0,
        // and pass for every constant whose value is 0.
        EXPECT_EQ(call("typeOf", expected.name).toString().toStdString(), "number") << expected.name;
        EXPECT_EQ(call("valueOf", expected.name).toInt(), expected.value) << "Gui." << expected.name;
    }
}

TEST_F(GuiQmlTest, QmlReadsDotsPerRopeSegmentAsARealNumber)
{
    EXPECT_EQ(call("typeOf", "DotsPerRopeSegment").toString().toStdString(), "number");
    EXPECT_DOUBLE_EQ(probe->property("dotsPerRopeSegment").toDouble(), 4.8);
}

TEST_F(GuiQmlTest, TheQmlSingletonIsTheOneInstance)
{
    // Reads a constant so that the engine has certainly asked the provider before the instance is
    // looked at.
    call("valueOf", "RegionScene");
    ASSERT_NE(Gui::instance(), nullptr);
    EXPECT_EQ(Gui::provider(nullptr, nullptr), Gui::instance()) << "a second request gives the same object";
}

TEST(GuiSingleton, ProviderCreatesOneInstanceAndForgetsItWhenDestroyed)
{
    // Holds only if every Gui of earlier tests is gone, which the fixture's TearDown sees to for
    // the one made by QML.
    ASSERT_EQ(Gui::instance(), nullptr);
    // The object has no parent, so here, where no engine takes it over, the test has to own it.
    std::unique_ptr<QObject> first(Gui::provider(nullptr, nullptr));
    EXPECT_EQ(first.get(), Gui::instance());
    EXPECT_EQ(Gui::provider(nullptr, nullptr), first.get());
    EXPECT_EQ(first->parent(), nullptr);
    first.reset();
    // The static pointer is cleared on destruction; a later request would otherwise return a dead
    // object.
    EXPECT_EQ(Gui::instance(), nullptr);
}

TEST(GuiSingleton, DestructorWritesItsDebugLine)
{
    MessageCapture capture;
    { Gui gui; }
    // The block above has ended by now, so the destructor's line is already in the capture.
    EXPECT_EQ(capture.count("Gui::~Gui"), 1);
}

TEST(GuiIme, TwoSwitchOffsAndOneSwitchOnLeaveTheInputMethodOff)
{
    Gui gui;
    QWindow window;
    // Gui takes windows as QVariant, the form in which QML hands them over.
    const QVariant w = QVariant::fromValue(&window);
    EXPECT_TRUE(gui.isImeEnabled(w));

    // Switches are counted per window, and the input method is on only while the count is 0. Here
    // the count goes 1, 2, 1, 0, so two nested switch-offs need two switch-ons.
    gui.setIme(w, false);
    gui.setIme(w, false);
    EXPECT_EQ(gui.getImeCount(w), 2);
    gui.setIme(w, true);
    EXPECT_FALSE(gui.isImeEnabled(w)) << "one switch-off is still open";
    gui.setIme(w, true);
    EXPECT_TRUE(gui.isImeEnabled(w)) << "the second switch-on attaches it again";
    EXPECT_EQ(gui.getImeCount(w), 0);
}

TEST(GuiIme, AnUnpairedSwitchOnKeepsTheCountAtZero)
{
    Gui gui;
    QWindow window;
    const QVariant w = QVariant::fromValue(&window);
    // The count stops at 0. Were it to drop to -1, the switch-off below would only bring it back
    // to 0 and leave the input method on.
    gui.setIme(w, true);
    EXPECT_EQ(gui.getImeCount(w), 0);
    gui.setIme(w, false);
    EXPECT_FALSE(gui.isImeEnabled(w)) << "the next switch-off detaches at once";
    EXPECT_EQ(gui.getImeCount(w), 1);
}

TEST(GuiIme, WindowsAreCountedApart)
{
    Gui gui;
    QWindow first;
    QWindow second;
    gui.setIme(QVariant::fromValue(&first), false);
    EXPECT_FALSE(gui.isImeEnabled(QVariant::fromValue(&first)));
    EXPECT_TRUE(gui.isImeEnabled(QVariant::fromValue(&second)));
    // The second window is already at 0, so this is an unpaired switch-on; it must not use up the
    // switch-off of the first window.
    gui.setIme(QVariant::fromValue(&second), true);
    EXPECT_FALSE(gui.isImeEnabled(QVariant::fromValue(&first))) << "a switch-on of another window changes nothing";
}

TEST(GuiIme, AWindowPassedAsAnObjectPointerIsFound)
{
    Gui gui;
    QWindow window;
    // Set through a QObject pointer and read through a QWindow pointer: the count belongs to the
    // window, not to the type stored in the variant.
    gui.setIme(QVariant::fromValue<QObject *>(&window), false);
    EXPECT_EQ(gui.getImeCount(QVariant::fromValue(&window)), 1);
}

TEST(GuiIme, AVariantWithoutAWindowOnlyWritesTheFirstDebugLine)
{
    Gui gui;
    QObject notAWindow;
    // An empty variant, two plain values, an object that is no window and a null pointer: none
    // yields a window, so setIme stops after its first line and the input method is reported as
    // on.
    for (const QVariant &v : { QVariant(), QVariant(42), QVariant("window"), QVariant::fromValue(&notAWindow),
                               QVariant::fromValue<QObject *>(nullptr) }) {
        // A new capture for each variant, so that each count starts from zero.
        MessageCapture capture;
        gui.setIme(v, false);
        EXPECT_EQ(capture.count("Gui::setIme"), 1) << v.typeName();
        EXPECT_TRUE(gui.isImeEnabled(v));
    }

    QWindow window;
    MessageCapture capture;
    gui.setIme(QVariant::fromValue(&window), false);
    EXPECT_EQ(capture.count("Gui::setIme"), 3) << "with a window: the call, the record before and after";
}

TEST_F(GuiQmlTest, QmlSwitchesTheInputMethodOfAWindow)
{
    QWindow window;
    // Passed as a QObject pointer, the type the QML engine knows without registering QWindow.
    call("setIme", QVariant::fromValue<QObject *>(&window), false);
    ASSERT_NE(Gui::instance(), nullptr);
    EXPECT_FALSE(Gui::instance()->isImeEnabled(QVariant::fromValue(&window)));
    call("setIme", QVariant::fromValue<QObject *>(&window), true);
    EXPECT_TRUE(Gui::instance()->isImeEnabled(QVariant::fromValue(&window)));
}

TEST(GuiCamera, SettingsAreForwardedToTheFocusHandleItemClass)
{
    Gui gui;
    // The flag and the size belong to the class FocusHandleItem and outlast this Gui and this
    // test, so each test sets a value before it reads one.
    gui.setKeepCameraSizeRatio(true);
    EXPECT_TRUE(FocusHandleItem::getKeepCameraSizeRatio());
    EXPECT_TRUE(gui.getKeepCameraSizeRatio());
    // Changed behind the back of gui: a copy kept in Gui would still say true.
    FocusHandleItem::setKeepCameraSizeRatio(false);
    EXPECT_FALSE(gui.getKeepCameraSizeRatio()) << "Gui reads the class-wide flag";

    gui.setCameraSize(QSize(1280, 720));
    EXPECT_EQ(FocusHandleItem::getCameraSize(), QSize(1280, 720));
    gui.setCameraSize(0, 0);
    EXPECT_EQ(FocusHandleItem::getCameraSize(), QSize(0, 0)) << "0 x 0 is stored as given";
}

TEST_F(GuiQmlTest, QmlSetsTheCameraSizeAsAPairOrAsTwoInts)
{
    // Both calls reach a method of the same name; QML picks the overload by its arguments, one
    // size or two numbers.
    call("setCameraSizePair", 640, 360);
    EXPECT_EQ(FocusHandleItem::getCameraSize(), QSize(640, 360));
    call("setCameraSizeInts", 800, 600);
    EXPECT_EQ(FocusHandleItem::getCameraSize(), QSize(800, 600));
    // Both values are set and read back, so a flag left over from another test cannot satisfy the
    // two checks.
    EXPECT_TRUE(call("keepRatio", true).toBool());
    EXPECT_FALSE(call("keepRatio", false).toBool());
}

TEST(GuiLastRegion, ZeroWithoutAnApplicationWindow)
{
    ProjectData project;
    // Without a window the answer is 0, the same number as RegionScene, so a caller cannot tell
    // the two apart.
    project.setApplicationMain(nullptr);
    EXPECT_EQ(Gui::getLastRegion(), 0);
}

TEST(GuiLastRegion, ReadsTheApplicationWindowsLastRegion)
{
    ProjectData project;
    // A plain object is enough, because the region is read by property name and setProperty adds
    // that property at run time.
    QObject window;
    window.setProperty("lastRegion", int(Gui::RegionMaterial));
    project.setApplicationMain(&window);
    EXPECT_EQ(Gui::getLastRegion(), Gui::RegionMaterial);
    // A second value shows that the window is asked on each call and no earlier answer is kept.
    window.setProperty("lastRegion", int(Gui::RegionProjectCreate));
    EXPECT_EQ(Gui::getLastRegion(), 101);
    // The window is declared after the project and so destroyed first; clearing the pointer keeps
    // the project from holding a dead object.
    project.setApplicationMain(nullptr);
    EXPECT_EQ(Gui::getLastRegion(), 0);
}

TEST(GuiTranslation, TrTranslatesInTheContextGui)
{
    class RecordingTranslator : public QTranslator
    {
    public:
        // No file is loaded, so the base class would report the translator as empty.
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *sourceText, const char *, int) const override
        {
            // Both context and text have to match, so a call of tr in the context of another class
            // would come back untranslated.
            if (QByteArray(context) == "Gui" && QByteArray(sourceText) == "Camera")
                return QString::fromUtf8("カメラ");
            // A null string means "no translation here", and tr then falls back to the source
            // text.
            return QString();
        }
    };
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString camera = Gui::tr("Camera");
    const QString other = Gui::tr("Line course");
    // Taken out before the checks and before the local translator is destroyed. Both texts were
    // fetched while it was installed.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(camera.toStdString(), "カメラ");
    EXPECT_EQ(other.toStdString(), "Line course") << "an untranslated text stays as it is";
}
