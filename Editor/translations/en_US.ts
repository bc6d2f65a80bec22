<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DraggableListView</name>
    <message>
        <source>Lost plugin command</source>
        <translation>Lost Runtime Action</translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>Failed to change gameIcon</source>
        <translation>Failed to change gameIcon</translation>
    </message>
    <message>
        <source>Failed to change images</source>
        <translation>Failed to change image.</translation>
    </message>
</context>
<context>
    <name>ImportExport</name>
    <message>
        <source>Imported assets</source>
        <translation>Imported Resources</translation>
    </message>
    <message>
        <source>Failed to create a exported file.</source>
        <translation>Failed to create file for export.</translation>
    </message>
</context>
<context>
    <name>ImportExportTreeListModel</name>
    <message>
        <source>Failed to create a exported file.</source>
        <translation>Failed to create file for export.</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Select a exported file</source>
        <translation>Select an exported file</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Select a exported file to be saved</source>
        <translation>Select a file to export to</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Failed to change gameIcon</source>
        <translation>Failed to change gameIcon</translation>
    </message>
</context>
<context>
    <name>ProjectData</name>
    <message>
        <source>folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Lost plugin command</source>
        <translation>Lost Runtime Action</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Bonded</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Gravity/Repulsion</translation>
    </message>
    <message>
        <source>Course(Line)</source>
        <translation>Course (Straight)</translation>
    </message>
    <message>
        <source>Course(Curve)</source>
        <translation>Course (Curve)</translation>
    </message>
    <message>
        <source>Course(Circle)</source>
        <translation>Course (Circle)</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Place Slope</translation>
    </message>
    <message>
        <source>Failed to save the project</source>
        <translation>Failed to save project.</translation>
    </message>
    <message>
        <source>Plugin data not found.</source>
        <translation>Plug-in data not found.</translation>
    </message>
    <message>
        <source>Plugin load error.</source>
        <translation>Plug-in Loading Error</translation>
    </message>
    <message>
        <source>Plugin Load error.</source>
        <translation>Plug-in loading error.</translation>
    </message>
    <message>
        <source>Internal data parse error.</source>
        <translation>Internal data parsing error.</translation>
    </message>
    <message>
        <source>Plugin Load Error.</source>
        <translation>Plug-in loading error.</translation>
    </message>
    <message>
        <source>Plugin(s) disabled: %1</source>
        <translation>Plug-in Disabled: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>All</translation>
    </message>
    <message>
        <source>According to move direction</source>
        <translation>Match Move Direction</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Up-Down-Left-Right</source>
        <translation>↑↓←→</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Left Stick</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Right Stick</translation>
    </message>
    <message>
        <source>Side-view action</source>
        <translation>Side View Action</translation>
    </message>
    <message>
        <source>Top-view action</source>
        <translation>Top View Action</translation>
    </message>
    <message>
        <source> Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>AutoTile(Mirelo)</source>
        <translation>Mirelo Format</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Flow</source>
        <translation>Screen Flow</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>Portal Transfer</translation>
    </message>
    <message>
        <source>Switch icons</source>
        <translation>Change display</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Hide placed items</source>
        <translation>Hide Placed Items</translation>
    </message>
</context>
<context>
    <name>TransitionFlowLinkSetting</name>
    <message>
        <source>Conditions</source>
        <translation>Changeover Conditions</translation>
    </message>
    <message>
        <source>Pre-effect</source>
        <translation>Sequence Before Changeover</translation>
    </message>
    <message>
        <source>Post-effect</source>
        <translation>Sequence After Changeover</translation>
    </message>
    <message>
        <source>* Processing order:</source>
        <translation>*Priority: </translation>
    </message>
    <message>
        <source>Initial position after screen change</source>
        <translation>Default Position After Change</translation>
    </message>
    <message>
        <source>Group of a start point:</source>
        <translation>Starting Point Group: </translation>
    </message>
    <message>
        <source>If the scene does not have a start point, it will automatically be the camera position.</source>
        <translation>*If the scene has no starting point, the camera position is automatically used.</translation>
    </message>
    <message>
        <source>Condition type to change screens</source>
        <translation>Condition to Change Screens</translation>
    </message>
    <message>
        <source>All conditions satisfied</source>
        <translation>Change If All Conditions Are Met</translation>
    </message>
    <message>
        <source>Any condition satisfied</source>
        <translation>Change If Any Condition Is Met</translation>
    </message>
    <message>
        <source>Input conditions</source>
        <translation>Input-related Condition Settings</translation>
    </message>
    <message>
        <source>No input conditions</source>
        <translation>No Input</translation>
    </message>
    <message>
        <source>Use the following input conditions</source>
        <translation>The Following Has Been Input</translation>
    </message>
    <message>
        <source>Other conditions</source>
        <translation>Other Condition Settings</translation>
    </message>
    <message>
        <source>The previous scene is terminated</source>
        <translation>Previous Scene Ends</translation>
    </message>
    <message>
        <source>Fixed time elapsed</source>
        <translation>After Certain Time Passes</translation>
    </message>
    <message>
        <source>Switch/variable changed</source>
        <translation>Switch/Variable Changes</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Effect settings</source>
        <translation>Sequence Settings</translation>
    </message>
    <message>
        <source>Scene BGM</source>
        <translation>Scene Settings BGM</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Not Set</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Change switches/variables</source>
        <translation>Change Switch, Variable</translation>
    </message>
    <message>
        <source>Execute object actions</source>
        <translation>Run Object's Action Program</translation>
    </message>
    <message>
        <source>Link ID:</source>
        <translation>Link ID: </translation>
    </message>
    <message>
        <source>Screen effect:</source>
        <translation>Screen Sequence: </translation>
    </message>
    <message>
        <source>* Duration</source>
        <translation>*Time until completion</translation>
    </message>
    <message>
        <source>BGM:</source>
        <translation>BGM Sequence: </translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Fade-out</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop BGM</translation>
    </message>
    <message>
        <source>Bgm change timing:</source>
        <translation>Timing to Change/Stop BGM: </translation>
    </message>
    <message>
        <source>Before move effect</source>
        <translation>When Screen Sequence Starts</translation>
    </message>
    <message>
        <source>After move effect</source>
        <translation>When Screen Sequence Stops</translation>
    </message>
    <message>
        <source>Play SE</source>
        <translation>Play Sound Effect</translation>
    </message>
</context>
<context>
    <name>ObjectMoveDispDirectionSetting</name>
    <message>
        <source>Operation key to change display directions</source>
        <translation>Set Control Key for Display Direction</translation>
    </message>
    <message>
        <source>Upward display:</source>
        <translation>Face Up: </translation>
    </message>
    <message>
        <source>Downward display:</source>
        <translation>Face Down: </translation>
    </message>
    <message>
        <source>Leftward display:</source>
        <translation>Face Left: </translation>
    </message>
    <message>
        <source>Rightward display:</source>
        <translation>Face Right: </translation>
    </message>
    <message>
        <source>Target action boxes</source>
        <translation>Add Corresponding Action Box</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disable</translation>
    </message>
</context>
<context>
    <name>SceneData</name>
    <message>
        <source>Layer%1</source>
        <translation>Layer %1</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsAxisSetting</name>
    <message>
        <source>L</source>
        <translation>└</translation>
    </message>
</context>
<context>
    <name>SceneSettingsDialog</name>
    <message>
        <source>Scene settings</source>
        <translation>Scene Settings</translation>
    </message>
    <message>
        <source>Take over BGM</source>
        <translation>Use BGM from Previous Scene</translation>
    </message>
</context>
<context>
    <name>ApplicationMain</name>
    <message>
        <source>Failed to get JavaScript by timeout.</source>
        <translation>Failed to retrieve JavaScript (time out).</translation>
    </message>
    <message>
        <source>Failed to get JavaScript.</source>
        <translation>Failed to retrieve JavaScript.</translation>
    </message>
    <message>
        <source>Moving out of another group</source>
        <translation>Remove from Other Groups</translation>
    </message>
    <message>
        <source>It is about to move the action box out of another group.
Are you sure?</source>
        <translation>Removing from Other Groups.
Are you sure?</translation>
    </message>
</context>
<context>
    <name>SceneLayoutCanvas</name>
    <message>
        <source>Unable to edit an invisible layer.</source>
        <translation>Cannot edit hidden layers.</translation>
    </message>
</context>
<context>
    <name>ScenePartItem</name>
    <message>
        <source>Start point</source>
        <translation>Starting Point</translation>
    </message>
    <message>
        <source>Point%1</source>
        <translation>Point %1</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>New text</source>
        <translation>Register Text Resource</translation>
    </message>
    <message>
        <source>Text contents:</source>
        <translation>Text Content: </translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Font: </translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>Character Spacing: </translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>Line Spacing: </translation>
    </message>
</context>
<context>
    <name>SceneLayoutCanvas</name>
    <message>
        <source>Highlight edit layer</source>
        <translation>Highlight Item Being Edited</translation>
    </message>
    <message>
        <source>Show/hide wall setting</source>
        <translation>Toggle Wall Settings Display</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Align to grid</translation>
    </message>
    <message>
        <source>Show/hide grid</source>
        <translation>Toggle Grid Display</translation>
    </message>
    <message>
        <source>Hide layout navigator</source>
        <translation>Hide Layout Navigation</translation>
    </message>
    <message>
        <source>Show layout navigator</source>
        <translation>Show Layout Navigation</translation>
    </message>
</context>
<context>
    <name>SceneLayoutNavigator</name>
    <message>
        <source>Layout navigator</source>
        <translation>Layout Navigation</translation>
    </message>
</context>
<context>
    <name>PhysicsData</name>
    <message>
        <source>Disk</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Bonded</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Gravity/Repulsion</translation>
    </message>
</context>
<context>
    <name>TilesetGimmickConditionListModel</name>
    <message>
        <source>Not same condition</source>
        <translation>Not the Same Condition</translation>
    </message>
</context>
<context>
    <name>TilesetGimmickAssignListModel</name>
    <message>
        <source>Not same assignment</source>
        <translation>Content to Change Not the Same</translation>
    </message>
</context>
<context>
    <name>AnimationData</name>
    <message>
        <source>Image</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>AnimOnly</source>
        <translation>Animation-only</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Not Set</translation>
    </message>
</context>
<context>
    <name>Gui</name>
    <message>
        <source>Loop</source>
        <translation>360 Degrees Loop</translation>
    </message>
</context>
<context>
    <name>TransitionFlowData</name>
    <message>
        <source>Slide up</source>
        <translation>Slide Up</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Slide Down</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Slide Left</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Slide Right</translation>
    </message>
    <message>
        <source>Slide up(Connect)</source>
        <translation>Slide Up (Link)</translation>
    </message>
    <message>
        <source>Slide down(Connect)</source>
        <translation>Slide Down (Link)</translation>
    </message>
    <message>
        <source>Slide left(Connect)</source>
        <translation>Slide Left (Link)</translation>
    </message>
    <message>
        <source>Slide right(Connect)</source>
        <translation>Slide Right (Link)</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>None</source>
        <translation>Not Set</translation>
    </message>
</context>
<context>
    <name>SwitchVariableSelectListModel</name>
    <message>
        <source>%1/Switch:%2</source>
        <translation>%1 / Switch: %2</translation>
    </message>
    <message>
        <source>%1/Variable:%2</source>
        <translation>%1 / Variable: %2</translation>
    </message>
</context>
<context>
    <name>ObjectGraphItemListModel</name>
    <message>
        <source>Link</source>
        <translation>Links</translation>
    </message>
</context>
<context>
    <name>ObjectEffectListModel</name>
    <message>
        <source>Effect</source>
        <translation>Effects</translation>
    </message>
</context>
<context>
    <name>ObjectConnectListModel</name>
    <message>
        <source>Connect</source>
        <translation>Object Connection</translation>
    </message>
</context>
<context>
    <name>ObjectViewportLightListModel</name>
    <message>
        <source>ViewportLight</source>
        <translation>Field of Vision/Lighting</translation>
    </message>
</context>
<context>
    <name>ObjectInvincibleListModel</name>
    <message>
        <source>Invincible</source>
        <translation>Invincibility</translation>
    </message>
</context>
<context>
    <name>ObjectDamagedListModel</name>
    <message>
        <source>Damaged</source>
        <translation>Received Damage</translation>
    </message>
</context>
<context>
    <name>SceneObjectActionIdListModel</name>
    <message>
        <source>At disappearing time</source>
        <translation>Object After Destruction</translation>
    </message>
</context>
<context>
    <name>ObjectCommonActionListModel</name>
    <message>
        <source>CommonAction</source>
        <translation>Common Actions</translation>
    </message>
</context>
<context>
    <name>AnimationMotionMaterialListModel</name>
    <message>
        <source>Not same resource</source>
        <translation>Not Same Resource</translation>
    </message>
</context>
<context>
    <name>SwitchData</name>
    <message>
        <source>Invincible</source>
        <translation>Invincibility</translation>
    </message>
    <message>
        <source>Free move</source>
        <translation>Free Movement</translation>
    </message>
    <message>
        <source>Lock target</source>
        <translation>Lock Target</translation>
    </message>
    <message>
        <source>Portal touched</source>
        <translation>Portal Touched</translation>
    </message>
    <message>
        <source>Critical damaged</source>
        <translation>Critical Received</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Slip on slopes</source>
        <translation>SlipOnSlope</translation>
    </message>
    <message>
        <source>Affect other physics</source>
        <translation>AffectOtherPhysics</translation>
    </message>
    <message>
        <source>Affected by other physics</source>
        <translation>AffectedByOtherPhysics</translation>
    </message>
    <message>
        <source>Follow connected physics</source>
        <translation>FollowConnectedPhysics</translation>
    </message>
</context>
<context>
    <name>AnimOnlyData</name>
    <message>
        <source>Failed to change animOnly</source>
        <translation>Failed animation-only change.</translation>
    </message>
</context>
<context>
    <name>ObjectData</name>
    <message>
        <source>action</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>ObjectActionGroupSetting</name>
    <message>
        <source>Action box</source>
        <translation>Register/Delete Action Box</translation>
    </message>
</context>
<context>
    <name>ObjectGroupActionSettingDialog</name>
    <message>
        <source>Group edit</source>
        <translation>Edit Group</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Keyword Search</translation>
    </message>
</context>
<context>
    <name>Object</name>
    <message>
        <source>FireBullet</source>
        <translation>Bullet Settings</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Object Connections</translation>
    </message>
</context>
<context>
    <name>ObjectSettingForm</name>
    <message>
        <source>+</source>
        <translation>┣</translation>
    </message>
    <message>
        <source>|</source>
        <translation>┃</translation>
    </message>
    <message>
        <source>L</source>
        <translation>┗</translation>
    </message>
</context>
<context>
    <name>ConnectionPoint</name>
    <message>
        <source>None</source>
        <translation>Not Set</translation>
    </message>
</context>
<context>
    <name>ObjectColorRow</name>
    <message>
        <source>Color:</source>
        <translation>Color: </translation>
    </message>
</context>
<context>
    <name>PluginParamItem</name>
    <message>
        <source>None</source>
        <translation>Not Set</translation>
    </message>
</context>
<context>
    <name>PluginSetting</name>
    <message>
        <source>Failed to load %1</source>
        <translation>Failed to load %1.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable Function</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Creator: </translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Change Parameter: </translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Show Log</translation>
    </message>
</context>
<context>
    <name>PluginPreview</name>
    <message>
        <source>ActionCommand List</source>
        <translation>Runtime Actions List</translation>
    </message>
    <message>
        <source>LinkCondition List</source>
        <translation>Link Conditions List</translation>
    </message>
    <message>
        <source>AutoTile</source>
        <translation>Auto Tiles</translation>
    </message>
</context>
<context>
    <name>TilesetAutoTileCustomSetting</name>
    <message>
        <source>AutoTile settings</source>
        <translation>Auto Tile Settings</translation>
    </message>
</context>
<context>
    <name>TransitionPortalAreaSetting</name>
    <message>
        <source>Add portal</source>
        <translation>Add Portal</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>unterminated "...": </source>
        <translation>Unclosed "..." Error:  </translation>
    </message>
    <message>
        <source>not matched %1...%2: </source>
        <translation>Mismatch Error: %1...%2:  </translation>
    </message>
    <message>
        <source>not found %1 or %2: </source>
        <translation>Not Found Error: %1 or %2</translation>
    </message>
    <message>
        <source>unable to parse as string: </source>
        <translation>Cannot Parse as Text String Error:  </translation>
    </message>
    <message>
        <source>not closed %1: </source>
        <translation>Unclosed %1 Error:  </translation>
    </message>
</context>
<context>
    <name>TreeListView</name>
    <message>
        <source>Select</source>
        <translation>Register</translation>
    </message>
</context>
<context>
    <name>ObjectEffectSetting</name>
    <message>
        <source>None</source>
        <comment>ConnectionPoint</comment>
        <translation>Not Set</translation>
    </message>
    <message>
        <source>None</source>
        <comment>EffectId</comment>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>ObjectConnectSetting</name>
    <message>
        <source>None</source>
        <comment>ConnectionPoint</comment>
        <translation>Not Set</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Plugin</source>
        <translation>Plug-ins</translation>
    </message>
</context>
<context>
    <name>Plugin</name>
    <message>
        <source>Plugin list</source>
        <translation>Plug-ins List</translation>
    </message>
</context>
<context>
    <name>TreeListPane</name>
    <message>
        <source>Add folder</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>Add Plug-in</translation>
    </message>
    <message>
        <source>Plugin menu</source>
        <translation>Plug-in Menu</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>Change Name</translation>
    </message>
    <message>
        <source>Plugin name change</source>
        <translation>Change Plug-in Name</translation>
    </message>
    <message>
        <source>There is the same plugin name.
Change %2 to %1 ?</source>
        <translation>Plug-in name already exists.
Change plug-in name to %1?</translation>
    </message>
</context>
<context>
    <name>PluginLogDialog</name>
    <message>
        <source>Script log</source>
        <translation>Script Log</translation>
    </message>
</context>
<context>
    <name>PluginScriptErrorDialog</name>
    <message>
        <source>Script error</source>
        <translation>Script Error</translation>
    </message>
</context>
<context>
    <name>ObjectViewportLightSetting</name>
    <message>
        <source>Viewport/light list</source>
        <translation>Field of Vision/Lighting List</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Set Field of Vision</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Set Lighting</translation>
    </message>
    <message>
        <source>Switch to enable a viewport/light:</source>
        <translation>Set Enable/Disable Switch: </translation>
    </message>
    <message>
        <source>ViewLight</source>
        <translation>Field of Vision/Lighting</translation>
    </message>
    <message>
        <source>Shape of a viewport/light</source>
        <translation>Field of Vision/Lighting Shape</translation>
    </message>
    <message>
        <source>Width(angle):</source>
        <translation>Width (Central Angle)</translation>
    </message>
    <message>
        <source>* 0 - 360 degrees</source>
        <translation>*0~360°</translation>
    </message>
    <message>
        <source>Distance(radius):</source>
        <translation>Distance (Radius): </translation>
    </message>
    <message>
        <source>* in dots</source>
        <translation>*Dot count</translation>
    </message>
    <message>
        <source>Scale(%):</source>
        <translation>Scale (%): </translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotate: </translation>
    </message>
    <message>
        <source>Paint by a color</source>
        <translation>Apply Selected Color</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacity: </translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Adjust Hue: </translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Options: </translation>
    </message>
    <message>
        <source>Defocus circumference</source>
        <translation>Circumference Blur</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Field of Vision/Lighting Connection</translation>
    </message>
</context>
<context>
    <name>ObjectInvincibleSetting</name>
    <message>
        <source>Invincible list</source>
        <translation>Invincibility List</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>Duration(in seconds):</source>
        <translation>Invincibility Time (Seconds): </translation>
    </message>
    <message>
        <source>Inifite</source>
        <translation>Infinite</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>Invincibility Display Settings</translation>
    </message>
    <message>
        <source>Filter effect</source>
        <translation>Object's Filter Effects</translation>
    </message>
    <message>
        <source>Winks while invincible</source>
        <translation>Object Blinks During Invincibility</translation>
    </message>
    <message>
        <source>Interval to wink(in seconds):</source>
        <translation>Blink Interval (Seconds): </translation>
    </message>
    <message>
        <source>Winks before losing invincible</source>
        <translation>Object Blinks at End</translation>
    </message>
    <message>
        <source>Duration to wink(in seconds):</source>
        <translation>Blink Duration (Seconds): </translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>Treat wall area as attack area</source>
        <translation>Make Collision Detection into Attack Detection</translation>
    </message>
    <message>
        <source>Change BGM while invincible</source>
        <translation>Change BGM During Invincibility</translation>
    </message>
    <message>
        <source>Switch to enable invincible:</source>
        <translation>Set Enable/Disable Switch: </translation>
    </message>
    <message>
        <source>Invincible</source>
        <translation>Invincibility Related</translation>
    </message>
</context>
<context>
    <name>ObjectDamagedSetting</name>
    <message>
        <source>Damage list</source>
        <translation>Received Damage List</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Basic Settings</translation>
    </message>
    <message>
        <source>Damage ratio(%)</source>
        <translation>Received Damage Rate Factor (%)</translation>
    </message>
    <message>
        <source>Calculate damage by script</source>
        <translation>Write Script for Damage</translation>
    </message>
    <message>
        <source>Critical(%)</source>
        <translation>Change Critical Rate (%)</translation>
    </message>
    <message>
        <source>Target attribute</source>
        <translation>Set Target Attack's Attribute Settings</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset Attributes</translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation>Set by Attribute Value</translation>
    </message>
    <message>
        <source>Display settings when getting damage</source>
        <translation>Received Damage Display Settings</translation>
    </message>
    <message>
        <source>Duration(in seconds):</source>
        <translation>Duration (Seconds): </translation>
    </message>
    <message>
        <source>Filter effect</source>
        <translation>Object's Filter Effects</translation>
    </message>
    <message>
        <source>Winks while getting damage</source>
        <translation>Object Blinks During Sequence</translation>
    </message>
    <message>
        <source>Duration to wink(in seconds):</source>
        <translation>Blink Interval (Seconds): </translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Other Settings</translation>
    </message>
    <message>
        <source>Play SE when getting damage</source>
        <translation>Play Sound Effect</translation>
    </message>
    <message>
        <source>Switch to enable damage settings:</source>
        <translation>Set Enable/Disable Switch for Received Damage Settings: </translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Received Damage</translation>
    </message>
</context>
<context>
    <name>Attribute</name>
    <message>
        <source>None</source>
        <translation>No Attribute Settings</translation>
    </message>
</context>
<context>
    <name>ObjectSettingChoices</name>
    <message>
        <source>Switch of this object</source>
        <translation>This Object's Switch</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Create New</translation>
    </message>
    <message>
        <source>Center of this object</source>
        <translation>Center of This Object</translation>
    </message>
    <message>
        <source>Foot of this object</source>
        <translation>Floor of This Object</translation>
    </message>
    <message>
        <source>Connection point</source>
        <translation>Use Connection Point</translation>
    </message>
    <message>
        <source>Adjust position:</source>
        <translation>Adjust Position: </translation>
    </message>
</context>
</TS>
