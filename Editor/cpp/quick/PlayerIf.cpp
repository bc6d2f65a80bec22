/*
 * Stages two kinds of preview scenes into a connected player, record by record, and hands physics
 * reports to the project. start builds a staging and sends its image message; the echo signals
 * then lead sendNext to send what follows, until the scene's echo lets finish report success. A
 * timer ends a staging whose echoes stay away, and a lost connection ends it at the next image or
 * tileset echo. The particle and the physics staging live side by side in their own slots but
 * share the timer, so finish stops it once both slots are empty.
 */
#include "PlayerIf.h"

#include "ParticlePreviewParameters.h"
#include "PreviewSceneBuilder.h"
#include "PreviewSceneStaging.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PhysicsInfoApply.h"
#include "ProjectData/ProjectCollections.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePhysicsUpkeep.h"
#include "UndoRedo.h"
#include "quick/Gui.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/PlayerIf";

} // namespace

PlayerIf *PlayerIf::sInstance = nullptr;
const char *const PlayerIf::kSimulationTransaction = "applyPhysicsSimulation";

PlayerIf::PlayerIf(QQuickItem *parent)
    : QQuickItem(parent)
{
    qDebug() << kSource << "PlayerIf::PlayerIf" << __LINE__;
    // Registered here and not in provider, so that an instance made in another way is found as
    // well; the latest one made wins.
    sInstance = this;
    connect(this, &PlayerIf::playerSceneSetJsonChanged, this, &PlayerIf::onPlayerSceneSetJsonChanged);
    connect(this, &PlayerIf::playerTilesetSetJsonChanged, this, &PlayerIf::onPlayerTilesetSetJsonChanged);
    connect(this, &PlayerIf::playerImageSetJsonChanged, this, &PlayerIf::onPlayerImageSetJsonChanged);
    // The clock runs only while a staging waits, so that an idle editor sleeps.
    mTimer.setParent(this);
    // At 100 ms a tick, the 50 ticks of kStagingTicks come to about five seconds.
    mTimer.setInterval(100);
    connect(&mTimer, &QTimer::timeout, this, &PlayerIf::onTimerTimeout);
}

void PlayerIf::prepareScenePhysicsSimulation(int sceneId) const
{
    if (ProjectData *project = ProjectData::instance())
        ScenePhysicsUpkeep::createSceneObjectPhysicsPartHash(*project, sceneId);
}

void PlayerIf::applySimulationReport(bool isScene, int id, const QString &physicsInfo)
{
    // Without an undo stack the report is dropped, not written outside a step.
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!undoRedo)
        return;
    const QString name = QString::fromLatin1(kSimulationTransaction);
    // A report after one of the same run merges into its step; the run's first begins it.
    const bool merging = undoRedo->lastTransactionName() == name;
    if (merging)
        undoRedo->beginSingle(name);
    else
        undoRedo->beginSequence(name);
    applyPhysicsInfo(isScene, id, physicsInfo);
    // The flag was read before the step began, so the end matches the begin even if beginning
    // changes the last transaction's name.
    if (merging)
        undoRedo->endSingle();
    else
        undoRedo->endSequence();
}

PlayerIf::~PlayerIf()
{
    qDebug() << kSource << "PlayerIf::~PlayerIf" << __LINE__;
    // A newer instance may have taken the place by now and must stay registered.
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *PlayerIf::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new PlayerIf();
}

PlayerIf *PlayerIf::instance()
{
    return sInstance;
}

void PlayerIf::sendParticlePreviewScene()
{
    start(Preview::Particle, -1);
}

void PlayerIf::sendObjectPhysicsSimulationScene(int objectId)
{
    start(Preview::Physics, objectId);
}

void PlayerIf::applyPhysicsInfo(bool isScene, int id, const QString &physicsInfo)
{
    if (ProjectData *project = ProjectData::instance())
        PhysicsInfoApply(*project, isScene, id).apply(physicsInfo);
}

QVariantList PlayerIf::getPhysicsScenePartIdList(int sceneId) const
{
    QVariantList ids;
    ProjectData *project = ProjectData::instance();
    const SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    if (!scene) {
        qWarning() << kSource << "PlayerIf::getPhysicsScenePartIdList" << __LINE__ << "sceneData not found" << sceneId;
        return ids;
    }
    for (const ScenePartData *part : scene->scenePartList.items) {
        if (part->partType == Gui::PartTypeObject) {
            const int objectId = part->sceneObject.objectId();
            if (!project->collection<ObjectData>().getData(objectId)) {
                qWarning() << kSource << "PlayerIf::getPhysicsScenePartIdList" << __LINE__ << "objectData not found"
                           << objectId;
                // This leaves the whole loop: the ids gathered so far are returned and the parts
                // after this one are not looked at. With parts 1, 2, 3 and the object of 2 gone,
                // the list holds at most 1.
                break;
            }
            if (project->getObjectDataValue(objectId, "physicsSettingFlag").toBool())
                ids.append(part->getId());
        } else if (part->partType == Gui::PartTypePhysics
                   && (part->physics.type == Gui::PhysicsTypeDisk || part->physics.type == Gui::PhysicsTypeRectangle
                       || part->physics.type == Gui::PhysicsTypeRope)) {
            // These three kinds are listed without looking at a flag, while an instance above
            // needs its object's physicsSettingFlag.
            ids.append(part->getId());
        }
    }
    qDebug() << kSource << "PlayerIf::getPhysicsScenePartIdList" << __LINE__ << sceneId << ids;
    return ids;
}

QString PlayerIf::getParticleSamplePreviewJson(const QString &name) const
{
    const ProjectData *project = ProjectData::instance();
    return project ? ParticlePreviewParameters::sampleJson(*project, name) : QString();
}

QString PlayerIf::getParticlePreviewJson(int animationId) const
{
    const ProjectData *project = ProjectData::instance();
    const AnimationData *animation = project ? project->collection<AnimationData>().getData(animationId) : nullptr;
    if (!animation) {
        qWarning() << kSource << "PlayerIf::getParticlePreviewJson" << __LINE__ << "animationData not found" << animationId;
        return QString();
    }
    return ParticlePreviewParameters::animationJson(*project, *animation);
}

// Returns the slot itself, not its content, so that callers can reset it or move a new staging
// into it.
std::unique_ptr<PreviewSceneStaging> &PlayerIf::staging(Preview preview)
{
    return preview == Preview::Particle ? mParticleStaging : mPhysicsStaging;
}

void PlayerIf::start(Preview preview, int objectId)
{
    // The earlier staging of this kind goes first and without a signal, so that late echoes cannot
    // advance it; the signal that follows speaks for the new request alone.
    staging(preview).reset();
    ProjectData *project = ProjectData::instance();
    if (!project || project->getConnectionCount() == 0) {
        qWarning() << kSource << "PlayerIf::start" << __LINE__ << "WebSocket is unavailable";
        finish(preview, false);
        return;
    }
    std::unique_ptr<PreviewSceneStaging> staged = preview == Preview::Particle
        ? PreviewSceneBuilder::particleScene(*project)
        : PreviewSceneBuilder::physicsScene(*project, objectId);
    // A builder that gives no scene still ends in the failure signal, so the caller gets an answer
    // for a request that cannot be staged.
    if (!staged) {
        finish(preview, false);
        return;
    }
    // Sent while the local pointer still owns the staging; after the move below, staged is null.
    project->sendMessageToPlayer(staged->imageMessage());
    staging(preview) = std::move(staged);
    // Starting a running timer begins its current interval anew, which also delays the next tick
    // of the other preview's staging.
    mTimer.start();
}

// The echo argument names the staging's method for the kind of record that came back, so that
// image and tileset echoes share one path. An echo does not tell which preview it belongs to,
// hence both stagings are asked.
void PlayerIf::sendNext(QString (PreviewSceneStaging::*echo)(int), int id)
{
    ProjectData *project = ProjectData::instance();
    for (Preview preview : { Preview::Particle, Preview::Physics }) {
        std::unique_ptr<PreviewSceneStaging> &staged = staging(preview);
        if (!staged)
            continue;
        if (!project || project->getConnectionCount() == 0) {
            qWarning() << kSource << "PlayerIf::sendNext" << __LINE__ << "WebSocket is unavailable";
            finish(preview, false);
            continue;
        }
        const QString next = ((*staged).*echo)(id);
        // An empty answer means that this staging has nothing to send for the echo; it stays in
        // its slot and goes on waiting.
        if (!next.isEmpty())
            project->sendMessageToPlayer(next);
    }
}

void PlayerIf::onPlayerImageSetJsonChanged(int imageId)
{
    qDebug() << kSource << "PlayerIf::onPlayerImageSetJsonChanged" << __LINE__ << imageId;
    sendNext(&PreviewSceneStaging::onImageEcho, imageId);
}

void PlayerIf::onPlayerTilesetSetJsonChanged(int tilesetId)
{
    qDebug() << kSource << "PlayerIf::onPlayerTilesetSetJsonChanged" << __LINE__ << tilesetId;
    sendNext(&PreviewSceneStaging::onTilesetEcho, tilesetId);
}

void PlayerIf::onPlayerSceneSetJsonChanged(int sceneId)
{
    qDebug() << kSource << "PlayerIf::onPlayerSceneSetJsonChanged" << __LINE__ << sceneId;
    for (Preview preview : { Preview::Particle, Preview::Physics }) {
        // The scene is the last record of a staging, so its echo leads to no further message but
        // to the successful end.
        if (staging(preview) && staging(preview)->onSceneEcho(sceneId))
            finish(preview, true);
    }
}

void PlayerIf::onTimerTimeout()
{
    for (Preview preview : { Preview::Particle, Preview::Physics }) {
        if (staging(preview) && staging(preview)->tick(kStagingTicks)) {
            qDebug() << kSource << "PlayerIf::onTimerTimeout" << __LINE__ << "gave up";
            finish(preview, false);
        }
    }
}

void PlayerIf::finish(Preview preview, bool result)
{
    // The slot is emptied and the timer settled before the signal, so that a listener may start
    // the next preview at once without its staging being dropped or its clock stopped here.
    staging(preview).reset();
    if (!mParticleStaging && !mPhysicsStaging)
        mTimer.stop();
    if (preview == Preview::Particle)
        emit particlePreviewSceneSended(result);
    else
        emit objectPhysicsSimulationSceneSended(result);
}
