<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ProjectData</name>
    <message>
        <source>folder</source>
        <translation>フォルダ</translation>
    </message>
</context>
</TS>
