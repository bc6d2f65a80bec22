/*
 * Makes the editor's C++ classes known to QML under one module URI, version 1.0, hands an engine
 * its image providers and loads the window. Shared services come from one table of singletons,
 * while the other classes are registered one by one as types that QML can create. Type
 * registration is global to the process, whereas the image providers belong to the engine they are
 * given to. Types and providers have to be in place before a window that uses them is loaded, as
 * loadWindow sets up neither.
 */
#include "QmlModule.h"

#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlComponent>

#include "ProjectData.h"
#include "SpriteStudio/SsImageItem.h"
#include "ProjectData/AnimationFrameDataService.h"
#include "ProjectData/AnimationMotionDataService.h"
#include "SystemService.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo.h"
#include "quick/AnimationEditor.h"
#include "quick/GridImageItem.h"
#include "quick/ImageItem.h"
#include "quick/TrimImageItem.h"
#include "quick/CaptureItem.h"
#include "quick/AnimGifItem.h"
#include "quick/AnimationMaterialListModel.h"
#include "quick/AnimationMotionMaterialListModel.h"
#include "quick/AnimOnlyAnimationListModel.h"
#include "quick/AnimationMotionListModel.h"
#include "quick/AnimationDirectionListModel.h"
#include "quick/AnimationFrameListModel.h"
#include "quick/AnimationAreaListModel.h"
#include "quick/TimelineCellListItem.h"
#include "quick/TimelineCellMultiSelectionItem.h"
#include "quick/AnimParticleLayerListModel.h"
#include "quick/AnimParticleItem.h"
#include "quick/AnimationImageProvider.h"
#include "quick/PlayerImageProvider.h"
#include "quick/SceneImageProvider.h"
#include "quick/SceneImageCapture.h"
#include "quick/AsyncProcessing.h"
#include "quick/BuildGameItem.h"
#include "quick/Gui.h"
#include "quick/ImageListModel.h"
#include "quick/PluginParameterListModel.h"
#include "quick/ImportExportTreeListModel.h"
#include "quick/InputMappingListModel.h"
#include "quick/FontFamilyListModel.h"
#include "quick/FontImageItem.h"
#include "quick/JoystickItem.h"
#include "quick/MediaPlayerItem.h"
#include "quick/TreeListItemSelectionModel.h"
#include "quick/TreeListModel.h"
#include "quick/PlayerIf.h"
#include "quick/PlayerImageItem.h"
#include "quick/ReferrerListModel.h"
#include "quick/AnimOnlyReferrerListModel.h"
#include "quick/FontReferrerListModel.h"
#include "quick/ImageReferrerListModel.h"
#include "quick/MovieReferrerListModel.h"
#include "quick/SoundReferrerListModel.h"
#include "quick/TextReferrerListModel.h"
#include "quick/SceneCoursePointAssignListModel.h"
#include "quick/SceneCoursePointListModel.h"
#include "quick/PlayerCharacterListModel.h"
#include "quick/ObjectActionCommandListModel.h"
#include "quick/ObjectActionGroupActionListModel.h"
#include "quick/ObjectActionLinkConditionListModel.h"
#include "quick/ObjectActionLinkInputConditionListModel.h"
#include "quick/ObjectGraphItemListModel.h"
#include "quick/ObjectGraphItemSelectionModel.h"
#include "quick/ObjectCommonActionListModel.h"
#include "quick/ObjectAdditionalDisplayListModel.h"
#include "quick/ObjectBulletListModel.h"
#include "quick/ObjectMoveDispDirectionActionListModel.h"
#include "quick/ObjectEffectListModel.h"
#include "quick/ObjectConnectListModel.h"
#include "quick/ObjectViewportLightListModel.h"
#include "quick/ObjectInvincibleListModel.h"
#include "quick/ObjectDamagedListModel.h"
#include "quick/SceneObjectActionCommandListModel.h"
#include "quick/SceneObjectActionIdListModel.h"
#include "quick/ScenePartPhysics.h"
#include "quick/TileAnimationItem.h"
#include "quick/TilesetAnimationModel.h"
#include "quick/TilesetImageItem.h"
#include "quick/LayoutImageItem.h"
#include "quick/LayoutBgItem.h"
#include "quick/GridItem.h"
#include "quick/AreaItem.h"
#include "quick/LayoutFrontItem.h"
#include "quick/ScenePartItem.h"
#include "quick/FocusHandleItem.h"
#include "quick/SceneFilterEffectListModel.h"
#include "quick/SceneLayerListModel.h"
#include "quick/PartsListModel.h"
#include "quick/SceneTilesetListModel.h"
#include "quick/TilesetGimmickAssignListModel.h"
#include "quick/TilesetGimmickConditionListModel.h"
#include "quick/TransitionConditionListModel.h"
#include "quick/TransitionFlowGroupScreenListModel.h"
#include "quick/ObjectActionGraphItem.h"
#include "quick/TransitionFlowItemListModel.h"
#include "quick/TransitionFlowLinkInputConditionListModel.h"
#include "quick/TransitionMoveChangeSwitchVariableListModel.h"
#include "quick/SwitchVariableSelectListModel.h"
#include "quick/TransitionPostMoveObjectActionListModel.h"
#include "tool/FontSupport.h"

#include <qqml.h>

namespace {

// Each instantiation is an ordinary function taking only a name, with T fixed at compile time.
// That lets the table hold classes of different types behind one kind of function pointer.
template<class T>
void registerSingleton(const char *name)
{
    // T needs a static provider with the signature Qt expects. The engine calls it when QML first
    // uses the singleton, not here, so registering creates no object. An object it returns belongs
    // to the engine unless its ownership was set to C++.
    qmlRegisterSingletonType<T>(QmlModule::kUri, 1, 0, name, T::provider);
}

// Builds one table row: the QML name, the class's meta-object and its registration function. Only
// the address of the static meta-object is taken, so a row can be read without any instance of T.
// The name pointer is stored as it is and must outlive the table; string literals do.
template<class T>
QmlModule::Singleton singleton(const char *name)
{
    return { name, &T::staticMetaObject, &registerSingleton<T> };
}

} // namespace

// The list is built on the first call and the same one is returned from then on, so the reference
// stays valid after the call. A new singleton needs only a row here: registerTypes walks the list
// and picks it up.
const QList<QmlModule::Singleton> &QmlModule::singletons()
{
    static const QList<Singleton> list = {
        singleton<ProjectData>("ProjectData"),
        singleton<SystemService>("SystemService"),
        singleton<UndoRedo>("UndoRedo"),
        singleton<Gui>("Gui"),
        singleton<TutorialManager>("TutorialManager"),
        singleton<PlayerIf>("PlayerIf"),
        singleton<BuildGameItem>("BuildGameItem"),
        singleton<AsyncProcessing>("AsyncProcessing"),
    };
    return list;
}

void QmlModule::registerTypes()
{
    // The filter shaders live in the core library, which the linker would otherwise drop.
    Q_INIT_RESOURCE(shaders);
    // Q_INIT_RESOURCE takes the base name of the resource collection and must not be used inside a
    // namespace, so these calls cannot move into the unnamed one above.
    Q_INIT_RESOURCE(icons);
    // The theme loads its fonts from the resources as soon as it is first used.
    FontSupport::initBuiltInFonts();
    // Each row carries its own function, so the loop registers every singleton without knowing its
    // class.
    for (const Singleton &entry : singletons())
        entry.registerType(entry.name);
    // From here on each class becomes a type that QML creates itself, so it has to be a QObject
    // with a default constructor. QML names must start with a capital letter. The compiler checks
    // the class but not the string: a misspelt name builds, and shows up only when a QML document
    // that uses the right one fails to load.
    qmlRegisterType<AnimationEditor>(kUri, 1, 0, "AnimationEditor");
    qmlRegisterType<ImageItem>(kUri, 1, 0, "ImageItem");
    qmlRegisterType<GridImageItem>(kUri, 1, 0, "GridImageItem");
    qmlRegisterType<TrimImageItem>(kUri, 1, 0, "TrimImageItem");
    qmlRegisterType<CaptureItem>(kUri, 1, 0, "CaptureItem");
    qmlRegisterType<AnimGifItem>(kUri, 1, 0, "AnimGifItem");
    qmlRegisterType<SsImageItem>(kUri, 1, 0, "SsImageItem");
    qmlRegisterType<AnimationMaterialListModel>(kUri, 1, 0, "AnimationMaterialListModel");
    qmlRegisterType<AnimationMotionMaterialListModel>(kUri, 1, 0, "AnimationMotionMaterialListModel");
    qmlRegisterType<AnimOnlyAnimationListModel>(kUri, 1, 0, "AnimOnlyAnimationListModel");
    qmlRegisterType<AnimationMotionListModel>(kUri, 1, 0, "AnimationMotionListModel");
    qmlRegisterType<AnimationDirectionListModel>(kUri, 1, 0, "AnimationDirectionListModel");
    qmlRegisterType<AnimationFrameListModel>(kUri, 1, 0, "AnimationFrameListModel");
    qmlRegisterType<AnimationAreaListModel>(kUri, 1, 0, "AnimationAreaListModel");
    qmlRegisterType<TimelineCellListItem>(kUri, 1, 0, "TimelineCellListItem");
    qmlRegisterType<TimelineCellMultiSelectionItem>(kUri, 1, 0, "TimelineCellMultiSelectionItem");
    qmlRegisterType<AnimParticleLayerListModel>(kUri, 1, 0, "AnimParticleLayerListModel");
    qmlRegisterType<AnimParticleItem>(kUri, 1, 0, "AnimParticleItem");
    // The two data services are creatable types, unlike the services in the singleton table: each
    // element written in QML gets an object of its own, and state kept in one is not seen in
    // another.
    qmlRegisterType<AnimationFrameDataService>(kUri, 1, 0, "AnimationFrameDataService");
    qmlRegisterType<AnimationMotionDataService>(kUri, 1, 0, "AnimationMotionDataService");
    qmlRegisterType<ImageListModel>(kUri, 1, 0, "ImageListModel");
    qmlRegisterType<PluginParameterListModel>(kUri, 1, 0, "PluginParameterListModel");
    qmlRegisterType<ImportExportTreeListModel>(kUri, 1, 0, "ImportExportTreeListModel");
    qmlRegisterType<InputMappingListModel>(kUri, 1, 0, "InputMappingListModel");
    qmlRegisterType<FontFamilyListModel>(kUri, 1, 0, "FontFamilyListModel");
    qmlRegisterType<FontImageItem>(kUri, 1, 0, "FontImageItem");
    qmlRegisterType<JoystickItem>(kUri, 1, 0, "JoystickItem");
    qmlRegisterType<MediaPlayerItem>(kUri, 1, 0, "MediaPlayerItem");
    qmlRegisterType<PlayerImageItem>(kUri, 1, 0, "PlayerImageItem");
    // Registration covers exactly the class named. Even where one model derives from another, QML
    // can create the derived one only through a line of its own, so every variant is listed.
    qmlRegisterType<ReferrerListModel>(kUri, 1, 0, "ReferrerListModel");
    qmlRegisterType<ImageReferrerListModel>(kUri, 1, 0, "ImageReferrerListModel");
    qmlRegisterType<FontReferrerListModel>(kUri, 1, 0, "FontReferrerListModel");
    qmlRegisterType<TextReferrerListModel>(kUri, 1, 0, "TextReferrerListModel");
    qmlRegisterType<MovieReferrerListModel>(kUri, 1, 0, "MovieReferrerListModel");
    qmlRegisterType<SoundReferrerListModel>(kUri, 1, 0, "SoundReferrerListModel");
    qmlRegisterType<AnimOnlyReferrerListModel>(kUri, 1, 0, "AnimOnlyReferrerListModel");
    qmlRegisterType<ScenePartPhysics>(kUri, 1, 0, "ScenePartPhysics");
    qmlRegisterType<SceneCoursePointAssignListModel>(kUri, 1, 0, "SceneCoursePointAssignListModel");
    qmlRegisterType<SceneCoursePointListModel>(kUri, 1, 0, "SceneCoursePointListModel");
    qmlRegisterType<PlayerCharacterListModel>(kUri, 1, 0, "PlayerCharacterListModel");
    qmlRegisterType<SceneObjectActionCommandListModel>(kUri, 1, 0, "SceneObjectActionCommandListModel");
    qmlRegisterType<ObjectActionCommandListModel>(kUri, 1, 0, "ObjectActionCommandListModel");
    qmlRegisterType<ObjectGraphItemListModel>(kUri, 1, 0, "ObjectGraphItemListModel");
    qmlRegisterType<ObjectGraphItemSelectionModel>(kUri, 1, 0, "ObjectGraphItemSelectionModel");
    qmlRegisterType<ObjectActionGroupActionListModel>(kUri, 1, 0, "ObjectActionGroupActionListModel");
    qmlRegisterType<ObjectActionLinkConditionListModel>(kUri, 1, 0, "ObjectActionLinkConditionListModel");
    qmlRegisterType<ObjectActionLinkInputConditionListModel>(kUri, 1, 0, "ObjectActionLinkInputConditionListModel");
    qmlRegisterType<ObjectCommonActionListModel>(kUri, 1, 0, "ObjectCommonActionListModel");
    qmlRegisterType<ObjectAdditionalDisplayListModel>(kUri, 1, 0, "ObjectAdditionalDisplayListModel");
    qmlRegisterType<ObjectBulletListModel>(kUri, 1, 0, "ObjectBulletListModel");
    qmlRegisterType<ObjectMoveDispDirectionActionListModel>(kUri, 1, 0, "ObjectMoveDispDirectionActionListModel");
    qmlRegisterType<ObjectEffectListModel>(kUri, 1, 0, "ObjectEffectListModel");
    qmlRegisterType<ObjectConnectListModel>(kUri, 1, 0, "ObjectConnectListModel");
    qmlRegisterType<ObjectViewportLightListModel>(kUri, 1, 0, "ObjectViewportLightListModel");
    qmlRegisterType<ObjectInvincibleListModel>(kUri, 1, 0, "ObjectInvincibleListModel");
    qmlRegisterType<ObjectDamagedListModel>(kUri, 1, 0, "ObjectDamagedListModel");
    qmlRegisterType<SceneObjectActionIdListModel>(kUri, 1, 0, "SceneObjectActionIdListModel");
    qmlRegisterType<TileAnimationItem>(kUri, 1, 0, "TileAnimationItem");
    qmlRegisterType<TilesetAnimationModel>(kUri, 1, 0, "TilesetAnimationModel");
    qmlRegisterType<TilesetImageItem>(kUri, 1, 0, "TilesetImageItem");
    qmlRegisterType<LayoutImageItem>(kUri, 1, 0, "LayoutImageItem");
    qmlRegisterType<LayoutBgItem>(kUri, 1, 0, "LayoutBgItem");
    qmlRegisterType<GridItem>(kUri, 1, 0, "GridItem");
    qmlRegisterType<ScenePartItem>(kUri, 1, 0, "ScenePartItem");
    qmlRegisterType<LayoutFrontItem>(kUri, 1, 0, "LayoutFrontItem");
    qmlRegisterType<AreaItem>(kUri, 1, 0, "AreaItem");
    qmlRegisterType<FocusHandleItem>(kUri, 1, 0, "FocusHandleItem");
    qmlRegisterType<SceneTilesetListModel>(kUri, 1, 0, "SceneTilesetListModel");
    qmlRegisterType<PartsListModel>(kUri, 1, 0, "PartsListModel");
    qmlRegisterType<SceneLayerListModel>(kUri, 1, 0, "SceneLayerListModel");
    qmlRegisterType<SceneFilterEffectListModel>(kUri, 1, 0, "SceneFilterEffectListModel");
    qmlRegisterType<TilesetGimmickConditionListModel>(kUri, 1, 0, "TilesetGimmickConditionListModel");
    qmlRegisterType<TilesetGimmickAssignListModel>(kUri, 1, 0, "TilesetGimmickAssignListModel");
    qmlRegisterType<TreeListModel>(kUri, 1, 0, "TreeListModel");
    qmlRegisterType<TreeListItemSelectionModel>(kUri, 1, 0, "TreeListItemSelectionModel");
    // The registrations do not depend on one another's order, since names are looked up only when
    // QML is loaded. A new type can go wherever it reads best.
    qmlRegisterType<TransitionFlowItemListModel>(kUri, 1, 0, "TransitionFlowItemListModel");
    qmlRegisterType<ObjectActionGraphItem>(kUri, 1, 0, "ObjectActionGraphItem");
    qmlRegisterType<SceneImageCapture>(kUri, 1, 0, "SceneImageCapture");
    qmlRegisterType<TransitionFlowGroupScreenListModel>(kUri, 1, 0, "TransitionFlowGroupScreenListModel");
    qmlRegisterType<TransitionFlowLinkInputConditionListModel>(kUri, 1, 0, "TransitionFlowLinkInputConditionListModel");
    qmlRegisterType<TransitionConditionListModel>(kUri, 1, 0, "TransitionConditionListModel");
    qmlRegisterType<TransitionMoveChangeSwitchVariableListModel>(kUri, 1, 0, "TransitionMoveChangeSwitchVariableListModel");
    qmlRegisterType<SwitchVariableSelectListModel>(kUri, 1, 0, "SwitchVariableSelectListModel");
    qmlRegisterType<TransitionPostMoveObjectActionListModel>(kUri, 1, 0, "TransitionPostMoveObjectActionListModel");
}

// The engine takes ownership of the providers, so they are not deleted here and each engine needs
// a set of its own. Registering an id again on the same engine replaces the earlier provider.
void QmlModule::addImageProviders(QQmlEngine *engine)
{
    engine->addImageProvider(QStringLiteral("sceneimage"), new SceneImageProvider());
    engine->addImageProvider(QStringLiteral("animation"), new AnimationImageProvider());
    engine->addImageProvider(QStringLiteral("player"), new PlayerImageProvider());
}

// Needs a running QGuiApplication, because the font database cannot be used without one. The order
// of the steps matters: root context first, then the background load, then the fonts, and the real
// load last.
void QmlModule::loadWindow(QQmlApplicationEngine *engine, const QUrl &url)
{
    // Done before any component of the window starts to load, so that its bindings meet a root
    // context that is already set up.
    TutorialManager::addToRootContext(engine);
    // The window's types load on the engine's loader thread while the font database fills
    // here; the load below then waits only for what is left of them.
    QQmlComponent typesAhead(engine, url, QQmlComponent::Asynchronous);
    // Filled before the theme adds its fonts: Qt reads every font added to a database that is
    // not filled yet once more when it fills.
    QFontDatabase filledDatabase;
    // Only the effect of constructing the database is wanted; the macro keeps the compiler from
    // warning about an unused variable. typesAhead is never asked to create anything either: it
    // stays alive until the function returns, so what it has loaded is still held when the load
    // below asks for the same URL. That load is the one that creates the window.
    Q_UNUSED(filledDatabase)
    engine->load(url);
}
