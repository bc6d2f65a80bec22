<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ImageData</name>
    <message>
        <source>Failed to change gameIcon</source>
        <translation>ゲームアイコンを変更できませんでした</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Failed to change gameIcon</source>
        <translation>ゲームアイコンを変更できませんでした</translation>
    </message>
</context>
<context>
    <name>ProjectData</name>
    <message>
        <source>folder</source>
        <translation>フォルダ</translation>
    </message>
</context>
<context>
    <name>ApplicationMain</name>
    <message>
        <source>Failed to get JavaScript by timeout.</source>
        <translation>JavaScriptの取得に失敗しました。(タイムアウト）</translation>
    </message>
    <message>
        <source>Failed to get JavaScript.</source>
        <translation>JavaScriptの取得に失敗しました。</translation>
    </message>
</context>
</TS>
