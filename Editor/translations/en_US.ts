<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImageData</name>
    <message>
        <source>Failed to change gameIcon</source>
        <translation>Failed to change gameIcon</translation>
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
</context>
</TS>
