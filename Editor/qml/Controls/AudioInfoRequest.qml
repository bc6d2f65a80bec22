import QtQuick 2.15
import Brask.qel 1.0

// Asks the project for a sound file's format. Only the answer to the latest request counts;
// a request without an answer gives up with the processing dialog's time-out.
QtObject {
    id: request
    property var projectData: ProjectData
    // The processing dialog shown while waiting; it calls its callback with false on time-out.
    property var processingDialog
    property int counter: 0
    property var pending: null

    function requestAudioInfo(filename, callback) {
        counter++
        pending = function(success, mediaType, audioFormat, sampleRate, channelCount) {
            pending = null
            processingDialog.callback = null
            processingDialog.hide()
            callback(success, mediaType, audioFormat, sampleRate, channelCount)
        }
        processingDialog.callback = function() {
            pending = null
            callback(false)
        }
        processingDialog.show()
        projectData.requestAudioInfo(counter, filename)
    }

    property Connections projectDataConnections: Connections {
        target: request.projectData
        ignoreUnknownSignals: true
        enabled: request.pending !== null
        function onAudioInfoObtained(soundId, mediaType, audioFormat, sampleRate, channelCount) {
            if (soundId !== request.counter)
                return
            var usable = audioFormat !== "" && sampleRate !== 0 && channelCount !== 0
            request.pending(usable, mediaType, audioFormat, sampleRate, channelCount)
        }
    }
}
