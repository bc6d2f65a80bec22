import QtQuick 2.15

QtObject {
    signal playerSceneSetJsonChanged(int sceneId)
    signal particlePreviewSceneSended(bool sent)
    signal objectPhysicsSimulationSceneSended(bool sent)

    // The particle preview's parameters of an animation, as the tests set them.
    property string particlePreviewJson: ""

    // The sample parameters by name, and the scenes whose layout copies were made.
    property var sampleJson: ({})
    property var preparedSceneIds: []
    property int stagings: 0

    function sendParticlePreviewScene() { stagings++ }
    function prepareScenePhysicsSimulation(sceneId) { preparedSceneIds.push(sceneId) }
    function getParticleSamplePreviewJson(name) { return sampleJson[name] || "" }
    function getParticlePreviewJson(animationId) { return particlePreviewJson }
    function sendObjectPhysicsSimulationScene(objectId) {}
}
