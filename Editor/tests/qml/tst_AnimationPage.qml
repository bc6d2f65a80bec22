import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Animation"
import "../../qml/MainWindow/Object/ObjectSettingChoices.js" as Choices

// The animation page and its parts build without a project.
TestCase {
    id: testCase
    name: "AnimationPage"
    when: windowShown

    function test_builds_data() {
        return ["Animation", "AnimationFramePreview", "AnimationItemList", "AnimationValueField", "AnimationParticleSetting", "ParticleLayerListView",
                "Timeline"].map(function(file) {
            return { tag: file, file: file }
        })
    }

    function test_builds(data) {
        var component = Qt.createComponent("../../qml/MainWindow/Animation/" + data.file + ".qml")
        compare(component.status, Component.Ready, component.errorString())
        var object = component.createObject(testCase, { "width": 400, "height": 300 })
        verify(object !== null, data.file)
        object.destroy()
    }

    // The frame preview lays the project's tile grid under the frame, a line through its centre.
    function test_theFramePreviewShowsTheTileGridThroughItsCentre() {
        var component = Qt.createComponent("../../qml/MainWindow/Animation/AnimationFramePreview.qml")
        compare(component.status, Component.Ready, component.errorString())
        var preview = component.createObject(testCase, { "width": 200, "height": 150 })
        var grid = findChild(preview, "framePreviewGrid")
        verify(grid, "the preview shows no grid")
        compare([grid.gridWidth, grid.gridHeight], [ProjectData.tileWidth, ProjectData.tileHeight])
        verify(Math.abs(grid.originX * grid.scaling - preview.width / 2) <= grid.scaling / 2, "no line through the centre")
        verify(Math.abs(grid.originY * grid.scaling - preview.height / 2) <= grid.scaling / 2)
        preview.destroy()
    }

    // A template image that cannot be added takes back only what its own step recorded: the
    // user's edit before it stays.
    function test_aFailedTemplateImageKeepsThePreviousEdit() {
        UndoRedo.clear()
        UndoRedo.beginSequence("addAnimation")
        var particle = ProjectData.addAnimationParticleSample(-1, ProjectData.getVacantAnimationName("smoke", 3), "Bonfire")
        UndoRedo.endSequence()
        verify(particle >= 0)
        UndoRedo.beginSequence("userEdit")
        ProjectData.setAnimationDataValue(particle, "memo", "kept")
        UndoRedo.endSequence()
        var component = Qt.createComponent("../../qml/MainWindow/Animation/AnimationParticleSetting.qml")
        compare(component.status, Component.Ready, component.errorString())
        var setting = createTemporaryObject(component, testCase, { "width": 400, "height": 300, "animationId": particle })
        verify(!setting.addTemplateImage("/no/such/folder/picture.png"))
        compare(ProjectData.getAnimationDataValue(particle, "memo"), "kept", "the previous edit stays")
        UndoRedo.undo()
        compare(ProjectData.getAnimationDataValue(particle, "memo"), "", "the next undo takes back that edit")
        UndoRedo.undo()
        UndoRedo.clear()
    }

    Component { id: animationModelComponent; TreeListModel { dataType: ProjectData.DataTypeAnimation } }

    // The value field with that label among the page's items, null for none.
    function field(item, label) {
        if (item.label === label && item.edited !== undefined)
            return item
        for (var i = 0; i < item.children.length; i++) {
            var found = field(item.children[i], label)
            if (found)
                return found
        }
        return null
    }

    Component { id: animOnlyModelComponent; TreeListModel { dataType: ProjectData.DataTypeAnimOnly } }
    Component { id: editorComponent; AnimationEditor {} }

    // A page showing a motion whose one direction draws from a SpriteStudio resource.
    function animOnlyPage() {
        var resources = createTemporaryObject(animOnlyModelComponent, testCase)
        UndoRedo.beginSequence("addAnimOnly")
        var resource = resources.addItem(resources.getRootIndex(), ProjectData.getVacantAnimOnlyName("wide", -1))
        compare(ProjectData.updateAnimOnly(resource, SystemService.getLocalFileFromUrl(Qt.resolvedUrl("data/wide.sspj"))), true)
        UndoRedo.endSequence()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("knight", 3))
        var editor = createTemporaryObject(editorComponent, testCase, { "animationId": animationId })
        editor.setResourceInfoList([[1, false, resource, 1, 1]])
        UndoRedo.endSequence()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/Animation.qml"), testCase,
                                         { "width": 800, "height": 600 })
        page.animationId = animationId
        page.reload()
        page.addRecord("addAnimationMotion", page.motionModel, -1)
        tryVerify(function() { return page.motionId >= 0 && page.directionId >= 0 })
        return { "page": page, "editor": editor }
    }

    // A direction drawing from a SpriteStudio resource starts with its first animation; the page
    // lists the resource's animations with their lengths, a click plays another and makes the
    // direction's frames from its keys, and one undo takes both back.
    function test_aDirectionPlaysTheSpriteStudioAnimationChosenOnItsPage() {
        UndoRedo.clear()
        var made = animOnlyPage()
        var page = made.page
        var editor = made.editor
        var animationId = page.animationId
        var played = function() {
            return ProjectData.getAnimationDirectionDataValue(animationId, page.motionId, page.directionId, "animationName")
        }
        compare(played(), "wide/Setup")
        var spin = null
        tryVerify(function() { spin = findChild(page, "directionAnimation_wide/spin"); return spin !== null })
        compare(spin.text, "wide/spin  1s 0f")
        verify(findChild(page, "directionAnimation_wide/Setup").checked)
        spin.clicked()
        compare(played(), "wide/spin")
        // Keys at frames 0 and 9 of 10, at 10 frames a second.
        var lengths = editor.frames(page.motionId, page.directionId).map(function(frame) { return frame.frameCount300 })
        compare(lengths, [270, 30])
        tryVerify(function() { return findChild(page, "directionAnimation_wide/spin").checked })
        UndoRedo.undo()
        page.reload()
        compare(played(), "wide/Setup")
        compare(editor.frames(page.motionId, page.directionId).length, 1)
        UndoRedo.clear()
    }

    // The frame preview draws a SpriteStudio frame in the frame's colour and opacity, as it draws
    // a cell of an image sheet.
    function test_theFramePreviewTintsASpriteStudioFrame() {
        UndoRedo.clear()
        var page = animOnlyPage().page
        var preview = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/AnimationFramePreview.qml"),
                                            testCase, { "animationId": page.animationId, "motionId": page.motionId,
                                                        "directionId": page.directionId })
        var spriteStudio = findChild(preview, "framePreviewSpriteStudio")
        verify(preview.spriteStudioFile !== "", "the frame draws from no SpriteStudio project")
        compare(testFiles.spriteStudioState(spriteStudio).tint, [255, 255, 255, 255])
        UndoRedo.beginSequence("tint")
        var frameId = page.frameModel.getIdByIndex(0)
        ProjectData.setAnimationFrameDataValue(page.animationId, page.motionId, page.directionId, frameId, "g", 0)
        ProjectData.setAnimationFrameDataValue(page.animationId, page.motionId, page.directionId, frameId, "alpha", 128)
        UndoRedo.endSequence()
        preview.revision++
        compare(testFiles.spriteStudioState(spriteStudio).tint, [255, 0, 255, 128])
        UndoRedo.undo()
        preview.revision++
        compare(testFiles.spriteStudioState(spriteStudio).tint, [255, 255, 255, 255])
        UndoRedo.clear()
    }

    // Another animation of the same project chosen for the direction is shown at the cell's time:
    // half a second in, frame 5 at 10 frames a second.
    function test_theFramePreviewShowsAnotherAnimationAtTheCellsTime() {
        UndoRedo.clear()
        var page = animOnlyPage().page
        // In the window: the preview jumps only where it is seen.
        var preview = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/AnimationFramePreview.qml"),
                                            testCase.Window.window.contentItem,
                                            { "animationId": page.animationId, "motionId": page.motionId,
                                              "directionId": page.directionId, "cellIndex": 30 })
        var spriteStudio = findChild(preview, "framePreviewSpriteStudio")
        verify(spriteStudio.visible)
        compare(spriteStudio.animationName, "wide/Setup")
        UndoRedo.beginSequence("animation")
        ProjectData.setAnimationDirectionDataValue(page.animationId, page.motionId, page.directionId, "animationName", "wide/spin")
        UndoRedo.endSequence()
        preview.revision++
        compare(spriteStudio.animationName, "wide/spin")
        compare(testFiles.spriteStudioState(spriteStudio).frameTime, 5)
        UndoRedo.undo()
        UndoRedo.clear()
    }

    function test_motionValuesAreShownAndSetThroughTheProject() {
        UndoRedo.clear()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("anim", 3))
        UndoRedo.endSequence()
        verify(animationId >= 0)
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/Animation.qml"), testCase,
                                         { "width": 800, "height": 600 })
        page.animationId = animationId
        page.reload()
        var motions = findChild(page, "motionListView")
        verify(motions !== null)
        page.addRecord("addAnimationMotion", page.motionModel, -1)
        tryVerify(function() { return page.motionId >= 0 })
        compare(motions.count, 1)
        var loops = field(page, qsTr("Loop count"))
        verify(loops !== null)
        compare(loops.value, ProjectData.getAnimationMotionDataValue(animationId, page.motionId, "loopCount"))
        loops.edited(7)
        compare(ProjectData.getAnimationMotionDataValue(animationId, page.motionId, "loopCount"), 7)
        compare(loops.value, 7, "the field shows the stored value")
        UndoRedo.undo()
        page.reload()
        verify(ProjectData.getAnimationMotionDataValue(animationId, page.motionId, "loopCount") !== 7, "one step")
        UndoRedo.clear()
    }

    // An animation shown from its list starts with its first motion and that motion's first
    // direction chosen.
    function test_aShownAnimationChoosesItsFirstMotion() {
        UndoRedo.clear()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("chooser", 3))
        UndoRedo.endSequence()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/Animation.qml"), testCase,
                                         { "width": 800, "height": 600 })
        page.animationId = animationId
        page.reload()
        page.addRecord("addAnimationMotion", page.motionModel, -1)
        tryVerify(function() { return page.motionModel.getIdByIndex(0) >= 0 })
        var first = page.motionModel.getIdByIndex(0)
        page.motionModel.setSelected(first, false, false)
        page.clearSelection()
        compare(page.motionModel.getSelectedIdList(), [])
        var list = findChild(page, "animationList")
        verify(list !== null)
        list.treeListView.focusOn(animationId)
        tryCompare(page, "motionId", first)
        compare(page.motionModel.getSelectedIdList(), [first])
        if (page.directionModel.getIdByIndex(0) >= 0)
            compare(page.directionId, page.directionModel.getIdByIndex(0), "the motion's first direction is not shown")

        // A jump link after an undo or redo reads the lists afresh: the chosen motion stays
        // chosen, and with none chosen the first is.
        page.linkInfo = { "animationId": animationId, "refresh": true }
        compare(page.motionModel.getSelectedIdList(), [first], "the link dropped the chosen motion")
        compare(page.motionId, first)
        page.motionModel.setSelected(-1, false, true)
        page.clearSelection()
        page.linkInfo = { "animationId": animationId, "refresh": true, "again": true }
        compare(page.motionModel.getSelectedIdList(), [first], "the link left no motion chosen")
        compare(page.motionId, first)
        UndoRedo.clear()
    }

    // A direction's shown directions are the keypad's arrows, not a number of bits.
    function test_theShownDirectionsAreChosenOnTheArrows() {
        UndoRedo.clear()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("walker", 3))
        UndoRedo.endSequence()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/Animation.qml"), testCase,
                                         { "width": 800, "height": 900 })
        page.animationId = animationId
        page.reload()
        page.addRecord("addAnimationMotion", page.motionModel, -1)
        tryVerify(function() { return page.motionId >= 0 })
        // A new motion starts with a direction of its own, which the page chooses.
        if (page.directionId < 0)
            page.addRecord("addAnimationDirection", page.directionModel, page.currentOf(page.directionModel))
        tryVerify(function() { return page.directionId >= 0 })
        verify(field(page, qsTr("Directions shown")) === null, "the directions are no number field")
        var arrows = findChild(page, "directionBit")
        verify(arrows !== null)
        var before = Number(ProjectData.getAnimationDirectionDataValue(animationId, page.motionId, page.directionId, "directionBit"))
        compare(arrows.directionBit, before)
        // What a click on the up arrow does.
        arrows.directionBit ^= (1 << 8)
        compare(Number(ProjectData.getAnimationDirectionDataValue(animationId, page.motionId, page.directionId, "directionBit")),
                before ^ (1 << 8))
        compare(arrows.directionBit, before ^ (1 << 8), "the arrows show the stored directions")
        UndoRedo.undo()
        page.reload()
        compare(arrows.directionBit, before, "one step, and the arrows follow the undo")
        UndoRedo.clear()
    }

    // The test case itself is never shown: what must be seen and clicked lies on this.
    Component { id: placeComponent; Item { width: 1000; height: 1000 } }
    property Item place: null
    function shownPlace() {
        if (!place)
            place = placeComponent.createObject(testCase.parent)
        return place
    }

    // A motion animation with one direction of two frames and a wall track, on its page.
    function timelinePage() {
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("runner", 3))
        UndoRedo.endSequence()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/Animation.qml"), shownPlace(),
                                         { "width": 800, "height": 900 })
        page.animationId = animationId
        page.reload()
        page.addRecord("addAnimationMotion", page.motionModel, -1)
        tryVerify(function() { return page.motionId >= 0 })
        if (page.directionId < 0)
            page.addRecord("addAnimationDirection", page.directionModel, page.currentOf(page.directionModel))
        tryVerify(function() { return page.directionId >= 0 })
        while (page.frameModel.rowCount() < 2)
            page.addRecord("addAnimationFrame", page.frameModel, page.currentOf(page.frameModel))
        var timeline = page.timeline
        tryVerify(function() { return timeline.visible })
        var track = timeline.addTrack("addAnimationTimelineWall", "AddWallTrack", "wall", 0)
        verify(track >= 0)
        return { "page": page, "timeline": timeline, "track": track }
    }

    // The frame's picture lies where the focus handle puts the frame: the areas' origin is the
    // preview's centre, and the frame's offset, scaling and turn carry the picture with its
    // areas and handles.
    function test_theFramesPictureLiesUnderItsHandles() {
        UndoRedo.clear()
        UndoRedo.beginSequence("addImage")
        var image = ProjectData.addImage(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("data/spin.png")))
        UndoRedo.endSequence()
        verify(image >= 0, "no sheet to draw from")
        var t = timelinePage()
        var page = t.page
        UndoRedo.beginSequence("sheet")
        page.animationEditor.setResourceInfoList([[1, true, image, 1, 1]])
        ProjectData.setAnimationDirectionDataValue(page.animationId, page.motionId, page.directionId, "resourceInfoId", 1)
        UndoRedo.endSequence()
        page.reload()
        var preview = findChild(page, "framePreview")
        var picture = preview.frameImage
        var areas = findChild(preview, "framePreviewAreas")
        var focus = findChild(preview, "framePreviewFocus")
        preview.revision++
        tryVerify(function() { return picture.visible }, 5000, "the preview shows no sheet")
        compare([areas.x, areas.y, focus.x, focus.y], [preview.width / 2, preview.height / 2, preview.width / 2, preview.height / 2],
                "the frame's origin is not the preview's centre")
        var corner = function(x, y) {
            var p = picture.mapToItem(preview, x, y)
            return [Math.round(p.x), Math.round(p.y)]
        }
        var inside = function(p) { return p[0] >= 0 && p[0] <= preview.width && p[1] >= 0 && p[1] <= preview.height }
        verify(inside(corner(0, 0)) && inside(corner(picture.width, picture.height)), "the picture is not shown whole")

        UndoRedo.beginSequence("turn")
        var frameId = page.frameModel.getIdByIndex(0)
        ProjectData.setAnimationFrameDataValue(page.animationId, page.motionId, page.directionId, frameId, "offsetX", 10)
        ProjectData.setAnimationFrameDataValue(page.animationId, page.motionId, page.directionId, frameId, "rotation", 90)
        UndoRedo.endSequence()
        preview.revision++
        preview.focusTimelineId = Gui.AnimMotionDirectionFrameTimelineId
        // The focus handle's frame: its top-left handle 7 and bottom-right handle 3.
        var handleAt = function(x, y) {
            var p = picture.mapToItem(focus, x, y)
            return focus.getHandle(Math.round(p.x), Math.round(p.y))
        }
        tryVerify(function() { return handleAt(0, 0) === 7 && handleAt(picture.width, picture.height) === 3 }, 5000,
                  "the picture's corners are not where the focus handle's frame has them")
        var s = picture.fit
        compare(corner(0, 0), [Math.round(preview.width / 2 + 10 * s), Math.round(preview.height / 2)])
        compare(corner(picture.width, 0), [Math.round(preview.width / 2 + 10 * s), Math.round(preview.height / 2 + picture.width)],
                "the picture does not turn about the frame's centre")
        // Halved across about the cell's middle, the picture still fills the handles' frame.
        UndoRedo.beginSequence("scale")
        ProjectData.setAnimationFrameDataValue(page.animationId, page.motionId, page.directionId, frameId, "scalingX", 50)
        ProjectData.setAnimationFrameDataValue(page.animationId, page.motionId, page.directionId, frameId, "centerX", 16)
        UndoRedo.endSequence()
        preview.revision++
        tryVerify(function() { return handleAt(0, 0) === 7 && handleAt(picture.width, picture.height) === 3 }, 5000,
                  "the scaled picture's corners are not where the focus handle's frame has them")
        compare(corner(picture.width, 0)[1] - corner(0, 0)[1], Math.round(picture.width / 2))
        UndoRedo.undo()
        UndoRedo.undo()
        UndoRedo.undo()
        UndoRedo.clear()
    }

    // The object pages and the commands offer an animation's connection points by their tracks'
    // names.
    function test_connectionPointsAreOfferedByTheirTracksNames() {
        UndoRedo.clear()
        var t = timelinePage()
        var track = t.timeline.addTrack("addAnimationTimelineConnection", "AddConnectionTrack", "hand", 3)
        verify(track >= 0)
        var choices = Choices.animationConnectionPoints(t.page.animationId, t.page.motionId)
        var shown = choices.filter(function(choice) { return choice[0] === track })
        compare(shown.length, 1)
        compare(shown[0][1], "hand")
    }

    // With frames on the clipboard, the direction list's Paste adds them to the selected
    // direction's frames.
    function test_framesPastedOnTheDirectionListGoToTheDirectionsFrames() {
        UndoRedo.clear()
        var t = timelinePage()
        var page = t.page
        var before = page.animationEditor.frames(page.motionId, page.directionId).length
        ProjectData.copyAnimationFrameList(page.animationId, page.ownerMotion(), page.ownerDirection(),
                                           [page.frameModel.getIdByIndex(0)])
        compare(ProjectData.mimeType, "Animation/FrameList")
        var directions = findChild(page, "directionListView")
        verify(directions !== null)
        directions.pasteRequested()
        compare(page.animationEditor.frames(page.motionId, page.directionId).length, before + 1,
                "the direction did not get the copied frame")
        compare(page.directionModel.rowCount(), 1, "no direction is added")
        UndoRedo.clear()
    }

    // A direction playing an animation-only resource has no frames of its own: frames on the
    // clipboard are not pasted into it from the direction list.
    function test_framesAreNotPastedOnADirectionThatPlaysAnAnimationOnlyResource() {
        UndoRedo.clear()
        var source = timelinePage().page
        ProjectData.copyAnimationFrameList(source.animationId, source.ownerMotion(), source.ownerDirection(),
                                           [source.frameModel.getIdByIndex(0)])
        compare(ProjectData.mimeType, "Animation/FrameList")
        var made = animOnlyPage()
        var page = made.page
        var before = made.editor.frames(page.motionId, page.directionId).length
        var directions = findChild(page, "directionListView")
        verify(directions !== null)
        directions.pasteRequested()
        compare(made.editor.frames(page.motionId, page.directionId).length, before, "frames were pasted")
        compare(page.directionModel.rowCount(), 1, "no direction is added")
        UndoRedo.clear()
    }

    Component { id: rowSpyComponent; SignalSpy { signalName: "rowsInserted" } }

    // Another animation shown from the list never lists the directions that its motion with the
    // old motion's id has on the way: only those of the motion it then chooses.
    function test_anotherAnimationListsOnlyTheDirectionsOfTheMotionItChooses() {
        UndoRedo.clear()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var first = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("first", 3))
        var second = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("second", 3))
        UndoRedo.endSequence()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/Animation.qml"), testCase,
                                         { "width": 800, "height": 600 })
        var list = findChild(page, "animationList")
        verify(list !== null)
        for (var i = 0; i < 2; i++) {
            page.animationId = [first, second][i]
            page.reload()
            page.addRecord("addAnimationMotion", page.motionModel, -1)
            tryVerify(function() { return page.motionModel.getIdByIndex(0) >= 0 })
        }
        list.treeListView.focusOn(first)
        tryCompare(page, "animationId", first)
        tryVerify(function() { return page.motionId >= 0 && page.directionModel.rowCount() > 0 })
        var spy = createTemporaryObject(rowSpyComponent, testCase, { "target": page.directionModel })
        list.treeListView.focusOn(second)
        tryCompare(page, "animationId", second)
        tryVerify(function() { return page.motionId >= 0 && page.directionModel.rowCount() > 0 })
        compare(spy.count, 1, "the directions were listed more than once")
        UndoRedo.clear()
    }

    // The timeline tells the page it lies on what its chosen cells are about, and has it read
    // its settings again after an edit.
    function test_theTimelineTellsItsPageWhatItsCellsAreAbout() {
        UndoRedo.clear()
        var made = timelinePage()
        var page = made.page
        var timeline = made.timeline
        timeline.selection.clear()
        timeline.selectFrame(made.track, 3)
        compare(page.settingFocus, "area")
        compare(page.areaFrameList, [3])
        compare(page.timelineId, made.track)

        // Cells of one track chosen together are that track's; of several rows, nobody's.
        timeline.selection.clear()
        timeline.selection.add(made.track, 1)
        timeline.selection.add(made.track, 2)
        timeline.tellHostOfSelection()
        compare(page.areaFrameList, [1, 2])
        timeline.selection.add(timeline.frameRowId, 0)
        timeline.tellHostOfSelection()
        compare(page.settingFocus, "")

        // Frames chosen on the frame row are chosen in the page's frame list.
        var second = page.frameModel.getIdByIndex(1)
        page.selectFrameIdList([second])
        compare(page.frameId, second)
        compare(page.frameModel.getSelectedIdList(), [second])

        var revision = page.revision
        timeline.updateDislay()
        verify(page.revision > revision, "the page did not read its settings again")
        revision = page.revision
        findChild(timeline, "frameVisible").clicked()
        verify(page.revision > revision, "a shown or hidden frame row did not reach the preview")
        UndoRedo.clear()
    }

    property int timelinesGone: 0
    Component { id: timelineComponent; Item { width: 600; height: 200; property alias timeline: shown; Timeline { id: shown; anchors.fill: parent }
                                              Component.onDestruction: testCase.timelinesGone++ } }

    // The headers' border is dragged, never below 100 pixels, and the width is kept.
    function test_theTimelineHeadersAreResizedAndKeepTheirWidth() {
        var place = shownPlace()
        var holder = createTemporaryObject(timelineComponent, place)
        var timeline = holder.timeline
        timeline.leftPaneWidth = 183
        var pane = findChild(timeline, "timelineLeftPane")
        compare(pane.width, 183)
        var handle = findChild(timeline, "leftPaneHandle")
        var x = handle.x + handle.width / 2
        mousePress(timeline, x, 20)
        mouseMove(timeline, x + 30, 20)
        mouseMove(timeline, x + 60, 20)
        mouseRelease(timeline, x + 60, 20)
        compare(timeline.leftPaneWidth, 243)
        compare(pane.width, 243)
        x = handle.x + handle.width / 2
        mousePress(timeline, x, 20)
        mouseMove(timeline, 10, 20)
        mouseMove(timeline, 0, 20)
        mouseRelease(timeline, 0, 20)
        compare(timeline.leftPaneWidth, 100, "the headers keep 100 pixels")
        timeline.resizeLeftPane(150)
        var gone = timelinesGone
        holder.destroy()
        // The settings keep the width when the page goes.
        tryCompare(testCase, "timelinesGone", gone + 1)
        var again = createTemporaryObject(timelineComponent, place)
        compare(again.timeline.leftPaneWidth, 150, "the width was not kept in the settings")
        again.timeline.leftPaneWidth = 183
    }

    Component { id: fakeProjectComponent; FakePlayerProjectData {} }

    // A particle animation with two emitters on a page whose preview messages are captured.
    function particlePage() {
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("sparks", 3))
        ProjectData.setAnimationDataValue(animationId, "type", ProjectData.AnimationParticle)
        ProjectData.addAnimParticleLayer(animationId)
        ProjectData.addAnimParticleLayer(animationId)
        UndoRedo.endSequence()
        var page = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/Animation.qml"), testCase,
                                         { "width": 800, "height": 600 })
        var fake = createTemporaryObject(fakeProjectComponent, testCase)
        page.particleSettings.projectData = fake
        page.particleLayers.projectData = fake
        page.animationId = animationId
        page.reload()
        tryVerify(function() { return page.particleLayers.layerId >= 0 })
        return { "page": page, "fake": fake, "animationId": animationId }
    }

    // Each particle animation the page loads sizes its preview by the project's screen as it is
    // then, and the preview's frame is the frame item's size at the preview's zoom.
    function test_theParticlePreviewTakesTheScreenOfEachAnimationItLoads() {
        UndoRedo.clear()
        var made = particlePage()
        var frame = findChild(made.page, "particlePreview")
        var image = findChild(made.page, "particlePreviewImage")
        var screen = [ProjectData.screenWidth, ProjectData.screenHeight]
        compare([image.implicitWidth, image.implicitHeight], screen)
        ProjectData.screenWidth = 800
        ProjectData.screenHeight = 200
        try {
            made.page.animationId = -1
            made.page.reload()
            made.page.animationId = made.animationId
            made.page.reload()
            compare([image.implicitWidth, image.implicitHeight], [800, 200])
            compare([frame.width, frame.height], [320, 80])
        } finally {
            ProjectData.screenWidth = screen[0]
            ProjectData.screenHeight = screen[1]
        }
        UndoRedo.clear()
    }

    // Previous emitting is offered only to a looping emitter that does not emit at once.
    function test_previousEmittingNeedsALoopAndNoInstantEmitting() {
        UndoRedo.clear()
        var made = particlePage()
        var settings = made.page.particleSettings
        var layerId = made.page.particleLayers.layerId
        var row = findChild(settings, "previousEmit").parent
        var cases = [[true, false, true], [false, false, false], [true, true, false]]
        cases.forEach(function(c) {
            ProjectData.setAnimParticleLayerValue(made.animationId, layerId, "loop", c[0])
            ProjectData.setAnimParticleLayerValue(made.animationId, layerId, "instantEmit", c[1])
            settings.updateSettings()
            compare(row.enabled, c[2], "loop " + c[0] + ", instant " + c[1])
        })
        UndoRedo.clear()
    }

    function test_particleSettingsConvertUnitsAndReachThePreview() {
        UndoRedo.clear()
        var made = particlePage()
        var settings = made.page.particleSettings
        var layerId = made.page.particleLayers.layerId
        compare(made.fake.sentMessages.length, 0, "loading an emitter sends nothing")
        verify(!ProjectData.modified || UndoRedo.lastTransactionName() === "addAnimation", "loading writes nothing")
        var duration = findChild(settings, "duration300")
        duration.value = 2.5
        duration.editingFinished()
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, layerId, "duration300"), 750)
        compare(UndoRedo.lastTransactionName(), "setAnimationParticleDuration300")
        ProjectData.setAnimParticleLayerValue(made.animationId, layerId, "lifetime300", 150)
        settings.updateSettings()
        compare(findChild(settings, "lifetime300").value, 0.5)
        var rotations = findChild(settings, "rotations")
        rotations.value = 90
        rotations.editingFinished()
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, layerId, "rotations"), 0.25)

        made.fake.sentMessages = []
        var x = findChild(settings, "x")
        x.value = 10
        x.editingFinished()
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, layerId, "x"), 10)
        compare(made.fake.sentMessages.length, 1)
        var sent = JSON.parse(made.fake.sentMessages[0]).particle[0].setParameters[String(layerId)]
        compare(sent.x, 10 + ProjectData.flipScreenWidth / 2)

        made.page.particleLayers.setVisible(layerId, false)
        var visibility = JSON.parse(made.fake.sentMessages[1]).particle
        verify(visibility[0].setLayers.indexOf(layerId) < 0, "a hidden emitter leaves the running layers")
        made.fake.sentMessages = []
        x.value = 20
        x.editingFinished()
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, layerId, "x"), 20, "a hidden emitter's edit is stored")
        compare(made.fake.sentMessages.length, 0, "and not sent")
        compare(settings.templateIdList.slice(0, 3), [-1, -2, -3])
        compare(settings.templateIdList.length >= 31, true)
        UndoRedo.clear()
    }

    // The particle preview takes the pointer: a drag of the chosen emitter moves it in one undo
    // step, and the moved emitter reaches the preview.
    function test_theParticlePreviewDragsTheChosenEmitter() {
        UndoRedo.clear()
        var made = particlePage()
        var layerId = made.page.particleLayers.layerId
        // In sight, as in the window (the test case itself is not shown); shown, the page takes
        // the animation chosen in its list, so it is given the particle animation again.
        made.page.parent = testCase.parent
        made.page.animationId = made.animationId
        made.page.reload()
        // The emitter chosen, as a click on its row chooses it.
        made.page.particleId = layerId
        var area = findChild(made.page, "particlePreviewMouseArea")
        var focus = area.handle
        tryVerify(function() { return area.width > 0 && focus.getFocusIdList().length === 1 }, 5000, "no emitter is chosen")
        // The emitter's point, at the preview's centre.
        var middle = focus.mapToItem(area, 0, 0)
        var x = ProjectData.getAnimParticleLayerValue(made.animationId, layerId, "x")
        made.fake.sentMessages = []
        mousePress(area, middle.x, middle.y)
        mouseMove(area, middle.x + 10, middle.y)
        mouseMove(area, middle.x + 20, middle.y)
        mouseRelease(area, middle.x + 20, middle.y)
        verify(ProjectData.getAnimParticleLayerValue(made.animationId, layerId, "x") > x, "the drag moved nothing")
        compare(UndoRedo.lastTransactionName(), "particlePreview.pressed")
        verify(made.fake.sentMessages.length > 0, "the moved emitter did not reach the preview")
        UndoRedo.undo()
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, layerId, "x"), x)
        UndoRedo.clear()
    }

    function test_particleLayersAreRenamedAndMovedInOneStepEach() {
        UndoRedo.clear()
        var made = particlePage()
        var strip = made.page.particleLayers
        var first = strip.layerModel.getIdByIndex(0)
        strip.rename(first, "Sparks")
        compare(ProjectData.getAnimParticleLayerValue(made.animationId, first, "name"), "Sparks")
        UndoRedo.beginSequence("exchangeAnimationParticleLayers")
        strip.layerModel.applyMove([[0, 1]])
        UndoRedo.endSequence()
        compare(ProjectData.getAnimParticleValue(made.animationId, "layerIdList")[1], first)
        UndoRedo.undo()
        compare(ProjectData.getAnimParticleValue(made.animationId, "layerIdList")[0], first)
        var count = ProjectData.getAnimParticleValue(made.animationId, "layerCount")
        strip.appendNew()
        compare(ProjectData.getAnimParticleValue(made.animationId, "layerCount"), count + 1)
        UndoRedo.undo()
        compare(ProjectData.getAnimParticleValue(made.animationId, "layerCount"), count, "adding is one step")
        strip.setLayerId(first)
        strip.cutLayer()
        compare(ProjectData.mimeType, "ParticleLayer/Item")
        compare(ProjectData.getAnimParticleValue(made.animationId, "layerCount"), count - 1)
        UndoRedo.undo()
        compare(ProjectData.getAnimParticleValue(made.animationId, "layerCount"), count, "cutting is one step")
        strip.deleteLayer()
        compare(ProjectData.getAnimParticleValue(made.animationId, "layerCount"), count - 1)
        UndoRedo.undo()
        compare(ProjectData.getAnimParticleValue(made.animationId, "layerCount"), count, "deleting is one step")
        UndoRedo.clear()
    }

    Component { id: sheetsComponent; AnimationEditor {} }

    // Choosing the image changes the first sheet of the buffer and keeps the others.
    function test_theSettingsDialogKeepsTheOtherSheets() {
        UndoRedo.clear()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("sheets", 3))
        var sheets = createTemporaryObject(sheetsComponent, testCase, { "animationId": animationId })
        sheets.setResourceInfoList([[1, true, 40, 1, 1], [2, true, 41, 2, 2]])
        UndoRedo.endSequence()
        var dialog = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/AnimationSettingDialog.qml"),
                                           testCase, { "animationId": animationId, "newAnim": false })
        dialog.fill()
        compare(dialog.resourceInfoList.length, 2)
        dialog.chooseImage(42, 3, 4)
        compare(dialog.resourceInfoList, [[1, true, 42, 3, 4], [2, true, 41, 2, 2]])
        compare(ProjectData.getAnimationResourceInfoCount(animationId), 2, "nothing is applied before OK")
        UndoRedo.clear()
    }

    // The dialog's material list takes a second sheet and an animation-only resource, changes
    // and removes materials, all in its buffer until OK.
    function test_theSettingsDialogAddsChangesAndRemovesMaterials() {
        UndoRedo.clear()
        var resource = testFiles.addAnimOnlyFixture("flame", ["burn"])
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("materials", 3))
        var sheets = createTemporaryObject(sheetsComponent, testCase, { "animationId": animationId })
        sheets.setResourceInfoList([[1, true, 40, 1, 1]])
        UndoRedo.endSequence()
        var dialog = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/AnimationSettingDialog.qml"),
                                           testCase, { "animationId": animationId, "newAnim": false })
        dialog.show()
        var registration = dialog.materialDialog

        dialog.addMaterial()
        tryVerify(function() { return registration.visible })
        registration.image = false
        registration.itemId = resource
        registration.accept()
        compare(dialog.resourceInfoList, [[1, true, 40, 1, 1], [2, false, resource, 1, 1]])

        dialog.editMaterial(1, false, true, 40, 1, 1)
        registration.itemId = 41
        registration.accept()
        compare(dialog.resourceInfoList[0], [1, true, 41, 1, 1])

        var list = findChild(dialog, "animationMaterialList")
        tryVerify(function() { return findChild(list, "removeMaterial_1") !== null })
        findChild(list, "removeMaterial_1").clicked()
        compare(dialog.resourceInfoList, [[1, true, 41, 1, 1]])
        compare(ProjectData.getAnimationResourceInfoCount(animationId), 1, "nothing is applied before OK")
        dialog.close()
        UndoRedo.clear()
    }

    // An effect animation plays one of the animations of its animation-only resource, picked
    // from their list; the first is taken until another is picked, and an image sheet has none.
    function test_theEffectsAnimationIsPickedFromItsResourcesList() {
        UndoRedo.clear()
        var resource = testFiles.addAnimOnlyFixture("hero", ["walk", "run"])
        verify(resource >= 0)
        var dialog = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/AnimationSettingDialog.qml"),
                                           testCase, { "newAnim": true })
        dialog.fill()
        dialog.type = ProjectData.AnimationEffect
        dialog.resourceInfoList = [[1, false, resource, 1, 1]]
        var list = findChild(dialog, "effectAnimationList")
        var walk = null, run = null
        tryVerify(function() {
            walk = findChild(list, "effectAnimation_walk")
            run = findChild(list, "effectAnimation_run")
            return walk !== null && run !== null
        }, 5000, "the resource's animations are not offered")
        compare(dialog.effectAnimationName, "walk", "the first animation was not taken")
        verify(walk.checked)
        run.checked = true
        run.clicked()
        compare(dialog.effectAnimationName, "run")
        verify(!walk.checked)

        dialog.resourceInfoList = [[1, true, 40, 1, 1]]
        tryVerify(function() { return findChild(list, "effectAnimation_walk") === null }, 5000,
                  "an image sheet still offers the resource's animations")
    }

    // The settings panels list the animation's materials to read, and follow a change of them.
    function test_theSettingsPanelsListTheRegisteredMaterials() {
        UndoRedo.clear()
        var model = createTemporaryObject(animationModelComponent, testCase)
        UndoRedo.beginSequence("addAnimation")
        var animationId = model.addItem(model.getRootIndex(), ProjectData.getVacantAnimationName("listed", 3))
        var sheets = createTemporaryObject(sheetsComponent, testCase, { "animationId": animationId })
        sheets.setResourceInfoList([[1, true, 40, 1, 1], [2, true, 41, 2, 2]])
        UndoRedo.endSequence()
        var summary = createTemporaryObject(Qt.createComponent("../../qml/MainWindow/Animation/AnimationMaterialSummary.qml"),
                                            shownPlace(), { "animationId": animationId })
        compare(summary.count, 2)
        verify(summary.visible)
        compare(summary.labels.length, 2)
        verify(summary.labels[1] !== "", "the second material has no label")
        verify(summary.text.indexOf(summary.labels[1]) >= 0, summary.text)
        UndoRedo.beginSequence("setSheets")
        sheets.setResourceInfoList([[1, true, 40, 1, 1]])
        UndoRedo.endSequence()
        summary.refresh()
        compare(summary.count, 1)
        compare(summary.labels.length, 1)
        UndoRedo.undo()
        summary.refresh()
        compare(summary.count, 2)
        summary.animationId = -1
        compare(summary.count, 0)
        verify(!summary.visible)
        UndoRedo.clear()
    }

    // The page's timeline with two frames of five cells drawn from a sheet, in a window large
    // enough for a pointer to reach its cells.
    function withCells(page, timeline) {
        var window = testCase.Window.window
        window.width = Math.max(window.width, 1000)
        window.height = Math.max(window.height, 1000)
        UndoRedo.beginSequence("cells")
        page.animationEditor.setResourceInfoList([[1, true, 40, 1, 1]])
        ProjectData.setAnimationDirectionDataValue(page.animationId, page.motionId, page.directionId, "resourceInfoId", 1)
        for (var i = 0; i < 2; i++)
            ProjectData.setAnimationFrameDataValue(page.animationId, page.motionId, page.directionId,
                                                   page.frameModel.getIdByIndex(i), "frameCount300", 25)
        UndoRedo.endSequence()
        timeline.refresh(-1)
        waitForRendering(timeline)
    }

    // Pressing the time scale, and moving along it with the button held, makes the cell under
    // the pointer current and chooses the frame that starts there.
    function test_theTimeScalePointsAtACellAndItsFrame() {
        UndoRedo.clear()
        var made = timelinePage()
        var page = made.page
        var timeline = made.timeline
        withCells(page, timeline)
        var second = -1
        for (var cell = 1; cell < timeline.totalFrameCount && second < 0; cell++) {
            if (ProjectData.isAnimationFrameKeyframe(page.animationId, page.motionId, page.directionId, cell))
                second = cell
        }
        verify(second > 0, "the second frame starts nowhere")
        var area = findChild(timeline, "timelineCellArea")
        var y = timeline.headerTop + 4
        var x = function(cell) { return cell * timeline.cellWidth + timeline.cellWidth / 2 }
        mousePress(area, x(0), y)
        tryCompare(timeline, "cellIndex", 0)
        compare(timeline.frameId, page.frameModel.getIdByIndex(0))
        mouseMove(area, x(second), y, -1, Qt.LeftButton)
        tryCompare(timeline, "cellIndex", second)
        compare(page.cellIndex, second)
        compare(page.frameId, page.frameModel.getIdByIndex(1))
        mouseRelease(area, x(second), y)
        UndoRedo.clear()
    }

    // The time header, the free part below the track headers and the right button on the time
    // scale open the menu about what they are; a lock toggled on a track's header reaches it.
    function test_theLeftPaneAndTheScaleSayWhatTheMenuIsAbout() {
        UndoRedo.clear()
        var made = timelinePage()
        var timeline = made.timeline
        withCells(made.page, timeline)
        // Room below the track headers.
        timeline.height += 200
        waitForRendering(timeline)
        var menu = timeline.popup
        var cases = [
            { area: "freeHeaderArea", x: 4, y: -8, selected: -1, filter: -1 },
            { area: "timeHeaderArea", x: 2, y: 2, selected: -1, filter: 0 },
            { area: "frameHeaderArea", x: 2, y: 2, selected: timeline.frameRowId, filter: 0 },
            { area: "timelineCellArea", x: 4, y: timeline.headerTop + 4, selected: -1, filter: 0 },
        ]
        cases.forEach(function(c) {
            var area = findChild(timeline, c.area)
            verify(area !== null, c.area)
            timeline.selectedTimelineId = made.track
            menu.filter = 3
            mouseClick(area, c.x, c.y >= 0 ? c.y : area.height + c.y, Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible }, 5000, "no menu on " + c.area)
            compare(timeline.selectedTimelineId, c.selected, c.area)
            compare(menu.filter, c.filter, c.area)
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })
        })

        var header = findChild(timeline, "trackHeaderView").itemAtIndex(0)
        timeline.prepareMenu(header.trackId, 1)
        verify(!menu.locked)
        mouseClick(findChild(header, "trackLock"))
        tryVerify(function() { return menu.locked }, 5000, "the menu still offers the locked track's edits")
        UndoRedo.undo()
        UndoRedo.clear()
    }
}
