import QtQuick 2.15

QtObject {
    signal playerSceneSetJsonChanged(int sceneId)
    signal particlePreviewSceneSended(bool sent)
    signal objectPhysicsSimulationSceneSended(bool sent)

    function sendParticlePreviewScene() {}
    function sendObjectPhysicsSimulationScene(objectId) {}
}
