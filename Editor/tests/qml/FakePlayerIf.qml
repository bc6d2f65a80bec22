import QtQuick 2.15

QtObject {
    signal playerSceneSetJsonChanged(int sceneId)
    signal particlePreviewSceneSended(bool sent)
    signal objectPhysicsSimulationSceneSended(bool sent)

    // The particle preview's parameters of an animation, as the tests set them.
    property string particlePreviewJson: ""

    function sendParticlePreviewScene() {}
    function getParticlePreviewJson(animationId) { return particlePreviewJson }
    function sendObjectPhysicsSimulationScene(objectId) {}
}
