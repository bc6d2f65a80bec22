#ifndef GUI_H
#define GUI_H

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QVariant>
#include <QWindow>

class QJSEngine;
class QQmlEngine;

// The QML singleton "Gui": the numeric constants that the user interface and the
// program share, the per-window switch of the input method, and the camera
// settings of the scene canvas. Draws nothing.
//
// The int constants are one Q_ENUM: C++ writes Gui::RegionMaterial, QML reads
// Gui.RegionMaterial (QML resolves a singleton's enum keys through its type name).
// DotsPerRopeSegment, the one real-valued constant, is a constant property.
// User-interface thread only.
class Gui : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(double DotsPerRopeSegment READ dotsPerRopeSegment CONSTANT)

public:
    // The values are stored in project data or exchanged with the runtime: they are fixed.
    // Names that share a value are distinct constants all the same.
    enum Constant {
        // Regions (the main window's tabs 0 to 6; the two project screens lie outside)
        RegionProjectSelect = 100,
        RegionProjectCreate = 101,
        RegionScene = 0,
        RegionTileset = 1,
        RegionAnimation = 2,
        RegionObject = 3,
        RegionMaterial = 4,
        RegionTransition = 5,
        RegionPlugin = 6,
        // Sub-regions of the material page
        SubRegionImage = 0,
        SubRegionFont = 1,
        SubRegionText = 2,
        SubRegionMovie = 3,
        SubRegionBgm = 4,
        SubRegionSe = 5,
        SubRegionVoice = 6,
        SubRegionVariable = 7,
        SubRegionSwitch = 8,
        SubRegionAnimOnly = 9,
        // Sub-regions of the transition page
        SubRegionFlow = 10,
        SubRegionPortal = 11,
        // Sub-regions of the object page
        SubRegionActionProgram = 12,
        SubRegionBasicSetting = 13,
        SubRegionMoveJump = 14,
        SubRegionDisplayParentChild = 15,
        SubRegionDisappear = 16,
        SubRegionFireBullet = 17,
        SubRegionEffect = 18,
        SubRegionConnect = 19,
        SubRegionMoveDispDirection = 20,
        SubRegionPhysics = 21,
        SubRegionViewportLight = 22,
        SubRegionCommonAction = 23,
        SubRegionAroundCharacterView = 24,
        SubRegionInvincible = 25,
        SubRegionDamage = 26,
        // Sub-regions of the scene page
        SubRegionObject = 27,
        SubRegionOthers = 28,
        // Scene item types
        ItemTypeAnimation = 0,
        ItemTypeSceneObject = 1,
        ItemTypeScenePhysics = 2,
        ItemTypeSceneOthers = 3,
        ItemTypePortal = 4,
        // Scene part types
        PartTypeObject = 0,
        PartTypePhysics = 1,
        PartTypeOthers = 2,
        PartTypePortal = 3,
        // Start point
        StartPointObjectId = 99999999,
        // Physics part types
        PhysicsTypeDisk = 0,
        PhysicsTypeRectangle = 1,
        PhysicsTypePin = 2,
        PhysicsTypeRope = 3,
        PhysicsTypeSpring = 4,
        PhysicsTypeAxis = 5,
        PhysicsTypeExplosion = 6,
        PhysicsTypeForce = 7,
        // Other part types
        OthersTypeCamera = 0,
        OthersTypeLineCourse = 1,
        OthersTypeCurveCourse = 2,
        OthersTypeCircleCourse = 3,
        OthersTypeSlope = 4,
        OthersTypeLoop = 5,
        // Physics scale (DotsPerRopeSegment is the real-valued constant below)
        DotsPerMeter = 48,
        // Course types
        SceneCourseTypeLine = 0,
        SceneCourseTypeCurve = 1,
        SceneCourseTypeCircle = 2,
        // Filter effects
        FilterEffectNoise = 0,
        FilterEffectMosaic = 1,
        FilterEffectMonochrome = 2,
        FilterEffectSepia = 3,
        FilterEffectNegaPosiReverse = 4,
        FilterEffectDefocus = 5,
        FilterEffectChromaticAberration = 6,
        FilterEffectDarkness = 7,
        FilterEffectDispImage = 8,
        FilterEffectFillColor = 9,
        FilterEffectMax = 10,
        // Animation timeline
        AnimMotionDirectionFrameTimelineId = 99999998,
        // Action graph item types
        TypeAction = 0,
        TypeActionLink = 1,
        TypeActionGroup = 2,
        // Players
        MaxPlayers = 4,
        // Object references
        SelfObject = -2,
        OtherThanSelfObject = -3,
        ChildObject = -4,
        LockedObject = -5,
        TouchedObject = -6,
        // Tileset types
        TilesetNormal = 0,
        TilesetGimmick = 1,
        TilesetAuto = 2,
        // All of a kind
        AllEffects = -2,
        AllParticles = -2,
        // Qualifiers
        QualifierSingle = -1,
        QualifierWhole = -2,
        // Layer order moves
        MoveToFront = 0,
        MoveOneStepFront = 1,
        MoveToBack = 2,
        MoveOneStepBack = 3,
        // Connection
        ConnectSlideBegin = 7,
        // Appear conditions
        AppearConditionCameraNear = 0,
        AppearConditionAlways = 1,
        // Reappear conditions
        ReappearConditionOutOfCamera = 0,
        ReappearConditionSceneChangeOnly = 1,
        ReappearConditionByCommand = 2,
        ReappearConditionNone = 3,
        // Drawing modes
        DrawModePen = 0,
        DrawModeRectangle = 1,
        DrawModeBounding = 2,
        DrawModeEraser = 3,
        DrawModeBucket = 4,
        // Link types
        LinkTypeNormal = 0,
        LinkTypeOpenBunch = 1,
        LinkTypeCloseBunch = 2,
        // Special scene ids
        MenuSceneId = 99999999,
        ParticlePreviewSceneId = 99999998,
        PhysicsSimulationSceneId = 99999999,
        // Directions: bits 1 to 9 except 5, one for each direction number
        AllDirectionBit = 990,
        // Command containers
        CommandContainerCommonAction = 0,
        CommandContainerAction = 1,
        CommandContainerDisappearAction = 2,
        // Mouse inputs
        PcLeftClick = 4,
        PcRightClick = 5,
        PcMiddleClick = 22,
        PcWheelUp = 24,
        PcWheelDown = 26,
        PcMousePointer = 28,
        // System layers
        SystemLayerTopMostId = -1,
        SystemLayerBackgroundId = -2,
    };
    Q_ENUM(Constant)

    static constexpr double DotsPerRopeSegment = 4.8;

    explicit Gui(QQuickItem *parent = nullptr);
    ~Gui() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static Gui *instance();

    double dotsPerRopeSegment() const { return DotsPerRopeSegment; }

    // Switches the input method of the window held by the variant off (enabled
    // false) or back on (enabled true), counting nested requests per window; while
    // the count is above 0 the window's input method is off. An unpaired switch-on
    // does nothing: the count never goes below 0. A variant without a window only
    // writes a debug line.
    // Linux stand-in: Qt has no per-window input-method context to detach, so the
    // platform side is a no-op; the state is recorded and reported by isImeEnabled.
    Q_INVOKABLE void setIme(const QVariant &window, bool enabled);
    // Whether the window's input method is on (true for a variant without a window).
    Q_INVOKABLE bool isImeEnabled(const QVariant &window) const;
    // How many switch-offs of the window are open (0 for a window never switched).
    Q_INVOKABLE int getImeCount(const QVariant &window) const;

    // The scene page's margin around the scene on one axis, in dots (TileGrid::wholeTileSpan).
    Q_INVOKABLE int layoutMargin(int screenSize, int tileSize) const;

    // The redo keys beside the first standard one, which the Edit menu's item holds (a menu item
    // takes one key only): the platform's other redo keys and Ctrl+Y, which not every platform
    // counts among them. Portable texts, each once.
    Q_INVOKABLE QStringList otherRedoKeys() const;

    // Forwarded to the scene canvas's class-wide camera settings (FocusHandleItem).
    Q_INVOKABLE bool getKeepCameraSizeRatio() const;
    Q_INVOKABLE void setKeepCameraSizeRatio(bool keep);
    Q_INVOKABLE void setCameraSize(const QSize &size);
    Q_INVOKABLE void setCameraSize(int width, int height);

    // The editor's main window, handed over by ProjectData::setApplicationMain.
    static void setApplicationMain(QObject *applicationMain);
    // The int property "lastRegion" of that window; 0 when there is none.
    static int getLastRegion();
    // Where an edit of a switch or variable is shown again on undo: the object tab while the
    // user works there (its pages make and pick them), else the material tab.
    static int switchVariableRegion();

    // Gui::tr (source, disambiguation, count) is QObject::tr in the context "Gui",
    // provided by Q_OBJECT.

private:
    // One record per native window handle, kept until the program ends.
    struct ImeRecord {
        int count = 0;          // switch-offs not yet matched by a switch-on
    };

    static QWindow *windowFromVariant(const QVariant &window);

    static Gui *sInstance;
    static QPointer<QObject> sApplicationMain;

    QHash<WId, ImeRecord> mImeRecords;
};

#endif // GUI_H
