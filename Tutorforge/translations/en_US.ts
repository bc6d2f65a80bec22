<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CompanionUndoRedo</name>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
</context>
<context>
    <name>TutorialList</name>
    <message>
        <source>Side-view</source>
        <translation>Side-view</translation>
    </message>
    <message>
        <source>Step 1: Side-view Basics</source>
        <translation>Step 1: Side-view Basics</translation>
    </message>
    <message>
        <source>Top-view</source>
        <translation>Top-view</translation>
    </message>
    <message>
        <source>Step 1: Top-view Basics</source>
        <translation>Step 1: Top-view Basics</translation>
    </message>
</context>
<context>
    <name>TutorialSideViewStep1</name>
    <message>
        <source>#1</source>
        <translation>This is a placeholder of the side-view tutorial.</translation>
    </message>
    <message>
        <source>#2</source>
        <translation>The tutorial has ended.</translation>
    </message>
</context>
<context>
    <name>TutorialTopViewStep1</name>
    <message>
        <source>#1</source>
        <translation>This is a placeholder of the top-view tutorial.</translation>
    </message>
    <message>
        <source>#2</source>
        <translation>The tutorial has ended.</translation>
    </message>
</context>
<context>
    <name>TutorialIndicator</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TutorialEditor::Manager</name>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>item</source>
        <translation>item</translation>
    </message>
    <message>
        <source>Tutorial not loaded yet.</source>
        <translation>Tutorial not loaded yet.</translation>
    </message>
    <message>
        <source>Failed to save.</source>
        <translation>Failed to save.</translation>
    </message>
    <message>
        <source>Failed to open: %1</source>
        <translation>Failed to open: %1</translation>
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
    <name>main</name>
    <message>
        <source>&amp;Add folder</source>
        <translation>&amp;Add folder</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>&amp;License</translation>
    </message>
    <message>
        <source>&amp;Open tutorial</source>
        <translation>&amp;Open tutorial</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation>&amp;Version</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Close tutorial</source>
        <translation>Close tutorial</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Create &amp;item</source>
        <translation>Create &amp;item</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Failed to open new project</source>
        <translation>Failed to open new project</translation>
    </message>
    <message>
        <source>License</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Open tutorial folder</source>
        <translation>Open tutorial folder</translation>
    </message>
    <message>
        <source>Open tutorial</source>
        <translation>Open tutorial</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Save change?</source>
        <translation>Save change?</translation>
    </message>
    <message>
        <source>Save tutorial</source>
        <translation>Save tutorial</translation>
    </message>
    <message>
        <source>Start current</source>
        <translation>Start current</translation>
    </message>
    <message>
        <source>Start tutorial</source>
        <translation>Start tutorial</translation>
    </message>
    <message>
        <source>Tutorial Editor</source>
        <translation>Tutorial Editor</translation>
    </message>
    <message>
        <source>Tutorial editor</source>
        <translation>Tutorial editor</translation>
    </message>
    <message>
        <source>Tutorial scenario (*.js)</source>
        <translation>Tutorial scenario (*.js)</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
</context>
<context>
    <name>TutorialSettingItem</name>
    <message>
        <source>(Next)</source>
        <translation>(Next)</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Add folder</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Add item</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>Condition:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>Hint:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icon:</translation>
    </message>
    <message>
        <source>Jump(No):</source>
        <translation>Jump(No):</translation>
    </message>
    <message>
        <source>Jump:</source>
        <translation>Jump:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Show arrow</source>
        <translation>Show arrow</translation>
    </message>
    <message>
        <source>The clipboard holds no tutorial items.</source>
        <translation>The clipboard holds no tutorial items.</translation>
    </message>
    <message>
        <source>The tutorial is needed to be reloaded to apply the translation.
Do you save tutorial?</source>
        <translation>The tutorial is needed to be reloaded to apply the translation.
Do you save tutorial?</translation>
    </message>
    <message>
        <source>There is the same tutorial item name.
Change %2 to %1 ?</source>
        <translation>There is the same tutorial item name.
Change %2 to %1 ?</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Track:</translation>
    </message>
    <message>
        <source>Translation:</source>
        <translation>Translation:</translation>
    </message>
    <message>
        <source>Tutorial item list</source>
        <translation>Tutorial item list</translation>
    </message>
    <message>
        <source>Tutorial item menu</source>
        <translation>Tutorial item menu</translation>
    </message>
    <message>
        <source>Tutorial item name change</source>
        <translation>Tutorial item name change</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
</context>
<context>
    <name>TutorialEventDialog</name>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Tracking control</source>
        <translation>Tracking control</translation>
    </message>
    <message>
        <source>Tutorial event</source>
        <translation>Tutorial event</translation>
    </message>
</context>
<context>
    <name>CompanionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
</TS>
