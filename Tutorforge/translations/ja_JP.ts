<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TutorialList</name>
    <message>
        <source>Step 0: A new project from a preset</source>
        <translation>ステップ0: プリセットから新しいプロジェクト</translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <source>Step 0: The editor's pages</source>
        <translation>ステップ0: エディタのページ</translation>
    </message>
    <message>
        <source>Side-view</source>
        <translation>サイドビュー</translation>
    </message>
    <message>
        <source>Step 1: Side-view Basics</source>
        <translation>ステップ1: サイドビューの基本</translation>
    </message>
    <message>
        <source>Top-view</source>
        <translation>トップビュー</translation>
    </message>
    <message>
        <source>Step 1: Top-view Basics</source>
        <translation>ステップ1: トップビューの基本</translation>
    </message>
</context>
<context>
    <name>TutorialFirstSteps</name>
    <message>
        <source>#1</source>
        <translation>タイルセットのタブをクリックして、タイルセットのページを開きましょう。</translation>
    </message>
    <message>
        <source>#2</source>
        <translation>次はアニメーションのタブをクリックしましょう。</translation>
    </message>
    <message>
        <source>#3</source>
        <translation>チュートリアルは終わりです。「次へ」を押してください。</translation>
    </message>
</context>
<context>
    <name>TutorialSideViewStep1</name>
    <message>
        <source>#1</source>
        <translation>これはサイドビューのチュートリアルの仮の内容です。</translation>
    </message>
    <message>
        <source>#2</source>
        <translation>チュートリアルは終わりです。</translation>
    </message>
</context>
<context>
    <name>TutorialTopViewStep1</name>
    <message>
        <source>#1</source>
        <translation>これはトップビューのチュートリアルの仮の内容です。			</translation>
    </message>
    <message>
        <source>#2</source>
        <translation>チュートリアルは終わりです。</translation>
    </message>
</context>
<context>
    <name>TutorialIndicator</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>TutorialEditor::Manager</name>
    <message>
        <source>folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Tutorial not loaded yet.</source>
        <translation>チュートリアルがまだ読み込まれていません。</translation>
    </message>
    <message>
        <source>Failed to save.</source>
        <translation>保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to open: %1</source>
        <translation>開けませんでした: %1</translation>
    </message>
</context>
<context>
    <name>TutorialManager</name>
    <message>
        <source>unterminated "...": </source>
        <translation>"..."が閉じてないエラー: </translation>
    </message>
    <message>
        <source>not matched %1...%2: </source>
        <translation>不整合エラー: %1...%2: </translation>
    </message>
    <message>
        <source>not found %1 or %2: </source>
        <translation>見つからないエラー: %1 または %2</translation>
    </message>
    <message>
        <source>unable to parse as string: </source>
        <translation>文字列として解析できないエラー: </translation>
    </message>
    <message>
        <source>not closed %1: </source>
        <translation>%1が閉じてないエラー: </translation>
    </message>
</context>
<context>
    <name>TutorialNewProject</name>
    <message>
        <source>#1</source>
        <translation>「新規作成」のタブを開きましょう。</translation>
    </message>
    <message>
        <source>#2</source>
        <translation>プロジェクト名を入れて作成を押すと、チュートリアルのプリセットから始まります。</translation>
    </message>
    <message>
        <source>#3</source>
        <translation>プリセットのプロジェクトが開きました。チュートリアルは終わりです。</translation>
    </message>
</context>
</TS>
