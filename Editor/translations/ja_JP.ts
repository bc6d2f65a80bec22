<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ZipSupport</name>
    <message>
        <source>%1 unpacks to more than %2 MB, so it was not unpacked.</source>
        <translation>%1 は展開すると %2 MB を超えるため、展開しませんでした。</translation>
    </message>
    <message>
        <source>%1 holds folders more than %2 levels deep, so it was not unpacked.</source>
        <translation>%1 には %2 階層より深いフォルダーがあるため、展開しませんでした。</translation>
    </message>
</context>
<context>
    <name>ImageData</name>
    <message>
        <source>Failed to change gameIcon</source>
        <translation>ゲームアイコンを変更できませんでした</translation>
    </message>
    <message>
        <source>Failed to change images</source>
        <translation>画像変更に失敗しました。</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandForthBackMoveTurnSetting</name>
    <message>
        <source>No move</source>
        <translation>移動しない</translation>
    </message>
    <message>
        <source>Forth</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>No turn</source>
        <translation>旋回しない</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
</context>
<context>
    <name>SecondsSpinBox</name>
    <message>
        <source> s</source>
        <translation> 秒</translation>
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
        <source>pressed</source>
        <translation>押している</translation>
    </message>
    <message>
        <source>just pressed</source>
        <translation>押した瞬間</translation>
    </message>
    <message>
        <source>just released</source>
        <translation>離した瞬間</translation>
    </message>
    <message>
        <source>released</source>
        <translation>離している</translation>
    </message>
    <message>
        <source>Failed to load SpriteStudio project.</source>
        <translation>SpriteStudioのプロジェクトを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>攻撃</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Course(Circle)</source>
        <translation>コース（円）</translation>
    </message>
    <message>
        <source>Course(Curve)</source>
        <translation>コース（曲線）</translation>
    </message>
    <message>
        <source>Course(Line)</source>
        <translation>コース（直線）</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>円盤</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>爆発</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>力</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>当たり</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rope</source>
        <translation>ロープ</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>坂</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>ばね</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Plugin load error.</source>
        <translation>プラグインの読み込みエラーです。</translation>
    </message>
    <message>
        <source>Plugin Load error.</source>
        <translation>プラグインの読み込みエラーです。</translation>
    </message>
    <message>
        <source>Internal data parse error.</source>
        <translation>内部データの解析エラーです。</translation>
    </message>
    <message>
        <source>Plugin Load Error.</source>
        <translation>プラグインの読み込みエラーです。</translation>
    </message>
    <message>
        <source>The plugin does not have %1.</source>
        <translation>プラグインに %1 がありません。</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>May not select a image file in project directory.</source>
        <translation>プロジェクトフォルダ内の画像ファイルは選べません。</translation>
    </message>
    <message>
        <source>May not select a plugin file in project directory.</source>
        <translation>プロジェクトフォルダ内のプラグインファイルは選べません。</translation>
    </message>
    <message>
        <source>May not select a animation-only file in project directory.</source>
        <translation>プロジェクトフォルダ内のアニメーション専用素材ファイルは選べません。</translation>
    </message>
    <message>
        <source>May not select a movie file in project directory.</source>
        <translation>プロジェクトフォルダ内の動画ファイルは選べません。</translation>
    </message>
    <message>
        <source>May not select a sound file in project directory.</source>
        <translation>プロジェクトフォルダ内のサウンドファイルは選べません。</translation>
    </message>
    <message>
        <source>Failed to update plugins</source>
        <translation>プラグインを更新できませんでした</translation>
    </message>
    <message>
        <source>During game play, you can initialize variables and switches used in this project.</source>
        <translation>ゲームプレイ中に、このプロジェクトで使う変数とスイッチを初期化できます。</translation>
    </message>
    <message>
        <source>Save the data in the specified file slot.</source>
        <translation>指定したファイルスロットにデータを保存します。</translation>
    </message>
    <message>
        <source>Load data from the specified file slot.</source>
        <translation>指定したファイルスロットからデータを読み込みます。</translation>
    </message>
    <message>
        <source>Copies the data of the specified file slot to the copy destination file slot.</source>
        <translation>指定したファイルスロットのデータをコピー先のファイルスロットにコピーします。</translation>
    </message>
    <message>
        <source>Deletes the data in the specified file slot.</source>
        <translation>指定したファイルスロットのデータを削除します。</translation>
    </message>
    <message>
        <source>Switch to enable the initial camera of the scene. The default is ON.</source>
        <translation>シーンの初期カメラを有効にするスイッチです。既定はONです。</translation>
    </message>
    <message>
        <source>Switch to show a loading scene specified in the project settings.</source>
        <translation>プロジェクト設定で指定したロード画面のシーンを表示するスイッチです。</translation>
    </message>
    <message>
        <source>Quit the game when this switch is ON.</source>
        <translation>このスイッチがONになるとゲームを終了します。</translation>
    </message>
    <message>
        <source>It is a variable for attribute management. 1 to 8 are used as presets [fire, water, earth, wind, thunder, ice, light, darkness].</source>
        <translation>属性を管理する変数です。1〜8はプリセット［火、水、土、風、雷、氷、光、闇］に使われます。</translation>
    </message>
    <message>
        <source>The number of players will be substituted during game play.</source>
        <translation>ゲームプレイ中にプレイヤーの人数が代入されます。</translation>
    </message>
    <message>
        <source>An object ID of a 1P character is assigned.</source>
        <translation>1PのキャラクターのオブジェクトIDが代入されます。</translation>
    </message>
    <message>
        <source>An object ID of a 2P character is assigned.</source>
        <translation>2PのキャラクターのオブジェクトIDが代入されます。</translation>
    </message>
    <message>
        <source>An object ID of a 3P character is assigned.</source>
        <translation>3PのキャラクターのオブジェクトIDが代入されます。</translation>
    </message>
    <message>
        <source>An object ID of a 4P character is assigned.</source>
        <translation>4PのキャラクターのオブジェクトIDが代入されます。</translation>
    </message>
    <message>
        <source>It becomes the initial value of portal movement start time.</source>
        <translation>ポータル移動の開始時間の初期値になります。</translation>
    </message>
    <message>
        <source>You can set file slots for saving, loading and deleting game data.</source>
        <translation>ゲームデータの保存、読み込み、削除に使うファイルスロットを設定できます。</translation>
    </message>
    <message>
        <source>You can set the copy destination file slot when copying game data.</source>
        <translation>ゲームデータをコピーするときのコピー先のファイルスロットを設定できます。</translation>
    </message>
    <message>
        <source>An instance ID of a 1P character is assigned.</source>
        <translation>1PのキャラクターのインスタンスIDが代入されます。</translation>
    </message>
    <message>
        <source>An instance ID of a 2P character is assigned.</source>
        <translation>2PのキャラクターのインスタンスIDが代入されます。</translation>
    </message>
    <message>
        <source>An instance ID of a 3P character is assigned.</source>
        <translation>3PのキャラクターのインスタンスIDが代入されます。</translation>
    </message>
    <message>
        <source>An instance ID of a 4P character is assigned.</source>
        <translation>4PのキャラクターのインスタンスIDが代入されます。</translation>
    </message>
    <message>
        <source>A controller ID corresponding to a 1P character is assigned.</source>
        <translation>1Pのキャラクターに対応するコントローラーIDが代入されます。</translation>
    </message>
    <message>
        <source>A controller ID corresponding to a 2P character is assigned.</source>
        <translation>2Pのキャラクターに対応するコントローラーIDが代入されます。</translation>
    </message>
    <message>
        <source>A controller ID corresponding to a 3P character is assigned.</source>
        <translation>3Pのキャラクターに対応するコントローラーIDが代入されます。</translation>
    </message>
    <message>
        <source>A controller ID corresponding to a 4P character is assigned.</source>
        <translation>4Pのキャラクターに対応するコントローラーIDが代入されます。</translation>
    </message>
    <message>
        <source>When there is a mouse pointer on the game screen, 0 or more is assigned. -1 means out of screen.</source>
        <translation>ゲーム画面にマウスポインターがあるとき0以上が代入されます。-1は画面外です。</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Load file</source>
        <translation>ファイルを読み込み</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>ファイルをコピー</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>ファイルを削除</translation>
    </message>
    <message>
        <source>Initial camera</source>
        <translation>初期カメラ</translation>
    </message>
    <message>
        <source>Loading scene</source>
        <translation>ロード画面</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>ゲームを終了</translation>
    </message>
    <message>
        <source>Player count</source>
        <translation>プレイヤーの人数</translation>
    </message>
    <message>
        <source>1P object ID</source>
        <translation>1PのオブジェクトID</translation>
    </message>
    <message>
        <source>2P object ID</source>
        <translation>2PのオブジェクトID</translation>
    </message>
    <message>
        <source>3P object ID</source>
        <translation>3PのオブジェクトID</translation>
    </message>
    <message>
        <source>4P object ID</source>
        <translation>4PのオブジェクトID</translation>
    </message>
    <message>
        <source>1P instance ID</source>
        <translation>1PのインスタンスID</translation>
    </message>
    <message>
        <source>2P instance ID</source>
        <translation>2PのインスタンスID</translation>
    </message>
    <message>
        <source>3P instance ID</source>
        <translation>3PのインスタンスID</translation>
    </message>
    <message>
        <source>4P instance ID</source>
        <translation>4PのインスタンスID</translation>
    </message>
    <message>
        <source>1P controller ID</source>
        <translation>1PのコントローラーID</translation>
    </message>
    <message>
        <source>2P controller ID</source>
        <translation>2PのコントローラーID</translation>
    </message>
    <message>
        <source>3P controller ID</source>
        <translation>3PのコントローラーID</translation>
    </message>
    <message>
        <source>4P controller ID</source>
        <translation>4PのコントローラーID</translation>
    </message>
    <message>
        <source>Portal move start time</source>
        <translation>ポータル移動の開始時間</translation>
    </message>
    <message>
        <source>File slot</source>
        <translation>ファイルスロット</translation>
    </message>
    <message>
        <source>Copy destination file slot</source>
        <translation>コピー先のファイルスロット</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <translation>マウスX</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <translation>マウスY</translation>
    </message>
    <message>
        <source>Self object</source>
        <translation>自分のオブジェクト</translation>
    </message>
    <message>
        <source>Non-self object</source>
        <translation>自分以外のオブジェクト</translation>
    </message>
    <message>
        <source>Child object</source>
        <translation>子オブジェクト</translation>
    </message>
    <message>
        <source>Locked object</source>
        <translation>ロックしたオブジェクト</translation>
    </message>
    <message>
        <source>Touched object</source>
        <translation>触れたオブジェクト</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>単体</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Top-most</source>
        <translation>最前面</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>!=</source>
        <translation>!=</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON from OFF</source>
        <translation>OFFからON</translation>
    </message>
    <message>
        <source>OFF from ON</source>
        <translation>ONからOFF</translation>
    </message>
    <message>
        <source>White frame</source>
        <translation>白い枠</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>すべてのオブジェクト</translation>
    </message>
    <message>
        <source>Player group</source>
        <translation>プレイヤーのグループ</translation>
    </message>
    <message>
        <source>Enemy group</source>
        <translation>敵のグループ</translation>
    </message>
    <message>
        <source> &gt; </source>
        <translation> &gt; </translation>
    </message>
    <message>
        <source>Failed to load a project</source>
        <translation>プロジェクトを読み込めませんでした</translation>
    </message>
    <message>
        <source>Failed to save the project</source>
        <translation>プロジェクトの保存に失敗しました。</translation>
    </message>
    <message>
        <source>no project is open</source>
        <translation>プロジェクトが開いていません</translation>
    </message>
    <message>
        <source>The project was saved, but these files are missing:</source>
        <translation>プロジェクトを保存しましたが、次のファイルが見つかりません：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Side-view action</source>
        <translation>サイドビューアクション</translation>
    </message>
    <message>
        <source>Top-view action</source>
        <translation>トップビューアクション</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>風</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>雷</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>氷</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>闇</translation>
    </message>
    <message>
        <source>Up-Down-Left-Right</source>
        <translation>↑↓←→</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>左スティック</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>右スティック</translation>
    </message>
    <message>
        <source> Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Plugin data not found.</source>
        <translation>プラグインのデータが見つかりません。</translation>
    </message>
    <message>
        <source>Lost plugin command</source>
        <translation>失われたプラグインのコマンド</translation>
    </message>
    <message>
        <source>Lost plugin condition</source>
        <translation>失われたプラグインの条件</translation>
    </message>
    <message>
        <source>Plugin(s) disabled: %1</source>
        <translation>無効にしたプラグイン：%1</translation>
    </message>
    <message>
        <source>According to move direction</source>
        <translation>移動方向に合わせる</translation>
    </message>
    <message>
        <source>The test play data could not be written: %1</source>
        <translation>テストプレイのデータを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>The test play link could not be opened, so the game cannot be started.</source>
        <translation>テストプレイの接続を開けなかったので、ゲームを始められません。</translation>
    </message>
    <message>
        <source>The game runtime was not found: %1</source>
        <translation>ゲームのランタイムが見つかりません：%1</translation>
    </message>
    <message>
        <source>The game runtime could not be started: %1</source>
        <translation>ゲームのランタイムを起動できませんでした：%1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>menu scene</source>
        <translation>メニューシーン</translation>
    </message>
    <message>
        <source>Menu%1</source>
        <translation>メニュー%1</translation>
    </message>
    <message>
        <source>The items could not be deleted.</source>
        <translation>項目を削除できませんでした。</translation>
    </message>
    <message>
        <source>Failed to create a new project</source>
        <translation>新しいプロジェクトを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to create a directory.</source>
        <translation>フォルダを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to copy a file.</source>
        <translation>ファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>You cannot save under the original project directory.</source>
        <translation>元のプロジェクトのフォルダの中には保存できません。</translation>
    </message>
    <message>
        <source>The directory it not empty.</source>
        <translation>フォルダが空ではありません。</translation>
    </message>
    <message>
        <source>Failed to copy files.</source>
        <translation>ファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Failed to save a project.</source>
        <translation>プロジェクトを保存できませんでした。</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Start point</source>
        <translation>スタートポイント</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Failed to change images</source>
        <translation>画像を変更できませんでした</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Couldn't load as image</source>
        <translation>画像として読み込めませんでした</translation>
    </message>
    <message>
        <source>the project file cannot be read</source>
        <translation>プロジェクトファイルを読めません</translation>
    </message>
    <message>
        <source>the file is no project file of this editor</source>
        <translation>このファイルはこのエディターのプロジェクトファイルではありません</translation>
    </message>
    <message>
        <source>data/project.json cannot be read</source>
        <translation>data/project.jsonを読めません</translation>
    </message>
    <message>
        <source>data/project.json is no valid JSON (%1 at offset %2)</source>
        <translation>data/project.jsonは正しいJSONではありません（オフセット%2で%1）</translation>
    </message>
    <message>
        <source>data/project.json holds no JSON object</source>
        <translation>data/project.jsonにJSONオブジェクトがありません</translation>
    </message>
    <message>
        <source>data/project.json has no list "%1"</source>
        <translation>data/project.jsonにリスト「%1」がありません</translation>
    </message>
    <message>
        <source>data/project.json holds no valid "%1": %2 is taken.</source>
        <translation>data/project.jsonに有効な「%1」がありません。%2を使います。</translation>
    </message>
    <message>
        <source>data/project.json has an unreadable entry in "%1"</source>
        <translation>data/project.jsonの「%1」に読めない項目があります</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>AutoTile(Mirelo)</source>
        <translation>オートタイル(Mirelo)</translation>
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
        <source>Tessal</source>
        <translation>Tessal</translation>
    </message>
    <message>
        <source>Delete data</source>
        <translation>データの削除</translation>
    </message>
    <message>
        <source>Delete %1. Are you sure?</source>
        <translation>%1を削除します。よろしいですか？</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>フォルダの削除</translation>
    </message>
    <message>
        <source>Delete %1(and the children). Are you sure?</source>
        <translation>%1（と子の項目）を削除します。よろしいですか？</translation>
    </message>
    <message>
        <source>Animation material change</source>
        <translation>アニメーション素材の変更</translation>
    </message>
    <message>
        <source>It is about to change materials.
It might cause the animation to be initialized.
Are you sure?</source>
        <translation>素材を変更しようとしています。
アニメーションが初期化されることがあります。
よろしいですか？</translation>
    </message>
    <message>
        <source>Object animation change</source>
        <translation>オブジェクトのアニメーションの変更</translation>
    </message>
    <message>
        <source>It is about to change animations.
It might cause all animations of this object to be initialized.
Are you sure?</source>
        <translation>アニメーションを変更しようとしています。
このオブジェクトのすべてのアニメーションが初期化されることがあります。
よろしいですか？</translation>
    </message>
    <message>
        <source>Moving out of another group</source>
        <translation>別のグループの外への移動</translation>
    </message>
    <message>
        <source>It is about to move the action box out of another group.
Are you sure?</source>
        <translation>アクションボックスを別のグループの外へ移動しようとしています。
よろしいですか？</translation>
    </message>
    <message>
        <source>Object settings change</source>
        <translation>オブジェクト設定の変更</translation>
    </message>
    <message>
        <source>It is about to change object settings.
It might cause the behavior of this object to be changed.
Are you sure?</source>
        <translation>オブジェクトの設定を変更しようとしています。
このオブジェクトの動作が変わることがあります。
よろしいですか？</translation>
    </message>
    <message>
        <source>Tileset type change</source>
        <translation>タイルセットの種類の変更</translation>
    </message>
    <message>
        <source>It is about to change tileset types.
It might cause settings of this tileset to be losed.
Are you sure?</source>
        <translation>タイルセットの種類を変更しようとしています。
このタイルセットの設定が失われることがあります。
よろしいですか？</translation>
    </message>
    <message>
        <source>Getting the size of the movie...</source>
        <translation>動画のサイズを取得しています…</translation>
    </message>
    <message>
        <source>Save change?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Saving the project...</source>
        <translation>プロジェクトを保存しています…</translation>
    </message>
    <message>
        <source>Loading the project...</source>
        <translation>プロジェクトを読み込んでいます…</translation>
    </message>
    <message>
        <source>The specified path does not exist.
Check the path, and then try again.</source>
        <translation>指定したパスは存在しません。
パスを確かめてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>A directory must be selected.</source>
        <translation>フォルダを選んでください。</translation>
    </message>
    <message>
        <source>The directory it not empty.</source>
        <translation>フォルダが空ではありません。</translation>
    </message>
    <message>
        <source>Copying the project ...</source>
        <translation>プロジェクトをコピーしています…</translation>
    </message>
    <message>
        <source>Saving as ...</source>
        <translation>名前を付けて保存しています…</translation>
    </message>
    <message>
        <source>Select new project directory</source>
        <translation>新しいプロジェクトのフォルダを選択</translation>
    </message>
    <message>
        <source>Archiving...</source>
        <translation>アーカイブしています…</translation>
    </message>
    <message>
        <source>Archiving finished.</source>
        <translation>アーカイブが終わりました。</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>%1 (*.zip)</source>
        <translation>%1 (*.zip)</translation>
    </message>
    <message>
        <source>Archive files</source>
        <translation>アーカイブファイル</translation>
    </message>
    <message>
        <source>The help is not installed.</source>
        <translation>ヘルプがインストールされていません。</translation>
    </message>
    <message>
        <source>No program on this desktop opens the guide. It is here:</source>
        <translation>このデスクトップにはガイドを開くプログラムがありません。ガイドの場所:</translation>
    </message>
    <message>
        <source>No program on this desktop opens the folder. It is here:</source>
        <translation>このデスクトップにはフォルダーを開くプログラムがありません。フォルダーの場所:</translation>
    </message>
    <message>
        <source>Getting audio info of the sound...</source>
        <translation>サウンドの情報を取得しています…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Temporary directory unavailable.</source>
        <translation>一時フォルダを使えません。</translation>
    </message>
</context>
<context>
    <name>SceneLayoutCanvas</name>
    <message>
        <source>Spoit</source>
        <translation>スポイト</translation>
    </message>
    <message>
        <source>Unable to edit an invisible layer.</source>
        <translation>非表示中のレイヤーは編集できません。</translation>
    </message>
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
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Layout menu</source>
        <translation>レイアウトメニュー</translation>
    </message>
    <message>
        <source>Move to the front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Move one step front</source>
        <translation>前面へ移動</translation>
    </message>
    <message>
        <source>Move to the back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Move one step back</source>
        <translation>背面へ移動</translation>
    </message>
    <message>
        <source>Edit base object</source>
        <translation>元のオブジェクトを編集</translation>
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
        <source>Plug-in</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Fire bullet</source>
        <translation>弾発射</translation>
    </message>
    <message>
        <source>Point%1</source>
        <translation>ポイント%1</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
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
    <message>
        <source>Folder not found</source>
        <translation>フォルダが見つかりません</translation>
    </message>
    <message>
        <source>Reference source:</source>
        <translation>参照元：</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Animation list:</source>
        <translation>アニメーションリスト：</translation>
    </message>
</context>
<context>
    <name>MaterialFont</name>
    <message>
        <source>Add font file...</source>
        <translation>フォントファイルを追加...</translation>
    </message>
    <message>
        <source>Letters:</source>
        <translation>文字画像：</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>TrueType font</source>
        <translation>TrueTypeフォント</translation>
    </message>
    <message>
        <source>Image font</source>
        <translation>画像フォント</translation>
    </message>
    <message>
        <source>Font file:</source>
        <translation>フォントファイル：</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>フォントサイズ：</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>画像：</translation>
    </message>
    <message>
        <source>Fixed width:</source>
        <translation>固定幅：</translation>
    </message>
    <message>
        <source>Half-width letter width:</source>
        <translation>半角文字の幅：</translation>
    </message>
    <message>
        <source>Full-width letter width:</source>
        <translation>全角文字の幅：</translation>
    </message>
    <message>
        <source>Letter layout:</source>
        <translation>文字の配置：</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>サンプル：</translation>
    </message>
    <message>
        <source>Letter spacing:</source>
        <translation>文字間隔：</translation>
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
    <name>AlertDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>AnimOnlyData</name>
    <message>
        <source>Failed to change animOnly</source>
        <translation>アニメーション専用素材を変更できませんでした</translation>
    </message>
</context>
<context>
    <name>AnimOnlyList</name>
    <message>
        <source>Animation only list</source>
        <translation>アニメーション専用素材リスト</translation>
    </message>
    <message>
        <source>Add animation only</source>
        <translation>アニメーション専用素材を追加</translation>
    </message>
    <message>
        <source>Animation only menu</source>
        <translation>アニメーション専用素材メニュー</translation>
    </message>
    <message>
        <source>Animation only name change</source>
        <translation>アニメーション専用素材名の変更</translation>
    </message>
    <message>
        <source>There is the same animation only name.
Change %2 to %1 ?</source>
        <translation>同じアニメーション専用素材名があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>Failed to add an item.</source>
        <translation>項目を追加できませんでした。</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Motion animation</source>
        <translation>モーションアニメーション</translation>
    </message>
    <message>
        <source>Effect animation</source>
        <translation>エフェクトアニメーション</translation>
    </message>
    <message>
        <source>Particle animation</source>
        <translation>パーティクルアニメーション</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>原点X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>原点Y</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Motions</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Motions (%1)</source>
        <translation>モーション（%1）</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Frame length (1/300 s)</source>
        <translation>フレームの長さ（1/300秒）</translation>
    </message>
    <message>
        <source>Loop count</source>
        <translation>ループ回数</translation>
    </message>
    <message>
        <source>Infinite loop</source>
        <translation>無限ループ</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>逆再生</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Directions shown</source>
        <translation>表示する方向</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Select material for animation frames</source>
        <translation>アニメーションのフレームの素材を選択</translation>
    </message>
    <message>
        <source>Animation played</source>
        <translation>再生するアニメーション</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Length (1/300 s)</source>
        <translation>長さ（1/300秒）</translation>
    </message>
    <message>
        <source>Cell column</source>
        <translation>セルの列</translation>
    </message>
    <message>
        <source>Cell row</source>
        <translation>セルの行</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>オフセットX</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>オフセットY</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>拡大率X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>拡大率Y</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>補間</translation>
    </message>
</context>
<context>
    <name>AnimationData</name>
    <message>
        <source>None</source>
        <translation>設定無し</translation>
    </message>
    <message>
        <source>AnimOnly</source>
        <translation>アニメ専用</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>motion</source>
        <translation>モーション</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>wall area</source>
        <translation>壁判定</translation>
    </message>
    <message>
        <source>hit area</source>
        <translation>当たり判定</translation>
    </message>
    <message>
        <source>attack area</source>
        <translation>攻撃判定</translation>
    </message>
    <message>
        <source>connection</source>
        <translation>接続点</translation>
    </message>
</context>
<context>
    <name>AnimationList</name>
    <message>
        <source>Animation list</source>
        <translation>アニメーションリスト</translation>
    </message>
    <message>
        <source>Failed to add an animation.</source>
        <translation>アニメーションを追加できませんでした。</translation>
    </message>
    <message>
        <source>Animation settings</source>
        <translation>アニメーションの設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>AnimationMotionMaterialListModel</name>
    <message>
        <source>Not same resource</source>
        <translation>同じ素材ではありません</translation>
    </message>
</context>
<context>
    <name>AnimationParticleSetting</name>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>* Dispersion</source>
        <translation>※ばらつき</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>継続時間：</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Previous emitting</source>
        <translation>事前に放出</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>量：</translation>
    </message>
    <message>
        <source>Instant emitting</source>
        <translation>一度に放出</translation>
    </message>
    <message>
        <source>Lifetime</source>
        <translation>寿命</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Start size:</source>
        <translation>開始サイズ：</translation>
    </message>
    <message>
        <source>End size:</source>
        <translation>終了サイズ：</translation>
    </message>
    <message>
        <source>Start rotation:</source>
        <translation>開始回転：</translation>
    </message>
    <message>
        <source>End rotation:</source>
        <translation>終了回転：</translation>
    </message>
    <message>
        <source>Additive</source>
        <translation>加算合成</translation>
    </message>
    <message>
        <source>Gravity direction:</source>
        <translation>重力の方向：</translation>
    </message>
    <message>
        <source>Gravity:</source>
        <translation>重力：</translation>
    </message>
    <message>
        <source>Normal accel:</source>
        <translation>法線加速度：</translation>
    </message>
    <message>
        <source>Tangent accel:</source>
        <translation>接線加速度：</translation>
    </message>
    <message>
        <source>Rotations:</source>
        <translation>回転数：</translation>
    </message>
    <message>
        <source>Start radius:</source>
        <translation>開始半径：</translation>
    </message>
    <message>
        <source>End radius:</source>
        <translation>終了半径：</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Disappear when touching a wall or hit area</source>
        <translation>壁や当たり判定に触れたら消える</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Bound when touching a wall or hit area</source>
        <translation>壁や当たり判定に触れたら跳ね返る</translation>
    </message>
    <message>
        <source>* Repulsion</source>
        <translation>※反発</translation>
    </message>
    <message>
        <source>Failed to add sound</source>
        <translation>サウンドを追加できませんでした</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Play SE</source>
        <translation>効果音を再生</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>ボイスを再生</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Particle settings</source>
        <translation>パーティクルの設定</translation>
    </message>
    <message>
        <source>Motion pattern</source>
        <translation>動きのパターン</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>重力</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート：</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Use hit check</source>
        <translation>当たり判定を使う</translation>
    </message>
</context>
<context>
    <name>AnimationMaterialDialog</name>
    <message>
        <source>Material registration</source>
        <translation>素材の登録</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Animation only</source>
        <translation>アニメーション専用</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>素材</translation>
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
    <name>AnimationMaterialSummary</name>
    <message>
        <source>Materials (%1)</source>
        <translation>素材（%1）</translation>
    </message>
</context>
<context>
    <name>AnimationSettingDialog</name>
    <message>
        <source>Materials</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>The effect's picture holds no named animations.</source>
        <translation>エフェクトの画像には名前の付いたアニメーションがありません。</translation>
    </message>
    <message>
        <source>Animation settings</source>
        <translation>アニメーションの設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Motion animation</source>
        <translation>モーションアニメーション</translation>
    </message>
    <message>
        <source>Effect animation</source>
        <translation>エフェクトアニメーション</translation>
    </message>
    <message>
        <source>Particle animation</source>
        <translation>パーティクルアニメーション</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Effect name</source>
        <translation>エフェクト名</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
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
    <name>BuildGameDialog</name>
    <message>
        <source>Build a game</source>
        <translation>ゲームのビルド</translation>
    </message>
    <message>
        <source>A directory must be selected.</source>
        <translation>フォルダを選んでください。</translation>
    </message>
    <message>
        <source>The output directory is not empty.</source>
        <translation>出力フォルダが空ではありません。</translation>
    </message>
    <message>
        <source>Runtime path is not set.</source>
        <translation>ランタイムのパスが設定されていません。</translation>
    </message>
    <message>
        <source>Runtime not found.</source>
        <translation>ランタイムが見つかりません。</translation>
    </message>
    <message>
        <source>There is already a game directory for output.
 Overwrite it?</source>
        <translation>出力先にゲームのフォルダがすでにあります。
上書きしますか？</translation>
    </message>
    <message>
        <source>Building a game...</source>
        <translation>ゲームをビルドしています…</translation>
    </message>
    <message>
        <source>Build finished.</source>
        <translation>ビルドが終わりました。</translation>
    </message>
    <message>
        <source>Select a output directory</source>
        <translation>出力フォルダを選択</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>プラットフォーム</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>* Depending on an OS, the game behavior might be changed.</source>
        <translation>※OSによってはゲームの動作が変わることがあります。</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Encryption only keeps the data files from casual reading: the key that opens them ships with the game.</source>
        <translation>暗号化はデータファイルを簡単には読めなくするだけです。開く鍵はゲームに含まれます。</translation>
    </message>
    <message>
        <source>Output directory</source>
        <translation>出力フォルダ</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択…</translation>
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
    <name>BuildGameItem</name>
    <message>
        <source>Games for %1 are not built here: the runtime is for %2.</source>
        <translation>%1向けのゲームはここではビルドできません。ランタイムは%2向けです。</translation>
    </message>
    <message>
        <source>%1 could not be made executable, so the game would not start.</source>
        <translation>%1 を実行可能にできなかったため、ゲームを起動できません。</translation>
    </message>
    <message>
        <source>an unknown platform</source>
        <translation>不明なプラットフォーム</translation>
    </message>
    <message>
        <source>May not select a directory in project directory.</source>
        <translation>プロジェクトフォルダ内のフォルダは選べません。</translation>
    </message>
    <message>
        <source>May not select a file in project directory.</source>
        <translation>プロジェクトフォルダ内のファイルは選べません。</translation>
    </message>
    <message>
        <source>Failed to build a game.</source>
        <translation>ゲームをビルドできませんでした。</translation>
    </message>
</context>
<context>
    <name>CoffeeScript</name>
    <message>
        <source>The CoffeeScript compiler is not available.</source>
        <translation>CoffeeScriptのコンパイラを使えません。</translation>
    </message>
    <message>
        <source>Failed to get JavaScript.</source>
        <translation>JavaScriptの取得に失敗しました。</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1（%2行）</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Edit color</source>
        <translation>色の編集</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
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
    <name>CommandFieldRow</name>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>このオブジェクト</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>単体</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>全体</translation>
    </message>
</context>
<context>
    <name>CommandRows</name>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Absolute rotation</source>
        <translation>絶対回転</translation>
    </message>
    <message>
        <source>Hide when the action changes</source>
        <translation>アクションが変わったら消す</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Adjust X</source>
        <translation>X補正</translation>
    </message>
    <message>
        <source>Adjust Y</source>
        <translation>Y補正</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Away from the nearest player, locked player first</source>
        <translation>最も近いプレイヤーから離れる（ロック中のプレイヤーを優先）</translation>
    </message>
    <message>
        <source>Arc angle</source>
        <translation>扇の角度</translation>
    </message>
    <message>
        <source>Value to assign</source>
        <translation>代入する値</translation>
    </message>
    <message>
        <source>Variable to assign</source>
        <translation>代入する変数</translation>
    </message>
    <message>
        <source>Object of the variable to assign</source>
        <translation>代入する変数のオブジェクト</translation>
    </message>
    <message>
        <source>Instance of the variable to assign</source>
        <translation>代入する変数のインスタンス</translation>
    </message>
    <message>
        <source>Change the attack</source>
        <translation>攻撃を変更する</translation>
    </message>
    <message>
        <source>Attribute preset</source>
        <translation>属性プリセット</translation>
    </message>
    <message>
        <source>Attribute type</source>
        <translation>属性の種類</translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation>属性値</translation>
    </message>
    <message>
        <source>Background height</source>
        <translation>背景の高さ</translation>
    </message>
    <message>
        <source>Background transparency</source>
        <translation>背景の透明度</translation>
    </message>
    <message>
        <source>Background type</source>
        <translation>背景の種類</translation>
    </message>
    <message>
        <source>Background width</source>
        <translation>背景の幅</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>Center adjust X</source>
        <translation>中心のX補正</translation>
    </message>
    <message>
        <source>Center adjust Y</source>
        <translation>中心のY補正</translation>
    </message>
    <message>
        <source>Center object</source>
        <translation>中心のオブジェクト</translation>
    </message>
    <message>
        <source>Center instance</source>
        <translation>中心のインスタンス</translation>
    </message>
    <message>
        <source>Change the move speed</source>
        <translation>移動速度を変更する</translation>
    </message>
    <message>
        <source>Child object</source>
        <translation>子オブジェクト</translation>
    </message>
    <message>
        <source>Circle distance</source>
        <translation>円の距離</translation>
    </message>
    <message>
        <source>Close by key</source>
        <translation>キーで閉じる</translation>
    </message>
    <message>
        <source>Close by OK</source>
        <translation>OKで閉じる</translation>
    </message>
    <message>
        <source>Comma separators</source>
        <translation>カンマ区切り</translation>
    </message>
    <message>
        <source>Value to compare</source>
        <translation>比較する値</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>比較対象</translation>
    </message>
    <message>
        <source>Variable to compare</source>
        <translation>比較する変数</translation>
    </message>
    <message>
        <source>Object of the variable to compare</source>
        <translation>比較する変数のオブジェクト</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Instance of the variable to compare</source>
        <translation>比較する変数のインスタンス</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Set the digits</source>
        <translation>桁数を指定</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Direction type</source>
        <translation>方向の種類</translation>
    </message>
    <message>
        <source>Distance effect</source>
        <translation>距離による効果</translation>
    </message>
    <message>
        <source>Downward type</source>
        <translation>下方向の種類</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Unlimited duration</source>
        <translation>時間無制限</translation>
    </message>
    <message>
        <source>Effect direction</source>
        <translation>効果の方向</translation>
    </message>
    <message>
        <source>Effect direction type</source>
        <translation>効果の方向の種類</translation>
    </message>
    <message>
        <source>Range from a connection</source>
        <translation>接続を基点とした範囲</translation>
    </message>
    <message>
        <source>Connection of the range</source>
        <translation>範囲の基点の接続</translation>
    </message>
    <message>
        <source>Effect type</source>
        <translation>効果の種類</translation>
    </message>
    <message>
        <source>Effect strength</source>
        <translation>効果の強さ</translation>
    </message>
    <message>
        <source>Enemy attack area</source>
        <translation>敵の攻撃判定</translation>
    </message>
    <message>
        <source>All but the chosen</source>
        <translation>選んだもの以外</translation>
    </message>
    <message>
        <source>Exclude enemy objects</source>
        <translation>敵オブジェクトを除く</translation>
    </message>
    <message>
        <source>Exclude player objects</source>
        <translation>プレイヤーオブジェクトを除く</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>フェードイン</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Far value</source>
        <translation>遠い値</translation>
    </message>
    <message>
        <source>Fill opacity</source>
        <translation>塗りの不透明度</translation>
    </message>
    <message>
        <source>Fill blue</source>
        <translation>塗りの青</translation>
    </message>
    <message>
        <source>Fill with black</source>
        <translation>黒で塗る</translation>
    </message>
    <message>
        <source>Fill green</source>
        <translation>塗りの緑</translation>
    </message>
    <message>
        <source>Fill red</source>
        <translation>塗りの赤</translation>
    </message>
    <message>
        <source>Snap to the grid at the end</source>
        <translation>最後にグリッドに合わせる</translation>
    </message>
    <message>
        <source>Face the move direction</source>
        <translation>表示方向を移動方向に合わせる</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>ゲームスピード</translation>
    </message>
    <message>
        <source>Stop the game</source>
        <translation>ゲームを停止する</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>重力</translation>
    </message>
    <message>
        <source>Snap to the grid</source>
        <translation>グリッドに合わせる</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Height spread</source>
        <translation>高さのばらつき</translation>
    </message>
    <message>
        <source>All but the initial one</source>
        <translation>初期のもの以外</translation>
    </message>
    <message>
        <source>Move horizontally for ever</source>
        <translation>左右に無限に移動</translation>
    </message>
    <message>
        <source>Horizontal move duration</source>
        <translation>左右移動の時間</translation>
    </message>
    <message>
        <source>Start to the right</source>
        <translation>右から動き出す</translation>
    </message>
    <message>
        <source>Ignore other objects' wall areas</source>
        <translation>他のオブジェクトの壁判定を無視</translation>
    </message>
    <message>
        <source>Ignore walls</source>
        <translation>壁を無視</translation>
    </message>
    <message>
        <source>Image placement</source>
        <translation>画像の配置</translation>
    </message>
    <message>
        <source>Image transparency</source>
        <translation>画像の透明度</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation>レイヤー番号</translation>
    </message>
    <message>
        <source>Left and right margin</source>
        <translation>左右の余白</translation>
    </message>
    <message>
        <source>Lock an object on the screen</source>
        <translation>画面内のオブジェクトをロック</translation>
    </message>
    <message>
        <source>Lock the touched object</source>
        <translation>接触したオブジェクトをロック</translation>
    </message>
    <message>
        <source>Lock an object in the light</source>
        <translation>ライト内のオブジェクトをロック</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Lower priority</source>
        <translation>優先度を下げる</translation>
    </message>
    <message>
        <source>Move distance</source>
        <translation>移動距離</translation>
    </message>
    <message>
        <source>Move duration</source>
        <translation>移動時間</translation>
    </message>
    <message>
        <source>Move type</source>
        <translation>移動の種類</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Towards the nearest player, locked player first</source>
        <translation>最も近いプレイヤーに近づく（ロック中のプレイヤーを優先）</translation>
    </message>
    <message>
        <source>Near value</source>
        <translation>近い値</translation>
    </message>
    <message>
        <source>Stop the objects</source>
        <translation>オブジェクトを停止する</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>オブジェクトの種類</translation>
    </message>
    <message>
        <source>One-time effect</source>
        <translation>一度だけの効果</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>パン</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>パーティクル</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>ピッチ</translation>
    </message>
    <message>
        <source>Player attack area</source>
        <translation>プレイヤーの攻撃判定</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>位置X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>位置Y</translation>
    </message>
    <message>
        <source>Display priority</source>
        <translation>表示優先度</translation>
    </message>
    <message>
        <source>Frontmost</source>
        <translation>最前面</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>確率</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>インスタンス</translation>
    </message>
    <message>
        <source>Random maximum</source>
        <translation>乱数の最大値</translation>
    </message>
    <message>
        <source>Random minimum</source>
        <translation>乱数の最小値</translation>
    </message>
    <message>
        <source>Random move duration</source>
        <translation>ランダム移動の時間</translation>
    </message>
    <message>
        <source>Random move pause</source>
        <translation>ランダム移動の停止時間</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle distance</source>
        <translation>矩形の距離</translation>
    </message>
    <message>
        <source>Rectangle height</source>
        <translation>矩形の高さ</translation>
    </message>
    <message>
        <source>Effects to remove (bits)</source>
        <translation>解除する効果（ビット）</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>スクロール速度</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>上へスクロール</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Seconds type</source>
        <translation>秒数の種類</translation>
    </message>
    <message>
        <source>Seconds variable</source>
        <translation>秒数の変数</translation>
    </message>
    <message>
        <source>Object of the seconds variable</source>
        <translation>秒数の変数のオブジェクト</translation>
    </message>
    <message>
        <source>Instance of the seconds variable</source>
        <translation>秒数の変数のインスタンス</translation>
    </message>
    <message>
        <source>Sound type</source>
        <translation>サウンドの種類</translation>
    </message>
    <message>
        <source>Speed up by key</source>
        <translation>キーで速くする</translation>
    </message>
    <message>
        <source>Stop the action while moving</source>
        <translation>移動中はアクションを止める</translation>
    </message>
    <message>
        <source>Stop the animation while moving</source>
        <translation>移動中はアニメーションを止める</translation>
    </message>
    <message>
        <source>Switch condition</source>
        <translation>スイッチの条件</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Object of the switch</source>
        <translation>スイッチのオブジェクト</translation>
    </message>
    <message>
        <source>Instance of the switch</source>
        <translation>スイッチのインスタンス</translation>
    </message>
    <message>
        <source>Switch value</source>
        <translation>スイッチの値</translation>
    </message>
    <message>
        <source>Take over switches</source>
        <translation>スイッチを引き継ぐ</translation>
    </message>
    <message>
        <source>Take over variables</source>
        <translation>変数を引き継ぐ</translation>
    </message>
    <message>
        <source>Target effects</source>
        <translation>対象のエフェクト</translation>
    </message>
    <message>
        <source>Target menus</source>
        <translation>対象のメニュー</translation>
    </message>
    <message>
        <source>Target tiles</source>
        <translation>対象のタイル</translation>
    </message>
    <message>
        <source>Tile attack area</source>
        <translation>タイルの攻撃判定</translation>
    </message>
    <message>
        <source>Timer variable</source>
        <translation>タイマー変数</translation>
    </message>
    <message>
        <source>Object of the timer variable</source>
        <translation>タイマー変数のオブジェクト</translation>
    </message>
    <message>
        <source>Instance of the timer variable</source>
        <translation>タイマー変数のインスタンス</translation>
    </message>
    <message>
        <source>Top and bottom margin</source>
        <translation>上下の余白</translation>
    </message>
    <message>
        <source>Turn type</source>
        <translation>向きを変える種類</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Use a connection</source>
        <translation>接続を使う</translation>
    </message>
    <message>
        <source>Use an effect</source>
        <translation>エフェクトを使う</translation>
    </message>
    <message>
        <source>Use inertia</source>
        <translation>慣性を使う</translation>
    </message>
    <message>
        <source>Use the object's parameters</source>
        <translation>オブジェクトのパラメータを使う</translation>
    </message>
    <message>
        <source>Use rotation</source>
        <translation>回転を使う</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>代入方法</translation>
    </message>
    <message>
        <source>Assign from</source>
        <translation>代入する値の種類</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Object of the variable</source>
        <translation>変数のオブジェクト</translation>
    </message>
    <message>
        <source>Instance of the variable</source>
        <translation>変数のインスタンス</translation>
    </message>
    <message>
        <source>Move vertically for ever</source>
        <translation>上下に無限に移動</translation>
    </message>
    <message>
        <source>Vertical move duration</source>
        <translation>上下移動の時間</translation>
    </message>
    <message>
        <source>Start downwards</source>
        <translation>下から動き出す</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Width spread</source>
        <translation>幅のばらつき</translation>
    </message>
    <message>
        <source>Window height</source>
        <translation>ウィンドウの高さ</translation>
    </message>
    <message>
        <source>Window transparency</source>
        <translation>ウィンドウの透明度</translation>
    </message>
    <message>
        <source>Window type</source>
        <translation>ウィンドウの種類</translation>
    </message>
    <message>
        <source>Window width</source>
        <translation>ウィンドウの幅</translation>
    </message>
    <message>
        <source>Without decimals</source>
        <translation>小数点以下なし</translation>
    </message>
    <message>
        <source>X rate</source>
        <translation>X倍率</translation>
    </message>
    <message>
        <source>Y rate</source>
        <translation>Y倍率</translation>
    </message>
    <message>
        <source>Zero padding</source>
        <translation>ゼロ埋め</translation>
    </message>
    <message>
        <source>A position on the screen</source>
        <translation>画面上の位置</translation>
    </message>
    <message>
        <source>Center of the locked object</source>
        <translation>ロックしたオブジェクトの中心</translation>
    </message>
    <message>
        <source>Center of this object</source>
        <translation>このオブジェクトの中心</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>According to move direction</source>
        <translation>移動方向に従う</translation>
    </message>
    <message>
        <source>Switch (off: variable)</source>
        <translation>スイッチ（オフ：変数）</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Target group</source>
        <translation>対象のグループ</translation>
    </message>
    <message>
        <source>Target object</source>
        <translation>対象のオブジェクト</translation>
    </message>
    <message>
        <source>Target instance</source>
        <translation>対象のインスタンス</translation>
    </message>
    <message>
        <source>Object group</source>
        <translation>オブジェクトのグループ</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Visible while moving</source>
        <translation>移動中も表示する</translation>
    </message>
    <message>
        <source>Falls from a step</source>
        <translation>段差から落ちる</translation>
    </message>
    <message>
        <source>Player objects included</source>
        <translation>プレイヤーのオブジェクトを含む</translation>
    </message>
    <message>
        <source>Enemy objects included</source>
        <translation>敵のオブジェクトを含む</translation>
    </message>
    <message>
        <source>CoffeeScript</source>
        <translation>CoffeeScript</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Show a text (off: a variable)</source>
        <translation>テキストを表示（オフ：変数）</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Sound effect</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Horizontal alignment</source>
        <translation>横の揃え</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>縦の揃え</translation>
    </message>
    <message>
        <source>An object group</source>
        <translation>オブジェクトのグループ</translation>
    </message>
    <message>
        <source>One object</source>
        <translation>1つのオブジェクト</translation>
    </message>
    <message>
        <source>Touched objects</source>
        <translation>触れたオブジェクト</translation>
    </message>
    <message>
        <source>Locked objects</source>
        <translation>ロックしたオブジェクト</translation>
    </message>
    <message>
        <source>All objects</source>
        <translation>すべてのオブジェクト</translation>
    </message>
    <message>
        <source>Player group</source>
        <translation>プレイヤーのグループ</translation>
    </message>
    <message>
        <source>Enemy group</source>
        <translation>敵のグループ</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>このオブジェクト</translation>
    </message>
    <message>
        <source>Every one in the scene</source>
        <translation>シーン内のすべて</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>モノクロ</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>Negative reverse</source>
        <translation>ネガ反転</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>ネガ反転</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Chromatic aberration</source>
        <translation>色収差</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗闇</translation>
    </message>
    <message>
        <source>Display image</source>
        <translation>表示する画像</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>塗りつぶす色</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>タイル状</translation>
    </message>
    <message>
        <source>Magnify with keeping ratio</source>
        <translation>比率を保って拡大</translation>
    </message>
</context>
<context>
    <name>CommandSettingPage</name>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>This command has no settings.</source>
        <translation>このコマンドには設定がありません。</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか？</translation>
    </message>
</context>
<context>
    <name>CreateProject</name>
    <message>
        <source>Enter the project name and the folder.</source>
        <translation>プロジェクト名とフォルダを入力してください。</translation>
    </message>
    <message>
        <source>The specified path does not exist.
Check the path, and then try again.</source>
        <translation>指定したパスは存在しません。
パスを確かめてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The project folder already exists.</source>
        <translation>プロジェクトのフォルダがすでにあります。</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Creating a new project...</source>
        <translation>新しいプロジェクトを作成しています…</translation>
    </message>
    <message>
        <source>Loading the project...</source>
        <translation>プロジェクトを読み込んでいます…</translation>
    </message>
    <message>
        <source>Failed to create new project</source>
        <translation>新しいプロジェクトを作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to open new project</source>
        <translation>新しいプロジェクトを開けませんでした</translation>
    </message>
    <message>
        <source>Select the folder of the project</source>
        <translation>プロジェクトのフォルダを選択</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Game title</source>
        <translation>ゲームタイトル</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>ゲームの種類</translation>
    </message>
    <message>
        <source>Side view action</source>
        <translation>サイドビューアクション</translation>
    </message>
    <message>
        <source>Top view action</source>
        <translation>トップビューアクション</translation>
    </message>
    <message>
        <source>Create an empty project</source>
        <translation>空のプロジェクトを作成</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>DraggableListView</name>
    <message>
        <source>Delete the command</source>
        <translation>コマンドを削除</translation>
    </message>
    <message>
        <source>Inst.</source>
        <translation>個別</translation>
    </message>
    <message>
        <source>Set the command per placed object</source>
        <translation>配置したオブジェクトごとにコマンドを設定</translation>
    </message>
    <message>
        <source>Switch the command off or on</source>
        <translation>コマンドのオン/オフを切り替え</translation>
    </message>
    <message>
        <source>Lost plugin command</source>
        <translation>失われたプラグインのコマンド</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Per instance</source>
        <translation>インスタンスごと</translation>
    </message>
    <message>
        <source>Append new</source>
        <translation>新しく追加</translation>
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
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export finished.</source>
        <translation>エクスポートが完了しました。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Exporting assets...</source>
        <translation>アセットをエクスポートしています…</translation>
    </message>
    <message>
        <source>Select a exported file to be saved</source>
        <translation>保存するエクスポートファイルを選択</translation>
    </message>
    <message>
        <source>Exported files (%1)</source>
        <translation>エクスポートファイル (%1)</translation>
    </message>
    <message>
        <source>Asset list</source>
        <translation>アセットリスト</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明：</translation>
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
    <name>FileResourceList</name>
    <message>
        <source>Failed to add an item.</source>
        <translation>項目を追加できませんでした。</translation>
    </message>
</context>
<context>
    <name>FileSelectDialog</name>
    <message>
        <source>Load font</source>
        <translation>フォントの読み込み</translation>
    </message>
    <message>
        <source>TrueType fonts</source>
        <translation>TrueTypeフォント</translation>
    </message>
    <message>
        <source>Load image</source>
        <translation>画像の読み込み</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <source>Select an image file to be saved</source>
        <translation>保存する画像ファイルを選択</translation>
    </message>
    <message>
        <source>Load animation only</source>
        <translation>アニメーション専用素材の読み込み</translation>
    </message>
    <message>
        <source>Animation only files</source>
        <translation>アニメーション専用素材ファイル</translation>
    </message>
    <message>
        <source>Load BGM</source>
        <translation>BGMの読み込み</translation>
    </message>
    <message>
        <source>BGM files</source>
        <translation>BGMファイル</translation>
    </message>
    <message>
        <source>Load SE</source>
        <translation>効果音の読み込み</translation>
    </message>
    <message>
        <source>SE files</source>
        <translation>効果音ファイル</translation>
    </message>
    <message>
        <source>Load voice</source>
        <translation>ボイスの読み込み</translation>
    </message>
    <message>
        <source>Voice files</source>
        <translation>ボイスファイル</translation>
    </message>
    <message>
        <source>Load movie</source>
        <translation>動画の読み込み</translation>
    </message>
    <message>
        <source>Movie files</source>
        <translation>動画ファイル</translation>
    </message>
    <message>
        <source>Load plugin</source>
        <translation>プラグインの読み込み</translation>
    </message>
    <message>
        <source>Plugin files</source>
        <translation>プラグインファイル</translation>
    </message>
</context>
<context>
    <name>FilterEffect</name>
    <message>
        <source>Noise</source>
        <translation>ノイズ</translation>
    </message>
    <message>
        <source>Mosaic</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>モノクロ</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>セピア</translation>
    </message>
    <message>
        <source>Negative reverse</source>
        <translation>ネガ反転</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Chromatic aberration</source>
        <translation>色収差</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>暗闇</translation>
    </message>
    <message>
        <source>Display image</source>
        <translation>表示する画像</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>塗りつぶす色</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>タイル状</translation>
    </message>
    <message>
        <source>Keep ratio</source>
        <translation>比率を保つ</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
</context>
<context>
    <name>FilterEffectDialog</name>
    <message>
        <source>Filter effect</source>
        <translation>フィルター効果</translation>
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
    <name>FlowGroupScreenSettingDialog</name>
    <message>
        <source>Group edit</source>
        <translation>グループ編集</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>キーワードで検索</translation>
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
    <name>FontReferrerListModel</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>GameInformationPage</name>
    <message>
        <source>Title:</source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>ジャンル：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明：</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>Main language:</source>
        <translation>メイン言語：</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Analog TV</source>
        <translation>アナログテレビ</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Retro game machine</source>
        <translation>レトロゲーム機</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>Tile size</source>
        <translation>タイルサイズ</translation>
    </message>
    <message>
        <source>Tilesets and scenes use the tile size.
Change it anyway?</source>
        <translation>タイルセットとシーンがタイルサイズを使っています。
それでも変更しますか？</translation>
    </message>
    <message>
        <source>Game type:</source>
        <translation>ゲームの種類：</translation>
    </message>
    <message>
        <source>Tile size:</source>
        <translation>タイルサイズ：</translation>
    </message>
    <message>
        <source>Screen size:</source>
        <translation>画面サイズ：</translation>
    </message>
    <message>
        <source>Screen:</source>
        <translation>画面：</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>Window:</source>
        <translation>ウィンドウ：</translation>
    </message>
    <message>
        <source>Show the menu bar</source>
        <translation>メニューバーを表示する</translation>
    </message>
    <message>
        <source>Show the mouse pointer</source>
        <translation>マウスポインターを表示する</translation>
    </message>
    <message>
        <source>Magnify the window:</source>
        <translation>ウィンドウの拡大：</translation>
    </message>
    <message>
        <source>Screen effects:</source>
        <translation>画面効果：</translation>
    </message>
    <message>
        <source>Loading scene:</source>
        <translation>ロード画面のシーン：</translation>
    </message>
    <message>
        <source>Number of players:</source>
        <translation>プレイヤーの人数：</translation>
    </message>
    <message>
        <source>Game icon:</source>
        <translation>ゲームアイコン：</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択…</translation>
    </message>
</context>
<context>
    <name>Gui</name>
    <message>
        <source>A-&gt;B</source>
        <translation>A-&gt;B</translation>
    </message>
    <message>
        <source>B-&gt;A</source>
        <translation>B-&gt;A</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Course(Line)</source>
        <translation>コース（直線）</translation>
    </message>
    <message>
        <source>Course(Curve)</source>
        <translation>コース（曲線）</translation>
    </message>
    <message>
        <source>Course(Circle)</source>
        <translation>コース（円）</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>坂</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Switch %1 = !Switch %2</source>
        <translation>スイッチ%1 = !スイッチ%2</translation>
    </message>
    <message>
        <source>Switch %1 = Switch %2</source>
        <translation>スイッチ%1 = スイッチ%2</translation>
    </message>
    <message>
        <source>Variable %1</source>
        <translation>変数%1</translation>
    </message>
    <message>
        <source>Random %1 .. %2</source>
        <translation>ランダム %1 .. %2</translation>
    </message>
    <message>
        <source>(script)</source>
        <translation>（スクリプト）</translation>
    </message>
    <message>
        <source>Variable %1 %2 %3</source>
        <translation>変数%1 %2 %3</translation>
    </message>
    <message>
        <source>Switch %1 is %2</source>
        <translation>スイッチ%1が%2</translation>
    </message>
    <message>
        <source>NaN</source>
        <translation>NaN</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>素材</translation>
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
        <comment>Transition</comment>
        <translation>ポータル</translation>
    </message>
    <message>
        <source>Flow</source>
        <comment>Transition</comment>
        <translation>遷移フロー</translation>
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
    <name>ImageListModel</name>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>ImageReferrerListModel</name>
    <message>
        <source> &gt; </source>
        <translation> &gt; </translation>
    </message>
    <message>
        <source>Tileset</source>
        <translation>タイルセット</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Import finished.</source>
        <translation>インポートが完了しました。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Scanning assets...</source>
        <translation>アセットを読み込んでいます…</translation>
    </message>
    <message>
        <source>Importing assets...</source>
        <translation>アセットをインポートしています…</translation>
    </message>
    <message>
        <source>Select a exported file</source>
        <translation>エクスポートファイルを選択</translation>
    </message>
    <message>
        <source>Exported files (%1)</source>
        <translation>エクスポートファイル (%1)</translation>
    </message>
    <message>
        <source>Asset list</source>
        <translation>アセットリスト</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明：</translation>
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
    <name>ImportExport</name>
    <message>
        <source>Imported assets</source>
        <translation>インポートされた素材</translation>
    </message>
    <message>
        <source>Choose a file to export to.</source>
        <translation>エクスポート先のファイルを選んでください。</translation>
    </message>
    <message>
        <source>The export file cannot be written there.</source>
        <translation>そこにはエクスポートファイルを書き込めません。</translation>
    </message>
    <message>
        <source>Choose an exported file.</source>
        <translation>エクスポートファイルを選んでください。</translation>
    </message>
    <message>
        <source>Failed to create a exported file.</source>
        <translation>エクスポートファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to get the assets.</source>
        <translation>アセットを取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to get digest %1</source>
        <translation>ダイジェストを取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Failed to import the exported file.</source>
        <translation>エクスポートファイルをインポートできませんでした。</translation>
    </message>
</context>
<context>
    <name>ImportExportTreeListModel</name>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Tileset</source>
        <translation>タイルセット</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Animation only</source>
        <translation>アニメーション専用素材</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Operation key</source>
        <translation>操作キー</translation>
    </message>
    <message>
        <source>Particle image</source>
        <translation>パーティクル画像</translation>
    </message>
    <message>
        <source>TrueType font</source>
        <translation>TrueTypeフォント</translation>
    </message>
    <message>
        <source>Failed to create a exported file.</source>
        <translation>エクスポートファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Failed to get the assets.</source>
        <translation>アセットを取得できませんでした。</translation>
    </message>
    <message>
        <source>Failed to import the exported file.</source>
        <translation>エクスポートファイルをインポートできませんでした。</translation>
    </message>
</context>
<context>
    <name>InputMappingData</name>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>LB</source>
        <translation>LB</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>RB</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>SELECT</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Left stick(Press)</source>
        <translation>左スティック（押し込み）</translation>
    </message>
    <message>
        <source>Right stick(Press)</source>
        <translation>右スティック（押し込み）</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>LT</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>RT</source>
        <translation>RT</translation>
    </message>
    <message>
        <source>Left stick(Up)</source>
        <translation>左スティック（上）</translation>
    </message>
    <message>
        <source>Left stick(Right)</source>
        <translation>左スティック（右）</translation>
    </message>
    <message>
        <source>Left stick(Down)</source>
        <translation>左スティック（下）</translation>
    </message>
    <message>
        <source>Left stick(Left)</source>
        <translation>左スティック（左）</translation>
    </message>
    <message>
        <source>Right stick(Up)</source>
        <translation>右スティック（上）</translation>
    </message>
    <message>
        <source>Right stick(Right)</source>
        <translation>右スティック（右）</translation>
    </message>
    <message>
        <source>Right stick(Down)</source>
        <translation>右スティック（下）</translation>
    </message>
    <message>
        <source>Right stick(Left)</source>
        <translation>右スティック（左）</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>四角</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>バツ</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>丸</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>R1</source>
        <translation>R1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>R2</source>
        <translation>R2</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>SHARE</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Touch pad(Press)</source>
        <translation>タッチパッド（押し込み）</translation>
    </message>
    <message>
        <source>Button1</source>
        <translation>ボタン1</translation>
    </message>
    <message>
        <source>Button2</source>
        <translation>ボタン2</translation>
    </message>
    <message>
        <source>Button3</source>
        <translation>ボタン3</translation>
    </message>
    <message>
        <source>Button4</source>
        <translation>ボタン4</translation>
    </message>
    <message>
        <source>Button5</source>
        <translation>ボタン5</translation>
    </message>
    <message>
        <source>Button6</source>
        <translation>ボタン6</translation>
    </message>
    <message>
        <source>Button7</source>
        <translation>ボタン7</translation>
    </message>
    <message>
        <source>Button8</source>
        <translation>ボタン8</translation>
    </message>
    <message>
        <source>Button9</source>
        <translation>ボタン9</translation>
    </message>
    <message>
        <source>Button10</source>
        <translation>ボタン10</translation>
    </message>
    <message>
        <source>Button11</source>
        <translation>ボタン11</translation>
    </message>
    <message>
        <source>Button12</source>
        <translation>ボタン12</translation>
    </message>
    <message>
        <source>Button13</source>
        <translation>ボタン13</translation>
    </message>
    <message>
        <source>Button14</source>
        <translation>ボタン14</translation>
    </message>
    <message>
        <source>Button15</source>
        <translation>ボタン15</translation>
    </message>
    <message>
        <source>Button16</source>
        <translation>ボタン16</translation>
    </message>
    <message>
        <source>Button17</source>
        <translation>ボタン17</translation>
    </message>
    <message>
        <source>Button18</source>
        <translation>ボタン18</translation>
    </message>
    <message>
        <source>Axis1(-)</source>
        <translation>軸1（-）</translation>
    </message>
    <message>
        <source>Axis1(+)</source>
        <translation>軸1（+）</translation>
    </message>
    <message>
        <source>Axis2(-)</source>
        <translation>軸2（-）</translation>
    </message>
    <message>
        <source>Axis2(+)</source>
        <translation>軸2（+）</translation>
    </message>
    <message>
        <source>Axis3(-)</source>
        <translation>軸3（-）</translation>
    </message>
    <message>
        <source>Axis3(+)</source>
        <translation>軸3（+）</translation>
    </message>
    <message>
        <source>Axis4(-)</source>
        <translation>軸4（-）</translation>
    </message>
    <message>
        <source>Axis4(+)</source>
        <translation>軸4（+）</translation>
    </message>
    <message>
        <source>Axis5(-)</source>
        <translation>軸5（-）</translation>
    </message>
    <message>
        <source>Axis5(+)</source>
        <translation>軸5（+）</translation>
    </message>
    <message>
        <source>Axis6(-)</source>
        <translation>軸6（-）</translation>
    </message>
    <message>
        <source>Axis6(+)</source>
        <translation>軸6（+）</translation>
    </message>
    <message>
        <source>Axis7(-)</source>
        <translation>軸7（-）</translation>
    </message>
    <message>
        <source>Axis7(+)</source>
        <translation>軸7（+）</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Middle click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Wheel(Up)</source>
        <translation>ホイール（上）</translation>
    </message>
    <message>
        <source>Wheel(Down)</source>
        <translation>ホイール（下）</translation>
    </message>
    <message>
        <source>Mouse pointer</source>
        <translation>マウスポインター</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCEL</translation>
    </message>
</context>
<context>
    <name>InputMappingListModel</name>
    <message>
        <source>input</source>
        <translation>入力</translation>
    </message>
</context>
<context>
    <name>InputSelectPanel</name>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Press a key</source>
        <translation>キーを押してください</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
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
    <name>KindPickerDialog</name>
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
    <name>LinkInputConditionDialog</name>
    <message>
        <source>Input conditions</source>
        <translation>入力条件</translation>
    </message>
    <message>
        <source>Operation key:</source>
        <translation>操作キー：</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>押している</translation>
    </message>
    <message>
        <source>Just pressed</source>
        <translation>押した瞬間</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>離している</translation>
    </message>
    <message>
        <source>Just released</source>
        <translation>離した瞬間</translation>
    </message>
    <message>
        <source>Select directions:</source>
        <translation>方向の選択：</translation>
    </message>
    <message>
        <source>By specifying in 8 directions, when one of the keys corresponding to the enabled direction is input, you can set as the condition.</source>
        <translation>8方向で指定すると、有効な方向に対応するキーのどれかが入力されたときを条件にできます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>キー：</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>トリガー：</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>押している</translation>
    </message>
    <message>
        <source>just pressed</source>
        <translation>押した瞬間</translation>
    </message>
    <message>
        <source>just released</source>
        <translation>離した瞬間</translation>
    </message>
    <message>
        <source>released</source>
        <translation>離している</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Tileset</source>
        <translation>タイルセット</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>画面遷移</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>プロジェクト設定</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>テストプレイ</translation>
    </message>
</context>
<context>
    <name>Material</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Animation only</source>
        <translation>アニメーション専用素材</translation>
    </message>
    <message>
        <source>Image list</source>
        <translation>画像リスト</translation>
    </message>
    <message>
        <source>Font list</source>
        <translation>フォントリスト</translation>
    </message>
    <message>
        <source>Text list</source>
        <translation>テキストリスト</translation>
    </message>
    <message>
        <source>Movie list</source>
        <translation>動画リスト</translation>
    </message>
</context>
<context>
    <name>MaterialImage</name>
    <message>
        <source>Image:</source>
        <translation>画像：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル：</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>差し替え</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Division:</source>
        <translation>分割：</translation>
    </message>
</context>
<context>
    <name>MaterialMovie</name>
    <message>
        <source>%1 shows no picture: choose a movie file.</source>
        <translation>%1 には映像がありません。動画ファイルを選んでください。</translation>
    </message>
    <message>
        <source>%1 could not be checked in time: it was taken without its frame size.</source>
        <translation>%1 は時間内に確認できませんでした。画面サイズなしで取り込みました。</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル：</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>差し替え</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>元ファイル：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>量：</translation>
    </message>
</context>
<context>
    <name>MaterialSound</name>
    <message>
        <source>%1 (format unknown)</source>
        <translation>%1（形式不明）</translation>
    </message>
    <message>
        <source>%1 %2, %3 Hz, %4 ch</source>
        <translation>%1 %2、%3 Hz、%4 ch</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル：</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>差し替え</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>元ファイル：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式：</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>量：</translation>
    </message>
    <message>
        <source>Pan:</source>
        <translation>パン：</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>ピッチ：</translation>
    </message>
    <message>
        <source>Project file:</source>
        <translation>プロジェクト内のファイル：</translation>
    </message>
    <message>
        <source>Source file:</source>
        <translation>元のファイル：</translation>
    </message>
</context>
<context>
    <name>MaterialSwitch</name>
    <message>
        <source>There is the same switch name.</source>
        <translation>同じスイッチ名があります。</translation>
    </message>
    <message>
        <source>Switch list</source>
        <translation>スイッチリスト</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Initial value</source>
        <translation>初期値</translation>
    </message>
    <message>
        <source>not saved in play data</source>
        <translation>プレイデータに保存しない</translation>
    </message>
    <message>
        <source>Memo:</source>
        <translation>メモ：</translation>
    </message>
    <message>
        <source>Add switch</source>
        <translation>スイッチを追加</translation>
    </message>
</context>
<context>
    <name>MaterialText</name>
    <message>
        <source>(none)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>The game has no language to write the text in.</source>
        <translation>テキストを書く言語がゲームにありません。</translation>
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
        <source>Text (%1):</source>
        <translation>テキスト（%1）：</translation>
    </message>
</context>
<context>
    <name>MaterialVariable</name>
    <message>
        <source>There is the same variable name.</source>
        <translation>同じ変数名があります。</translation>
    </message>
    <message>
        <source>Variable list</source>
        <translation>変数リスト</translation>
    </message>
    <message>
        <source>variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範囲：</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>小数点以下の桁数：</translation>
    </message>
    <message>
        <source>Initial value:</source>
        <translation>初期値：</translation>
    </message>
    <message>
        <source>not saved in play data</source>
        <translation>プレイデータに保存しない</translation>
    </message>
    <message>
        <source>Memo:</source>
        <translation>メモ：</translation>
    </message>
</context>
<context>
    <name>MediaPreview</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Cannot play this file</source>
        <translation>このファイルは再生できません</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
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
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MixedLook</name>
    <message>
        <source>Not the same</source>
        <translation>同じではありません</translation>
    </message>
</context>
<context>
    <name>MovieData</name>
    <message>
        <source>Failed to change movies</source>
        <translation>動画を変更できませんでした</translation>
    </message>
</context>
<context>
    <name>Object</name>
    <message>
        <source>Action program</source>
        <translation>アクションプログラム</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Move and jump</source>
        <translation>移動とジャンプ</translation>
    </message>
    <message>
        <source>Display and parent-child</source>
        <translation>表示と親子関係</translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation>消滅</translation>
    </message>
    <message>
        <source>FireBullet</source>
        <translation>弾の発射</translation>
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
        <source>Display direction</source>
        <translation>表示方向</translation>
    </message>
    <message>
        <source>Common actions</source>
        <translation>コモンアクション</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>物理演算</translation>
    </message>
    <message>
        <source>Viewport light</source>
        <translation>視界と照明</translation>
    </message>
    <message>
        <source>Around character view</source>
        <translation>周囲の表示</translation>
    </message>
    <message>
        <source>Invincible</source>
        <translation>無敵</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>ダメージ</translation>
    </message>
    <message>
        <source>Emphasis</source>
        <translation>強調</translation>
    </message>
    <message>
        <source>Fade what the chosen box or link does not touch</source>
        <translation>選んだボックスやリンクに関わらないものを薄くする</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>グリッドに吸着</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>グループを追加</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>アクションを追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandBulletFireSetting</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Bullet</source>
        <translation>弾</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandSceneEffectSetting</name>
    <message>
        <source>Filter effects of the scene:</source>
        <translation>シーンのフィルター効果：</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandSoundPlaySetting</name>
    <message>
        <source>Preview:</source>
        <translation>プレビュー：</translation>
    </message>
    <message>
        <source>Sound effect</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
</context>
<context>
    <name>ObjectActionDialog</name>
    <message>
        <source>Add an action box to be executed</source>
        <translation>実行するアクションボックスを追加</translation>
    </message>
    <message>
        <source>Object:</source>
        <translation>オブジェクト：</translation>
    </message>
    <message>
        <source>Action box:</source>
        <translation>アクションボックス：</translation>
    </message>
    <message>
        <source>Common action:</source>
        <translation>コモンアクション：</translation>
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
    <name>ObjectActionGraph</name>
    <message>
        <source>Action program menu</source>
        <translation>アクションプログラムのメニュー</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>アクションを追加</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Add group box</source>
        <translation>グループボックスを追加</translation>
    </message>
    <message>
        <source>Move into group</source>
        <translation>グループに入れる</translation>
    </message>
    <message>
        <source>Move into this group</source>
        <translation>このグループに入れる</translation>
    </message>
    <message>
        <source>Move out of group</source>
        <translation>グループから出す</translation>
    </message>
    <message>
        <source>Make a shortcut</source>
        <translation>ショートカットを作る</translation>
    </message>
    <message>
        <source>Initial action</source>
        <translation>初期アクション</translation>
    </message>
    <message>
        <source>Reverse link</source>
        <translation>リンクを逆にする</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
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
        <source>Paste action</source>
        <translation>アクションを貼り付け</translation>
    </message>
    <message>
        <source>Paste link</source>
        <translation>リンクを貼り付け</translation>
    </message>
</context>
<context>
    <name>ObjectActionGroupSetting</name>
    <message>
        <source>Action box</source>
        <translation>アクションボックス</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkConditionAnimationFinishedSetting</name>
    <message>
        <source>The action changes when its motion has played to its end.</source>
        <translation>モーションが最後まで再生されたらアクションが変わります。</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkConditionJumpTopSetting</name>
    <message>
        <source>The action changes when the jump reaches its peak.</source>
        <translation>ジャンプが頂点に達したらアクションが変わります。</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkConditionProbabilitySetting</name>
    <message>
        <source>Probability:</source>
        <translation>確率：</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkOtherConditionDialog</name>
    <message>
        <source>Other condition settings</source>
        <translation>その他の条件の設定</translation>
    </message>
    <message>
        <source>No checked conditions</source>
        <translation>チェックした条件はありません</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkSetting</name>
    <message>
        <source>* The conditions never be satisfied.</source>
        <translation>※条件が満たされることはありません。</translation>
    </message>
    <message>
        <source>Any action box</source>
        <translation>どのアクションボックスでも</translation>
    </message>
    <message>
        <source>Previous action box</source>
        <translation>直前のアクションボックス</translation>
    </message>
    <message>
        <source>Link ID:</source>
        <translation>リンクID：</translation>
    </message>
    <message>
        <source>* Processing priority:</source>
        <translation>※処理の優先順位：</translation>
    </message>
    <message>
        <source>Condition type to change actions</source>
        <translation>アクションを変える条件の種類</translation>
    </message>
    <message>
        <source>All conditions satisfied</source>
        <translation>すべての条件を満たす</translation>
    </message>
    <message>
        <source>Any condition satisfied</source>
        <translation>どれかの条件を満たす</translation>
    </message>
    <message>
        <source>Motion finished</source>
        <translation>モーションが終わった</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>Input conditions</source>
        <translation>入力条件</translation>
    </message>
    <message>
        <source>No input conditions</source>
        <translation>入力条件なし</translation>
    </message>
    <message>
        <source>Use the following input conditions</source>
        <translation>次の入力条件を使う</translation>
    </message>
    <message>
        <source>Other conditions</source>
        <translation>その他の条件</translation>
    </message>
    <message>
        <source>not</source>
        <translation>否定</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>ObjectActionOtherExecutionCommandDialog</name>
    <message>
        <source>Other execution command settings</source>
        <translation>その他の実行コマンドの設定</translation>
    </message>
    <message>
        <source>No checked commands</source>
        <translation>チェックしたコマンドはありません</translation>
    </message>
</context>
<context>
    <name>ObjectActionSetting</name>
    <message>
        <source>L</source>
        <translation>┗</translation>
    </message>
    <message>
        <source>Other execution actions</source>
        <translation>その他の実行アクション</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Select a motion</source>
        <translation>モーションを選択</translation>
    </message>
    <message>
        <source>Take over the previous motion</source>
        <translation>直前のモーションを引き継ぐ</translation>
    </message>
    <message>
        <source>Motion:</source>
        <translation>モーション：</translation>
    </message>
    <message>
        <source>Execution action</source>
        <translation>実行するアクション</translation>
    </message>
    <message>
        <source>Jumpable</source>
        <translation>ジャンプできる</translation>
    </message>
    <message>
        <source>Enable customized jumping</source>
        <translation>ジャンプをカスタマイズする</translation>
    </message>
    <message>
        <source>Ignore move input</source>
        <translation>移動入力を無視する</translation>
    </message>
    <message>
        <source>Ignore move direction change</source>
        <translation>移動方向の変更を無視する</translation>
    </message>
    <message>
        <source>Ignore gravity</source>
        <translation>重力を無視する</translation>
    </message>
    <message>
        <source>Gravity(%):</source>
        <translation>重力（%）：</translation>
    </message>
    <message>
        <source>Change left/right move speed(%):</source>
        <translation>左右の移動速度を変える（%）：</translation>
    </message>
    <message>
        <source>Change up/down(forth/back) move speed(%):</source>
        <translation>上下（前後）の移動速度を変える（%）：</translation>
    </message>
    <message>
        <source>Change jump speed(%):</source>
        <translation>ジャンプ速度を変える（%）：</translation>
    </message>
    <message>
        <source>Change turn speed(%):</source>
        <translation>旋回速度を変える（%）：</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>ObjectAdditionalDisplaySettingDialog</name>
    <message>
        <source>* creates a new text</source>
        <translation>※新しいテキストを作成します</translation>
    </message>
    <message>
        <source>Display a text or a variable value</source>
        <translation>テキストまたは変数の値を表示</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>表示：</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Variable value</source>
        <translation>変数の値</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト：</translation>
    </message>
    <message>
        <source>Color of text:</source>
        <translation>テキストの色：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>変数：</translation>
    </message>
    <message>
        <source>Show the value:</source>
        <translation>値の表示：</translation>
    </message>
    <message>
        <source>Show by text</source>
        <translation>テキストで表示</translation>
    </message>
    <message>
        <source>Show gauge</source>
        <translation>ゲージで表示</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Color of gauge:</source>
        <translation>ゲージの色：</translation>
    </message>
    <message>
        <source>Background color of gauge:</source>
        <translation>ゲージの背景色：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Size in dots:</source>
        <translation>ドット数：</translation>
    </message>
    <message>
        <source>X: %1  Y: %2</source>
        <translation>X: %1  Y: %2</translation>
    </message>
    <message>
        <source>Adjust layout</source>
        <translation>レイアウトの調整</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>オフセット：</translation>
    </message>
    <message>
        <source>Scale(%):</source>
        <translation>拡大率（%）：</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
</context>
<context>
    <name>ObjectAdditionalSettingSetting</name>
    <message>
        <source>Disappear settings</source>
        <translation>消滅の設定</translation>
    </message>
    <message>
        <source>Settings after object disappearance</source>
        <translation>オブジェクトが消えた後の設定</translation>
    </message>
    <message>
        <source>Fire bullet settings</source>
        <translation>弾の発射の設定</translation>
    </message>
    <message>
        <source>Settings of bullet to fire</source>
        <translation>発射する弾の設定</translation>
    </message>
    <message>
        <source>Effect settings</source>
        <translation>エフェクトの設定</translation>
    </message>
    <message>
        <source>Settings to add an effect to an object</source>
        <translation>オブジェクトにエフェクトを付ける設定</translation>
    </message>
    <message>
        <source>Connect settings</source>
        <translation>接続の設定</translation>
    </message>
    <message>
        <source>Settings to connect objects</source>
        <translation>オブジェクトをつなぐ設定</translation>
    </message>
    <message>
        <source>Move display direction setting</source>
        <translation>移動時の表示方向の設定</translation>
    </message>
    <message>
        <source>Settings to specify the display direction of the action separately</source>
        <translation>アクションの表示方向を個別に指定する設定</translation>
    </message>
    <message>
        <source>Physics settings</source>
        <translation>物理演算の設定</translation>
    </message>
    <message>
        <source>Physical operation settings</source>
        <translation>物理的な動作の設定</translation>
    </message>
    <message>
        <source>Viewport light settings</source>
        <translation>視界と照明の設定</translation>
    </message>
    <message>
        <source>Settings for field of view and lighting</source>
        <translation>視界と照明の設定</translation>
    </message>
    <message>
        <source>Common action settings</source>
        <translation>コモンアクションの設定</translation>
    </message>
    <message>
        <source>Settings for common action</source>
        <translation>コモンアクションの設定</translation>
    </message>
    <message>
        <source>Around character view settings</source>
        <translation>周囲の表示の設定</translation>
    </message>
    <message>
        <source>Tile and effect setting when object is overlaid on top</source>
        <translation>オブジェクトが上に重なったときのタイルとエフェクトの設定</translation>
    </message>
    <message>
        <source>Invincible settings</source>
        <translation>無敵の設定</translation>
    </message>
    <message>
        <source>Invincible relationship settings</source>
        <translation>無敵に関わる設定</translation>
    </message>
    <message>
        <source>Damaged settings</source>
        <translation>ダメージの設定</translation>
    </message>
    <message>
        <source>Damage settings when touching attack judgment</source>
        <translation>攻撃判定に触れたときのダメージの設定</translation>
    </message>
    <message>
        <source>Additional settings</source>
        <translation>追加の設定</translation>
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
    <name>ObjectAroundCharacterViewSetting</name>
    <message>
        <source>When a tile overlaps on this object</source>
        <translation>このオブジェクトにタイルが重なったとき</translation>
    </message>
    <message>
        <source>When another object overlaps on this object</source>
        <translation>このオブジェクトに別のオブジェクトが重なったとき</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>表示：</translation>
    </message>
    <message>
        <source>Paint this object with a color</source>
        <translation>このオブジェクトを色で塗る</translation>
    </message>
    <message>
        <source>Make transparent around this object</source>
        <translation>このオブジェクトの周囲を透過する</translation>
    </message>
    <message>
        <source>Circlar</source>
        <translation>円形</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Multiply by color</source>
        <translation>色を乗算する</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>ObjectBasicSetting</name>
    <message>
        <source>Initial state and placement settings</source>
        <translation>初期状態・配置設定</translation>
    </message>
    <message>
        <source>* By checking, this object is disabled in a builded game.</source>
        <translation>※チェックすると、ビルドしたゲームではこのオブジェクトは無効になります。</translation>
    </message>
    <message>
        <source>* The damage that this object gives varies between the minimum and maximum.</source>
        <translation>※このオブジェクトが与えるダメージは最小値と最大値の間で変動します。</translation>
    </message>
    <message>
        <source>Basic parameter settings</source>
        <translation>基本パラメータ設定</translation>
    </message>
    <message>
        <source>Invincibility setting</source>
        <translation>無敵設定</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Effective on a test play only</source>
        <translation>テストプレイのときだけ有効</translation>
    </message>
    <message>
        <source>Initial action:</source>
        <translation>初期アクション：</translation>
    </message>
    <message>
        <source>Initial display direction</source>
        <translation>初期の表示方向</translation>
    </message>
    <message>
        <source>Appearance condition:</source>
        <translation>出現の条件：</translation>
    </message>
    <message>
        <source>Camera comes near</source>
        <translation>カメラが近づいた</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <source>* Tile count</source>
        <translation>※タイル数</translation>
    </message>
    <message>
        <source>Re-instantiation condition after disappeared:</source>
        <translation>消えた後に再び出現する条件：</translation>
    </message>
    <message>
        <source>Out of camera</source>
        <translation>カメラの外</translation>
    </message>
    <message>
        <source>Scene change time</source>
        <translation>シーンが変わったとき</translation>
    </message>
    <message>
        <source>By an "Recreate object" command</source>
        <translation>「オブジェクトを再出現」コマンドで</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>HP:</source>
        <translation>HP：</translation>
    </message>
    <message>
        <source>Max HP:</source>
        <translation>最大HP：</translation>
    </message>
    <message>
        <source>Min attack:</source>
        <translation>最小攻撃力：</translation>
    </message>
    <message>
        <source>Max attack:</source>
        <translation>最大攻撃力：</translation>
    </message>
    <message>
        <source>Damage ratio(%):</source>
        <translation>ダメージ率（%）：</translation>
    </message>
    <message>
        <source>Enable critical on attack</source>
        <translation>攻撃でクリティカルを有効にする</translation>
    </message>
    <message>
        <source>Critical ratio(%):</source>
        <translation>クリティカル倍率（%）：</translation>
    </message>
    <message>
        <source>Critical incidence(%):</source>
        <translation>クリティカル発生率（%）：</translation>
    </message>
    <message>
        <source>Make invincible when damaged</source>
        <translation>ダメージを受けたら無敵にする</translation>
    </message>
    <message>
        <source>Invincible duration(in seconds):</source>
        <translation>無敵の時間（秒）：</translation>
    </message>
    <message>
        <source>Winks while invincible</source>
        <translation>無敵の間点滅する</translation>
    </message>
    <message>
        <source>Interval to wink(in seconds):</source>
        <translation>点滅の間隔（秒）：</translation>
    </message>
    <message>
        <source>Disappear forcefully when HP is 0</source>
        <translation>HPが0になったら強制的に消える</translation>
    </message>
    <message>
        <source>Disappear forcefully when out of camera</source>
        <translation>カメラの外に出たら強制的に消える</translation>
    </message>
    <message>
        <source>* Tile count for camera margins</source>
        <translation>※カメラの余白のタイル数</translation>
    </message>
    <message>
        <source>Fix position in camera</source>
        <translation>カメラ内で位置を固定する</translation>
    </message>
    <message>
        <source>Not pushed back by other objects</source>
        <translation>ほかのオブジェクトに押し戻されない</translation>
    </message>
    <message>
        <source>Take over states at a scene end</source>
        <translation>シーンの終わりに状態を引き継ぐ</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>ObjectBulletListModel</name>
    <message>
        <source>Bullet</source>
        <translation>弾</translation>
    </message>
</context>
<context>
    <name>ObjectColorRow</name>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
</context>
<context>
    <name>ObjectCommandList</name>
    <message>
        <source>Add commands</source>
        <translation>コマンドを追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>On/off</source>
        <translation>オン／オフ</translation>
    </message>
    <message>
        <source>Per instance</source>
        <translation>インスタンスごと</translation>
    </message>
</context>
<context>
    <name>ObjectCommonActionListModel</name>
    <message>
        <source>CommonAction</source>
        <translation>コモンアクション</translation>
    </message>
</context>
<context>
    <name>ObjectCommonActionSetting</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
</context>
<context>
    <name>ObjectConnectListModel</name>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>ObjectConnectSetting</name>
    <message>
        <source>None</source>
        <comment>ConnectionPoint</comment>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Connect list</source>
        <translation>接続リスト</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Connected object:</source>
        <translation>接続するオブジェクト：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Make a connected object be an child object</source>
        <translation>接続したオブジェクトを子オブジェクトにする</translation>
    </message>
    <message>
        <source>Set the direction of a connected object to the direction of this object when the connected object is created</source>
        <translation>接続したオブジェクトを作るとき、その向きをこのオブジェクトの向きに合わせる</translation>
    </message>
    <message>
        <source>Make display prority of a connected object be lower than this object</source>
        <translation>接続したオブジェクトの表示の優先度をこのオブジェクトより低くする</translation>
    </message>
    <message>
        <source>Switch to enable a connected object:</source>
        <translation>接続オブジェクトを有効にするスイッチ：</translation>
    </message>
    <message>
        <source>* This option takes precedence over the priority setting of a connection point</source>
        <translation>※ このオプションは接続ポイントの優先度設定より優先されます</translation>
    </message>
</context>
<context>
    <name>ObjectDamagedListModel</name>
    <message>
        <source>Damaged</source>
        <translation>ダメージ</translation>
    </message>
</context>
<context>
    <name>ObjectDamagedSetting</name>
    <message>
        <source>Damage list</source>
        <translation>ダメージリスト</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Damage:</source>
        <translation>ダメージ：</translation>
    </message>
    <message>
        <source>Damage ratio(%)</source>
        <translation>ダメージ率（%）</translation>
    </message>
    <message>
        <source>Calculate damage by script</source>
        <translation>スクリプトでダメージを計算する</translation>
    </message>
    <message>
        <source>Use CoffeeScript</source>
        <translation>CoffeeScriptを使う</translation>
    </message>
    <message>
        <source>Critical(%)</source>
        <translation>クリティカル（%）</translation>
    </message>
    <message>
        <source>Target attribute</source>
        <translation>対象の属性</translation>
    </message>
    <message>
        <source>Attribute:</source>
        <translation>属性：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation>属性値</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Display settings when getting damage</source>
        <translation>ダメージを受けたときの表示の設定</translation>
    </message>
    <message>
        <source>Duration(in seconds):</source>
        <translation>継続時間（秒）：</translation>
    </message>
    <message>
        <source>Filter effect</source>
        <translation>フィルター効果</translation>
    </message>
    <message>
        <source>Winks while getting damage</source>
        <translation>ダメージを受けている間点滅する</translation>
    </message>
    <message>
        <source>Duration to wink(in seconds):</source>
        <translation>点滅する時間（秒）：</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Play SE when getting damage</source>
        <translation>ダメージを受けたら効果音を鳴らす</translation>
    </message>
    <message>
        <source>Sound effect</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>ダメージ</translation>
    </message>
    <message>
        <source>Switch to enable damage settings:</source>
        <translation>被ダメージ設定を有効にするスイッチ：</translation>
    </message>
    <message>
        <source>You can set the factor of damaged rate or damage itself when this object touches the attack judgment specified in &quot;basic setting of target attack&quot; or &quot;attribute setting of target attack&quot;.</source>
        <translation>「攻撃対象の基本設定」または「攻撃対象の属性設定」で指定した攻撃判定にこのオブジェクトが触れたときの、被ダメージの倍率またはダメージそのものを設定できます。</translation>
    </message>
</context>
<context>
    <name>ObjectData</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>All effects</source>
        <translation>すべてのエフェクト</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Count up</source>
        <translation>カウントアップ</translation>
    </message>
    <message>
        <source>Except %1</source>
        <translation>%1以外</translation>
    </message>
    <message>
        <source>Flip horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Layer%1</source>
        <translation>レイヤー%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the game</source>
        <translation>ゲームを停止する</translation>
    </message>
    <message>
        <source>Stop this command</source>
        <translation>このコマンドを停止する</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>UL</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>U</source>
        <translation>上</translation>
    </message>
    <message>
        <source>UR</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>L</source>
        <translation>左</translation>
    </message>
    <message>
        <source>R</source>
        <translation>右</translation>
    </message>
    <message>
        <source>DL</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>D</source>
        <translation>下</translation>
    </message>
    <message>
        <source>DR</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Common actions</source>
        <translation>コモンアクション</translation>
    </message>
    <message>
        <source>Set template move</source>
        <translation>テンプレート移動の設定</translation>
    </message>
    <message>
        <source>Lock object</source>
        <translation>オブジェクトをロック</translation>
    </message>
    <message>
        <source>Create object</source>
        <translation>オブジェクトを生成</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>オブジェクトを変更</translation>
    </message>
    <message>
        <source>Move object</source>
        <translation>オブジェクトを移動</translation>
    </message>
    <message>
        <source>Push/pull object</source>
        <translation>オブジェクトを押す／引く</translation>
    </message>
    <message>
        <source>Change parent/child</source>
        <translation>親子関係を変更</translation>
    </message>
    <message>
        <source>Change layers</source>
        <translation>レイヤーを変更</translation>
    </message>
    <message>
        <source>Set attack</source>
        <translation>攻撃を設定</translation>
    </message>
    <message>
        <source>Fire bullet</source>
        <translation>弾の発射</translation>
    </message>
    <message>
        <source>Destroy object</source>
        <translation>オブジェクトを消滅</translation>
    </message>
    <message>
        <source>Recreate object</source>
        <translation>オブジェクトを再出現</translation>
    </message>
    <message>
        <source>Disable object</source>
        <translation>オブジェクトを無効化</translation>
    </message>
    <message>
        <source>Enable object</source>
        <translation>オブジェクトを有効化</translation>
    </message>
    <message>
        <source>Give item</source>
        <translation>アイテムを渡す</translation>
    </message>
    <message>
        <source>Show item</source>
        <translation>アイテムを表示</translation>
    </message>
    <message>
        <source>Show menu item</source>
        <translation>メニュー項目を表示</translation>
    </message>
    <message>
        <source>Apply filter effect to object</source>
        <translation>オブジェクトにフィルター効果をかける</translation>
    </message>
    <message>
        <source>Remove filter effect from object</source>
        <translation>オブジェクトのフィルター効果を外す</translation>
    </message>
    <message>
        <source>Apply effect to scene</source>
        <translation>シーンに効果をかける</translation>
    </message>
    <message>
        <source>Remove effect from scene</source>
        <translation>シーンの効果を外す</translation>
    </message>
    <message>
        <source>Change gravity</source>
        <translation>重力を変更</translation>
    </message>
    <message>
        <source>Change water effect</source>
        <translation>水の効果を変更</translation>
    </message>
    <message>
        <source>Rotate/flip scene</source>
        <translation>シーンを回転／反転</translation>
    </message>
    <message>
        <source>Change camera area</source>
        <translation>カメラの範囲を変更</translation>
    </message>
    <message>
        <source>Play sound</source>
        <translation>サウンドを再生</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>テキストを表示</translation>
    </message>
    <message>
        <source>Show scroll text</source>
        <translation>スクロールテキストを表示</translation>
    </message>
    <message>
        <source>Show effect</source>
        <translation>エフェクトを表示</translation>
    </message>
    <message>
        <source>Play movie</source>
        <translation>動画を再生</translation>
    </message>
    <message>
        <source>Show image</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>Change switch/variable</source>
        <translation>スイッチ／変数を変更</translation>
    </message>
    <message>
        <source>Reset switch/variable</source>
        <translation>スイッチ／変数をリセット</translation>
    </message>
    <message>
        <source>Change game speed</source>
        <translation>ゲームの速度を変更</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待つ</translation>
    </message>
    <message>
        <source>Terminate scene</source>
        <translation>シーンを終了</translation>
    </message>
    <message>
        <source>Open save screen</source>
        <translation>セーブ画面を開く</translation>
    </message>
    <message>
        <source>Save quick</source>
        <translation>クイックセーブ</translation>
    </message>
    <message>
        <source>Set move direction</source>
        <translation>移動方向を設定</translation>
    </message>
    <message>
        <source>Forth and back moving and turning</source>
        <translation>往復移動と方向転換</translation>
    </message>
    <message>
        <source>Execute action of object</source>
        <translation>オブジェクトのアクションを実行</translation>
    </message>
    <message>
        <source>Show particle</source>
        <translation>パーティクルを表示</translation>
    </message>
    <message>
        <source>Timer function</source>
        <translation>タイマー機能</translation>
    </message>
    <message>
        <source>Shake scene</source>
        <translation>シーンを揺らす</translation>
    </message>
    <message>
        <source>Remove effect</source>
        <translation>エフェクトを消す</translation>
    </message>
    <message>
        <source>Remove particle</source>
        <translation>パーティクルを消す</translation>
    </message>
    <message>
        <source>Hide layer</source>
        <translation>レイヤーを隠す</translation>
    </message>
    <message>
        <source>Show layer</source>
        <translation>レイヤーを表示</translation>
    </message>
    <message>
        <source>Disable layer</source>
        <translation>レイヤーを無効化</translation>
    </message>
    <message>
        <source>Enable layer</source>
        <translation>レイヤーを有効化</translation>
    </message>
    <message>
        <source>Evaluate script</source>
        <translation>スクリプトを評価</translation>
    </message>
    <message>
        <source>Stop sound</source>
        <translation>サウンドを止める</translation>
    </message>
    <message>
        <source>Show menu</source>
        <translation>メニューを表示</translation>
    </message>
    <message>
        <source>Hide menu</source>
        <translation>メニューを隠す</translation>
    </message>
    <message>
        <source>Move in display direction</source>
        <translation>表示方向に移動</translation>
    </message>
    <message>
        <source>Object is touching a tile</source>
        <translation>オブジェクトがタイルに触れている</translation>
    </message>
    <message>
        <source>Object isn't touching a tile</source>
        <translation>オブジェクトがタイルに触れていない</translation>
    </message>
    <message>
        <source>Object touches a tile if the object moved one tile</source>
        <translation>1タイル動いたらオブジェクトがタイルに触れる</translation>
    </message>
    <message>
        <source>Object isn't touching a tile at advanced position</source>
        <translation>進んだ位置でオブジェクトがタイルに触れていない</translation>
    </message>
    <message>
        <source>Object is touching another object</source>
        <translation>オブジェクトが別のオブジェクトに触れている</translation>
    </message>
    <message>
        <source>Object is hit by an attack area of another object</source>
        <translation>オブジェクトが別のオブジェクトの攻撃判定に当たった</translation>
    </message>
    <message>
        <source>Another object's attack area is nearby</source>
        <translation>別のオブジェクトの攻撃判定が近くにある</translation>
    </message>
    <message>
        <source>Another object is nearby</source>
        <translation>別のオブジェクトが近くにいる</translation>
    </message>
    <message>
        <source>Object is facing eath other</source>
        <translation>オブジェクトが向かい合っている</translation>
    </message>
    <message>
        <source>Object is facing another object</source>
        <translation>オブジェクトが別のオブジェクトのほうを向いている</translation>
    </message>
    <message>
        <source>Another object is in the field of view</source>
        <translation>別のオブジェクトが視界にいる</translation>
    </message>
    <message>
        <source>Object's direction is ...</source>
        <translation>オブジェクトの向きが…</translation>
    </message>
    <message>
        <source>HP is zero</source>
        <translation>HPが0</translation>
    </message>
    <message>
        <source>Object is out of camera</source>
        <translation>オブジェクトがカメラの外にいる</translation>
    </message>
    <message>
        <source>Object is locking/locked</source>
        <translation>オブジェクトがロックしている／されている</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>確率</translation>
    </message>
    <message>
        <source>Wait for duration</source>
        <translation>一定時間待つ</translation>
    </message>
    <message>
        <source>Switch/variable is ...</source>
        <translation>スイッチ／変数が…</translation>
    </message>
    <message>
        <source>Motion finished</source>
        <translation>モーションが終わった</translation>
    </message>
    <message>
        <source>Jump reaches the peak</source>
        <translation>ジャンプが頂点に達した</translation>
    </message>
    <message>
        <source>Object's action changed</source>
        <translation>オブジェクトのアクションが変わった</translation>
    </message>
    <message>
        <source>Object is touching a slope</source>
        <translation>オブジェクトが坂に触れている</translation>
    </message>
    <message>
        <source>Object is buried in a wall</source>
        <translation>オブジェクトが壁に埋まっている</translation>
    </message>
    <message>
        <source>Object is not touching another object</source>
        <translation>オブジェクトが別のオブジェクトに触れていない</translation>
    </message>
    <message>
        <source>Condition by script</source>
        <translation>スクリプトによる条件</translation>
    </message>
    <message>
        <source>Object is hitting another object</source>
        <translation>オブジェクトが別のオブジェクトに当たっている</translation>
    </message>
    <message>
        <source>Text display: Text "%1"</source>
        <translation>テキスト表示：テキスト「%1」</translation>
    </message>
    <message>
        <source>Gauge display: Variable %1</source>
        <translation>ゲージ表示：変数%1</translation>
    </message>
    <message>
        <source>Text display: Variable %1</source>
        <translation>テキスト表示：変数%1</translation>
    </message>
    <message>
        <source>(Scene)</source>
        <translation>（シーン）</translation>
    </message>
</context>
<context>
    <name>ObjectDisappearSetting</name>
    <message>
        <source>+</source>
        <translation>┣</translation>
    </message>
    <message>
        <source>L</source>
        <translation>┗</translation>
    </message>
    <message>
        <source>Decrement another object's HP</source>
        <translation>別のオブジェクトのHPを減らす</translation>
    </message>
    <message>
        <source>* amount</source>
        <translation>※量</translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>オブジェクトの種類</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Damage range</source>
        <translation>ダメージの範囲</translation>
    </message>
    <message>
        <source>Inside camera view</source>
        <translation>カメラの表示範囲内</translation>
    </message>
    <message>
        <source>Whole scene</source>
        <translation>シーン全体</translation>
    </message>
    <message>
        <source>* adjust camera range</source>
        <translation>※カメラの範囲を調整</translation>
    </message>
    <message>
        <source>dots</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>Other execution actions executed at disappear time</source>
        <translation>消えるときに実行するその他のアクション</translation>
    </message>
</context>
<context>
    <name>ObjectDisplayParentChildSetting</name>
    <message>
        <source>Additional display</source>
        <translation>追加表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Show afterimage</source>
        <translation>残像を表示</translation>
    </message>
    <message>
        <source>Afterimage count:</source>
        <translation>残像の数：</translation>
    </message>
    <message>
        <source>Afterimage interval:</source>
        <translation>残像の間隔：</translation>
    </message>
    <message>
        <source>Afterimage dutation:</source>
        <translation>残像の時間：</translation>
    </message>
    <message>
        <source>Fill with color</source>
        <translation>色で塗る</translation>
    </message>
    <message>
        <source>Fade out afterimage</source>
        <translation>残像をフェードアウト</translation>
    </message>
    <message>
        <source>* Starting time</source>
        <translation>※開始時間</translation>
    </message>
    <message>
        <source>Use an animation as afteriamge</source>
        <translation>アニメーションを残像に使う</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Follow:</source>
        <translation>追従：</translation>
    </message>
    <message>
        <source>No follow</source>
        <translation>追従しない</translation>
    </message>
    <message>
        <source>Follow the parent precisely</source>
        <translation>親に正確に追従する</translation>
    </message>
    <message>
        <source>Keep track with the parent object at regular intervals: By time(in seconds)</source>
        <translation>一定の間隔で親オブジェクトを追う：時間（秒）</translation>
    </message>
    <message>
        <source>Keep track with the parent object at regular intervals: By locus length(in dots)</source>
        <translation>一定の間隔で親オブジェクトを追う：軌跡の長さ（ドット）</translation>
    </message>
    <message>
        <source>By time(in seconds)</source>
        <translation>時間（秒）</translation>
    </message>
    <message>
        <source>By locus length(in dots)</source>
        <translation>軌跡の長さ（ドット）</translation>
    </message>
    <message>
        <source>Child damage type:</source>
        <translation>子のダメージの種類：</translation>
    </message>
    <message>
        <source>Damage to self object</source>
        <translation>自分へのダメージ</translation>
    </message>
    <message>
        <source>Damage to parent object</source>
        <translation>親へのダメージ</translation>
    </message>
    <message>
        <source>Takeover parameters:</source>
        <translation>引き継ぐパラメーター：</translation>
    </message>
    <message>
        <source>Display direction</source>
        <translation>表示方向</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Filter effects</source>
        <translation>フィルター効果</translation>
    </message>
    <message>
        <source>Following type when the object is a child:</source>
        <translation>子になったときの追従タイプ：</translation>
    </message>
    <message>
        <source>Keep track with the parent object at regular intervals</source>
        <translation>一定の間隔で親オブジェクトを追う</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>間隔：</translation>
    </message>
    <message>
        <source>Display texts/variable values on this object.</source>
        <translation>このオブジェクトにテキストや変数の値を表示します。</translation>
    </message>
    <message>
        <source>Attackable to parent</source>
        <translation>親を攻撃できる</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Parent-child parameters</source>
        <translation>親子パラメータ</translation>
    </message>
</context>
<context>
    <name>ObjectEffectListModel</name>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
</context>
<context>
    <name>ObjectEffectSetting</name>
    <message>
        <source>None</source>
        <comment>ConnectionPoint</comment>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Effect list</source>
        <translation>エフェクトリスト</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Particle</source>
        <translation>パーティクル</translation>
    </message>
    <message>
        <source>EffectDisplay</source>
        <translation>エフェクトの表示</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Displaying duration:</source>
        <translation>表示時間：</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Switch to show effect:</source>
        <translation>エフェクトを表示するスイッチ：</translation>
    </message>
    <message>
        <source>None</source>
        <comment>EffectId</comment>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ObjectFireBulletSetting</name>
    <message>
        <source>Bullet list</source>
        <translation>弾リスト</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Object used as a bullet:</source>
        <translation>弾にするオブジェクト：</translation>
    </message>
    <message>
        <source>Make bullet be a child</source>
        <translation>弾を子にする</translation>
    </message>
    <message>
        <source>Bullet count per fire:</source>
        <translation>1回の発射の弾の数：</translation>
    </message>
    <message>
        <source>Bullet interval:</source>
        <translation>弾の間隔：</translation>
    </message>
    <message>
        <source>Bullet count on screen</source>
        <translation>画面上の弾の数</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Initial moving type</source>
        <translation>最初の動きの種類</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Move toward the display direction of this object</source>
        <translation>このオブジェクトの表示方向へ進む</translation>
    </message>
    <message>
        <source>Move to an object on the screen</source>
        <translation>画面上のオブジェクトへ進む</translation>
    </message>
    <message>
        <source>Fixed direction</source>
        <translation>決まった方向</translation>
    </message>
    <message>
        <source>Take over the direction of this object</source>
        <translation>このオブジェクトの方向を引き継ぐ</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Enemy</source>
        <translation>敵</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Direction range:</source>
        <translation>方向の範囲：</translation>
    </message>
    <message>
        <source>Spread type:</source>
        <translation>広がり方：</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Wiper</source>
        <translation>ワイパー</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Next moving type</source>
        <translation>次の動きの種類</translation>
    </message>
    <message>
        <source>Follow an object locked by this object</source>
        <translation>このオブジェクトがロックしたオブジェクトを追う</translation>
    </message>
    <message>
        <source>Follow an object on the screen</source>
        <translation>画面上のオブジェクトを追う</translation>
    </message>
    <message>
        <source>Boomerang-like</source>
        <translation>ブーメランのように</translation>
    </message>
    <message>
        <source>Following performance:</source>
        <translation>追う性能：</translation>
    </message>
    <message>
        <source>Delay to start following:</source>
        <translation>追い始めるまでの時間：</translation>
    </message>
    <message>
        <source>Duration to turn:</source>
        <translation>方向転換の時間：</translation>
    </message>
    <message>
        <source>Decel before turning</source>
        <translation>方向転換の前に減速する</translation>
    </message>
    <message>
        <source>Performance to come back:</source>
        <translation>戻ってくる性能：</translation>
    </message>
    <message>
        <source>Turn when touching a wall or hit area</source>
        <translation>壁や当たり判定に触れたら方向転換する</translation>
    </message>
    <message>
        <source>Other bullet settings</source>
        <translation>その他の弾の設定</translation>
    </message>
    <message>
        <source>Ignore gravity(%)</source>
        <translation>重力を無視する（%）</translation>
    </message>
    <message>
        <source>Change moving speed</source>
        <translation>移動速度を変える</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>* The bullet starts with the initial action</source>
        <translation>※ 弾は初期アクションで動き始めます</translation>
    </message>
    <message>
        <source>* Initial move only</source>
        <translation>※ 初期の移動のみ</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>None</source>
        <comment>Object</comment>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ObjectGraphItemList</name>
    <message>
        <source>Graph item list</source>
        <translation>グラフの項目リスト</translation>
    </message>
    <message>
        <source>Input filtering text</source>
        <translation>絞り込む文字を入力</translation>
    </message>
</context>
<context>
    <name>ObjectGraphItemListModel</name>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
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
        <source>Group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>ObjectGroupActionSettingDialog</name>
    <message>
        <source>Search by keyword</source>
        <translation>キーワードで検索</translation>
    </message>
    <message>
        <source>Group edit</source>
        <translation>グループ編集</translation>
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
    <name>ObjectInvincibleListModel</name>
    <message>
        <source>Invincible</source>
        <translation>無敵</translation>
    </message>
</context>
<context>
    <name>ObjectInvincibleSetting</name>
    <message>
        <source>Invincible list</source>
        <translation>無敵リスト</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Duration(in seconds):</source>
        <translation>継続時間（秒）：</translation>
    </message>
    <message>
        <source>Inifite</source>
        <translation>無限</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Filter effect</source>
        <translation>フィルター効果</translation>
    </message>
    <message>
        <source>Winks while invincible</source>
        <translation>無敵の間点滅する</translation>
    </message>
    <message>
        <source>Interval to wink(in seconds):</source>
        <translation>点滅の間隔（秒）：</translation>
    </message>
    <message>
        <source>Winks before losing invincible</source>
        <translation>無敵が切れる前に点滅する</translation>
    </message>
    <message>
        <source>Duration to wink(in seconds):</source>
        <translation>点滅する時間（秒）：</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Treat wall area as attack area</source>
        <translation>壁の判定を攻撃判定として扱う</translation>
    </message>
    <message>
        <source>Change BGM while invincible</source>
        <translation>無敵の間BGMを変える</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>Invincible</source>
        <translation>無敵</translation>
    </message>
    <message>
        <source>Switch to enable invincible:</source>
        <translation>無敵を有効にするスイッチ：</translation>
    </message>
</context>
<context>
    <name>ObjectList</name>
    <message>
        <source>Object list</source>
        <translation>オブジェクトリスト</translation>
    </message>
    <message>
        <source>Failed to add an item.</source>
        <translation>項目を追加できませんでした。</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>Walk</source>
        <translation>歩く</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Object settings</source>
        <translation>オブジェクトの設定</translation>
    </message>
    <message>
        <source>Switch icons</source>
        <translation>アイコン切替</translation>
    </message>
</context>
<context>
    <name>ObjectMoveDispDirectionSetting</name>
    <message>
        <source>Operation key to change display directions</source>
        <translation>表示方向を変える操作キー</translation>
    </message>
    <message>
        <source>Upward display:</source>
        <translation>上向き表示：</translation>
    </message>
    <message>
        <source>Downward display:</source>
        <translation>下向き表示：</translation>
    </message>
    <message>
        <source>Leftward display:</source>
        <translation>左向き表示：</translation>
    </message>
    <message>
        <source>Rightward display:</source>
        <translation>右向き表示：</translation>
    </message>
    <message>
        <source>Target action boxes</source>
        <translation>対象のアクションボックス</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>ObjectMoveJumpSetting</name>
    <message>
        <source>Move parameter settings</source>
        <translation>移動パラメーターの設定</translation>
    </message>
    <message>
        <source>Move type:</source>
        <translation>移動の種類：</translation>
    </message>
    <message>
        <source>Normal move</source>
        <translation>通常の移動</translation>
    </message>
    <message>
        <source>Tank-type move</source>
        <translation>戦車型の移動</translation>
    </message>
    <message>
        <source>Car-type move</source>
        <translation>車型の移動</translation>
    </message>
    <message>
        <source>Acceleration move</source>
        <translation>加速移動</translation>
    </message>
    <message>
        <source>Affected by slopes</source>
        <translation>坂の影響を受ける</translation>
    </message>
    <message>
        <source>Calculate diagonal movement with polar coordinates</source>
        <translation>斜めの移動を極座標で計算する</translation>
    </message>
    <message>
        <source>Move around walls within a specified dots</source>
        <translation>指定ドット以内なら壁を回り込む</translation>
    </message>
    <message>
        <source>Operation key settings</source>
        <translation>操作キーの設定</translation>
    </message>
    <message>
        <source>Upward move</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Downward move</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Leftward move</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Rightward move</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Forward move</source>
        <translation>前へ移動</translation>
    </message>
    <message>
        <source>Backward move</source>
        <translation>後ろへ移動</translation>
    </message>
    <message>
        <source>Left turning move</source>
        <translation>左に旋回して移動</translation>
    </message>
    <message>
        <source>Right turning move</source>
        <translation>右に旋回して移動</translation>
    </message>
    <message>
        <source>Normal move parameters</source>
        <translation>通常の移動のパラメーター</translation>
    </message>
    <message>
        <source>Horizontal move amount:</source>
        <translation>横の移動量：</translation>
    </message>
    <message>
        <source>Vertical move amount:</source>
        <translation>縦の移動量：</translation>
    </message>
    <message>
        <source>Horizontal acceleration amount:</source>
        <translation>横の加速量：</translation>
    </message>
    <message>
        <source>Vertical acceleration amount:</source>
        <translation>縦の加速量：</translation>
    </message>
    <message>
        <source>Horizontal maximum move amount:</source>
        <translation>横の最大移動量：</translation>
    </message>
    <message>
        <source>Vertical maxinum move amount:</source>
        <translation>縦の最大移動量：</translation>
    </message>
    <message>
        <source>Horizontal deceleration amount:</source>
        <translation>横の減速量：</translation>
    </message>
    <message>
        <source>Vertical deceleration amount:</source>
        <translation>縦の減速量：</translation>
    </message>
    <message>
        <source>Forward/backward move and turning parameters</source>
        <translation>前後の移動と旋回のパラメーター</translation>
    </message>
    <message>
        <source>Forward move amount:</source>
        <translation>前への移動量：</translation>
    </message>
    <message>
        <source>Backward move amount:</source>
        <translation>後ろへの移動量：</translation>
    </message>
    <message>
        <source>Forward acceleration amount:</source>
        <translation>前への加速量：</translation>
    </message>
    <message>
        <source>Backward acceleration amount:</source>
        <translation>後ろへの加速量：</translation>
    </message>
    <message>
        <source>Forward maximum move amount:</source>
        <translation>前への最大移動量：</translation>
    </message>
    <message>
        <source>Backward maxinum move amount:</source>
        <translation>後ろへの最大移動量：</translation>
    </message>
    <message>
        <source>Forward deceleration amount:</source>
        <translation>前への減速量：</translation>
    </message>
    <message>
        <source>Backward deceleration amount:</source>
        <translation>後ろへの減速量：</translation>
    </message>
    <message>
        <source>Left turning amount:</source>
        <translation>左への旋回量：</translation>
    </message>
    <message>
        <source>Right turning amount:</source>
        <translation>右への旋回量：</translation>
    </message>
    <message>
        <source>Jump and falldown parameters</source>
        <translation>ジャンプと落下のパラメーター</translation>
    </message>
    <message>
        <source>Initial jump speed:</source>
        <translation>ジャンプの初速：</translation>
    </message>
    <message>
        <source>Gravity effect:</source>
        <translation>重力の影響：</translation>
    </message>
    <message>
        <source>Movable while jumping:</source>
        <translation>ジャンプ中に動ける：</translation>
    </message>
    <message>
        <source>Movable while falling down:</source>
        <translation>落下中に動ける：</translation>
    </message>
    <message>
        <source>Limit falldown amount</source>
        <translation>落下量を制限する</translation>
    </message>
    <message>
        <source>Maximum falldown amount:</source>
        <translation>最大落下量：</translation>
    </message>
    <message>
        <source>Input operation key:</source>
        <translation>入力する操作キー：</translation>
    </message>
    <message>
        <source>Acceptable input duration:</source>
        <translation>入力を受け付ける時間：</translation>
    </message>
    <message>
        <source>Normal movement: The character moves in the direction specified by the operation key input.
Tank Type Movement: You can move forwards and backwards and turn on the spot with the operation key input.
Car Type Movement: You can turn forward and backward with the operation key input, turn around while moving forward and backward.
* Tank type movement, car type movement is recommended for use in top view type games.</source>
        <translation>通常移動：操作キーの入力で指定した方向にキャラクターが移動します。
戦車タイプ移動：操作キーの入力で前後に移動し、その場で旋回できます。
車タイプ移動：操作キーの入力で前後に移動し、前後に移動しながら旋回できます。
※戦車タイプ移動、車タイプ移動はトップビュー型のゲームでの利用をお勧めします。</translation>
    </message>
    <message>
        <source>By enlarging move amount, an object moves faster</source>
        <translation>移動量を大きくすると、速く移動します</translation>
    </message>
    <message>
        <source>* By enlarging acceleration amount, an object reaches maximum move speed at shorter time.
  By enlarging deceleration amount, an object stops moving at shorter time after stopping input.</source>
        <translation>※加速量を大きくすると、短い時間で最大移動速度に達します。
　減速量を大きくすると、入力をやめてから短い時間で止まります。</translation>
    </message>
    <message>
        <source>By enlarging turning amount, an object turns faster</source>
        <translation>旋回量を大きくすると、速く旋回します</translation>
    </message>
    <message>
        <source>* By enlarging initial jupmp speed, an object jumps faster.
  By enlarging gravity effect, an object falls to the ground at shorter time.
  0 means weightless.</source>
        <translation>※ジャンプ初速を大きくすると、速くジャンプします。
　重力の影響を大きくすると、短い時間で地面に落ちます。
　0は無重力です。</translation>
    </message>
    <message>
        <source>* 0 means all input duration is acceptable especially.</source>
        <translation>※0を指定すると、すべての入力時間を受け付けます。</translation>
    </message>
    <message>
        <source>Basic move parameters:</source>
        <translation>基本移動パラメータ：</translation>
    </message>
    <message>
        <source>Acceleration move parameters:</source>
        <translation>加速移動パラメータ：</translation>
    </message>
    <message>
        <source>Turning parameters:</source>
        <translation>旋回パラメータ：</translation>
    </message>
    <message>
        <source>Jump length settings:</source>
        <translation>ジャンプの長さ設定：</translation>
    </message>
</context>
<context>
    <name>ObjectPhysicsBasicSetting</name>
    <message>
        <source>Physics interaction:</source>
        <translation>物理的な相互作用：</translation>
    </message>
    <message>
        <source>Affect other physics objects</source>
        <translation>ほかの物理オブジェクトに影響を与える</translation>
    </message>
    <message>
        <source>Act as an physics object</source>
        <translation>物理オブジェクトとして動く</translation>
    </message>
    <message>
        <source>Follow connected physics</source>
        <translation>接続した物理に従う</translation>
    </message>
    <message>
        <source>Physics settings</source>
        <translation>物理演算の設定</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Density(kg/m3):</source>
        <translation>密度（kg/m3）：</translation>
    </message>
    <message>
        <source>Mass(kg):</source>
        <translation>質量（kg）：</translation>
    </message>
    <message>
        <source>Friction:</source>
        <translation>摩擦：</translation>
    </message>
    <message>
        <source>Repulsion:</source>
        <translation>反発：</translation>
    </message>
    <message>
        <source>This parameter applies only to this object.

Parameters added for "Add parts for physical calculation" are set for each part.</source>
        <translation>このパラメーターはこのオブジェクトだけに使われます。

「物理演算用のパーツを追加」で追加したパラメーターはパーツごとに設定します。</translation>
    </message>
    <message>
        <source>Non-collision group</source>
        <translation>衝突しないグループ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>ObjectPhysicsConfig</name>
    <message>
        <source>The physics simulation could not start the test play.</source>
        <translation>物理シミュレーションはテストプレイを始められませんでした。</translation>
    </message>
    <message>
        <source>Parts to place:</source>
        <translation>配置するパーツ：</translation>
    </message>
    <message>
        <source>Physics simulation:</source>
        <translation>物理シミュレーション：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Physics parts</source>
        <translation>物理パーツ</translation>
    </message>
</context>
<context>
    <name>ObjectPhysicsLayout</name>
    <message>
        <source>Snap to grid</source>
        <translation>グリッドに吸着</translation>
    </message>
    <message>
        <source>Show/hide grid</source>
        <translation>グリッドの表示を切り替える</translation>
    </message>
    <message>
        <source>Layout menu</source>
        <translation>レイアウトのメニュー</translation>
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
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move to the front</source>
        <translation>最前面へ移動</translation>
    </message>
    <message>
        <source>Move one step front</source>
        <translation>1つ前面へ移動</translation>
    </message>
    <message>
        <source>Move to the back</source>
        <translation>最背面へ移動</translation>
    </message>
    <message>
        <source>Move one step back</source>
        <translation>1つ背面へ移動</translation>
    </message>
</context>
<context>
    <name>ObjectPhysicsSetting</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Add physics parts</source>
        <translation>物理パーツの追加</translation>
    </message>
</context>
<context>
    <name>ObjectPreviewButton</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>The object preview needs the editor's main window</source>
        <translation>オブジェクトのプレビューにはエディターのメインウィンドウが必要です</translation>
    </message>
</context>
<context>
    <name>ObjectSettingChoices</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Switch to enable:</source>
        <translation>有効にするスイッチ：</translation>
    </message>
    <message>
        <source>Switch of this object</source>
        <translation>このオブジェクトのスイッチ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Connection point %1</source>
        <translation>接続点%1</translation>
    </message>
    <message>
        <source>Center of this object</source>
        <translation>このオブジェクトの中心</translation>
    </message>
    <message>
        <source>Foot of this object</source>
        <translation>このオブジェクトの足元</translation>
    </message>
    <message>
        <source>Connection point</source>
        <translation>接続点</translation>
    </message>
    <message>
        <source>Adjust position:</source>
        <translation>位置の調整：</translation>
    </message>
    <message>
        <source>Adjust position: Y</source>
        <translation>位置の調整：Y</translation>
    </message>
</context>
<context>
    <name>ObjectSettingDialog</name>
    <message>
        <source>Object settings</source>
        <translation>オブジェクトの設定</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>Object ID:</source>
        <translation>オブジェクトID：</translation>
    </message>
    <message>
        <source>* Processing priority:</source>
        <translation>※処理の優先順位：</translation>
    </message>
    <message>
        <source>* Display priority:</source>
        <translation>※表示の優先度：</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>オブジェクト名：</translation>
    </message>
    <message>
        <source>Animation:</source>
        <translation>アニメーション：</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>オブジェクトの種類：</translation>
    </message>
    <message>
        <source>In the player group</source>
        <translation>プレイヤーのグループ</translation>
    </message>
    <message>
        <source>In the enemy group</source>
        <translation>敵のグループ</translation>
    </message>
    <message>
        <source>Hit setting:</source>
        <translation>当たりの設定：</translation>
    </message>
    <message>
        <source>Attack areas hit objects in the player group</source>
        <translation>攻撃判定がプレイヤーのグループのオブジェクトに当たる</translation>
    </message>
    <message>
        <source>Attack areas hit objects in the enemy group</source>
        <translation>攻撃判定が敵のグループのオブジェクトに当たる</translation>
    </message>
    <message>
        <source>Collision setting:</source>
        <translation>衝突の設定：</translation>
    </message>
    <message>
        <source>Wall areas collide with objects in the player group</source>
        <translation>壁判定がプレイヤーのグループのオブジェクトとぶつかる</translation>
    </message>
    <message>
        <source>Wall areas collide with objects in the enemy group</source>
        <translation>壁判定が敵のグループのオブジェクトとぶつかる</translation>
    </message>
    <message>
        <source>Wall areas collide with tiles</source>
        <translation>壁判定がタイルとぶつかる</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Operatable by input device</source>
        <translation>入力デバイスで操作できる</translation>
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
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
</context>
<context>
    <name>ObjectViewportLightListModel</name>
    <message>
        <source>ViewportLight</source>
        <translation>視界</translation>
    </message>
</context>
<context>
    <name>ObjectViewportLightSetting</name>
    <message>
        <source>Viewport/light list</source>
        <translation>視界／照明リスト</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>種類：</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>視界</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>ViewLight</source>
        <translation>視界と照明</translation>
    </message>
    <message>
        <source>Shape of a viewport/light</source>
        <translation>視界／照明の形</translation>
    </message>
    <message>
        <source>Width(angle):</source>
        <translation>幅（角度）：</translation>
    </message>
    <message>
        <source>Distance(radius):</source>
        <translation>距離（半径）：</translation>
    </message>
    <message>
        <source>* 0 - 360 degrees</source>
        <translation>※0～360度</translation>
    </message>
    <message>
        <source>* in dots</source>
        <translation>※ドット数</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Scale(%):</source>
        <translation>拡大率（%）：</translation>
    </message>
    <message>
        <source>Scale(%): Y</source>
        <translation>拡大率（%）：Y</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転：</translation>
    </message>
    <message>
        <source>Paint by a color</source>
        <translation>色で塗る</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Defocus circumference</source>
        <translation>周りをぼかす</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Switch to enable a viewport/light:</source>
        <translation>視界／照明を有効にするスイッチ：</translation>
    </message>
</context>
<context>
    <name>OperationKeyNamePanel</name>
    <message>
        <source>The name is already in use.</source>
        <translation>その名前はすでに使われています。</translation>
    </message>
    <message>
        <source>Operation key:</source>
        <translation>操作キー：</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新しい名前：</translation>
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
    <name>OperationKeysPage</name>
    <message>
        <source>Controller 01</source>
        <translation>コントローラー01</translation>
    </message>
    <message>
        <source>Controller 02</source>
        <translation>コントローラー02</translation>
    </message>
    <message>
        <source>DirectInput</source>
        <translation>DirectInput</translation>
    </message>
    <message>
        <source>Keyboard/mouse</source>
        <translation>キーボード／マウス</translation>
    </message>
    <message>
        <source>Operation key</source>
        <translation>操作キー</translation>
    </message>
</context>
<context>
    <name>OptionDialog</name>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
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
    <name>ParticleLayerListView</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Append new</source>
        <translation>新しく追加</translation>
    </message>
</context>
<context>
    <name>ParticlePreviewView</name>
    <message>
        <source>Preview scene</source>
        <translation>プレビューするシーン</translation>
    </message>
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
    <message>
        <source>Show box</source>
        <translation>ボックスを表示</translation>
    </message>
</context>
<context>
    <name>PathSelectDialog</name>
    <message>
        <source>Select directory</source>
        <translation>フォルダを選択</translation>
    </message>
</context>
<context>
    <name>PhysicsColorTextureSetting</name>
    <message>
        <source>Use a olor</source>
        <translation>色を使う</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>Use a texture</source>
        <translation>テクスチャを使う</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>画像：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Placement:</source>
        <translation>配置：</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>合わせる</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>タイル状</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
</context>
<context>
    <name>PhysicsData</name>
    <message>
        <source>Disk</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>接着</translation>
    </message>
    <message>
        <source>Rope</source>
        <translation>ロープ</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>バネ</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>回転軸</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>爆発</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>引力・斥力</translation>
    </message>
</context>
<context>
    <name>PhysicsParameterSetting</name>
    <message>
        <source>Template:</source>
        <translation>テンプレート：</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Density(kg/m2):</source>
        <translation>密度（kg/m2）：</translation>
    </message>
    <message>
        <source>Mass(kg):</source>
        <translation>質量（kg）：</translation>
    </message>
    <message>
        <source>Friction:</source>
        <translation>摩擦：</translation>
    </message>
    <message>
        <source>Repulsion:</source>
        <translation>反発：</translation>
    </message>
</context>
<context>
    <name>PlainTextEditMenu</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>PlayerCharacterAddPanel</name>
    <message>
        <source>Add an object</source>
        <translation>オブジェクトを追加</translation>
    </message>
    <message>
        <source>Add to players:</source>
        <translation>プレイヤーに追加：</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>プレイヤー%1</translation>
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
    <name>PlayerCharacterListModel</name>
    <message>
        <source>(Deleted object %1)</source>
        <translation>（削除されたオブジェクト%1）</translation>
    </message>
</context>
<context>
    <name>PlayerCharactersPage</name>
    <message>
        <source>Register objects as player characters</source>
        <translation>オブジェクトをプレイヤーキャラクターとして登録</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>プレイヤー%1</translation>
    </message>
</context>
<context>
    <name>PlayerWaitingDialog</name>
    <message>
        <source>Loading...</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Plugin</name>
    <message>
        <source>Plugin list</source>
        <translation>プラグインリスト</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>PluginLogDialog</name>
    <message>
        <source>Script log</source>
        <translation>スクリプトのログ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PluginParamItem</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>PluginParameterPanel</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
</context>
<context>
    <name>PluginPreview</name>
    <message>
        <source>ActionCommand List</source>
        <translation>アクションコマンドのリスト</translation>
    </message>
    <message>
        <source>LinkCondition List</source>
        <translation>リンク条件のリスト</translation>
    </message>
    <message>
        <source>AutoTile</source>
        <translation>オートタイル</translation>
    </message>
</context>
<context>
    <name>PluginScriptErrorDialog</name>
    <message>
        <source>Script error</source>
        <translation>スクリプトのエラー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PluginSetting</name>
    <message>
        <source>(Unloaded)</source>
        <translation>（読み込まれていません）</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>%1を読み込めませんでした</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>パラメーター：</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Reload system</source>
        <translation>システムを再読み込み</translation>
    </message>
</context>
<context>
    <name>PluginTrustDialog</name>
    <message>
        <source>Plug-ins</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>This project contains plug-ins: %1
Plug-ins are scripts that run inside the editor. Run them only if you trust where this project comes from.</source>
        <translation>このプロジェクトにはプラグインが含まれています：%1
プラグインはエディターの中で動くスクリプトです。このプロジェクトの出どころを信頼できるときだけ実行してください。</translation>
    </message>
    <message>
        <source>Run plug-ins</source>
        <translation>プラグインを実行する</translation>
    </message>
    <message>
        <source>Open without plug-ins</source>
        <translation>プラグインなしで開く</translation>
    </message>
</context>
<context>
    <name>ProcessingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ProjectDataWorker</name>
    <message>
        <source>All plugins are disabled.</source>
        <translation>すべてのプラグインを無効にしました。</translation>
    </message>
    <message>
        <source>Failed to load a project</source>
        <translation>プロジェクトを読み込めませんでした</translation>
    </message>
    <message>
        <source>Failed to create a new project</source>
        <translation>新しいプロジェクトを作成できませんでした</translation>
    </message>
</context>
<context>
    <name>ProjectSelect</name>
    <message>
        <source>Recent Projects</source>
        <translation>最近使ったプロジェクト</translation>
    </message>
    <message>
        <source>Create a project</source>
        <translation>プロジェクトを作成</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>公式サイト</translation>
    </message>
</context>
<context>
    <name>ProjectSelectDialog</name>
    <message>
        <source>Open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>%1 (*.%2 *.zuvproject)</source>
        <translation>%1 (*.%2 *.zuvproject)</translation>
    </message>
    <message>
        <source>Tessal files</source>
        <translation>Tessalファイル</translation>
    </message>
    <message>
        <source>tslproject</source>
        <translation>tslproject</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsDialog</name>
    <message>
        <source>Project settings</source>
        <translation>プロジェクト設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Operation keys management</source>
        <translation>操作キーの管理</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Game information</source>
        <translation>ゲーム情報</translation>
    </message>
    <message>
        <source>Player characters</source>
        <translation>プレイヤーキャラクター</translation>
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
    <name>RecentProject</name>
    <message>
        <source>Loading the project...</source>
        <translation>プロジェクトを読み込んでいます…</translation>
    </message>
    <message>
        <source>Search projects...</source>
        <translation>プロジェクトを検索…</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Update date</source>
        <translation>更新日</translation>
    </message>
    <message>
        <source>Unspecified</source>
        <translation>指定なし</translation>
    </message>
</context>
<context>
    <name>SampleGameList</name>
    <message>
        <source>Project name</source>
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <source>The project folder already exists.</source>
        <translation>プロジェクトのフォルダがすでにあります。</translation>
    </message>
    <message>
        <source>Creating the project...</source>
        <translation>プロジェクトを作成しています…</translation>
    </message>
    <message>
        <source>Failed to create new project</source>
        <translation>新しいプロジェクトを作成できませんでした</translation>
    </message>
    <message>
        <source>No sample games are installed.</source>
        <translation>サンプルゲームがインストールされていません。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>SaveChangeDialog</name>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>物理演算</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>ポータル</translation>
    </message>
</context>
<context>
    <name>SceneCameraSetting</name>
    <message>
        <source>* This is an initial camera, so cannot be removed.</source>
        <translation>※これは初期カメラなので削除できません。</translation>
    </message>
    <message>
        <source>Initial settings</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Initial position:</source>
        <translation>初期位置：</translation>
    </message>
    <message>
        <source>Operating player object</source>
        <translation>操作するプレイヤーのオブジェクト</translation>
    </message>
    <message>
        <source>Coordinates:</source>
        <translation>座標：</translation>
    </message>
    <message>
        <source>Display size:</source>
        <translation>表示サイズ：</translation>
    </message>
    <message>
        <source>* Screen resolution X:%1 Y:%2</source>
        <translation>※画面の解像度 X:%1 Y:%2</translation>
    </message>
    <message>
        <source>Keep the ratio of X and Y</source>
        <translation>XとYの比率を保つ</translation>
    </message>
    <message>
        <source>Behavior settings</source>
        <translation>動作の設定</translation>
    </message>
    <message>
        <source>Follow target:</source>
        <translation>追う対象：</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Operatable player group</source>
        <translation>操作できるプレイヤーのグループ</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Course</source>
        <translation>コース</translation>
    </message>
    <message>
        <source>Scroll to show all players</source>
        <translation>スクロールして全プレイヤーを映す</translation>
    </message>
    <message>
        <source>Scale to show all players</source>
        <translation>拡大縮小して全プレイヤーを映す</translation>
    </message>
    <message>
        <source>Max scaling ratio(%)</source>
        <translation>最大拡大率（%）</translation>
    </message>
    <message>
        <source>Switch to enable this camera</source>
        <translation>このカメラを有効にするスイッチ</translation>
    </message>
</context>
<context>
    <name>SceneCourseChoice</name>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>Course:</source>
        <translation>コース：</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>開始点：</translation>
    </message>
</context>
<context>
    <name>SceneCoursePointSetting</name>
    <message>
        <source>Move spped to the next:</source>
        <translation>次への移動速度：</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>オフセット：</translation>
    </message>
    <message>
        <source>Change switches/variables:</source>
        <translation>スイッチ／変数を変える：</translation>
    </message>
</context>
<context>
    <name>SceneCourseSetting</name>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Loop settings</source>
        <translation>ループの設定</translation>
    </message>
    <message>
        <source>Loop count:</source>
        <translation>ループ回数：</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>無限</translation>
    </message>
    <message>
        <source>Connect start and end</source>
        <translation>始点と終点をつなぐ</translation>
    </message>
    <message>
        <source>Rotate reversely when reaching the start</source>
        <translation>始点に着いたら逆に回る</translation>
    </message>
    <message>
        <source>Move reversely at the end</source>
        <translation>終点で逆に動く</translation>
    </message>
    <message>
        <source>Point list settings</source>
        <translation>ポイントリストの設定</translation>
    </message>
</context>
<context>
    <name>SceneData</name>
    <message>
        <source>Layer%1</source>
        <translation>レイヤー%1</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
</context>
<context>
    <name>SceneFilterEffectDialog</name>
    <message>
        <source>Scene filter effect settings</source>
        <translation>シーンのフィルター効果の設定</translation>
    </message>
    <message>
        <source>Target layer:</source>
        <translation>対象のレイヤー：</translation>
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
    <name>SceneLayerBar</name>
    <message>
        <source>Add a layer</source>
        <translation>レイヤーを追加</translation>
    </message>
    <message>
        <source>Previous layer</source>
        <translation>前のレイヤー</translation>
    </message>
    <message>
        <source>Next layer</source>
        <translation>次のレイヤー</translation>
    </message>
</context>
<context>
    <name>SceneLayerChoice</name>
    <message>
        <source>Layer:</source>
        <translation>レイヤー：</translation>
    </message>
</context>
<context>
    <name>SceneLayerList</name>
    <message>
        <source>Scene settings...</source>
        <translation>シーンの設定…</translation>
    </message>
    <message>
        <source>Screens:</source>
        <translation>画面：</translation>
    </message>
    <message>
        <source>A scene this large is the most its layers can hold at this tile size.</source>
        <translation>この大きさが、このタイルサイズでレイヤーが持てるシーンの最大です。</translation>
    </message>
</context>
<context>
    <name>SceneLayerListView</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>名前の変更</translation>
    </message>
</context>
<context>
    <name>SceneList</name>
    <message>
        <source>Scene list</source>
        <translation>シーンリスト</translation>
    </message>
    <message>
        <source>Scene settings</source>
        <translation>シーンの設定</translation>
    </message>
    <message>
        <source>Failed to add an item.</source>
        <translation>項目を追加できませんでした。</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>Save scene as image file</source>
        <translation>シーンを画像ファイルとして保存</translation>
    </message>
    <message>
        <source>Switch icons</source>
        <translation>アイコン切替</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
</context>
<context>
    <name>SceneLoopSetting</name>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Display priority:</source>
        <translation>表示の優先度：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転：</translation>
    </message>
    <message>
        <source>Size of the circle:</source>
        <translation>円の大きさ：</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Start point:</source>
        <translation>開始点：</translation>
    </message>
    <message>
        <source>End point:</source>
        <translation>終点：</translation>
    </message>
    <message>
        <source>Parameters for 360 degree loop</source>
        <translation>360度ループのパラメーター</translation>
    </message>
    <message>
        <source>Move degree needed to start a loop</source>
        <translation>ループを始めるのに必要な移動の角度</translation>
    </message>
    <message>
        <source>Auto move to the end point</source>
        <translation>終点まで自動で移動する</translation>
    </message>
    <message>
        <source>Disabled to loop from the right</source>
        <translation>右からはループしない</translation>
    </message>
    <message>
        <source>Disabled to loop from the left</source>
        <translation>左からはループしない</translation>
    </message>
</context>
<context>
    <name>SceneObjectActionIdListModel</name>
    <message>
        <source>At disappearing time</source>
        <translation>消えるとき</translation>
    </message>
</context>
<context>
    <name>SceneObjectCommandSection</name>
    <message>
        <source>Configurable execution actions</source>
        <translation>設定できる実行アクション</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>名前で絞り込む</translation>
    </message>
</context>
<context>
    <name>SceneObjectSetting</name>
    <message>
        <source>Initial action of base object</source>
        <translation>元のオブジェクトの初期アクション</translation>
    </message>
    <message>
        <source>Base object:</source>
        <translation>元のオブジェクト：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Target of single</source>
        <translation>単体の対象</translation>
    </message>
    <message>
        <source>(Unspecified)</source>
        <translation>（指定なし）</translation>
    </message>
    <message>
        <source>Display priority:</source>
        <translation>表示の優先度：</translation>
    </message>
    <message>
        <source>Initial action:</source>
        <translation>初期アクション：</translation>
    </message>
    <message>
        <source>Initial display direction</source>
        <translation>初期の表示方向</translation>
    </message>
    <message>
        <source>* By clicking "%1", settings are updated to ones of a base object.</source>
        <translation>※「%1」をクリックすると、設定が元のオブジェクトのものに更新されます。</translation>
    </message>
    <message>
        <source>  All settings except "%2" are initialized.</source>
        <translation>　「%2」以外のすべての設定が初期化されます。</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Initial position:</source>
        <translation>初期位置：</translation>
    </message>
    <message>
        <source>* Cannot be changed because of connecting to a physics object</source>
        <translation>※物理オブジェクトに接続しているので変更できません</translation>
    </message>
    <message>
        <source>Scale(%):</source>
        <translation>拡大率（%）：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転：</translation>
    </message>
    <message>
        <source>Going along a course</source>
        <translation>コースに沿って進む</translation>
    </message>
</context>
<context>
    <name>ScenePartFactory</name>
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
    <name>ScenePartKey</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ScenePartLayer</name>
    <message>
        <source>Layer:</source>
        <translation>レイヤー：</translation>
    </message>
</context>
<context>
    <name>ScenePartList</name>
    <message>
        <source>Scene object list</source>
        <translation>シーンのオブジェクトリスト</translation>
    </message>
    <message>
        <source>An initial camera cannot be removed.</source>
        <translation>初期カメラは削除できません。</translation>
    </message>
</context>
<context>
    <name>ScenePartRangeType</name>
    <message>
        <source>Fan(angle)</source>
        <translation>扇形（角度）</translation>
    </message>
    <message>
        <source>Rectangle(width)</source>
        <translation>長方形（幅）</translation>
    </message>
</context>
<context>
    <name>PartsList</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>物理演算</translation>
    </message>
    <message>
        <source>Physics simulation:</source>
        <translation>物理シミュレーション：</translation>
    </message>
    <message>
        <source>Tileset</source>
        <translation>タイルセット</translation>
    </message>
</context>
<context>
    <name>PartsObjectList</name>
    <message>
        <source>Change display</source>
        <translation>表示を切り替える</translation>
    </message>
    <message>
        <source>Jump to edit</source>
        <translation>編集へ移動</translation>
    </message>
    <message>
        <source>Object Menu</source>
        <translation>オブジェクトのメニュー</translation>
    </message>
    <message>
        <source>Object list</source>
        <translation>オブジェクトリスト</translation>
    </message>
</context>
<context>
    <name>PartsOthersList</name>
    <message>
        <source>Other part list</source>
        <translation>その他のパーツ一覧</translation>
    </message>
</context>
<context>
    <name>PartsPhysicsList</name>
    <message>
        <source>Physics part list</source>
        <translation>物理パーツ一覧</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsAxisSetting</name>
    <message>
        <source>Physics parameters</source>
        <translation>物理パラメーター</translation>
    </message>
    <message>
        <source>Rotator(Right)</source>
        <translation>回転体（右）</translation>
    </message>
    <message>
        <source>L</source>
        <translation>└</translation>
    </message>
    <message>
        <source>Reverse a direction</source>
        <translation>方向を逆にする</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>ブレーキ</translation>
    </message>
    <message>
        <source>Enable functions by switches</source>
        <translation>スイッチで機能を有効にする</translation>
    </message>
    <message>
        <source>Rotation speed(rpm):</source>
        <translation>回転速度（rpm）：</translation>
    </message>
    <message>
        <source>Rotation torque(N⋅m):</source>
        <translation>回転トルク（N⋅m）：</translation>
    </message>
    <message>
        <source>Damping ratio(on brake):</source>
        <translation>減衰率（ブレーキ時）：</translation>
    </message>
    <message>
        <source>Switches to enable</source>
        <translation>有効にするスイッチ</translation>
    </message>
    <message>
        <source>Rotation(right):</source>
        <translation>回転（右）：</translation>
    </message>
    <message>
        <source>Rotation(left):</source>
        <translation>回転（左）：</translation>
    </message>
    <message>
        <source>Brake:</source>
        <translation>ブレーキ：</translation>
    </message>
    <message>
        <source>Connection information</source>
        <translation>接続の情報</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>下：</translation>
    </message>
    <message>
        <source>Use verification keys</source>
        <translation>確認用のキーを使う</translation>
    </message>
    <message>
        <source>Rotation(right)</source>
        <translation>回転(右)</translation>
    </message>
    <message>
        <source>Rotation(left)</source>
        <translation>回転(左)</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsDiskSetting</name>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Initial position:</source>
        <translation>初期位置：</translation>
    </message>
    <message>
        <source>Display priority:</source>
        <translation>表示の優先度：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>回転：</translation>
    </message>
    <message>
        <source>Physics parameters</source>
        <translation>物理パラメーター</translation>
    </message>
    <message>
        <source>Non-collision group</source>
        <translation>衝突しないグループ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Color/Texture</source>
        <translation>色／テクスチャ</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Invisible at playing time</source>
        <translation>プレイ中は見えない</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsExplosionSetting</name>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Display priority:</source>
        <translation>表示の優先度：</translation>
    </message>
    <message>
        <source>Physics parameters</source>
        <translation>物理パラメーター</translation>
    </message>
    <message>
        <source>Rotate according to a connected object</source>
        <translation>接続したオブジェクトに合わせて回転する</translation>
    </message>
    <message>
        <source>Limit a direction range</source>
        <translation>方向の範囲を制限する</translation>
    </message>
    <message>
        <source>Enable a function by a switch</source>
        <translation>スイッチで機能を有効にする</translation>
    </message>
    <message>
        <source>Strength of explosion(Maximum):</source>
        <translation>爆発の強さ（最大）：</translation>
    </message>
    <message>
        <source>Time to become maximum:</source>
        <translation>最大になるまでの時間：</translation>
    </message>
    <message>
        <source>Effective distance:</source>
        <translation>効果のある距離：</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>無限</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Range of a explosion</source>
        <translation>爆発の範囲</translation>
    </message>
    <message>
        <source>Fan(angle)</source>
        <translation>扇形（角度）</translation>
    </message>
    <message>
        <source>Rectangle(width)</source>
        <translation>長方形（幅）</translation>
    </message>
    <message>
        <source>Switch to enable</source>
        <translation>有効にするスイッチ</translation>
    </message>
    <message>
        <source>Explosion:</source>
        <translation>爆発：</translation>
    </message>
    <message>
        <source>Connection information</source>
        <translation>接続の情報</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>対象：</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use verification keys</source>
        <translation>確認用のキーを使う</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsForceSetting</name>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Display priority:</source>
        <translation>表示の優先度：</translation>
    </message>
    <message>
        <source>Physics parameters</source>
        <translation>物理パラメーター</translation>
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
        <source>Rotate according to a connected object</source>
        <translation>接続したオブジェクトに合わせて回転する</translation>
    </message>
    <message>
        <source>Constant force</source>
        <translation>一定の力</translation>
    </message>
    <message>
        <source>Limit direction and range</source>
        <translation>方向と範囲を制限する</translation>
    </message>
    <message>
        <source>Enable a function by a switch</source>
        <translation>スイッチで機能を有効にする</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>強さ：</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距離：</translation>
    </message>
    <message>
        <source>Infinite</source>
        <translation>無限</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>範囲：</translation>
    </message>
    <message>
        <source>Fan(angle)</source>
        <translation>扇形（角度）</translation>
    </message>
    <message>
        <source>Rectangle(width)</source>
        <translation>長方形（幅）</translation>
    </message>
    <message>
        <source>Switches to enable</source>
        <translation>有効にするスイッチ</translation>
    </message>
    <message>
        <source>Attractive:</source>
        <translation>引き寄せ：</translation>
    </message>
    <message>
        <source>Repulsive:</source>
        <translation>反発：</translation>
    </message>
    <message>
        <source>Connection information</source>
        <translation>接続の情報</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>接続：</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use verification keys</source>
        <translation>確認用のキーを使う</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsJointDisplay</name>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Display priority:</source>
        <translation>表示の優先度：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsJointTail</name>
    <message>
        <source>Color/Texture</source>
        <translation>色／テクスチャ</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Invisible at playing time</source>
        <translation>プレイ中は見えない</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsPinSetting</name>
    <message>
        <source>Connection information</source>
        <translation>接続の情報</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>下：</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsRopeSetting</name>
    <message>
        <source>Physics parameters</source>
        <translation>物理パラメーター</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>長さ：</translation>
    </message>
    <message>
        <source>Division count:</source>
        <translation>分割数：</translation>
    </message>
    <message>
        <source>Width(for display):</source>
        <translation>幅（表示用）：</translation>
    </message>
    <message>
        <source>Connection information</source>
        <translation>接続の情報</translation>
    </message>
    <message>
        <source>Connection point 1:</source>
        <translation>接続点1：</translation>
    </message>
    <message>
        <source>Connection point 2:</source>
        <translation>接続点2：</translation>
    </message>
    <message>
        <source>Connection point: None</source>
        <translation>接続点：なし</translation>
    </message>
    <message>
        <source>Non-collision group</source>
        <translation>衝突しないグループ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>ScenePhysicsSpringSetting</name>
    <message>
        <source>Physics parameters</source>
        <translation>物理パラメーター</translation>
    </message>
    <message>
        <source>Fix the angle between this spring and the connection point 1</source>
        <translation>このばねと接続点1の間の角度を固定する</translation>
    </message>
    <message>
        <source>Fix the angle between this spring and the connection point 2</source>
        <translation>このばねと接続点2の間の角度を固定する</translation>
    </message>
    <message>
        <source>Spring constant(N/m):</source>
        <translation>ばね定数（N/m）：</translation>
    </message>
    <message>
        <source>Damping coefficient:</source>
        <translation>減衰係数：</translation>
    </message>
    <message>
        <source>Natural length:</source>
        <translation>自然長：</translation>
    </message>
    <message>
        <source>length on the layout: </source>
        <translation>レイアウト上の長さ：</translation>
    </message>
    <message>
        <source>Width(for display):</source>
        <translation>幅（表示用）：</translation>
    </message>
    <message>
        <source>Connection information</source>
        <translation>接続の情報</translation>
    </message>
    <message>
        <source>Connection point 1:</source>
        <translation>接続点1：</translation>
    </message>
    <message>
        <source>Connection point 2:</source>
        <translation>接続点2：</translation>
    </message>
</context>
<context>
    <name>ScenePortalList</name>
    <message>
        <source>Scene portal list</source>
        <translation>シーンのポータルリスト</translation>
    </message>
    <message>
        <source>Scene portal Menu</source>
        <translation>シーンのポータルのメニュー</translation>
    </message>
    <message>
        <source>Scene portal name change</source>
        <translation>シーンのポータル名の変更</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>ScenePortalSetting</name>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Portal settings</source>
        <translation>ポータルの設定</translation>
    </message>
    <message>
        <source>Opposite portal</source>
        <translation>反対側のポータル</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>レイヤー：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x：</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>マグネット</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
</context>
<context>
    <name>SceneSettingsDialog</name>
    <message>
        <source>Scene settings</source>
        <translation>シーンの設定</translation>
    </message>
    <message>
        <source>Screens:</source>
        <translation>画面：</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>Changing a registered tileset might change a scene configuration.
Are you sure?</source>
        <translation>登録したタイルセットを変えると、シーンの構成が変わることがあります。
よろしいですか？</translation>
    </message>
    <message>
        <source>Whole</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Tilesets</source>
        <translation>タイルセット</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>Set BGM</source>
        <translation>BGMを設定</translation>
    </message>
    <message>
        <source>Loop BGM</source>
        <translation>BGMをループ</translation>
    </message>
    <message>
        <source>Take over BGM</source>
        <translation>BGMを引き継ぐ</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Set background image</source>
        <translation>背景画像を設定</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Tiling</source>
        <translation>タイル状</translation>
    </message>
    <message>
        <source>Magnify with keeping ratio</source>
        <translation>比率を保って拡大</translation>
    </message>
    <message>
        <source>Scroll speed:</source>
        <translation>スクロール速度：</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Layer scroll speed(%):</source>
        <translation>レイヤーのスクロール速度（%）：</translation>
    </message>
    <message>
        <source>Gravity and air resistance:</source>
        <translation>重力と空気抵抗：</translation>
    </message>
    <message>
        <source>Gravity:</source>
        <translation>重力：</translation>
    </message>
    <message>
        <source>Gravity direction:</source>
        <translation>重力の方向：</translation>
    </message>
    <message>
        <source>Air resistance:</source>
        <translation>空気抵抗：</translation>
    </message>
    <message>
        <source>* Effective on physics</source>
        <translation>※物理演算で有効</translation>
    </message>
    <message>
        <source>Auto scroll</source>
        <translation>自動スクロール</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Limit player's movable area</source>
        <translation>プレイヤーの移動範囲を制限する</translation>
    </message>
    <message>
        <source>Limit display area of camera</source>
        <translation>カメラの表示範囲を制限する</translation>
    </message>
    <message>
        <source>Initial menu layer:</source>
        <translation>最初のメニューレイヤー：</translation>
    </message>
    <message>
        <source>Preload menu layers:</source>
        <translation>事前に読み込むメニューレイヤー：</translation>
    </message>
    <message>
        <source>Filter effects:</source>
        <translation>フィルター効果：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Switch the effect off</source>
        <translation>効果をオフにする</translation>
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
    <name>SceneSlopeSetting</name>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Display priority:</source>
        <translation>表示の優先度：</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>開始：</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>終了：</translation>
    </message>
    <message>
        <source>Slope only parameters</source>
        <translation>坂だけのパラメーター</translation>
    </message>
    <message>
        <source>Passable from upper</source>
        <translation>上から通れる</translation>
    </message>
    <message>
        <source>Passable from lower</source>
        <translation>下から通れる</translation>
    </message>
    <message>
        <source>Simple effect settings</source>
        <translation>簡単な効果の設定</translation>
    </message>
    <message>
        <source>* Affects when touched</source>
        <translation>※触れたときに効く</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>オブジェクトの種類：</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Enemy</source>
        <translation>敵</translation>
    </message>
    <message>
        <source>Up/down the move speed of an object</source>
        <translation>オブジェクトの移動速度を上げ下げする</translation>
    </message>
    <message>
        <source>Up/down the jump power of an object</source>
        <translation>オブジェクトのジャンプ力を上げ下げする</translation>
    </message>
    <message>
        <source>Move an object horizontally</source>
        <translation>オブジェクトを横に動かす</translation>
    </message>
    <message>
        <source>Move an object vertically</source>
        <translation>オブジェクトを縦に動かす</translation>
    </message>
    <message>
        <source>Up/down the slip move of an object</source>
        <translation>オブジェクトの滑りを上げ下げする</translation>
    </message>
    <message>
        <source>An object disappears</source>
        <translation>オブジェクトが消える</translation>
    </message>
    <message>
        <source>Up/down the HP of an object</source>
        <translation>オブジェクトのHPを上げ下げする</translation>
    </message>
    <message>
        <source>Up/down gravity effect(%)</source>
        <translation>重力の影響を上げ下げする（%）</translation>
    </message>
    <message>
        <source>Physics settings</source>
        <translation>物理演算の設定</translation>
    </message>
    <message>
        <source>Friction:</source>
        <translation>摩擦：</translation>
    </message>
    <message>
        <source>Repulsion:</source>
        <translation>反発：</translation>
    </message>
</context>
<context>
    <name>SceneStartPointSetting</name>
    <message>
        <source>* A start point is an initial player character position when starting a scene</source>
        <translation>※スタートポイントは、シーンが始まるときのプレイヤーキャラクターの初期位置です</translation>
    </message>
    <message>
        <source>Display settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Initial position:</source>
        <translation>初期位置：</translation>
    </message>
    <message>
        <source>* Cannot be changed because of connecting to a physics object</source>
        <translation>※物理オブジェクトに接続しているので変更できません</translation>
    </message>
    <message>
        <source>Players who use the start point</source>
        <translation>スタートポイントを使うプレイヤー</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>グループ分け</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>グループ：</translation>
    </message>
    <message>
        <source>Start points can be grouped.</source>
        <translation>スタートポイントはグループにまとめられます。</translation>
    </message>
    <message>
        <source>By creating start point groups and specifying a group by "%1", player characters are going to appear at start points of the group.</source>
        <translation>スタートポイントのグループを作り、「%1」でグループを指定すると、プレイヤーキャラクターはそのグループのスタートポイントに現れます。</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>画面遷移</translation>
    </message>
</context>
<context>
    <name>SceneTilesetList</name>
    <message>
        <source>Show/hide wall setting</source>
        <translation>壁設定の表示を切り替える</translation>
    </message>
    <message>
        <source>Pen(D)</source>
        <translation>ペン(D)</translation>
    </message>
    <message>
        <source>Rectangle pen(S)</source>
        <translation>矩形ペン(S)</translation>
    </message>
    <message>
        <source>Eraser(E)</source>
        <translation>消しゴム(E)</translation>
    </message>
    <message>
        <source>Select area(R)</source>
        <translation>範囲選択(R)</translation>
    </message>
    <message>
        <source>Flood fill(F)</source>
        <translation>塗りつぶし(F)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Cancel emphasis</source>
        <translation>強調を解除</translation>
    </message>
    <message>
        <source>Emphasize</source>
        <translation>強調する</translation>
    </message>
</context>
<context>
    <name>ShellLogic</name>
    <message>
        <source>The following may not use for %1:</source>
        <translation>%1には次のものを使えません：</translation>
    </message>
</context>
<context>
    <name>ShellMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>ShellMenus</name>
    <message>
        <source>Restart to enable the setting.</source>
        <translation>設定を有効にするには再起動してください。</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>プロジェクトを作成</translation>
    </message>
    <message>
        <source>&amp;Open project</source>
        <translation>プロジェクトを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>プロジェクトを閉じる</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>名前を付けてプロジェクトを保存…</translation>
    </message>
    <message>
        <source>Open project folder</source>
        <translation>プロジェクトのフォルダを開く</translation>
    </message>
    <message>
        <source>Build a game...</source>
        <translation>ゲームをビルド…</translation>
    </message>
    <message>
        <source>Archive the project...</source>
        <translation>プロジェクトをアーカイブ…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Add folder</source>
        <translation>フォルダを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Create &amp;item</source>
        <translation>項目を作成(&amp;I)</translation>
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
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>エクスポート(&amp;E)</translation>
    </message>
    <message>
        <source>Play test</source>
        <translation>テストプレイ</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Project settings</source>
        <translation>プロジェクト設定(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Operation keys management</source>
        <translation>操作キーの管理(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Game information</source>
        <translation>ゲーム情報(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Player characters</source>
        <translation>プレイヤーキャラクター(&amp;P)</translation>
    </message>
    <message>
        <source>Display locale</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <source>English(US)</source>
        <translation>English(US)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Theme(default)</source>
        <translation>テーマ（既定）</translation>
    </message>
    <message>
        <source>Theme(light)</source>
        <translation>テーマ（ライト）</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Scene</source>
        <translation>シーン(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>タイルセット(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Animation</source>
        <translation>アニメーション(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Object</source>
        <translation>オブジェクト(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Material</source>
        <translation>素材(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Transition</source>
        <translation>画面遷移(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Plugin</source>
        <translation>プラグイン(&amp;P)</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Stop tutorial</source>
        <translation>チュートリアルを止める</translation>
    </message>
    <message>
        <source>Tutorial...</source>
        <translation>チュートリアル…</translation>
    </message>
    <message>
        <source>&amp;Version...</source>
        <translation>バージョン(&amp;V)…</translation>
    </message>
    <message>
        <source>Tessal</source>
        <translation>Tessal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>SoundData</name>
    <message>
        <source>Failed to change sound files</source>
        <translation>サウンドファイルを変更できませんでした</translation>
    </message>
</context>
<context>
    <name>SoundMaterialPane</name>
    <message>
        <source>BGM list</source>
        <translation>BGMリスト</translation>
    </message>
    <message>
        <source>SE list</source>
        <translation>効果音リスト</translation>
    </message>
    <message>
        <source>Voice list</source>
        <translation>ボイスリスト</translation>
    </message>
</context>
<context>
    <name>SoundSettingPage</name>
    <message>
        <source>Sound settings</source>
        <translation>サウンドの設定</translation>
    </message>
    <message>
        <source>You can make volume settings at game start.</source>
        <translation>ゲーム開始時の音量を設定できます。</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>ボイス</translation>
    </message>
</context>
<context>
    <name>SwitchData</name>
    <message>
        <source>Invincible</source>
        <translation>無敵</translation>
    </message>
    <message>
        <source>Make this object invincible. The setting of invincible time when receiving basic damage is reflected.</source>
        <translation>このオブジェクトを無敵にします。基本のダメージを受けたときの無敵時間の設定が反映されます。</translation>
    </message>
    <message>
        <source>Free move</source>
        <translation>自由移動</translation>
    </message>
    <message>
        <source>This object will be able to move ignoring the wall judgment.</source>
        <translation>このオブジェクトは壁の判定を無視して動けるようになります。</translation>
    </message>
    <message>
        <source>Lock target</source>
        <translation>ロックの対象</translation>
    </message>
    <message>
        <source>It is ON when this object is locked from another object.</source>
        <translation>このオブジェクトが別のオブジェクトにロックされているときONです。</translation>
    </message>
    <message>
        <source>Portal touched</source>
        <translation>ポータルに触れた</translation>
    </message>
    <message>
        <source>It turns ON when this object is touching the portal.</source>
        <translation>このオブジェクトがポータルに触れているときONになります。</translation>
    </message>
    <message>
        <source>Critical damaged</source>
        <translation>クリティカルダメージを受けた</translation>
    </message>
    <message>
        <source>It turns ON when this object receives critical damage.</source>
        <translation>このオブジェクトがクリティカルダメージを受けるとONになります。</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>It becomes ON when this object is disabled.</source>
        <translation>このオブジェクトが無効になるとONになります。</translation>
    </message>
    <message>
        <source>Slip on slopes</source>
        <translation>坂で滑る</translation>
    </message>
    <message>
        <source>It changes "Slip on slopes" in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の「坂で滑る」を変えます。</translation>
    </message>
    <message>
        <source>Affect other physics</source>
        <translation>ほかの物理に影響を与える</translation>
    </message>
    <message>
        <source>It affects other physical objects.</source>
        <translation>ほかの物理オブジェクトに影響を与えます。</translation>
    </message>
    <message>
        <source>Affected by other physics</source>
        <translation>ほかの物理の影響を受ける</translation>
    </message>
    <message>
        <source>It is affected by other physical objects.</source>
        <translation>ほかの物理オブジェクトの影響を受けます。</translation>
    </message>
    <message>
        <source>Follow connected physics</source>
        <translation>接続した物理に従う</translation>
    </message>
    <message>
        <source>Prioritize the operation of the connected physical object.</source>
        <translation>接続した物理オブジェクトの動きを優先します。</translation>
    </message>
</context>
<context>
    <name>SwitchVariableAssignDialog</name>
    <message>
        <source>Switch/variable assignment settings</source>
        <translation>スイッチ／変数の代入の設定</translation>
    </message>
    <message>
        <source>Change switch value</source>
        <translation>スイッチの値を変更</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Change variable value</source>
        <translation>変数の値を変更</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Use CoffeeScript</source>
        <translation>CoffeeScriptを使う</translation>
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
    <name>SwitchVariableConditionDialog</name>
    <message>
        <source>Switch/variable condition settings</source>
        <translation>スイッチ／変数の条件の設定</translation>
    </message>
    <message>
        <source>Use a switch</source>
        <translation>スイッチを使う</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON from OFF</source>
        <translation>OFFからON</translation>
    </message>
    <message>
        <source>OFF from ON</source>
        <translation>ONからOFF</translation>
    </message>
    <message>
        <source>Use a variable</source>
        <translation>変数を使う</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Not a number(NaN)</source>
        <translation>数値ではない(NaN)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
</context>
<context>
    <name>SwitchVariableOwnerSelector</name>
    <message>
        <source>Self object</source>
        <translation>自分のオブジェクト</translation>
    </message>
</context>
<context>
    <name>SwitchVariableSelectDialog</name>
    <message>
        <source>Select switch/variable</source>
        <translation>スイッチ／変数を選択</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Initial value</source>
        <translation>初期値</translation>
    </message>
    <message>
        <source>Initial value:</source>
        <translation>初期値：</translation>
    </message>
    <message>
        <source>not saved in play data</source>
        <translation>プレイデータに保存しない</translation>
    </message>
    <message>
        <source>Memo:</source>
        <translation>メモ：</translation>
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
    <name>SwitchVariableSelectList</name>
    <message>
        <source>Variable list</source>
        <translation>変数リスト</translation>
    </message>
    <message>
        <source>Switch list</source>
        <translation>スイッチリスト</translation>
    </message>
</context>
<context>
    <name>SwitchVariableSelectListModel</name>
    <message>
        <source>%1/Switch:%2</source>
        <translation>%1 / スイッチ：%2</translation>
    </message>
    <message>
        <source>%1/Variable:%2</source>
        <translation>%1 / 変数：%2</translation>
    </message>
</context>
<context>
    <name>Tileset</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Tileset name change</source>
        <translation>タイルセット名の変更</translation>
    </message>
    <message>
        <source>There is the same tileset name.
Change %2 to %1 ?</source>
        <translation>同じタイルセット名があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>Tileset settings</source>
        <translation>タイルセットの設定</translation>
    </message>
    <message>
        <source>Tileset list</source>
        <translation>タイルセットリスト</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本設定</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>アニメーション</translation>
    </message>
    <message>
        <source>Gimmick settings</source>
        <translation>ギミックの設定</translation>
    </message>
</context>
<context>
    <name>TilesetAnimationView</name>
    <message>
        <source>Animation preview</source>
        <translation>アニメーションプレビュー</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>複数</translation>
    </message>
</context>
<context>
    <name>TilesetAutoTileCustomSetting</name>
    <message>
        <source>AutoTile settings</source>
        <translation>オートタイルの設定</translation>
    </message>
</context>
<context>
    <name>TilesetBasicSettings</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Gimmick tileset</source>
        <translation>ギミックタイルセット</translation>
    </message>
    <message>
        <source>Auto tileset</source>
        <translation>オートタイルセット</translation>
    </message>
    <message>
        <source>Normal tileset</source>
        <translation>通常のタイルセット</translation>
    </message>
    <message>
        <source>Wall setting</source>
        <translation>壁の設定</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>All wall</source>
        <translation>すべて壁</translation>
    </message>
    <message>
        <source>make all directions unpassible</source>
        <translation>すべての方向を通れなくする</translation>
    </message>
    <message>
        <source>No wall</source>
        <translation>壁なし</translation>
    </message>
    <message>
        <source>make all directions passible</source>
        <translation>すべての方向を通れるようにする</translation>
    </message>
    <message>
        <source>Condition to affect:</source>
        <translation>効く条件：</translation>
    </message>
    <message>
        <source>When an object touches a wall area of a tile</source>
        <translation>オブジェクトがタイルの壁判定に触れたとき</translation>
    </message>
    <message>
        <source>When an object overlaps a tile</source>
        <translation>オブジェクトがタイルに重なったとき</translation>
    </message>
    <message>
        <source>* It is effective even if a player is not on the layer which a tile is on.</source>
        <translation>※プレイヤーがタイルのあるレイヤーにいなくても効きます。</translation>
    </message>
    <message>
        <source>Object type:</source>
        <translation>オブジェクトの種類：</translation>
    </message>
    <message>
        <source>Player group</source>
        <translation>プレイヤーのグループ</translation>
    </message>
    <message>
        <source>Enemy group</source>
        <translation>敵のグループ</translation>
    </message>
    <message>
        <source>Set a value to the variable "Area attribute" of an object</source>
        <translation>オブジェクトの変数「エリア属性」に値を設定する</translation>
    </message>
    <message>
        <source>Up/down the move speed of an object.</source>
        <translation>オブジェクトの移動速度を上げ下げします。</translation>
    </message>
    <message>
        <source>Up/down the jump power of an object.</source>
        <translation>オブジェクトのジャンプ力を上げ下げします。</translation>
    </message>
    <message>
        <source>Move an object horizontally.</source>
        <translation>オブジェクトを横に動かします。</translation>
    </message>
    <message>
        <source>Move an object vertically.</source>
        <translation>オブジェクトを縦に動かします。</translation>
    </message>
    <message>
        <source>Up/down the slip move of an object.</source>
        <translation>オブジェクトの滑りを上げ下げします。</translation>
    </message>
    <message>
        <source>An object disappears</source>
        <translation>オブジェクトが消える</translation>
    </message>
    <message>
        <source>Up/down the HP of an object.</source>
        <translation>オブジェクトのHPを上げ下げします。</translation>
    </message>
    <message>
        <source>Up/down gravity effect(%)</source>
        <translation>重力の影響を上げ下げする（%）</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>物理演算</translation>
    </message>
    <message>
        <source>Change colors</source>
        <translation>色を変える</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色：</translation>
    </message>
    <message>
        <source>Physics settings</source>
        <translation>物理演算の設定</translation>
    </message>
    <message>
        <source>Repulsion:</source>
        <translation>反発：</translation>
    </message>
    <message>
        <source>Friction:</source>
        <translation>摩擦：</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Tileset name change</source>
        <translation>タイルセット名の変更</translation>
    </message>
    <message>
        <source>There is the same tileset name.
Change %2 to %1 ?</source>
        <translation>同じタイルセット名があります。
%2を%1に変更しますか？</translation>
    </message>
</context>
<context>
    <name>TilesetGimmickAssignListModel</name>
    <message>
        <source>Not same assignment</source>
        <translation>同じ代入ではありません</translation>
    </message>
</context>
<context>
    <name>TilesetGimmickConditionListModel</name>
    <message>
        <source>Not same condition</source>
        <translation>同じ条件ではありません</translation>
    </message>
</context>
<context>
    <name>TilesetGimmickListModel</name>
    <message>
        <source>Switch %1 is %2</source>
        <translation>スイッチ%1が%2</translation>
    </message>
    <message>
        <source>Variable %1 %2 %3</source>
        <translation>変数%1 %2 %3</translation>
    </message>
    <message>
        <source>Variable %1 := %2</source>
        <translation>変数%1 := %2</translation>
    </message>
</context>
<context>
    <name>TilesetGimmickSettings</name>
    <message>
        <source>Failed to add sound</source>
        <translation>サウンドを追加できませんでした</translation>
    </message>
    <message>
        <source>Before change</source>
        <translation>変える前</translation>
    </message>
    <message>
        <source>Conditions to change</source>
        <translation>変える条件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>An object touches wall of this tile</source>
        <translation>オブジェクトがこのタイルの壁に触れた</translation>
    </message>
    <message>
        <source>An object gets apart from  wall of this tile</source>
        <translation>オブジェクトがこのタイルの壁から離れた</translation>
    </message>
    <message>
        <source>An object is on this tile</source>
        <translation>オブジェクトがこのタイルの上にいる</translation>
    </message>
    <message>
        <source>A tile attack area touched</source>
        <translation>タイルの攻撃判定に触れた</translation>
    </message>
    <message>
        <source>time passed</source>
        <translation>時間が経った</translation>
    </message>
    <message>
        <source>specify by switch/variable</source>
        <translation>スイッチ／変数で指定</translation>
    </message>
    <message>
        <source>Player group</source>
        <translation>プレイヤーのグループ</translation>
    </message>
    <message>
        <source>Enemy group</source>
        <translation>敵のグループ</translation>
    </message>
    <message>
        <source>After change</source>
        <translation>変えた後</translation>
    </message>
    <message>
        <source>Disappear</source>
        <translation>消滅</translation>
    </message>
    <message>
        <source>Change tiles</source>
        <translation>タイルを変える</translation>
    </message>
    <message>
        <source>Select tile</source>
        <translation>タイルを選択</translation>
    </message>
    <message>
        <source>Play SE</source>
        <translation>効果音を再生</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Instantiate an object</source>
        <translation>オブジェクトを生成する</translation>
    </message>
    <message>
        <source>Show an effect</source>
        <translation>エフェクトを表示する</translation>
    </message>
    <message>
        <source>Show an particle</source>
        <translation>パーティクルを表示する</translation>
    </message>
    <message>
        <source>Change switch/variable</source>
        <translation>スイッチ／変数を変更</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Select switch</source>
        <translation>スイッチを選択</translation>
    </message>
</context>
<context>
    <name>TilesetImageView</name>
    <message>
        <source>Show/hide grid</source>
        <translation>グリッドの表示を切り替える</translation>
    </message>
    <message>
        <source>Show/hide wall setting</source>
        <translation>壁設定の表示を切り替える</translation>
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
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>TilesetSettingsDialog</name>
    <message>
        <source>Tile size</source>
        <translation>タイルサイズ</translation>
    </message>
    <message>
        <source>%1 × %2 (project settings)</source>
        <translation>%1 × %2（プロジェクト設定）</translation>
    </message>
    <message>
        <source>The image is %1 × %2 pixels, not a whole number of tiles of this size: the tiles at its right or bottom edge are cut off. If its tiles have another size, change the tile size in Settings &gt; Project settings.</source>
        <translation>画像は %1 × %2 ピクセルで、このサイズのタイルで割り切れません。右端や下端のタイルは欠けます。画像のタイルが別のサイズなら、設定 &gt; プロジェクト設定でタイルサイズを変更してください。</translation>
    </message>
    <message>
        <source>Tileset settings</source>
        <translation>タイルセットの設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Normal tileset</source>
        <translation>通常のタイルセット</translation>
    </message>
    <message>
        <source>Gimmick tileset</source>
        <translation>ギミックタイルセット</translation>
    </message>
    <message>
        <source>Auto tileset</source>
        <translation>オートタイルセット</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Plug-in</source>
        <translation>プラグイン</translation>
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
    <name>TilesetTileSelectDialog</name>
    <message>
        <source>Tile select</source>
        <translation>タイル選択</translation>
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
    <name>Timeline</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>TimelinePopup</name>
    <message>
        <source>Add wall area track</source>
        <translation>壁判定のトラックを追加</translation>
    </message>
    <message>
        <source>Wall Detection</source>
        <translation>壁判定</translation>
    </message>
    <message>
        <source>Add hit area track</source>
        <translation>当たり判定のトラックを追加</translation>
    </message>
    <message>
        <source>Collision Detection</source>
        <translation>当たり判定</translation>
    </message>
    <message>
        <source>Add attack area track</source>
        <translation>攻撃判定のトラックを追加</translation>
    </message>
    <message>
        <source>Attack Detection</source>
        <translation>攻撃判定</translation>
    </message>
    <message>
        <source>Add connection point track</source>
        <translation>接続点のトラックを追加</translation>
    </message>
    <message>
        <source>Connection Point</source>
        <translation>接続点</translation>
    </message>
    <message>
        <source>Add keyframe</source>
        <translation>キーフレームを追加</translation>
    </message>
    <message>
        <source>Add empty keyframe</source>
        <translation>空のキーフレームを追加</translation>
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
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
</context>
<context>
    <name>TimelineTrackHeader</name>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>Transition</name>
    <message>
        <source>Flow</source>
        <translation>遷移フロー</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Switch icons</source>
        <translation>アイコン切替</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Hide placed items</source>
        <translation>配置した項目を隠す</translation>
    </message>
    <message>
        <source>Portal</source>
        <translation>ポータル</translation>
    </message>
    <message>
        <source>Portal list</source>
        <translation>ポータルリスト</translation>
    </message>
</context>
<context>
    <name>TransitionFlowView</name>
    <message>
        <source>Snap to grid</source>
        <translation>グリッドに吸着</translation>
    </message>
</context>
<context>
    <name>TransitionFlowCanvas</name>
    <message>
        <source>Place "%1" here</source>
        <translation>ここに「%1」を配置</translation>
    </message>
    <message>
        <source>Place scene</source>
        <translation>シーンを配置</translation>
    </message>
    <message>
        <source>Add group box</source>
        <translation>グループボックスを追加</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>リンクを追加</translation>
    </message>
    <message>
        <source>Make a link from Start</source>
        <translation>スタートからリンクを作る</translation>
    </message>
    <message>
        <source>Move into group</source>
        <translation>グループに入れる</translation>
    </message>
    <message>
        <source>Move into this group</source>
        <translation>このグループに入れる</translation>
    </message>
    <message>
        <source>Move out of group</source>
        <translation>グループから出す</translation>
    </message>
    <message>
        <source>Remove screen</source>
        <translation>画面を削除</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Paste link</source>
        <translation>リンクを貼り付け</translation>
    </message>
    <message>
        <source>Reverse link</source>
        <translation>リンクを逆にする</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>リンクを削除</translation>
    </message>
    <message>
        <source>Expand group box</source>
        <translation>グループボックスを広げる</translation>
    </message>
    <message>
        <source>Collapse group box</source>
        <translation>グループボックスをたたむ</translation>
    </message>
    <message>
        <source>Remove group box</source>
        <translation>グループボックスを削除</translation>
    </message>
</context>
<context>
    <name>TransitionFlowData</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>上へスライド</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>下へスライド</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>左へスライド</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>右へスライド</translation>
    </message>
    <message>
        <source>Slide up(Connect)</source>
        <translation>上へスライド（つなげる）</translation>
    </message>
    <message>
        <source>Slide down(Connect)</source>
        <translation>下へスライド（つなげる）</translation>
    </message>
    <message>
        <source>Slide left(Connect)</source>
        <translation>左へスライド（つなげる）</translation>
    </message>
    <message>
        <source>Slide right(Connect)</source>
        <translation>右へスライド（つなげる）</translation>
    </message>
    <message>
        <source>group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
</context>
<context>
    <name>TransitionFlowGroupSetting</name>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
</context>
<context>
    <name>TransitionFlowItemListModel</name>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>シーン</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
</context>
<context>
    <name>TransitionFlowLinkSetting</name>
    <message>
        <source>Scene BGM</source>
        <translation>シーンのBGM</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>遷移条件</translation>
    </message>
    <message>
        <source>Link ID:</source>
        <translation>リンクID：</translation>
    </message>
    <message>
        <source>* Processing order:</source>
        <translation>※処理の順番：</translation>
    </message>
    <message>
        <source>Initial position after screen change</source>
        <translation>画面が変わった後の初期位置</translation>
    </message>
    <message>
        <source>Group of a start point:</source>
        <translation>スタートポイントのグループ：</translation>
    </message>
    <message>
        <source>Condition type to change screens</source>
        <translation>画面を変える条件の種類</translation>
    </message>
    <message>
        <source>All conditions satisfied</source>
        <translation>すべての条件を満たす</translation>
    </message>
    <message>
        <source>Any condition satisfied</source>
        <translation>どれかの条件を満たす</translation>
    </message>
    <message>
        <source>Input conditions</source>
        <translation>入力条件</translation>
    </message>
    <message>
        <source>No input conditions</source>
        <translation>入力条件なし</translation>
    </message>
    <message>
        <source>Use the following input conditions</source>
        <translation>次の入力条件を使う</translation>
    </message>
    <message>
        <source>Other conditions</source>
        <translation>その他の条件</translation>
    </message>
    <message>
        <source>The previous scene is terminated</source>
        <translation>前のシーンが終了した</translation>
    </message>
    <message>
        <source>Fixed time elapsed</source>
        <translation>一定時間が経った</translation>
    </message>
    <message>
        <source>Switch/variable changed</source>
        <translation>スイッチ／変数が変わった</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Pre-effect</source>
        <translation>遷移前の演出</translation>
    </message>
    <message>
        <source>Effect settings</source>
        <translation>エフェクトの設定</translation>
    </message>
    <message>
        <source>Post-effect</source>
        <translation>遷移後の演出</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Change switches/variables</source>
        <translation>スイッチ／変数を変える</translation>
    </message>
    <message>
        <source>Execute object actions</source>
        <translation>オブジェクトのアクションを実行する</translation>
    </message>
    <message>
        <source>If the scene does not have a start point, it will automatically be the camera position.</source>
        <translation>※シーンにスタート地点が無い場合は、自動的にカメラ位置になります。</translation>
    </message>
    <message>
        <source>Screen effect:</source>
        <translation>画面効果：</translation>
    </message>
    <message>
        <source>* Duration</source>
        <translation>※継続時間</translation>
    </message>
    <message>
        <source>BGM:</source>
        <translation>BGM：</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>継続</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Bgm change timing:</source>
        <translation>BGMを変えるタイミング：</translation>
    </message>
    <message>
        <source>Before move effect</source>
        <translation>移動効果の前</translation>
    </message>
    <message>
        <source>After move effect</source>
        <translation>移動効果の後</translation>
    </message>
    <message>
        <source>Play SE</source>
        <translation>効果音を再生</translation>
    </message>
</context>
<context>
    <name>TransitionPortalAreaSetting</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Show/hide grid</source>
        <translation>グリッドの表示を切り替える</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>グリッドに吸着</translation>
    </message>
    <message>
        <source>Portal settings</source>
        <translation>ポータルの設定</translation>
    </message>
    <message>
        <source>Scene:</source>
        <translation>シーン：</translation>
    </message>
    <message>
        <source>Layer:</source>
        <translation>レイヤー：</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x：</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y：</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ：</translation>
    </message>
    <message>
        <source>Player appearance position:</source>
        <translation>プレイヤーの出現位置：</translation>
    </message>
    <message>
        <source>Fit relative horizontal position between the portals</source>
        <translation>ポータル間の横方向の相対位置を合わせる</translation>
    </message>
    <message>
        <source>Fit relative vertical position between the portals</source>
        <translation>ポータル間の縦方向の相対位置を合わせる</translation>
    </message>
    <message>
        <source>Re-enter this portal if a direction is input on the portal:</source>
        <translation>ポータルの上で方向が入力されたら、このポータルに入り直す：</translation>
    </message>
    <message>
        <source>Set reverse directions to portal B</source>
        <translation>ポータルBに逆の方向を設定する</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>マグネット</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Portal menu</source>
        <translation>ポータルのメニュー</translation>
    </message>
    <message>
        <source>Add portal</source>
        <translation>ポータルを追加</translation>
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
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
</context>
<context>
    <name>TransitionPortalMoveSetting</name>
    <message>
        <source>Scene BGM</source>
        <translation>シーンのBGM</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Same settings for B =&gt; A</source>
        <translation>B =&gt; A も同じ設定にする</translation>
    </message>
    <message>
        <source>Effect settings</source>
        <translation>エフェクトの設定</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Any player touched</source>
        <translation>どれかのプレイヤーが触れた</translation>
    </message>
    <message>
        <source>All players touched</source>
        <translation>すべてのプレイヤーが触れた</translation>
    </message>
    <message>
        <source>Any player touched and duration passed</source>
        <translation>どれかのプレイヤーが触れて時間が経った</translation>
    </message>
    <message>
        <source>All players touched and duration passed</source>
        <translation>すべてのプレイヤーが触れて時間が経った</translation>
    </message>
    <message>
        <source>* Duration</source>
        <translation>※継続時間</translation>
    </message>
    <message>
        <source>Switch/variable changed</source>
        <translation>スイッチ／変数が変わった</translation>
    </message>
    <message>
        <source>Settings when a player touches the portal</source>
        <translation>プレイヤーがポータルに触れたときの設定</translation>
    </message>
    <message>
        <source>Invalidate a touching player</source>
        <translation>触れたプレイヤーを無効にする</translation>
    </message>
    <message>
        <source>Keep displaying</source>
        <translation>表示を続ける</translation>
    </message>
    <message>
        <source>Change switch/variable</source>
        <translation>スイッチ／変数を変更</translation>
    </message>
    <message>
        <source>Additional conditions</source>
        <translation>追加の条件</translation>
    </message>
    <message>
        <source>Key input</source>
        <translation>キー入力</translation>
    </message>
    <message>
        <source>Settings after move</source>
        <translation>移動した後の設定</translation>
    </message>
    <message>
        <source>Show players in order touching to portal %1</source>
        <translation>ポータル%1に触れた順にプレイヤーを表示する</translation>
    </message>
    <message>
        <source>* Display interval(in sec.)</source>
        <translation>※表示の間隔（秒）</translation>
    </message>
    <message>
        <source>Execute object actions</source>
        <translation>オブジェクトのアクションを実行する</translation>
    </message>
</context>
<context>
    <name>TransitionPortalSetting</name>
    <message>
        <source>Positioning</source>
        <translation>位置決め</translation>
    </message>
    <message>
        <source>A =&gt; B</source>
        <translation>A =&gt; B</translation>
    </message>
    <message>
        <source>B =&gt; A</source>
        <translation>B =&gt; A</translation>
    </message>
</context>
<context>
    <name>TransitionSceneList</name>
    <message>
        <source>Scene list</source>
        <translation>シーンリスト</translation>
    </message>
</context>
<context>
    <name>TreeListPane</name>
    <message>
        <source>Filter by text</source>
        <translation>文字で絞り込み</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>There is the same name.
Change %2 to %1 ?</source>
        <translation>同じ名前があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>Import scene</source>
        <translation>シーンをインポート</translation>
    </message>
    <message>
        <source>Export scene</source>
        <translation>シーンをエクスポート</translation>
    </message>
    <message>
        <source>Scene Menu</source>
        <translation>シーンのメニュー</translation>
    </message>
    <message>
        <source>Add scene</source>
        <translation>シーンを追加</translation>
    </message>
    <message>
        <source>Scene name change</source>
        <translation>シーン名の変更</translation>
    </message>
    <message>
        <source>There is the same scene name.
Change %2 to %1 ?</source>
        <translation>同じシーン名があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>Import object</source>
        <translation>オブジェクトをインポート</translation>
    </message>
    <message>
        <source>Export object</source>
        <translation>オブジェクトをエクスポート</translation>
    </message>
    <message>
        <source>Object Menu</source>
        <translation>オブジェクトのメニュー</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>オブジェクトを追加</translation>
    </message>
    <message>
        <source>Object name change</source>
        <translation>オブジェクト名の変更</translation>
    </message>
    <message>
        <source>There is the same object name.
Change %2 to %1 ?</source>
        <translation>同じオブジェクト名があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>Import animation</source>
        <translation>アニメーションをインポート</translation>
    </message>
    <message>
        <source>Export animation</source>
        <translation>アニメーションをエクスポート</translation>
    </message>
    <message>
        <source>Animation Menu</source>
        <translation>アニメーションのメニュー</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>アニメーションを追加</translation>
    </message>
    <message>
        <source>Animation name change</source>
        <translation>アニメーション名の変更</translation>
    </message>
    <message>
        <source>There is the same animation name.
Change %2 to %1 ?</source>
        <translation>同じアニメーション名があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>Import tileset</source>
        <translation>タイルセットをインポート</translation>
    </message>
    <message>
        <source>Export tileset</source>
        <translation>タイルセットをエクスポート</translation>
    </message>
    <message>
        <source>Tileset Menu</source>
        <translation>タイルセットのメニュー</translation>
    </message>
    <message>
        <source>Add tileset</source>
        <translation>タイルセットを追加</translation>
    </message>
    <message>
        <source>Tileset name change</source>
        <translation>タイルセット名の変更</translation>
    </message>
    <message>
        <source>There is the same tileset name.
Change %2 to %1 ?</source>
        <translation>同じタイルセット名があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>Portal Menu</source>
        <translation>ポータルのメニュー</translation>
    </message>
    <message>
        <source>Add portal</source>
        <translation>ポータルを追加</translation>
    </message>
    <message>
        <source>Portal name change</source>
        <translation>ポータル名の変更</translation>
    </message>
    <message>
        <source>There is the same portal name.
Change %2 to %1 ?</source>
        <translation>同じポータル名があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>Scene object Menu</source>
        <translation>シーンのオブジェクトのメニュー</translation>
    </message>
    <message>
        <source>Scene object name change</source>
        <translation>シーンのオブジェクト名の変更</translation>
    </message>
    <message>
        <source>Plugin menu</source>
        <translation>プラグインのメニュー</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>プラグインを追加</translation>
    </message>
    <message>
        <source>Plugin name change</source>
        <translation>プラグイン名の変更</translation>
    </message>
    <message>
        <source>There is the same plugin name.
Change %2 to %1 ?</source>
        <translation>同じプラグイン名があります。
%2を%1に変更しますか？</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>すべてのレイヤー</translation>
    </message>
    <message>
        <source>Failed to add an item.</source>
        <translation>項目を追加できませんでした。</translation>
    </message>
    <message>
        <source>The screen flow has no start to link from.</source>
        <translation>画面遷移にリンクを始めるスタートがありません。</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダを追加</translation>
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
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Change name</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Set to a start scene</source>
        <translation>開始シーンにする</translation>
    </message>
    <message>
        <source>Input filtering text</source>
        <translation>絞り込む文字を入力</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
</context>
<context>
    <name>TreeListView</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>operable</source>
        <translation>操作可能</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>保存しない</translation>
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
        <source>Parse error</source>
        <translation>解析エラー</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>チュートリアル</translation>
    </message>
    <message>
        <source>The tutorial ends.</source>
        <translation>チュートリアルを終わります。</translation>
    </message>
</context>
<context>
    <name>TutorialSelectDialog</name>
    <message>
        <source>Select a tutorial</source>
        <translation>チュートリアルを選択</translation>
    </message>
    <message>
        <source>No tutorials: the tutorial companion did not answer.</source>
        <translation>チュートリアルがありません：チュートリアルのコンパニオンが応答しませんでした。</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>VariableData</name>
    <message>
        <source>Object ID</source>
        <translation>オブジェクトID</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Max HP</source>
        <translation>最大HP</translation>
    </message>
    <message>
        <source>Minimum attack</source>
        <translation>最小攻撃力</translation>
    </message>
    <message>
        <source>Maximum attack</source>
        <translation>最大攻撃力</translation>
    </message>
    <message>
        <source>Critical ratio(%)</source>
        <translation>クリティカル倍率（%）</translation>
    </message>
    <message>
        <source>Critical incidence(%)</source>
        <translation>クリティカル発生率（%）</translation>
    </message>
    <message>
        <source>Damage ratio</source>
        <translation>ダメージ率</translation>
    </message>
    <message>
        <source>Attack attribute</source>
        <translation>攻撃属性</translation>
    </message>
    <message>
        <source>Area attribute</source>
        <translation>エリア属性</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Scaling X</source>
        <translation>拡大率X</translation>
    </message>
    <message>
        <source>Scaling Y</source>
        <translation>拡大率Y</translation>
    </message>
    <message>
        <source>Velocity X</source>
        <translation>速度X</translation>
    </message>
    <message>
        <source>Velocity Y</source>
        <translation>速度Y</translation>
    </message>
    <message>
        <source>Horizontal move</source>
        <translation>横の移動</translation>
    </message>
    <message>
        <source>Vertical move</source>
        <translation>縦の移動</translation>
    </message>
    <message>
        <source>Horizontal accel</source>
        <translation>横の加速</translation>
    </message>
    <message>
        <source>Vertical accel</source>
        <translation>縦の加速</translation>
    </message>
    <message>
        <source>Horizontal max move</source>
        <translation>横の最大移動</translation>
    </message>
    <message>
        <source>Vertical max move</source>
        <translation>縦の最大移動</translation>
    </message>
    <message>
        <source>Horizontal decel</source>
        <translation>横の減速</translation>
    </message>
    <message>
        <source>Vertical decel</source>
        <translation>縦の減速</translation>
    </message>
    <message>
        <source>Initial jump speed</source>
        <translation>ジャンプの初速</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>プレイヤーID</translation>
    </message>
    <message>
        <source>Controller ID</source>
        <translation>コントローラーID</translation>
    </message>
    <message>
        <source>Damage value</source>
        <translation>ダメージ値</translation>
    </message>
    <message>
        <source>Invincible duration</source>
        <translation>無敵の時間</translation>
    </message>
    <message>
        <source>Fixed animation frame</source>
        <translation>アニメーションの固定フレーム</translation>
    </message>
    <message>
        <source>Instance ID</source>
        <translation>インスタンスID</translation>
    </message>
    <message>
        <source>Single instance ID</source>
        <translation>単体のインスタンスID</translation>
    </message>
    <message>
        <source>Instance count</source>
        <translation>インスタンスの数</translation>
    </message>
    <message>
        <source>Duration to take over acceleration move speed</source>
        <translation>加速移動の速度を引き継ぐ時間</translation>
    </message>
    <message>
        <source>Display priority</source>
        <translation>表示の優先度</translation>
    </message>
    <message>
        <source>The object ID is stored. It is impossible for users to change them.</source>
        <translation>オブジェクトIDが入ります。ユーザーは変えられません。</translation>
    </message>
    <message>
        <source>It is replaced with the HP value of the basic setting.</source>
        <translation>基本設定のHPの値に置き換わります。</translation>
    </message>
    <message>
        <source>It is replaced with the maximum HP value of the basic setting.</source>
        <translation>基本設定の最大HPの値に置き換わります。</translation>
    </message>
    <message>
        <source>It is replaced with the value of the minimum attack strength of the basic setting.</source>
        <translation>基本設定の最小攻撃力の値に置き換わります。</translation>
    </message>
    <message>
        <source>It is replaced with the value of the maximum attack strength of the basic setting.</source>
        <translation>基本設定の最大攻撃力の値に置き換わります。</translation>
    </message>
    <message>
        <source>It is replaced with the value of the damage rate of the basic setting.</source>
        <translation>基本設定のダメージ率の値に置き換わります。</translation>
    </message>
    <message>
        <source>The value of the attack attribute set for this object is assigned.</source>
        <translation>このオブジェクトに設定した攻撃属性の値が代入されます。</translation>
    </message>
    <message>
        <source>The value of the area where this object is located is assigned.</source>
        <translation>このオブジェクトがいるエリアの値が代入されます。</translation>
    </message>
    <message>
        <source>Every frame The X coordinate position for this object's scene is substituted.</source>
        <translation>毎フレーム、このオブジェクトのシーン上のX座標が代入されます。</translation>
    </message>
    <message>
        <source>Every frame The Y coordinate position for this object's scene is substituted.</source>
        <translation>毎フレーム、このオブジェクトのシーン上のY座標が代入されます。</translation>
    </message>
    <message>
        <source>Every frame The amount of X direction movement of this object is substituted.</source>
        <translation>毎フレーム、このオブジェクトのX方向の移動量が代入されます。</translation>
    </message>
    <message>
        <source>Every frame The amount of Y direction movement of this object is substituted.</source>
        <translation>毎フレーム、このオブジェクトのY方向の移動量が代入されます。</translation>
    </message>
    <message>
        <source>If you use the start point to place an object that the player manipulates, the value (1 to 4) of the player who is manipulating during the game will be substituted.
0 is assigned when placed directly in the scene.</source>
        <translation>スタートポイントでプレイヤーが操作するオブジェクトを配置すると、ゲーム中に操作しているプレイヤーの値（1〜4）が代入されます。
シーンに直接配置したときは0が代入されます。</translation>
    </message>
    <message>
        <source>The damaged value received by this object is assigned.</source>
        <translation>このオブジェクトが受けたダメージの値が代入されます。</translation>
    </message>
    <message>
        <source>The critical magnification value of the basic setting is assigned.</source>
        <translation>基本設定のクリティカル倍率の値が代入されます。</translation>
    </message>
    <message>
        <source>The critical occurrence rate value of the basic setting is assigned.</source>
        <translation>基本設定のクリティカル発生率の値が代入されます。</translation>
    </message>
    <message>
        <source>The value of the invincible time at the time of the damage of the basic setting is substituted.</source>
        <translation>基本設定のダメージを受けたときの無敵時間の値が代入されます。</translation>
    </message>
    <message>
        <source>Fix the animation display frame with the value assigned to this variable. (Normal playback with -1)</source>
        <translation>この変数に代入した値でアニメーションの表示フレームを固定します。（-1で通常の再生）</translation>
    </message>
    <message>
        <source>It stores the instance ID when this object is placed in the scene.</source>
        <translation>このオブジェクトがシーンに配置されたときのインスタンスIDが入ります。</translation>
    </message>
    <message>
        <source>It stores the number of same instances placed in the scene.</source>
        <translation>シーンに配置された同じインスタンスの数が入ります。</translation>
    </message>
    <message>
        <source>Used when specifying a single object when referring to switch/variable. The instance ID of an object referred as "Single" is stored.</source>
        <translation>スイッチ／変数を参照するときに単体のオブジェクトを指定するのに使います。「単体」として参照されるオブジェクトのインスタンスIDが入ります。</translation>
    </message>
    <message>
        <source>A controller ID associated with this object instance is assigned.</source>
        <translation>このオブジェクトのインスタンスに結び付いたコントローラーIDが代入されます。</translation>
    </message>
    <message>
        <source>Horizontal move amount in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の横の移動量です。</translation>
    </message>
    <message>
        <source>Vertical move amount in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の縦の移動量です。</translation>
    </message>
    <message>
        <source>Horizontal acceleration amount in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の横の加速量です。</translation>
    </message>
    <message>
        <source>Vertical acceleration amount in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の縦の加速量です。</translation>
    </message>
    <message>
        <source>Horizontal maximum move amount in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の横の最大移動量です。</translation>
    </message>
    <message>
        <source>Vertical maximum move amount in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の縦の最大移動量です。</translation>
    </message>
    <message>
        <source>Horizontal deceleration amount in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の横の減速量です。</translation>
    </message>
    <message>
        <source>Vertical deceleration amount in the "Move and jump" settings.</source>
        <translation>「移動とジャンプ」の設定の縦の減速量です。</translation>
    </message>
    <message>
        <source>Duration to take over acceleration move speed when changing actions.</source>
        <translation>アクションを変えるときに加速移動の速度を引き継ぐ時間です。</translation>
    </message>
    <message>
        <source>The horizontal scaling value of this object(%).</source>
        <translation>このオブジェクトの横の拡大率（%）です。</translation>
    </message>
    <message>
        <source>The vertical scaling value of this object(%).</source>
        <translation>このオブジェクトの縦の拡大率（%）です。</translation>
    </message>
    <message>
        <source>The larger the value, it will be displayed in front on the object's layer.</source>
        <translation>表示の優先度です。値が大きいほど、オブジェクトのレイヤーで前に表示されます。</translation>
    </message>
    <message>
        <source>Initial jump speed of this object.</source>
        <translation>このオブジェクトのジャンプの初速です。</translation>
    </message>
</context>
<context>
    <name>SwitchSelectDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select switch</source>
        <translation>スイッチを選択</translation>
    </message>
</context>
<context>
    <name>FontSupport</name>
    <message>
        <source>%1 is not a TrueType font file (.ttf or .ttc).</source>
        <translation>%1 はTrueTypeフォントファイル（.ttf または .ttc）ではありません。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a font.</source>
        <translation>%1 をフォントとして読み込めません。</translation>
    </message>
    <message>
        <source>%1 has the name of the built-in font.</source>
        <translation>%1 は組み込みフォントと同じ名前です。</translation>
    </message>
    <message>
        <source>The project already has another font file named %1.</source>
        <translation>プロジェクトには %1 という名前の別のフォントファイルが既にあります。</translation>
    </message>
    <message>
        <source>%1 could not be copied into the project's fonts folder.</source>
        <translation>%1 をプロジェクトのfontsフォルダーにコピーできませんでした。</translation>
    </message>
</context>
<context>
    <name>ObjectMotionPreview</name>
    <message>
        <source>Preview motion:</source>
        <translation>モーションのプレビュー:</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Edit motion</source>
        <translation>モーションを編集</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play(F6)</source>
        <translation>再生(F6)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandEffectRemoveSetting</name>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>All effects</source>
        <translation>すべてのエフェクト</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandParticleRemoveSetting</name>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>All particles</source>
        <translation>すべてのパーティクル</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandMessageShowSetting</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>White frame</source>
        <translation>白い枠</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandScrollMessageShowSetting</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandTemplateMoveSetting</name>
    <message>
        <source>Horizontal back and forth</source>
        <translation>左右に往復</translation>
    </message>
    <message>
        <source>Vertical back and forth</source>
        <translation>上下に往復</translation>
    </message>
    <message>
        <source>Bounding</source>
        <translation>跳ね回る</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Towards the nearest player</source>
        <translation>最も近いプレイヤーに近づく</translation>
    </message>
    <message>
        <source>Away from the nearest player</source>
        <translation>最も近いプレイヤーから離れる</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandWaitSetting</name>
    <message>
        <source>Stop the whole game while waiting</source>
        <translation>待つ間はゲーム全体を止める</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandSoundStopSetting</name>
    <message>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>BGM</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandObjectPushPullSetting</name>
    <message>
        <source>An angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>The display direction</source>
        <translation>表示方向</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandSwitchVariableChangeSetting</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>切り替え</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>スクリプト</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandObjectMoveSetting</name>
    <message>
        <source>In a direction</source>
        <translation>方向へ</translation>
    </message>
    <message>
        <source>To a position</source>
        <translation>位置へ</translation>
    </message>
    <message>
        <source>To an object</source>
        <translation>オブジェクトへ</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandObjectLockSetting</name>
    <message>
        <source>All objects</source>
        <translation>すべてのオブジェクト</translation>
    </message>
    <message>
        <source>Player group</source>
        <translation>プレイヤーのグループ</translation>
    </message>
    <message>
        <source>Enemy group</source>
        <translation>敵のグループ</translation>
    </message>
    <message>
        <source>By group</source>
        <translation>グループで</translation>
    </message>
    <message>
        <source>One object</source>
        <translation>1つのオブジェクト</translation>
    </message>
    <message>
        <source>By a switch</source>
        <translation>スイッチで</translation>
    </message>
    <message>
        <source>By a variable</source>
        <translation>変数で</translation>
    </message>
    <message>
        <source>No condition</source>
        <translation>条件なし</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Not a number(NaN)</source>
        <translation>数値ではない(NaN)</translation>
    </message>
</context>
<context>
    <name>ObjectActionCommandTimerSetting</name>
    <message>
        <source>Start (off: stop)</source>
        <translation>開始（オフ：停止）</translation>
    </message>
    <message>
        <source>Count up (off: down)</source>
        <translation>カウントアップ（オフ：カウントダウン）</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
</context>
<context>
    <name>LinkConditionRows</name>
    <message>
        <source>Two objects touch only when the walls of each collide with the other's group (each object's collision settings for the player and enemy groups) and both have wall areas.</source>
        <translation>2つのオブジェクトが接するのは、それぞれの壁判定が相手のグループと衝突する設定（各オブジェクトのプレイヤーグループ・敵グループとの衝突設定）で、両方に壁判定エリアがあるときだけです。</translation>
    </message>
    <message>
        <source>When relative to the object's direction, the other object must lie in this object's display direction; the chosen directions are then not used.</source>
        <translation>オブジェクトの向きを基準にするときは、相手のオブジェクトがこのオブジェクトの表示方向にある必要があり、選んだ方向は使われません。</translation>
    </message>
    <message>
        <source>Touched sides</source>
        <translation>接触する辺</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Up left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Up right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Down left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Down right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>判定しない</translation>
    </message>
    <message>
        <source>At least the distance</source>
        <translation>距離以上</translation>
    </message>
    <message>
        <source>At most the distance</source>
        <translation>距離以内</translation>
    </message>
    <message>
        <source>Other object</source>
        <translation>相手のオブジェクト</translation>
    </message>
    <message>
        <source>An object group</source>
        <translation>オブジェクトのグループ</translation>
    </message>
    <message>
        <source>One object</source>
        <translation>1つのオブジェクト</translation>
    </message>
    <message>
        <source>Object group</source>
        <translation>オブジェクトのグループ</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>（なし）</translation>
    </message>
    <message>
        <source>Any other object</source>
        <translation>自分以外のオブジェクト</translation>
    </message>
    <message>
        <source>Touched sides (bits)</source>
        <translation>触れた辺（ビット）</translation>
    </message>
    <message>
        <source>Directions other than the chosen ones</source>
        <translation>選んだ方向以外</translation>
    </message>
    <message>
        <source>Relative to the object's direction</source>
        <translation>オブジェクトの向きを基準にする</translation>
    </message>
    <message>
        <source>Directions (bits)</source>
        <translation>方向（ビット）</translation>
    </message>
    <message>
        <source>Distance type</source>
        <translation>距離の種類</translation>
    </message>
    <message>
        <source>Distance (dots)</source>
        <translation>距離（ドット）</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation>属性値</translation>
    </message>
    <message>
        <source>Equal (off: not equal)</source>
        <translation>等しい（オフ：等しくない）</translation>
    </message>
    <message>
        <source>This object</source>
        <translation>このオブジェクト</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkConditionSwitchVariableChangedSetting</name>
    <message>
        <source>Compared with</source>
        <translation>比較する相手</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>定数</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Not a number(NaN)</source>
        <translation>数値ではない(NaN)</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkConditionObjectFoundSetting</name>
    <message>
        <source>Field of view</source>
        <translation>視界</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkConditionWaitTimeSetting</name>
    <message>
        <source>Time (seconds)</source>
        <translation>時間（秒）</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkConditionCameraOutOfRangeSetting</name>
    <message>
        <source>Beyond a distance from the view</source>
        <translation>画面から指定の距離より外</translation>
    </message>
    <message>
        <source>Distance (dots)</source>
        <translation>距離（ドット）</translation>
    </message>
</context>
<context>
    <name>ObjectActionLinkConditionObjectActionChangedSetting</name>
    <message>
        <source>Action</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Any action other than the chosen one</source>
        <translation>選んだアクション以外</translation>
    </message>
</context>
<context>
    <name>SE</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ConnectionPoint</name>
    <message>
        <source>None</source>
        <translation>未設定</translation>
    </message>
</context>
<context>
    <name>ObjectAdditionalDisplayVariableDialog</name>
    <message>
        <source>Select variable</source>
        <translation>変数の選択</translation>
    </message>
    <message>
        <source>Variable:</source>
        <translation>変数：</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use a parent variable of the same name</source>
        <translation>親の同名の変数を使う</translation>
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
    <name>Attribute</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
</TS>
