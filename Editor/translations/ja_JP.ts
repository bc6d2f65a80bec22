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
    <message>
        <source>The physics simulation could not start the test play.</source>
        <translation>物理シミュレーションのテストプレイを開始できませんでした。</translation>
    </message>
</context>
<context>
    <name>SceneLayoutCanvas</name>
    <message>
        <source>Unable to edit an invisible layer.</source>
        <translation>非表示中のレイヤーは編集できません。</translation>
    </message>
</context>
<context>
    <name>ScenePartItem</name>
    <message>
        <source>Start point</source>
        <translation>スタートポイント</translation>
    </message>
    <message>
        <source>Point%1</source>
        <translation>ポイント%1</translation>
    </message>
</context>
<context>
    <name>TextDialog</name>
    <message>
        <source>New text</source>
        <translation>テキストリソースの登録</translation>
    </message>
    <message>
        <source>Text contents:</source>
        <translation>テキスト内容：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>フォント：</translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>文字間隔：</translation>
    </message>
    <message>
        <source>Line spacing:</source>
        <translation>行間隔：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ReferrerPane</name>
    <message>
        <source>Used by:</source>
        <translation>参照元：</translation>
    </message>
    <message>
        <source>Input filtering text</source>
        <translation>絞り込む文字を入力</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>ReferrerListModel</name>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Tileset</source>
        <translation>タイルセット</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>画面遷移</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>ポータル</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>遷移フロー</translation>
    </message>
    <message>
        <source>Plug-in</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Common action</source>
        <translation>コモンアクション</translation>
    </message>
    <message>
        <source>Condition to %1</source>
        <translation>%1への遷移条件</translation>
    </message>
    <message>
        <source>Condition from %1</source>
        <translation>%1からの遷移条件</translation>
    </message>
    <message>
        <source>Action program</source>
        <translation>アクションプログラム</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation>消滅</translation>
    </message>
    <message>
        <source>Display and parent-child relationship</source>
        <translation>表示と親子関係</translation>
    </message>
    <message>
        <source>Fire bullet</source>
        <translation>弾発射</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>ViewportLight</source>
        <translation>視界</translation>
    </message>
    <message>
        <source>Invincible</source>
        <translation>無敵</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>ダメージ</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>物理演算</translation>
    </message>
    <message>
        <source>Rotation(right)</source>
        <translation>回転(右)</translation>
    </message>
    <message>
        <source>Rotation(left)</source>
        <translation>回転(左)</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>ブレーキ</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>爆発</translation>
    </message>
    <message>
        <source>Attractive</source>
        <translation>引力</translation>
    </message>
    <message>
        <source>Repulsive</source>
        <translation>斥力</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Point%1</source>
        <translation>ポイント%1</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>代入</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>遷移条件</translation>
    </message>
    <message>
        <source>Post-effect</source>
        <translation>遷移後の演出</translation>
    </message>
    <message>
        <source>Pre-effect</source>
        <translation>遷移前の演出</translation>
    </message>
    <message>
        <source>Change BGM before move</source>
        <translation>移動前のBGM変更</translation>
    </message>
    <message>
        <source>Play SE before move</source>
        <translation>移動前のSE再生</translation>
    </message>
    <message>
        <source>Change BGM after move</source>
        <translation>移動後のBGM変更</translation>
    </message>
    <message>
        <source>Play SE after move</source>
        <translation>移動後のSE再生</translation>
    </message>
    <message>
        <source>Play BGM</source>
        <translation>BGM再生</translation>
    </message>
    <message>
        <source>BG image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Scene effect image</source>
        <translation>シーンエフェクト画像</translation>
    </message>
    <message>
        <source>Add physics parts</source>
        <translation>物理パーツの追加</translation>
    </message>
    <message>
        <source>Change switch/variable before move</source>
        <translation>移動前のスイッチ・変数変更</translation>
    </message>
    <message>
        <source>Change switch/variable after move</source>
        <translation>移動後のスイッチ・変数変更</translation>
    </message>
    <message>
        <source>Switch/variable condition before move</source>
        <translation>移動前のスイッチ・変数条件</translation>
    </message>
    <message>
        <source>Switch/variable condition of touching player before move</source>
        <translation>移動前の接触プレイヤーのスイッチ・変数条件</translation>
    </message>
</context>
<context>
    <name>MaterialAnimOnly</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>MaterialFont</name>
    <message>
        <source>Letters:</source>
        <translation>文字画像：</translation>
    </message>
</context>
<context>
    <name>SceneLayoutCanvas</name>
    <message>
        <source>Highlight edit layer</source>
        <translation>編集対象を強調</translation>
    </message>
    <message>
        <source>Show/hide wall setting</source>
        <translation>壁設定の表示を切り替える</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>グリッドに吸着</translation>
    </message>
    <message>
        <source>Show/hide grid</source>
        <translation>グリッドの表示を切り替える</translation>
    </message>
    <message>
        <source>Hide layout navigator</source>
        <translation>レイアウトナビゲーターを非表示にする</translation>
    </message>
    <message>
        <source>Show layout navigator</source>
        <translation>レイアウトナビゲーターを表示する</translation>
    </message>
</context>
<context>
    <name>SceneLayoutNavigator</name>
    <message>
        <source>Layout navigator</source>
        <translation>レイアウトナビゲーター</translation>
    </message>
</context>
<context>
    <name>BuildGameItem</name>
    <message>
        <source>Games for %1 are not built here: the runtime is for %2.</source>
        <translation>ここでは%1向けのゲームはビルドできません。ランタイムは%2向けです。</translation>
    </message>
    <message>
        <source>an unknown platform</source>
        <translation>不明なプラットフォーム</translation>
    </message>
</context>
<context>
    <name>AnimOnlyItem</name>
    <message>
        <source>This SpriteStudio animation needs the SpriteStudio kit to be shown, which this editor does not include.</source>
        <translation>このSpriteStudioアニメーションを表示するにはSpriteStudioキットが必要ですが、このエディタには含まれていません。</translation>
    </message>
</context>
<context>
    <name>ParticlePreviewView</name>
    <message>
        <source>Preview scene</source>
        <translation>プレビューシーン</translation>
    </message>
</context>
<context>
    <name>AnimationSettingDialog</name>
    <message>
        <source>The effect&apos;s picture holds no named animations.</source>
        <translation>エフェクトの画像には名前の付いたアニメーションがありません。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>CommandSettingPage</name>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
</context>
</TS>
