<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TutorialList</name>
    <message>
        <source>Step 0: A new project from a preset</source>
        <translation>Step 0: A new project from a preset</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Step 0: The editor's pages</source>
        <translation>Step 0: The editor's pages</translation>
    </message>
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
    <name>TutorialFirstSteps</name>
    <message>
        <source>#1</source>
        <translation>Click the Tileset tab to open the tileset page.</translation>
    </message>
    <message>
        <source>#2</source>
        <translation>Now click the Animation tab.</translation>
    </message>
    <message>
        <source>#3</source>
        <translation>This is the end of the tutorial. Press Next.</translation>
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
    <name>TutorialNewProject</name>
    <message>
        <source>#1</source>
        <translation>Open the tab for creating a project.</translation>
    </message>
    <message>
        <source>#2</source>
        <translation>Enter a project name and press Create: the project starts from the tutorial's preset.</translation>
    </message>
    <message>
        <source>#3</source>
        <translation>The preset project is open. This is the end of the tutorial.</translation>
    </message>
</context>
</TS>
