#ifndef PLAYERIF_H
#define PLAYERIF_H

#include <QQuickItem>
#include <QTimer>
#include <QVariantList>

#include <memory>

class QJSEngine;
class QQmlEngine;
class PreviewSceneStaging;

// The link to the running runtime during test play: the previews' scenes staged into the
// runtime, and the physics reports written back.
// QML singleton: the engine creates the one instance through provider.
class PlayerIf : public QQuickItem
{
    Q_OBJECT
public:
    explicit PlayerIf(QQuickItem *parent = nullptr);
    ~PlayerIf() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static PlayerIf *instance();

    // The particle preview's walled backdrop scene, sent as image, tileset and scene; the
    // outcome comes as particlePreviewSceneSended.
    Q_INVOKABLE void sendParticlePreviewScene();
    // A scene holding the object pinned to the screen's centre; objectPhysicsSimulationSceneSended.
    Q_INVOKABLE void sendObjectPhysicsSimulationScene(int objectId);
    // Writes a physics report of the test play into the scene (isScene) or the object id, as
    // edits of the caller's transaction.
    Q_INVOKABLE void applyPhysicsInfo(bool isScene, int id, const QString &physicsInfo);
    // The same as one report of a simulation run: every report of the run joins one undo step.
    Q_INVOKABLE void applySimulationReport(bool isScene, int id, const QString &physicsInfo);
    // The parts of the scene whose positions a scene simulation reports: instances of objects
    // with physics, disks, rectangles and ropes, in the scene's order.
    Q_INVOKABLE QVariantList getPhysicsScenePartIdList(int sceneId) const;
    // The particle preview's parameters of a built-in particle sample, so that the sample plays
    // without being imported: "{"layerIdList":[...],"paramObj":{...}}", empty when it cannot be read.
    Q_INVOKABLE QString getParticleSamplePreviewJson(const QString &name) const;
    // The particle preview's parameters of the project's particle animation; empty without one.
    Q_INVOKABLE QString getParticlePreviewJson(int animationId) const;

    // The instances' own copies of their objects' physics layouts, which a report writes into.
    // The simulation itself is run by the view that shows it (its reports through
    // applySimulationReport), so that each report is written once.
    Q_INVOKABLE void prepareScenePhysicsSimulation(int sceneId) const;

    // The name of the undo step of one simulation run.
    static const char *const kSimulationTransaction;

    // Ticks of the give-up clock after which a staging fails.
    static constexpr int kStagingTicks = 50;

signals:
    void particlePreviewSceneSended(bool result);
    void objectPhysicsSimulationSceneSended(bool result);
    void playerSceneSetJsonChanged(int sceneId);
    void playerTilesetSetJsonChanged(int tilesetId);
    void playerImageSetJsonChanged(int imageId);
    void playerPhysicsFeedback(const QString &physicsInfo);

public slots:
    void onTimerTimeout();
    void onPlayerSceneSetJsonChanged(int sceneId);
    void onPlayerTilesetSetJsonChanged(int tilesetId);
    void onPlayerImageSetJsonChanged(int imageId);

private:
    enum class Preview { Particle, Physics };
    // Builds the preview's scene and sends its image, in place of an earlier staging of the kind.
    void start(Preview preview, int objectId);
    // Sends each staging's next record when the echo is of the record it sent last.
    void sendNext(QString (PreviewSceneStaging::*echo)(int), int id);
    std::unique_ptr<PreviewSceneStaging> &staging(Preview preview);
    void finish(Preview preview, bool result);

    static PlayerIf *sInstance;

    QTimer mTimer;
    std::unique_ptr<PreviewSceneStaging> mParticleStaging;
    std::unique_ptr<PreviewSceneStaging> mPhysicsStaging;
};

#endif // PLAYERIF_H
