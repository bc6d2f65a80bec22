<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CompanionUndoRedo</name>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
</context>
<context>
    <name>TutorialList</name>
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
    <message>
        <source>folder</source>
        <translation>フォルダー</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>&amp;Add folder</source>
        <translation>フォルダを追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;License</source>
        <translation>ライセンス(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Open tutorial</source>
        <translation>チュートリアルを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Version</source>
        <translation>バージョン(&amp;V)</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Close tutorial</source>
        <translation>チュートリアルを閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Create &amp;item</source>
        <translation>項目を作成(&amp;I)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Failed to open new project</source>
        <translation>プロジェクトを開けませんでした</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Open tutorial folder</source>
        <translation>チュートリアルのフォルダを開く</translation>
    </message>
    <message>
        <source>Open tutorial</source>
        <translation>チュートリアルを開く</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Save change?</source>
        <translation>変更を保存しますか?</translation>
    </message>
    <message>
        <source>Save tutorial</source>
        <translation>チュートリアルを保存</translation>
    </message>
    <message>
        <source>Start current</source>
        <translation>現在の項目から開始</translation>
    </message>
    <message>
        <source>Start tutorial</source>
        <translation>チュートリアルを開始</translation>
    </message>
    <message>
        <source>Tutorial Editor</source>
        <translation>チュートリアルエディタ</translation>
    </message>
    <message>
        <source>Tutorial editor</source>
        <translation>チュートリアルエディタ</translation>
    </message>
    <message>
        <source>Tutorial scenario (*.js)</source>
        <translation>チュートリアルシナリオ (*.js)</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
</context>
<context>
    <name>TutorialSettingItem</name>
    <message>
        <source>(Next)</source>
        <translation>(次へ)</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダを追加</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>条件:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Hint:</source>
        <translation>ヒント:</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>アイコン:</translation>
    </message>
    <message>
        <source>Jump(No):</source>
        <translation>ジャンプ(いいえ):</translation>
    </message>
    <message>
        <source>Jump:</source>
        <translation>ジャンプ:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Show arrow</source>
        <translation>矢印を表示</translation>
    </message>
    <message>
        <source>The clipboard holds no tutorial items.</source>
        <translation>クリップボードにチュートリアル項目がありません。</translation>
    </message>
    <message>
        <source>The tutorial is needed to be reloaded to apply the translation.
Do you save tutorial?</source>
        <translation>翻訳を反映するにはチュートリアルを読み込み直す必要があります。
チュートリアルを保存しますか?</translation>
    </message>
    <message>
        <source>There is the same tutorial item name.
Change %2 to %1 ?</source>
        <translation>同じ名前のチュートリアル項目があります。
%2 を %1 に変更しますか?</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>追跡:</translation>
    </message>
    <message>
        <source>Translation:</source>
        <translation>翻訳:</translation>
    </message>
    <message>
        <source>Tutorial item list</source>
        <translation>チュートリアル項目一覧</translation>
    </message>
    <message>
        <source>Tutorial item menu</source>
        <translation>チュートリアル項目メニュー</translation>
    </message>
    <message>
        <source>Tutorial item name change</source>
        <translation>チュートリアル項目名の変更</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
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
        <translation>クリア</translation>
    </message>
    <message>
        <source>Tracking control</source>
        <translation>追跡するコントロール</translation>
    </message>
    <message>
        <source>Tutorial event</source>
        <translation>チュートリアルイベント</translation>
    </message>
</context>
<context>
    <name>CompanionDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>TutorialItemListModel</name>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>item</source>
        <translation>項目</translation>
    </message>
</context>
</TS>
