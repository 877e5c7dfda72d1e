<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CACOGridCtrl</name>
    <message>
        <source>Robot</source>
        <translation>ロボット</translation>
    </message>
    <message>
        <source>Point 1</source>
        <translation>ポイント1</translation>
    </message>
    <message>
        <source>Point 2</source>
        <translation>ポイント2</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>ポート種別</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>論理</translation>
    </message>
</context>
<context>
    <name>CClbGridCtrl</name>
    <message>
        <source>Fix</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>2nd Arm</source>
        <translation>第2アーム</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下向き</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上向き</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>ロボット</translation>
    </message>
    <message>
        <source>Camera Setting Axis</source>
        <translation>カメラ設置軸</translation>
    </message>
    <message>
        <source>Camera Direction</source>
        <translation>カメラ方向</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Camera Angle</source>
        <translation>カメラ角度</translation>
    </message>
    <message>
        <source>Parameter1</source>
        <translation>パラメータ1</translation>
    </message>
    <message>
        <source>Parameter2</source>
        <translation>パラメータ2</translation>
    </message>
    <message>
        <source>H Pixel</source>
        <translation>H画素数</translation>
    </message>
    <message>
        <source>V Pixel</source>
        <translation>V画素数</translation>
    </message>
</context>
<context>
    <name>CCustomListCtrl</name>
    <message>
        <source>PGM No.</source>
        <translation>PGM番号</translation>
    </message>
    <message>
        <source>PGM Name</source>
        <translation>PGM名</translation>
    </message>
    <message>
        <source>PGM Line</source>
        <translation>PGM行</translation>
    </message>
    <message>
        <source>Task No.</source>
        <translation>タスク番号</translation>
    </message>
    <message>
        <source>Task State</source>
        <translation>タスク状態</translation>
    </message>
    <message>
        <source>Task Priority</source>
        <translation>タスク優先度</translation>
    </message>
    <message>
        <source>Task ECD</source>
        <translation>タスクエラー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Place of occurrence</source>
        <translation>発生箇所</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CGepGridCtrl</name>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>End of Line</source>
        <translation>行末コード</translation>
    </message>
</context>
<context>
    <name>CHandGridCtrl</name>
    <message>
        <source>Param1</source>
        <translation>パラメータ1</translation>
    </message>
    <message>
        <source>Param2</source>
        <translation>パラメータ2</translation>
    </message>
    <message>
        <source>Param3</source>
        <translation>パラメータ3</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>ロボット</translation>
    </message>
</context>
<context>
    <name>CPrintSetup</name>
    <message>
        <source>&amp;Printer:</source>
        <translation>プリンター(&amp;P):</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>印刷設定</translation>
    </message>
</context>
<context>
    <name>CQvnDockablePane</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>DeleteALL</source>
        <translation>全削除</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>アルファベット順</translation>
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
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>StartALL</source>
        <translation>全開始</translation>
    </message>
    <message>
        <source>StopALL</source>
        <translation>全停止</translation>
    </message>
    <message>
        <source>ResetALL</source>
        <translation>全リセット</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>ロード</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>使用可能変数</translation>
    </message>
    <message>
        <source>ION ON/OFF</source>
        <translation>I/O名 表示/非表示</translation>
    </message>
    <message>
        <source>Save ION</source>
        <translation>I/O名保存</translation>
    </message>
    <message>
        <source>Reload ION</source>
        <translation>I/O名再読込</translation>
    </message>
    <message>
        <source>Name Check</source>
        <translation>名前チェック</translation>
    </message>
</context>
<context>
    <name>CRuz2TargetFrame</name>
    <message>
        <source>Emergency Stop</source>
        <translation>非常停止</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>サーボ</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点復帰</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Manual Speed</source>
        <translation>手動速度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reload DIR</source>
        <translation>DIR 再読込</translation>
    </message>
    <message>
        <source>Reload CFG</source>
        <translation>CFG 再読込</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>ロボット %1</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>シフト %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>ハンド %1</translation>
    </message>
    <message>
        <source>Righty</source>
        <translation>右手系</translation>
    </message>
    <message>
        <source>Lefty</source>
        <translation>左手系</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>ロボット</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>ハンド</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>アームタイプ</translation>
    </message>
    <message>
        <source>Auto Speed(%)</source>
        <translation>自動速度(%)</translation>
    </message>
</context>
<context>
    <name>CTargetFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>印刷プレビュー(&amp;V)</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>プリンターの設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;File Export...</source>
        <translation>ファイル エクスポート(&amp;F)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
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
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>Controller &amp;Toolbar</source>
        <translation>コントローラ ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>Connect&amp;ion Toolbar</source>
        <translation>接続ツールバー(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Operation Toolbar</source>
        <translation>操作ツールバー(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Program Toolbar</source>
        <translation>プログラム ツールバー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Coordinate System Toolbar</source>
        <translation>座標系ツールバー(&amp;C)</translation>
    </message>
    <message>
        <source>P&amp;arameter Toolbar</source>
        <translation>パラメータ ツールバー(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;ystem Toolbar</source>
        <translation>システム ツールバー(&amp;Y)</translation>
    </message>
    <message>
        <source>Data T&amp;ransfer Toolbar</source>
        <translation>データ転送ツールバー(&amp;R)</translation>
    </message>
    <message>
        <source>Mo&amp;nitor Toolbar</source>
        <translation>モニタ ツールバー(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Edit Toolbar</source>
        <translation>編集ツールバー(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Small Size Icons</source>
        <translation>小さいアイコン(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Medium Size Icons</source>
        <translation>中くらいのアイコン(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large Size Icons</source>
        <translation>大きいアイコン(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;how Text Labels</source>
        <translation>テキスト ラベルを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Window Tree</source>
        <translation>ウィンドウ ツリー(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Controller Monitor</source>
        <translation>コントローラ モニタ(&amp;C)</translation>
    </message>
    <message>
        <source>Current &amp;Position</source>
        <translation>現在位置(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Variable</source>
        <translation>変数(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>操作(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Servo...</source>
        <translation>サーボ(&amp;S)...</translation>
    </message>
    <message>
        <source>Origin(&amp;All)...</source>
        <translation>原点復帰(全軸)(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Origin(Selected Robot)...</source>
        <translation>原点復帰(選択ロボット)(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Jog</source>
        <translation>ジョグ(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Point Trace...</source>
        <translation>ポイント トレース(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>プログラム(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;New Program</source>
        <translation>新規プログラム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Program</source>
        <translation>プログラムを開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Syntax Check</source>
        <translation>文法チェック(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Directory...</source>
        <translation>ディレクトリ(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>タスク(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Break Point</source>
        <translation>ブレークポイント(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Input/Output</source>
        <translation>入出力(&amp;I)</translation>
    </message>
    <message>
        <source>Find &amp;Result</source>
        <translation>検索結果(&amp;R)</translation>
    </message>
    <message>
        <source>Sequence Execution &amp;Flag...</source>
        <translation>シーケンス実行フラグ(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Coordinate System</source>
        <translation>座標系(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>ポイント(&amp;P)</translation>
    </message>
    <message>
        <source>Standard &amp;Coordinate...</source>
        <translation>標準座標(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <translation>シフト(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hand</source>
        <translation>ハンド(&amp;H)</translation>
    </message>
    <message>
        <source>P&amp;allet</source>
        <translation>パレット(&amp;A)</translation>
    </message>
    <message>
        <source>Area Check &amp;Output</source>
        <translation>エリアチェック出力(&amp;O)</translation>
    </message>
    <message>
        <source>P&amp;arameter</source>
        <translation>パラメータ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Controller</source>
        <translation>コントローラ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Robot</source>
        <translation>ロボット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Axis</source>
        <translation>軸(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Driver</source>
        <translation>ドライバ(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;IO</source>
        <translation>入出力(&amp;I)</translation>
    </message>
    <message>
        <source>Option Board &amp;Enable</source>
        <translation>オプションボード有効(&amp;E)</translation>
    </message>
    <message>
        <source>Option Board &amp;Parameter</source>
        <translation>オプションボード パラメータ(&amp;P)</translation>
    </message>
    <message>
        <source>Ge&amp;neral Ethernet Port</source>
        <translation>汎用イーサネットポート(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>システム(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Property...</source>
        <translation>プロパティ(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Check...</source>
        <translation>チェック(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Alarm History...</source>
        <translation>アラーム履歴(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Generation</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Robot...</source>
        <translation>ロボット(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Gripper...</source>
        <translation>グリッパ(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Initialize...</source>
        <translation>初期化(&amp;I)...</translation>
    </message>
    <message>
        <source>Communication &amp;Setting...</source>
        <translation>通信設定(&amp;S)...</translation>
    </message>
    <message>
        <source>Access &amp;Level...</source>
        <translation>アクセスレベル(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Controller &amp;Backup...</source>
        <translation>コントローラ バックアップ(&amp;B)...</translation>
    </message>
    <message>
        <source>Controller &amp;Restore...</source>
        <translation>コントローラ リストア(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>重ねて表示(&amp;C)</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>上下に並べて表示(&amp;H)</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>左右に並べて表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Dock All Pane</source>
        <translation>すべてのペインをドッキング(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Armdeck...</source>
        <translation>Armdeck のバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>ユーザー設定...</translation>
    </message>
    <message>
        <source>Print direct</source>
        <translation>直接印刷</translation>
    </message>
</context>
<context>
    <name>CToolBarLayout</name>
    <message>
        <source>Customize...</source>
        <translation>ユーザー設定...</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り線</translation>
    </message>
</context>
<context>
    <name>CZanCalibrationWizSettings</name>
    <message>
        <source>Calibration Setting</source>
        <translation>キャリブレーション設定</translation>
    </message>
    <message>
        <source>FIX</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>2nd Arm</source>
        <translation>第2アーム</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下向き</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上向き</translation>
    </message>
    <message>
        <source>Calibration No.</source>
        <translation>キャリブレーション番号</translation>
    </message>
    <message>
        <source>Camera CH</source>
        <translation>カメラ CH</translation>
    </message>
    <message>
        <source>Camera Axis</source>
        <translation>カメラ軸</translation>
    </message>
    <message>
        <source>Camera Direction</source>
        <translation>カメラ方向</translation>
    </message>
    <message>
        <source>Please enter the value.</source>
        <translation>値を入力してください。</translation>
    </message>
</context>
<context>
    <name>CZanCurrentPositionPane</name>
    <message>
        <source>pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>mm/deg</source>
        <translation>mm/度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>ロボット%1</translation>
    </message>
    <message>
        <source>Gripper</source>
        <translation>グリッパ</translation>
    </message>
</context>
<context>
    <name>CZanHandWizard</name>
    <message>
        <source>Hands attached to 2nd arm (Cartesian type)</source>
        <translation>第2アームに取り付けたハンド (直交タイプ)</translation>
    </message>
    <message>
        <source>Teach 1 (Robot manipulator tip)</source>
        <translation>ティーチ 1 (ロボット先端)</translation>
    </message>
    <message>
        <source>Teach 2 (Tool tip)</source>
        <translation>ティーチ 2 (ツール先端)</translation>
    </message>
    <message>
        <source>Set hand definition data by teaching the same point to the robot manipulator tip and tool tip.
Select the hand number and press [Next] to continue.</source>
        <translation>ロボット先端とツール先端に同じ点をティーチしてハンド定義データを設定します。
ハンド番号を選択し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Move the robot and press [Next] to continue.</source>
        <translation>ロボットを移動し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Press [Next] to calculate.</source>
        <translation>[次へ] を押すと計算します。</translation>
    </message>
    <message>
        <source>X-axis offset :</source>
        <translation>X軸オフセット :</translation>
    </message>
    <message>
        <source>Y-axis offset :</source>
        <translation>Y軸オフセット :</translation>
    </message>
    <message>
        <source>Z-axis offset :</source>
        <translation>Z軸オフセット :</translation>
    </message>
    <message>
        <source>Hands attached to 2nd arm (SCARA type)</source>
        <translation>第2アームに取り付けたハンド (スカラタイプ)</translation>
    </message>
    <message>
        <source>Teach 1 (Righty and hand attached)</source>
        <translation>ティーチ 1 (右手系・ハンド付き)</translation>
    </message>
    <message>
        <source>Teach 2 (Lefty and hand attached)</source>
        <translation>ティーチ 2 (左手系・ハンド付き)</translation>
    </message>
    <message>
        <source>Set hand definition data by teaching the same point to the tool tip in both right-hand system and left-hand system.
Select the hand number and press [Next] to continue.</source>
        <translation>右手系と左手系の両方でツール先端に同じ点をティーチしてハンド定義データを設定します。
ハンド番号を選択し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Offset from 2nd arm :</source>
        <translation>第2アームからのオフセット :</translation>
    </message>
    <message>
        <source>Difference between hand length and 2nd arm length :</source>
        <translation>ハンド長と第2アーム長の差 :</translation>
    </message>
    <message>
        <source>Hands attached to R-axis</source>
        <translation>R軸に取り付けたハンド</translation>
    </message>
    <message>
        <source>Teach 1 (Hand attached)</source>
        <translation>ティーチ 1 (ハンド付き)</translation>
    </message>
    <message>
        <source>Teach 2 (Hand attached and another angle)</source>
        <translation>ティーチ 2 (ハンド付き・別の角度)</translation>
    </message>
    <message>
        <source>Select the hand number and press [Next] to continue.</source>
        <translation>ハンド番号を選択し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Hand angle :</source>
        <translation>ハンド角度 :</translation>
    </message>
    <message>
        <source>Hand length :</source>
        <translation>ハンド長 :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>度</translation>
    </message>
</context>
<context>
    <name>CZanOriginDialog</name>
    <message>
        <source>Perform</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>CZanPgmEditView</name>
    <message>
        <source>%1:%2 ,Unregistered</source>
        <translation>%1:%2 ,未登録</translation>
    </message>
    <message>
        <source>%1:%2 ,Unregistered *</source>
        <translation>%1:%2 ,未登録 *</translation>
    </message>
    <message>
        <source>%1:%2 ,Task%3</source>
        <translation>%1:%2 ,タスク%3</translation>
    </message>
    <message>
        <source>%1:%2 ,Task%3 *</source>
        <translation>%1:%2 ,タスク%3 *</translation>
    </message>
</context>
<context>
    <name>CZanStdCoordWizMethod</name>
    <message>
        <source>Move the robot to P1. Click [Enter P1] to capture the robot pulse position, then click [Next] to continue.</source>
        <translation>ロボットを P1 に移動してください。[P1 取込] をクリックしてロボットのパルス位置を取り込み、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Move the robot to P2. Click [Enter P2] to capture the robot pulse position, then click [Next] to continue.</source>
        <translation>ロボットを P2 に移動してください。[P2 取込] をクリックしてロボットのパルス位置を取り込み、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Move the robot to P3. Click [Enter P3] to capture the robot pulse position, then click [Next] to continue.</source>
        <translation>ロボットを P3 に移動してください。[P3 取込] をクリックしてロボットのパルス位置を取り込み、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Move the robot to P4. Click [Enter P4] to capture the robot pulse position, then click [Next] to continue.</source>
        <translation>ロボットを P4 に移動してください。[P4 取込] をクリックしてロボットのパルス位置を取り込み、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Click [Next] to continue.</source>
        <translation>[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Select the direction from P1 to P3 and click [Next] to continue.</source>
        <translation>P1 から P3 への方向を選択し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Enter the distance in mm between P1 and P3 and click [Next] to continue.</source>
        <translation>P1 と P3 の間の距離 (mm) を入力し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Enter the coordinate value of P2 and click [Next] to continue.</source>
        <translation>P2 の座標値を入力し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Enter the coordinate value of P3 and click [Next] to continue.</source>
        <translation>P3 の座標値を入力し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Enter the coordinate value of P4 and click [Next] to continue.</source>
        <translation>P4 の座標値を入力し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Move X &amp; Y arms straight before click [Next] to continue.</source>
        <translation>X アームと Y アームをまっすぐにしてから [次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Enter the length of X &amp; Y arms and click [Next] to continue.</source>
        <translation>X アームと Y アームの長さを入力し、[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>CZanTaskPane</name>
    <message>
        <source>NON-EXISTENT</source>
        <translation>存在しない</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>SUSPENDED</source>
        <translation>サスペンド</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>待機</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>実行中</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Engineering workstation for industrial robot controllers.</source>
        <translation>産業用ロボットのコントローラのためのエンジニアリング ワークステーションです。</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>プログラムのバージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>A project file (.prj) to open.</source>
        <translation>開くプロジェクト ファイル (.prj)。</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.
</source>
        <translation>詳しくは &quot;%1 --help&quot; を実行してください。
</translation>
    </message>
    <message>
        <source>No display was found. To run the program without one, start it as &quot;xvfb-run %1&quot; or as &quot;QT_QPA_PLATFORM=offscreen %1&quot;.
</source>
        <translation>ディスプレイが見つかりません。ディスプレイなしで実行するには、&quot;xvfb-run %1&quot; または &quot;QT_QPA_PLATFORM=offscreen %1&quot; として起動してください。
</translation>
    </message>
    <message>
        <source>The display %2 did not answer. To run the program without one, start it as &quot;xvfb-run %1&quot; or as &quot;QT_QPA_PLATFORM=offscreen %1&quot;.
</source>
        <translation>ディスプレイ %2 が応答しません。ディスプレイなしで実行するには、&quot;xvfb-run %1&quot; または &quot;QT_QPA_PLATFORM=offscreen %1&quot; として起動してください。
</translation>
    </message>
</context>
<context>
    <name>ControllerError</name>
    <message>
        <source>Undefined Error</source>
        <translation>未定義のエラー</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>Failed.</source>
        <translation>失敗しました。</translation>
    </message>
</context>
<context>
    <name>DataFileFilter</name>
    <message>
        <source>All File</source>
        <translation>全データファイル</translation>
    </message>
    <message>
        <source>Program File</source>
        <translation>プログラムファイル</translation>
    </message>
    <message>
        <source>Point Set File</source>
        <translation>ポイントセットファイル</translation>
    </message>
    <message>
        <source>Point File</source>
        <translation>ポイントファイル</translation>
    </message>
    <message>
        <source>Point Name File</source>
        <translation>ポイント名ファイル</translation>
    </message>
    <message>
        <source>Point Comment File</source>
        <translation>ポイントコメントファイル</translation>
    </message>
    <message>
        <source>Parameter File</source>
        <translation>パラメータファイル</translation>
    </message>
    <message>
        <source>Shift File</source>
        <translation>シフトファイル</translation>
    </message>
    <message>
        <source>Hand File</source>
        <translation>ハンドファイル</translation>
    </message>
    <message>
        <source>Pallet File</source>
        <translation>パレットファイル</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Hand Wizard</source>
        <translation>ハンド ウィザード</translation>
    </message>
    <message>
        <source>Edit Point</source>
        <translation>ポイント編集</translation>
    </message>
    <message>
        <source>Pallet Wizard</source>
        <translation>パレット ウィザード</translation>
    </message>
    <message>
        <source>Shift Wizard</source>
        <translation>シフト ウィザード</translation>
    </message>
    <message>
        <source>Teach(mm)</source>
        <translation>ティーチ(mm)</translation>
    </message>
    <message>
        <source>Teach(pls)</source>
        <translation>ティーチ(pls)</translation>
    </message>
    <message>
        <source>Gripper Teach(mm)</source>
        <translation>グリッパ ティーチ(mm)</translation>
    </message>
    <message>
        <source>Gripper Teach(pls)</source>
        <translation>グリッパ ティーチ(pls)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>トレース</translation>
    </message>
    <message>
        <source>Name Check</source>
        <translation>名前チェック</translation>
    </message>
    <message>
        <source>Function Selector</source>
        <translation>関数セレクタ</translation>
    </message>
    <message>
        <source>SyntaxCheck</source>
        <translation>文法チェック</translation>
    </message>
    <message>
        <source>SEQ CMPL</source>
        <translation>SEQ コンパイル</translation>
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
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ネクスト</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>RunTo</source>
        <translation>指定行まで実行</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>ブレークポイント</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>ブックマーク</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Exec Line</source>
        <translation>実行行</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
</context>
<context>
    <name>GridTexts</name>
    <message>
        <source>Robot %1</source>
        <translation>ロボット %1</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>OptEnableGrid</name>
    <message>
        <source>Board Type</source>
        <translation>ボード種別</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>ParameterGrid</name>
    <message>
        <source>Range : [ Min: %1 / Max: %2 ]
</source>
        <translation>範囲 : [ 最小: %1 / 最大: %2 ]
</translation>
    </message>
    <message>
        <source>This parameter is read only.
</source>
        <translation>このパラメータは読み取り専用です。
</translation>
    </message>
    <message>
        <source>This parameter will affect the control of the robot. Please be careful to edit.
</source>
        <translation>このパラメータはロボットの制御に影響します。編集には注意してください。
</translation>
    </message>
    <message>
        <source>Turn on controller power again is necessary if this parameter is changed.
</source>
        <translation>このパラメータを変更した場合、コントローラの電源を再投入する必要があります。
</translation>
    </message>
    <message>
        <source>Origin return will be incomplete if this parameter is changed.
</source>
        <translation>このパラメータを変更すると原点復帰が未完了になります。
</translation>
    </message>
    <message>
        <source>This parameter can only change the servo is OFF.
</source>
        <translation>このパラメータはサーボOFF時のみ変更できます。
</translation>
    </message>
    <message>
        <source>Because does not able to get the following parameters, can not convert to the pulse.
</source>
        <translation>以下のパラメータを取得できないため、パルスに変換できません。
</translation>
    </message>
</context>
<context>
    <name>ParameterTable</name>
    <message>
        <source>Skip undefined parameters</source>
        <translation>未定義パラメータのスキップ</translation>
    </message>
    <message>
        <source>Safe mode flag</source>
        <translation>セーフモードフラグ</translation>
    </message>
    <message>
        <source>Origin method</source>
        <translation>原点復帰方式</translation>
    </message>
    <message>
        <source>EtherNet/IP IPAddress</source>
        <translation>EtherNet/IP IPアドレス</translation>
    </message>
    <message>
        <source>Board Enable</source>
        <translation>ボード有効</translation>
    </message>
    <message>
        <source>Sequence flag</source>
        <translation>シーケンスフラグ</translation>
    </message>
    <message>
        <source>PB unit</source>
        <translation>PBユニット</translation>
    </message>
    <message>
        <source>INPUT/PRINT using channel</source>
        <translation>INPUT/PRINT使用チャンネル</translation>
    </message>
    <message>
        <source>Error output(DO &amp; SO)</source>
        <translation>エラー出力(DO &amp; SO)</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>ResultCode</name>
    <message>
        <source>Success.</source>
        <translation>成功しました。</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>警告。</translation>
    </message>
    <message>
        <source>Unimplemented.</source>
        <translation>未実装です。</translation>
    </message>
    <message>
        <source>Unsupported.</source>
        <translation>サポートされていません。</translation>
    </message>
    <message>
        <source>Deprecated.</source>
        <translation>非推奨です。</translation>
    </message>
    <message>
        <source>Data Manager Warning.</source>
        <translation>データ管理警告。</translation>
    </message>
    <message>
        <source>Get Empty.</source>
        <translation>取得データがありません。</translation>
    </message>
    <message>
        <source>Write Unauthorized.</source>
        <translation>書き込みが許可されていません。</translation>
    </message>
    <message>
        <source>Returned NG.</source>
        <translation>NG が返されました。</translation>
    </message>
    <message>
        <source>WRetruned Aborted.</source>
        <translation>中断が返されました。</translation>
    </message>
    <message>
        <source>Command Warning.</source>
        <translation>コマンド警告。</translation>
    </message>
    <message>
        <source>Registered Immediate.</source>
        <translation>即時コマンドとして登録しました。</translation>
    </message>
    <message>
        <source>Registered Sync.</source>
        <translation>同期コマンドとして登録しました。</translation>
    </message>
    <message>
        <source>Registered Async.</source>
        <translation>非同期コマンドとして登録しました。</translation>
    </message>
    <message>
        <source>Registered Spcode.</source>
        <translation>特殊コードとして登録しました。</translation>
    </message>
    <message>
        <source>Registered AsyncCyclic.</source>
        <translation>周期非同期コマンドとして登録しました。</translation>
    </message>
    <message>
        <source>Registered Read.</source>
        <translation>読み込みコマンドとして登録しました。</translation>
    </message>
    <message>
        <source>Registered Write.</source>
        <translation>書き込みコマンドとして登録しました。</translation>
    </message>
    <message>
        <source>Not Ready Write.</source>
        <translation>書き込みの準備ができていません。</translation>
    </message>
    <message>
        <source>Not Ready Async.</source>
        <translation>非同期処理の準備ができていません。</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>エラー。</translation>
    </message>
    <message>
        <source>Illegal Argument.</source>
        <translation>不正な引数です。</translation>
    </message>
    <message>
        <source>Unexpected Error.</source>
        <translation>予期しないエラーです。</translation>
    </message>
    <message>
        <source>Not Allowed.</source>
        <translation>許可されていません。</translation>
    </message>
    <message>
        <source>Ctrl Type Error.</source>
        <translation>コントローラ種別エラー。</translation>
    </message>
    <message>
        <source>Connection Type Error.</source>
        <translation>接続種別エラー。</translation>
    </message>
    <message>
        <source>Bad Alloc.</source>
        <translation>メモリを確保できません。</translation>
    </message>
    <message>
        <source>Parameter Error.</source>
        <translation>パラメータ エラー。</translation>
    </message>
    <message>
        <source>Not Connected.</source>
        <translation>接続されていません。</translation>
    </message>
    <message>
        <source>Invalid Parameter.</source>
        <translation>無効なパラメータです。</translation>
    </message>
    <message>
        <source>Command Busy.</source>
        <translation>コマンド実行中です。</translation>
    </message>
    <message>
        <source>Command Time Out.</source>
        <translation>コマンドがタイムアウトしました。</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>切断されました。</translation>
    </message>
    <message>
        <source>Critical Section Lock.</source>
        <translation>排他ロック中です。</translation>
    </message>
    <message>
        <source>Data Error.</source>
        <translation>データ エラー。</translation>
    </message>
    <message>
        <source>Get Error.</source>
        <translation>取得エラー。</translation>
    </message>
    <message>
        <source>Set Error.</source>
        <translation>設定エラー。</translation>
    </message>
    <message>
        <source>Data Convert Error.</source>
        <translation>データ変換エラー。</translation>
    </message>
    <message>
        <source>Save Error.</source>
        <translation>保存エラー。</translation>
    </message>
    <message>
        <source>Load Error.</source>
        <translation>読み込みエラー。</translation>
    </message>
    <message>
        <source>Datafile Path Mismatch.</source>
        <translation>データ ファイルのパスが一致しません。</translation>
    </message>
    <message>
        <source>Datafile Path Empty.</source>
        <translation>データ ファイルのパスが空です。</translation>
    </message>
    <message>
        <source>Datafile Does Not Exist.</source>
        <translation>データ ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Datafile Illegal Ext.</source>
        <translation>データ ファイルの拡張子が不正です。</translation>
    </message>
    <message>
        <source>Datafile Empty.</source>
        <translation>データ ファイルが空です。</translation>
    </message>
    <message>
        <source>Datafile Load Failed.</source>
        <translation>データ ファイルの読み込みに失敗しました。</translation>
    </message>
    <message>
        <source>Datafile Save Failed.</source>
        <translation>データ ファイルの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Error:Data:Number of programs over.</source>
        <translation>エラー:データ:プログラム数が上限を超えています。</translation>
    </message>
    <message>
        <source>Command Error.</source>
        <translation>コマンド エラー。</translation>
    </message>
    <message>
        <source>Command Type Error.</source>
        <translation>コマンド種別エラー。</translation>
    </message>
    <message>
        <source>Command Argument Error.</source>
        <translation>コマンド引数エラー。</translation>
    </message>
    <message>
        <source>Update Error.</source>
        <translation>更新エラー。</translation>
    </message>
    <message>
        <source>Update Data Error.</source>
        <translation>更新データ エラー。</translation>
    </message>
    <message>
        <source>Communication Module Error.</source>
        <translation>通信モジュール エラー。</translation>
    </message>
    <message>
        <source>Communication Command Module Error.</source>
        <translation>通信コマンド モジュール エラー。</translation>
    </message>
    <message>
        <source>Error:Conn Command:Unsupported Command.</source>
        <translation>エラー:通信コマンド:サポートされていないコマンドです。</translation>
    </message>
    <message>
        <source>Error:Particular.</source>
        <translation>エラー:特殊。</translation>
    </message>
</context>
<context>
    <name>WindowTree</name>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>ハンド</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>ロボット</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>New Program</source>
        <translation>新規プログラム</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>コントローラ</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>入出力</translation>
    </message>
    <message>
        <source>Board Enable</source>
        <translation>ボード有効</translation>
    </message>
    <message>
        <source>Board Parameter</source>
        <translation>ボード パラメータ</translation>
    </message>
    <message>
        <source>Area Check Output</source>
        <translation>エリアチェック出力</translation>
    </message>
    <message>
        <source>General Ethernet Port</source>
        <translation>汎用イーサネットポート</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Calibration Wizard</source>
        <translation>キャリブレーション ウィザード</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>座標系</translation>
    </message>
    <message>
        <source>Standard Coordinate</source>
        <translation>標準座標</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>ジョグ</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>プログラムを開く</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Break Point</source>
        <translation>ブレークポイント</translation>
    </message>
    <message>
        <source>Sequence Execution Flag</source>
        <translation>シーケンス実行フラグ</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>アラーム履歴</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>サーボ</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニタ</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <source>Point Trace</source>
        <translation>ポイントトレース</translation>
    </message>
    <message>
        <source>Current Position</source>
        <translation>現在位置</translation>
    </message>
    <message>
        <source>Syntax Check</source>
        <translation>文法チェック</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>MO</source>
        <translation>MO</translation>
    </message>
    <message>
        <source>LO</source>
        <translation>LO</translation>
    </message>
    <message>
        <source>TO</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>SIW</source>
        <translation>SIW</translation>
    </message>
    <message>
        <source>SOW</source>
        <translation>SOW</translation>
    </message>
    <message>
        <source>Find Result</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>ドライバ</translation>
    </message>
    <message>
        <source>Gripper</source>
        <translation>グリッパ</translation>
    </message>
    <message>
        <source>Jog(Gripper)</source>
        <translation>ジョグ(グリッパ)</translation>
    </message>
    <message>
        <source>Gripper Status</source>
        <translation>グリッパ状態</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>入力/出力</translation>
    </message>
    <message>
        <source>Origin(All)</source>
        <translation>原点復帰(全軸)</translation>
    </message>
    <message>
        <source>Origin(Selected Robot)</source>
        <translation>原点復帰(選択ロボット)</translation>
    </message>
    <message>
        <source>Origin(Gripper)</source>
        <translation>原点復帰(グリッパ)</translation>
    </message>
    <message>
        <source>Point Trace(Gripper)</source>
        <translation>ポイントトレース(グリッパ)</translation>
    </message>
</context>
<context>
    <name>ZanTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Area Check Output</source>
        <translation>エリアチェック出力</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>General Ethernet Port</source>
        <translation>汎用イーサネットポート</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>ハンド</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
</context>
<context>
    <name>gui::app::CArmdeckApp</name>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>ファイル %1 を開けません。</translation>
    </message>
</context>
<context>
    <name>gui::app::SingleInstance</name>
    <message>
        <source>Armdeck is already running; its window has been brought to the front.</source>
        <translation>Armdeck は既に起動しています。そのウィンドウを前面に表示しました。</translation>
    </message>
    <message>
        <source>The single-instance guard could not be set up (%1); Armdeck runs without it.</source>
        <translation>二重起動の防止を設定できませんでした (%1)。Armdeck はそれなしで起動します。</translation>
    </message>
    <message>
        <source>Armdeck is already running; it opens %1.</source>
        <translation>Armdeck は既に起動しています。起動中の Armdeck で %1 を開きます。</translation>
    </message>
    <message>
        <source>no folder of this user's own for its socket</source>
        <translation>ソケット用の、このユーザー専用のフォルダーがありません</translation>
    </message>
    <message>
        <source>The running Armdeck has ended; this start opens %1.</source>
        <translation>起動中の Armdeck が終了しました。この起動で %1 を開きます。</translation>
    </message>
    <message>
        <source>Armdeck is asking whether to end; this start waits for the answer.</source>
        <translation>Armdeck は終了するかどうかを確認しています。この起動はその応答を待ちます。</translation>
    </message>
</context>
<context>
    <name>gui::app::CProducerFrame</name>
    <message>
        <source>&amp;New File...</source>
        <translation>新規ファイル(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツールバー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Small Size Icons</source>
        <translation>小さいアイコン(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Medium Size Icons</source>
        <translation>中くらいのアイコン(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large Size Icons</source>
        <translation>大きいアイコン(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;how Text Labels</source>
        <translation>テキスト ラベルを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英語(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About Armdeck...</source>
        <translation>Armdeck のバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>ツール(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Language settings have been changed. Please restart the Armdeck.</source>
        <translation>言語の設定を変更しました。Armdeck を再起動してください。</translation>
    </message>
    <message>
        <source>&amp;New Connect</source>
        <translation>新規接続(&amp;N)</translation>
    </message>
    <message>
        <source>Open &amp;Project...</source>
        <translation>プロジェクトを開く(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save Project As Name...</source>
        <translation>名前を付けてプロジェクトを保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Cascade Windows</source>
        <translation>ウィンドウを重ねて表示(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>プロパティ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Tile Windows</source>
        <translation>ウィンドウを並べて表示(&amp;T)</translation>
    </message>
    <message>
        <source>Exit without saving the project?</source>
        <translation>プロジェクトを保存せずに終了しますか？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>切断(&amp;D)</translation>
    </message>
    <message>
        <source>Connect &amp;All</source>
        <translation>すべて接続(&amp;A)</translation>
    </message>
    <message>
        <source>Disconnect A&amp;ll</source>
        <translation>すべて切断(&amp;L)</translation>
    </message>
    <message>
        <source>Op&amp;en</source>
        <translation>開く(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Data Transfer...</source>
        <translation>データ転送(&amp;D)...</translation>
    </message>
    <message>
        <source>Open &amp;Alarm History File...</source>
        <translation>アラーム履歴ファイルを開く(&amp;A)...</translation>
    </message>
    <message>
        <source>New Pro&amp;ject...</source>
        <translation>新しいプロジェクト(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;Recent Projects</source>
        <translation>最近使ったプロジェクト(&amp;R)</translation>
    </message>
</context>
<context>
    <name>gui::common::UiServices</name>
    <message>
        <source>In the future, do not show this message.</source>
        <translation>今後このメッセージを表示しない。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CCheckDeleteFileDialog</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please select [Clear] to clear the registration of the selected file.

To clear the registration and delete the file itself, please select [Delete].
NOTE: the actual file will be moved to the Recycle Bin when [Delete] is selected.</source>
        <translation>選択したファイルの登録を解除するには [クリア] を選択してください。

登録を解除してファイル自体も削除するには [削除] を選択してください。
注意: [削除] を選択すると、実際のファイルはごみ箱に移動されます。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CChgpriDlg</name>
    <message>
        <source>Change Priority</source>
        <translation>優先順位の変更</translation>
    </message>
    <message>
        <source>Enter the priority of the task.</source>
        <translation>タスクの優先順位を入力してください。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CEthernetSettingsDlg</name>
    <message>
        <source>Enable Echo</source>
        <translation>エコーを有効にする</translation>
    </message>
    <message>
        <source>Enable Login</source>
        <translation>ログインを有効にする</translation>
    </message>
    <message>
        <source>Remember User and Password</source>
        <translation>ユーザーとパスワードを記憶する</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CGotoLineDlg</name>
    <message>
        <source>Go To</source>
        <translation>ジャンプ</translation>
    </message>
    <message>
        <source>Enter line number:</source>
        <translation>行番号を入力してください:</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CInputIPDlg</name>
    <message>
        <source>Input IP Address</source>
        <translation>IPアドレスの入力</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CLoadPgmDlg</name>
    <message>
        <source>Load Program</source>
        <translation>プログラムのロード</translation>
    </message>
    <message>
        <source>Select the program you want to load.</source>
        <translation>ロードするプログラムを選択してください。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CNewFileDialog</name>
    <message>
        <source>All File (*.all)</source>
        <translation>すべてのファイル (*.all)</translation>
    </message>
    <message>
        <source>Program File (*.pgm)</source>
        <translation>プログラムファイル (*.pgm)</translation>
    </message>
    <message>
        <source>Point Set File (*.pst)</source>
        <translation>ポイントセットファイル (*.pst)</translation>
    </message>
    <message>
        <source>Point File (*.pnt)</source>
        <translation>ポイントファイル (*.pnt)</translation>
    </message>
    <message>
        <source>Point Name File (*.pnm)</source>
        <translation>ポイント名ファイル (*.pnm)</translation>
    </message>
    <message>
        <source>Point Comment File (*.pcm)</source>
        <translation>ポイントコメントファイル (*.pcm)</translation>
    </message>
    <message>
        <source>Shift File (*.sft)</source>
        <translation>シフトファイル (*.sft)</translation>
    </message>
    <message>
        <source>Hand File (*.hnd)</source>
        <translation>ハンドファイル (*.hnd)</translation>
    </message>
    <message>
        <source>Pallet File (*.plt)</source>
        <translation>パレットファイル (*.plt)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>コントローラタイプ:</translation>
    </message>
    <message>
        <source>Name has not been entered.</source>
        <translation>名前が入力されていません。</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or &quot;..&quot;.</source>
        <translation>ファイル名に &quot;/&quot; または &quot;..&quot; を含めることはできません。</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>このファイルはサポートされていません。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::COpenFileDialog</name>
    <message>
        <source>All File</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Program File</source>
        <translation>プログラムファイル</translation>
    </message>
    <message>
        <source>Point Set File</source>
        <translation>ポイントセットファイル</translation>
    </message>
    <message>
        <source>Point File</source>
        <translation>ポイントファイル</translation>
    </message>
    <message>
        <source>Point Name File</source>
        <translation>ポイント名ファイル</translation>
    </message>
    <message>
        <source>Point Comment File</source>
        <translation>ポイントコメントファイル</translation>
    </message>
    <message>
        <source>Parameter File</source>
        <translation>パラメータファイル</translation>
    </message>
    <message>
        <source>Shift File</source>
        <translation>シフトファイル</translation>
    </message>
    <message>
        <source>Hand File</source>
        <translation>ハンドファイル</translation>
    </message>
    <message>
        <source>Pallet File</source>
        <translation>パレットファイル</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>コントローラタイプ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>File is not selected.</source>
        <translation>ファイルが選択されていません。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CProducerOptionDlg</name>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CProducerOptionPgm</name>
    <message>
        <source>Auto Indent</source>
        <translation>自動インデント</translation>
    </message>
    <message>
        <source>Auto Block End Insertion</source>
        <translation>ブロック終端の自動挿入</translation>
    </message>
    <message>
        <source>Complete Word</source>
        <translation>単語の補完</translation>
    </message>
    <message>
        <source>Syntax Tip</source>
        <translation>構文ヒント</translation>
    </message>
    <message>
        <source>Variable Tooltip</source>
        <translation>変数のツールチップ</translation>
    </message>
    <message>
        <source>Replace empty lines with Comments.</source>
        <translation>空行をコメントに置き換える。</translation>
    </message>
    <message>
        <source>Font Size :</source>
        <translation>フォント サイズ :</translation>
    </message>
    <message>
        <source>Tab Size :</source>
        <translation>タブ サイズ :</translation>
    </message>
    <message>
        <source>The undo buffer (for Ctrl+Z) will be cleared when Syntax Check or Save is execued.</source>
        <translation>構文チェックまたは保存を実行すると、元に戻す (Ctrl+Z) の履歴は消去されます。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CProducerOptionSystem</name>
    <message>
        <source>Use the Task Tray when minimize.</source>
        <translation>最小化したときにタスク トレイを使用する。</translation>
    </message>
    <message>
        <source>Use the Startup Dialog.</source>
        <translation>スタートアップ ダイアログを使用する。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSavePgmDlg</name>
    <message>
        <source>Auto No. Set</source>
        <translation>番号自動設定</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>プログラムの保存</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>No.:</source>
        <translation>番号:</translation>
    </message>
    <message>
        <source>Enter valid program name.</source>
        <translation>有効なプログラム名を入力してください。</translation>
    </message>
    <message>
        <source>The chosen program name already exists.</source>
        <translation>指定したプログラム名は既に存在します。</translation>
    </message>
    <message>
        <source>Enter valid program number.</source>
        <translation>有効なプログラム番号を入力してください。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSelectPgmAttribDlg</name>
    <message>
        <source>Program Attribute</source>
        <translation>プログラム属性</translation>
    </message>
    <message>
        <source>Writable(RW)</source>
        <translation>書き込み可(RW)</translation>
    </message>
    <message>
        <source>Read Only(RO)</source>
        <translation>読み取り専用(RO)</translation>
    </message>
    <message>
        <source>Hidden File(H)</source>
        <translation>隠しファイル(H)</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSelectPgmNoDlg</name>
    <message>
        <source>Select Program Number</source>
        <translation>プログラム番号の選択</translation>
    </message>
    <message>
        <source>Please select the program Number.</source>
        <translation>プログラム番号を選択してください。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSerialSettingsDlg</name>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Data Bit</source>
        <translation>データビット</translation>
    </message>
    <message>
        <source>Parity Bit</source>
        <translation>パリティビット</translation>
    </message>
    <message>
        <source>Stop Bit</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>フロー制御</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CServoDialog</name>
    <message>
        <source>Servo</source>
        <translation>サーボ</translation>
    </message>
    <message>
        <source>Motor Power</source>
        <translation>モーター電源</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>PWR</source>
        <translation>パワー</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全て</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>フリー</translation>
    </message>
    <message>
        <source>Servo - Gripper</source>
        <translation>サーボ - グリッパ</translation>
    </message>
    <message>
        <source>Servo (Robot%1)</source>
        <translation>サーボ (ロボット%1)</translation>
    </message>
    <message>
        <source>All robots power and all axes servo will also be ON. 
Do you want to continue?</source>
        <translation>全ロボットの電源と全軸のサーボもONになります。
続行しますか?</translation>
    </message>
    <message>
        <source>All robots power and all axes servo will also be OFF. 
Do you want to continue?</source>
        <translation>全ロボットの電源と全軸のサーボもOFFになります。
続行しますか?</translation>
    </message>
    <message>
        <source>Motor power on check.</source>
        <translation>モーター電源ONの確認</translation>
    </message>
    <message>
        <source>Motor power off check.</source>
        <translation>モーター電源OFFの確認</translation>
    </message>
    <message>
        <source>Releasing the brake. Please ensure the safety of surrounding area.
In the case of a vertical type robot, the robot may slide down.</source>
        <translation>ブレーキを解除します。周囲の安全を確認してください。
垂直型ロボットの場合、ロボットが落下するおそれがあります。</translation>
    </message>
    <message>
        <source>Servo free check.</source>
        <translation>サーボフリーの確認</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSplashScreenDlg</name>
    <message>
        <source>About Armdeck</source>
        <translation>Armdeck のバージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Engineering workstation for robot controllers</source>
        <translation>ロボット コントローラ用エンジニアリング ツール</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CStartDlg</name>
    <message>
        <source>Recent Project</source>
        <translation>最近使ったプロジェクト</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Startup - Armdeck</source>
        <translation>スタートアップ - Armdeck</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>ファイル パス</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>プロジェクト ファイル</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>プロジェクト ファイルを開けません。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CStartingDialog</name>
    <message>
        <source>Connecting...</source>
        <translation>接続中...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CTargetPropertyDlg</name>
    <message>
        <source>The name &quot;%1&quot; holds the character &quot;%2&quot;, which the code page %3 cannot hold.</source>
        <translation>名前「%1」の文字「%2」はコードページ %3 で扱えません。</translation>
    </message>
    <message>
        <source>Connect On Add</source>
        <translation>追加時に接続する</translation>
    </message>
    <message>
        <source>Connect New Controller</source>
        <translation>新しいコントローラに接続</translation>
    </message>
    <message>
        <source>Controller1</source>
        <translation>コントローラ1</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>RS232C</source>
        <translation>RS232C</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>コントローラタイプ</translation>
    </message>
    <message>
        <source>Termination Code</source>
        <translation>終端コード</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>Invalid COM Port.</source>
        <translation>COMポートが無効です。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CommandWaitDlg</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::WizardSheet</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>次へ(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::transfer::CDataTransferDlg</name>
    <message>
        <source>Data Transfer</source>
        <translation>データ転送</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>転送元</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>コントローラ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Transfer Data</source>
        <translation>転送データ</translation>
    </message>
    <message>
        <source>All Check</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>All Uncheck</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>Skip undefined parameters</source>
        <translation>未定義パラメータをスキップ</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>転送先</translation>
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
        <source>This file is not supported.</source>
        <translation>このファイルはサポートされていません。</translation>
    </message>
    <message>
        <source>Failed to connect.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <source>Transfer source is not selected.</source>
        <translation>転送元が選択されていません。</translation>
    </message>
    <message>
        <source>Transfer destination is not selected.</source>
        <translation>転送先が選択されていません。</translation>
    </message>
    <message>
        <source>Transfer source and transfer destination is the same.</source>
        <translation>転送元と転送先が同じです。</translation>
    </message>
    <message>
        <source>There is no file path.</source>
        <translation>ファイル パスがありません。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Do overwrite?</source>
        <translation>上書きしますか？</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Turn on controller power again.</source>
        <translation>コントローラの電源を入れ直してください。</translation>
    </message>
    <message>
        <source>Data transfer error</source>
        <translation>データ転送エラー</translation>
    </message>
    <message>
        <source>Written to the controller before the transfer stopped: %1</source>
        <translation>転送が止まる前にコントローラへ書き込まれたデータ: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::transfer::CDataTransferMenuDlg</name>
    <message>
        <source>File is in use.</source>
        <translation>ファイルは使用中です。</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>このファイルはサポートされていません。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Do overwrite?</source>
        <translation>上書きしますか？</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::transfer::CDataTransferTargetDlg</name>
    <message>
        <source>Controller Backup</source>
        <translation>コントローラ バックアップ</translation>
    </message>
    <message>
        <source>Controller Restore</source>
        <translation>コントローラ リストア</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::transfer::CDataTransferTree</name>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Point Comment</source>
        <translation>ポイント コメント</translation>
    </message>
    <message>
        <source>Point Name</source>
        <translation>ポイント名</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>ハンド</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>General Ethernet Port</source>
        <translation>汎用イーサネット ポート</translation>
    </message>
    <message>
        <source>IO Name</source>
        <translation>IO 名</translation>
    </message>
    <message>
        <source>Area Check Output</source>
        <translation>エリア チェック出力</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
</context>
<context>
    <name>gui::common::edit::CQvnPgmEditCtrl</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>You can&apos;t set a breakpoint any more.</source>
        <translation>これ以上ブレークポイントを設定できません。</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
</context>
<context>
    <name>gui::common::file::CProjectIniFile</name>
    <message>
        <source>&quot;%1&quot; is not a project file.</source>
        <translation>「%1」はプロジェクトファイルではありません。</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; could not be read.
%2</source>
        <translation>プロジェクトファイル「%1」を読み込めませんでした。
%2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ほか %1 件</translation>
    </message>
    <message>
        <source>Some settings of the project file &quot;%1&quot; were not accepted:
%2
They are kept in the file as they are.</source>
        <translation>プロジェクトファイル「%1」の一部の設定は受け付けられませんでした：
%2
これらはファイルにそのまま残されます。</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;.
%2</source>
        <translation>プロジェクトを「%1」に保存できませんでした。
%2</translation>
    </message>
</context>
<context>
    <name>gui::common::frame::CTargetFrame</name>
    <message>
        <source>Communication Log</source>
        <translation>通信ログ</translation>
    </message>
    <message>
        <source>Current Position</source>
        <translation>現在位置</translation>
    </message>
    <message>
        <source>DIO</source>
        <translation>ディジタル入出力</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>ジョグ</translation>
    </message>
    <message>
        <source>Syntax Check</source>
        <translation>文法チェック</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>ブレークポイント</translation>
    </message>
    <message>
        <source>Find Result</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Function Selector</source>
        <translation>関数セレクタ</translation>
    </message>
    <message>
        <source>The loaded data only will be exported. Continue?</source>
        <translation>読み込み済みのデータだけをエクスポートします。続行しますか?</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Data has been changed.
Changes will be discarded but Are you sure?</source>
        <translation>データが変更されています。
変更は破棄されますがよろしいですか?</translation>
    </message>
</context>
<context>
    <name>gui::common::frame::CTargetPgmEditFrame</name>
    <message>
        <source>Task ECD: %1</source>
        <translation>タスク ECD: %1</translation>
    </message>
    <message>
        <source>Ln: %1, Col: %2</source>
        <translation>行: %1, 列: %2</translation>
    </message>
    <message>
        <source>SEQ CMPL</source>
        <translation>SEQ コンパイル</translation>
    </message>
</context>
<context>
    <name>gui::common::frame::CToolBarCustomizeDlg</name>
    <message>
        <source>Customize</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>&amp;Toolbar:</source>
        <translation>ツールバー(&amp;T):</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
</context>
<context>
    <name>gui::common::grid::CPntGridCtrl</name>
    <message>
        <source>Righty</source>
        <translation>右手系</translation>
    </message>
    <message>
        <source>Lefty</source>
        <translation>左手系</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>アームタイプ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>gui::common::list::CVariableListCtrl</name>
    <message>
        <source> (Invalid)</source>
        <translation> (無効)</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CBreakpointPane</name>
    <message>
        <source>Breakpoint</source>
        <translation>ブレークポイント</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CCommLogPanel</name>
    <message>
        <source>Communication Log ASCII</source>
        <translation>通信ログ ASCII</translation>
    </message>
    <message>
        <source>Communication Log HEX</source>
        <translation>通信ログ HEX</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CFindResultPane</name>
    <message>
        <source>Find Text:%1, Total:%2</source>
        <translation>検索文字列:%1, 合計:%2</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Not Found: %1</source>
        <translation>見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CFunctionSelectorFormView</name>
    <message>
        <source>Function Filter:</source>
        <translation>関数フィルタ:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>次を検索(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>挿入(&amp;I)</translation>
    </message>
    <message>
        <source>All Function</source>
        <translation>すべての関数</translation>
    </message>
    <message>
        <source>Function Selector</source>
        <translation>関数セレクタ</translation>
    </message>
    <message>
        <source>Not Found: %1</source>
        <translation>見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CProducerPropertiesGridCtrl</name>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CProducerPropertiesPanel</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>コントローラ</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>コントローラタイプ</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>ファイルパス</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>ポート番号</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Data Bit</source>
        <translation>データビット</translation>
    </message>
    <message>
        <source>Parity Bit</source>
        <translation>パリティビット</translation>
    </message>
    <message>
        <source>Stop Bit</source>
        <translation>ストップビット</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>フロー制御</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>アルファベット順</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>すべて展開</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CSyntaxCheckPane</name>
    <message>
        <source>Total Error : %1</source>
        <translation>エラー合計 : %1</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CTaskPane</name>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CVariablePane</name>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::CProducerTreeCtrl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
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
    <name>gui::common::tree::ProjectOperations</name>
    <message>
        <source>Same setting already exists.</source>
        <translation>同じ設定が既に存在します。</translation>
    </message>
    <message>
        <source>Failed to connect.</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <source>Have same file.</source>
        <translation>同じファイルがあります。</translation>
    </message>
    <message>
        <source>Delete controller?</source>
        <translation>コントローラを削除しますか?</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>ファイルをごみ箱に移動できませんでした。</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or &quot;..&quot;.</source>
        <translation>ファイル名に &quot;/&quot; や &quot;..&quot; は使用できません。</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>ファイルの名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Disconnect the controller, all the windows are closed. Do you want to continue? </source>
        <translation>コントローラを切断し、すべてのウィンドウを閉じます。続行しますか? </translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>プロジェクトファイル</translation>
    </message>
    <message>
        <source>You can not end because there is a process not completed</source>
        <translation>完了していない処理があるため終了できません</translation>
    </message>
    <message>
        <source>Open the other project without saving this one?</source>
        <translation>このプロジェクトを保存せずに、別のプロジェクトを開きますか？</translation>
    </message>
    <message>
        <source>COM port can not be found.</source>
        <translation>COM ポートが見つかりません。</translation>
    </message>
    <message>
        <source>Access denied.
There is a possibility COM port is in use.</source>
        <translation>アクセスが拒否されました。
COM ポートが使用中の可能性があります。</translation>
    </message>
    <message>
        <source>Connection Error.</source>
        <translation>接続エラー。</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新しいプロジェクト</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; does not exist.</source>
        <translation>プロジェクト ファイル &quot;%1&quot; が見つかりません。</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::CTargetTreeCtrl</name>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>コピー(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Setting Main Program</source>
        <translation>メインプログラムに設定</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::CTargetTreePanel</name>
    <message>
        <source>Window Tree</source>
        <translation>ウィンドウ ツリー</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::ProjectTreeModel</name>
    <message>
        <source>Target Tree</source>
        <translation>ターゲットツリー</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>コントローラ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Connect New Controller</source>
        <translation>新しいコントローラに接続</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Controller%1</source>
        <translation>コントローラ%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
</context>
<context>
    <name>gui::common::view::CCustomGridView</name>
    <message>
        <source>Data has been changed.
Changes will be discarded but Are you sure?</source>
        <translation>データが変更されています。
変更は破棄されますがよろしいですか?</translation>
    </message>
    <message>
        <source>Data has been changed.
Would you like to save the changes before closing?</source>
        <translation>データが変更されています。
閉じる前に変更を保存しますか?</translation>
    </message>
    <message>
        <source>Data has been changed.
Save to a file before get the controller data?
If selected [No], the changed data discard.</source>
        <translation>データが変更されています。
コントローラのデータを取得する前にファイルに保存しますか?
[いいえ]を選択すると、変更されたデータは破棄されます。</translation>
    </message>
    <message>
        <source>This command can&apos;t be used on multiple selection.</source>
        <translation>このコマンドは複数選択では使用できません。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
</context>
<context>
    <name>gui::common::view::CFindFormView</name>
    <message>
        <source>Find Text :</source>
        <translation>検索する文字列 :</translation>
    </message>
    <message>
        <source>Replace Text :</source>
        <translation>置換後の文字列 :</translation>
    </message>
    <message>
        <source>Find Target :</source>
        <translation>検索対象 :</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>現在のドキュメント</translation>
    </message>
    <message>
        <source>All Open Documents</source>
        <translation>開いているすべてのドキュメント</translation>
    </message>
    <message>
        <source>All Controller Documents</source>
        <translation>コントローラのすべてのドキュメント</translation>
    </message>
    <message>
        <source>Find Target</source>
        <translation>検索対象</translation>
    </message>
    <message>
        <source> Point Name</source>
        <translation> ポイント名</translation>
    </message>
    <message>
        <source> Point Data</source>
        <translation> ポイントデータ</translation>
    </message>
    <message>
        <source> Point Comment</source>
        <translation> ポイントコメント</translation>
    </message>
    <message>
        <source>Find Option</source>
        <translation>検索オプション</translation>
    </message>
    <message>
        <source> case-sensitive</source>
        <translation> 大文字と小文字を区別する</translation>
    </message>
    <message>
        <source> Word by word</source>
        <translation> 単語単位で検索</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>All Find</source>
        <translation>すべて検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>All Replace</source>
        <translation>すべて置換</translation>
    </message>
</context>
<context>
    <name>gui::common::view::CPgmEditView</name>
    <message>
        <source>Toggle Breakpoint	F9</source>
        <translation>ブレークポイントの切り替え	F9</translation>
    </message>
    <message>
        <source>Remove All Breakpoints</source>
        <translation>すべてのブレークポイントを削除</translation>
    </message>
    <message>
        <source>Toggle Bookmark	Ctrl+F2</source>
        <translation>ブックマークの切り替え	Ctrl+F2</translation>
    </message>
    <message>
        <source>Next Bookmark	F2</source>
        <translation>次のブックマーク	F2</translation>
    </message>
    <message>
        <source>Previous Bookmark	Shift+F2</source>
        <translation>前のブックマーク	Shift+F2</translation>
    </message>
    <message>
        <source>Go to line...</source>
        <translation>指定行へ移動...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Data has been changed.
Changes will be discarded but Are you sure?</source>
        <translation>データが変更されています。
変更は破棄されますがよろしいですか?</translation>
    </message>
    <message>
        <source>Cannot insert it, because editing is prohibited.</source>
        <translation>編集が禁止されているため、挿入できません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>gui::common::view::CPntGridView</name>
    <message>
        <source>Hide Unused Points.</source>
        <translation>未使用ポイントを隠す</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Not Found: %1</source>
        <translation>見つかりません: %1</translation>
    </message>
    <message>
        <source>All Replace</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Replaced the %1 data.</source>
        <translation>%1 個のデータを置換しました。</translation>
    </message>
</context>
<context>
    <name>gui::common::widget::CLockIndicators</name>
    <message>
        <source>CAP</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>スクロール</translation>
    </message>
</context>
<context>
    <name>gui::ruz2::frame::CRuz2TargetFrame</name>
    <message>
        <source>Controller</source>
        <translation>コントローラ</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Controller Tree</source>
        <translation>コントローラ ツリー</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CPointTraceDlg</name>
    <message>
        <source>Absolute</source>
        <translation>絶対</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>相対</translation>
    </message>
    <message>
        <source>Tool Coordinate</source>
        <translation>ツール座標</translation>
    </message>
    <message>
        <source>Point To Point</source>
        <translation>ポイント間 (PTP)</translation>
    </message>
    <message>
        <source>Linear Interpolation</source>
        <translation>直線補間</translation>
    </message>
    <message>
        <source>Circular Interpolation</source>
        <translation>円弧補間</translation>
    </message>
    <message>
        <source>Trace Type :</source>
        <translation>トレース種別 :</translation>
    </message>
    <message>
        <source>Motion Type :</source>
        <translation>動作種別 :</translation>
    </message>
    <message>
        <source>Option Speed :</source>
        <translation>オプション速度 :</translation>
    </message>
    <message>
        <source>Movement Speed :</source>
        <translation>移動速度 :</translation>
    </message>
    <message>
        <source>Select Point</source>
        <translation>ポイント選択</translation>
    </message>
    <message>
        <source>Enter Position</source>
        <translation>位置入力</translation>
    </message>
    <message>
        <source>Add To List</source>
        <translation>リストに追加</translation>
    </message>
    <message>
        <source>P :</source>
        <translation>P :</translation>
    </message>
    <message>
        <source>Righty</source>
        <translation>右手系</translation>
    </message>
    <message>
        <source>Lefty</source>
        <translation>左手系</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>アームタイプ</translation>
    </message>
    <message>
        <source>Multiple Select</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>Arch Option</source>
        <translation>アーチオプション</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>トレース</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>初期化中...</translation>
    </message>
    <message>
        <source>Does not move auxiliary axis in multiple point trace.</source>
        <translation>複数ポイントトレースでは補助軸は動作しません。</translation>
    </message>
    <message>
        <source>Multiple Trace</source>
        <translation>複数トレース</translation>
    </message>
    <message>
        <source>PointTrace (Robot%1)</source>
        <translation>ポイントトレース (ロボット%1)</translation>
    </message>
    <message>
        <source>The robot moves at speed of &quot;Auto Speed&quot;.</source>
        <translation>ロボットは「自動速度」で動作します。</translation>
    </message>
    <message>
        <source>Normal axis and auxiliary axis can not be specified at the same time.</source>
        <translation>通常軸と補助軸は同時に指定できません。</translation>
    </message>
    <message>
        <source>Position has not been entered.</source>
        <translation>位置が入力されていません。</translation>
    </message>
    <message>
        <source>Point is no selection.</source>
        <translation>ポイントが選択されていません。</translation>
    </message>
    <message>
        <source>Number of characters in sending commands have been over.
Please resetting the arch options.</source>
        <translation>送信するコマンドの文字数が上限を超えました。
アーチオプションを設定し直してください。</translation>
    </message>
    <message>
        <source>Point data is not setting.</source>
        <translation>ポイントデータが設定されていません。</translation>
    </message>
    <message>
        <source>Change the unit from mm to pulse?</source>
        <translation>単位を mm からパルスに変更しますか?</translation>
    </message>
    <message>
        <source>Change the unit from pulse to mm?</source>
        <translation>単位をパルスから mm に変更しますか?</translation>
    </message>
    <message>
        <source>The actual robot operating speed will be the product of that option speed and the automatic movement speed.</source>
        <translation>実際のロボット動作速度は、オプション速度と自動移動速度の積になります。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CPointTraceOptArchDlg</name>
    <message>
        <source>Arch Option</source>
        <translation>アーチオプション</translation>
    </message>
    <message>
        <source>Arch Position :</source>
        <translation>アーチ位置 :</translation>
    </message>
    <message>
        <source>Arch Dist.1 :</source>
        <translation>アーチ距離1 :</translation>
    </message>
    <message>
        <source>Arch Dist.2 :</source>
        <translation>アーチ距離2 :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CPointTraceOptMultipleSelDlg</name>
    <message>
        <source>Multiple Select</source>
        <translation>複数選択</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Point Data</source>
        <translation>ポイントデータ</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>アームタイプ</translation>
    </message>
    <message>
        <source>Multiple Select List</source>
        <translation>複数選択リスト</translation>
    </message>
    <message>
        <source>Point is already selected.
Overwrite point?</source>
        <translation>ポイントは既に選択されています。
上書きしますか?</translation>
    </message>
    <message>
        <source>NO DATA</source>
        <translation>データなし</translation>
    </message>
    <message>
        <source>Erace all point data int the multiple select list.
Do you want to continue?</source>
        <translation>複数選択リストのポイントデータをすべて消去します。
続行しますか?</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanAccessLevelDialog</name>
    <message>
        <source>Access Level</source>
        <translation>アクセスレベル</translation>
    </message>
    <message>
        <source>Level0 : Maintainer</source>
        <translation>レベル0 : 保守者</translation>
    </message>
    <message>
        <source>Level1 : Operator</source>
        <translation>レベル1 : オペレータ</translation>
    </message>
    <message>
        <source>Set Access Level</source>
        <translation>アクセスレベル設定</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>パスワード :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoClbSet</name>
    <message>
        <source>Auto Calibration - Step 6</source>
        <translation>自動キャリブレーション - ステップ 6</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>I will start this calibration.
The upper right corner of the camera field of view, the robot as reflected mark in the lower left will work.
Check around the safety, please press the [Start].</source>
        <translation>本キャリブレーションを開始します。
マークがカメラ視野の右上と左下に映るようにロボットが動作します。
周囲の安全を確認して [開始] を押してください。</translation>
    </message>
    <message>
        <source>Calibration is now complete. click [Next] to continue.</source>
        <translation>キャリブレーションが完了しました。[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoClbTmp</name>
    <message>
        <source>Auto Calibration - Step 5</source>
        <translation>自動キャリブレーション - ステップ 5</translation>
    </message>
    <message>
        <source>Temporary Calibration</source>
        <translation>仮キャリブレーション</translation>
    </message>
    <message>
        <source>I will start the provisional calibration.
X-axis of the robot coordinate from the current position, will operate the robot in each direction of the Y axis.
Check around the safety, please press the [Start].</source>
        <translation>仮キャリブレーションを開始します。
現在位置からロボット座標の X 軸、Y 軸の各方向にロボットが動作します。
周囲の安全を確認して [開始] を押してください。</translation>
    </message>
    <message>
        <source>Temporary calibration is now complete. click [Next] to continue.</source>
        <translation>仮キャリブレーションが完了しました。[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoInit</name>
    <message>
        <source>Auto Calibration - Step 2</source>
        <translation>自動キャリブレーション - ステップ 2</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Auto Calibration Setting</source>
        <translation>自動キャリブレーション設定</translation>
    </message>
    <message>
        <source>Field Width</source>
        <translation>視野幅</translation>
    </message>
    <message>
        <source>Conduct calibration settings and click [Next] to continue.</source>
        <translation>キャリブレーションの設定を行い、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Conduct auto calibration settings and click [Next] to continue.</source>
        <translation>自動キャリブレーションの設定を行い、[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoMark</name>
    <message>
        <source>Auto Calibration - Step 3</source>
        <translation>自動キャリブレーション - ステップ 3</translation>
    </message>
    <message>
        <source>Combined robot tip to the reference mark 0 and click [Next] to continue.</source>
        <translation>ロボット先端を基準マーク 0 に合わせ、[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoSearch</name>
    <message>
        <source>Auto Calibration - Step 4</source>
        <translation>自動キャリブレーション - ステップ 4</translation>
    </message>
    <message>
        <source>Base Mark 0</source>
        <translation>基準マーク 0</translation>
    </message>
    <message>
        <source>Please the reference mark is manually moved to a position that is visible in the center of the visual field.</source>
        <translation>基準マークが視野の中央に見える位置まで手動で移動してください。</translation>
    </message>
    <message>
        <source>Please the reference mark is manually moved to a position that is visible in the center of the visual field. 
reference mark I was detected. click [Next] to continue.</source>
        <translation>基準マークが視野の中央に見える位置まで手動で移動してください。
基準マークを検出しました。[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizFinish</name>
    <message>
        <source>Auto Calibration - Finish</source>
        <translation>自動キャリブレーション - 完了</translation>
    </message>
    <message>
        <source>Calibration No.</source>
        <translation>キャリブレーション番号</translation>
    </message>
    <message>
        <source>Robot No.</source>
        <translation>ロボット番号</translation>
    </message>
    <message>
        <source>Camera Axis</source>
        <translation>カメラ軸</translation>
    </message>
    <message>
        <source>Camera Direction</source>
        <translation>カメラ方向</translation>
    </message>
    <message>
        <source>Scale Ratio</source>
        <translation>スケール比</translation>
    </message>
    <message>
        <source>Camera Angle</source>
        <translation>カメラ角度</translation>
    </message>
    <message>
        <source>Parameter1</source>
        <translation>パラメータ1</translation>
    </message>
    <message>
        <source>Parameter2</source>
        <translation>パラメータ2</translation>
    </message>
    <message>
        <source>H Pixel</source>
        <translation>H 画素</translation>
    </message>
    <message>
        <source>V Pixel</source>
        <translation>V 画素</translation>
    </message>
    <message>
        <source>Please check the calibration results. Please click the [Exit] if you sell to save.</source>
        <translation>キャリブレーション結果を確認してください。保存する場合は [完了] をクリックしてください。</translation>
    </message>
    <message>
        <source>Save the settings?</source>
        <translation>設定を保存しますか?</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizManualInit</name>
    <message>
        <source>Manual Calibration - Step 2</source>
        <translation>手動キャリブレーション - ステップ 2</translation>
    </message>
    <message>
        <source>Conduct calibration settings and click [Next] to continue.</source>
        <translation>キャリブレーションの設定を行い、[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizManualMark</name>
    <message>
        <source>Manual Calibration - Step 4</source>
        <translation>手動キャリブレーション - ステップ 4</translation>
    </message>
    <message>
        <source>Combined robot tip to the reference mark 0 and click [Next] to continue.</source>
        <translation>ロボット先端を基準マーク 0 に合わせ、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Combined robot tip to the reference mark 1 and click [Next] to continue.</source>
        <translation>ロボット先端を基準マーク 1 に合わせ、[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizManualSearch</name>
    <message>
        <source>Manual Calibration - Step 3</source>
        <translation>手動キャリブレーション - ステップ 3</translation>
    </message>
    <message>
        <source>Base Mark 0</source>
        <translation>基準マーク 0</translation>
    </message>
    <message>
        <source>Base Mark 1</source>
        <translation>基準マーク 1</translation>
    </message>
    <message>
        <source>Please reference mark 0,1 is manually moved to a position where it looks as shown in the illustration.</source>
        <translation>基準マーク 0、1 が図のように見える位置まで手動で移動してください。</translation>
    </message>
    <message>
        <source>Please reference mark 0,1 is manually moved to a position where it looks as shown in the illustration.
The reference mark I was detected. click [Next] to continue.</source>
        <translation>基準マーク 0、1 が図のように見える位置まで手動で移動してください。
基準マークを検出しました。[次へ] をクリックして続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizRunPage</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizSearchPage</name>
    <message>
        <source>Detection</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>Undetection</source>
        <translation>未検出</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizStart</name>
    <message>
        <source>Calibration - Step 1</source>
        <translation>キャリブレーション - ステップ 1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Mode selection:</source>
        <translation>モード選択:</translation>
    </message>
    <message>
        <source>Please register the reference mark in advance, as shown in Figure. 
mode is selected, please press the [Next]. 
during automatic calibration choice, I use only the reference mark 0.</source>
        <translation>図のように基準マークをあらかじめ登録してください。
モードを選択したら [次へ] を押してください。
自動キャリブレーションを選択した場合は、基準マーク 0 のみを使用します。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>パスワード変更</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Old Password :</source>
        <translation>旧パスワード :</translation>
    </message>
    <message>
        <source>New Password :</source>
        <translation>新パスワード :</translation>
    </message>
    <message>
        <source>Confirm New Password :</source>
        <translation>新パスワード(確認) :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanControllerCommSettingDlg</name>
    <message>
        <source>Controller Communication Setting</source>
        <translation>コントローラ通信設定</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>Baud Rate :</source>
        <translation>ボーレート :</translation>
    </message>
    <message>
        <source>Data Bit :</source>
        <translation>データ ビット :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>ストップ ビット :</translation>
    </message>
    <message>
        <source>Parity Bit :</source>
        <translation>パリティ ビット :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>フロー制御 :</translation>
    </message>
    <message>
        <source>Linefeed Code :</source>
        <translation>改行コード :</translation>
    </message>
    <message>
        <source>RS232C</source>
        <translation>RS232C</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP アドレス :</translation>
    </message>
    <message>
        <source>Subnet Mask :</source>
        <translation>サブネット マスク :</translation>
    </message>
    <message>
        <source>Default Gateway :</source>
        <translation>デフォルト ゲートウェイ :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>ポート :</translation>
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
    <name>gui::zan::dlg::CZanGripperGenDlg</name>
    <message>
        <source>Gripper Generation</source>
        <translation>グリッパ生成</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Use Robot Speed Setting</source>
        <translation>ロボット速度設定を使用</translation>
    </message>
    <message>
        <source>Gripper %1 :</source>
        <translation>グリッパ %1 :</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>ロボット %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Clear Assign</source>
        <translation>割り当てクリア</translation>
    </message>
    <message>
        <source>Clear Model</source>
        <translation>機種クリア</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Error assign settings.</source>
        <translation>割り当て設定に誤りがあります。</translation>
    </message>
    <message>
        <source>Error model settings.</source>
        <translation>機種設定に誤りがあります。</translation>
    </message>
    <message>
        <source>Error Use Robot Speed Setting.</source>
        <translation>ロボット速度設定の使用に誤りがあります。</translation>
    </message>
    <message>
        <source>It has been set correctly.</source>
        <translation>正しく設定されました。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanGripperOriginDlg</name>
    <message>
        <source>Origin - Gripper</source>
        <translation>原点復帰 - グリッパ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanGripperTraceDlg</name>
    <message>
        <source>Select Point</source>
        <translation>ポイント選択</translation>
    </message>
    <message>
        <source>Enter Point</source>
        <translation>位置入力</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>トレース</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Trace Type :</source>
        <translation>トレース種別 :</translation>
    </message>
    <message>
        <source>Motion Type :</source>
        <translation>動作種別 :</translation>
    </message>
    <message>
        <source>P :</source>
        <translation>P :</translation>
    </message>
    <message>
        <source>Movement Speed :</source>
        <translation>移動速度 :</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>相対</translation>
    </message>
    <message>
        <source>The gripper moves at speed of &quot;&quot;Auto Speed&quot;&quot;.</source>
        <translation>グリッパは「自動速度」で動作します。</translation>
    </message>
    <message>
        <source>Gripper Point Trace (Robot %1)</source>
        <translation>グリッパポイントトレース (ロボット %1)</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Point is no selection.</source>
        <translation>ポイントが選択されていません。</translation>
    </message>
    <message>
        <source>Position has not been entered.</source>
        <translation>位置が入力されていません。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanHandWizardFinish</name>
    <message>
        <source>Hand Wizard - Finish</source>
        <translation>ハンド ウィザード - 完了</translation>
    </message>
    <message>
        <source>Hand Number :</source>
        <translation>ハンド番号 :</translation>
    </message>
    <message>
        <source>Press [Finish] to set.</source>
        <translation>[完了] を押すと設定します。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanHandWizardMethod</name>
    <message>
        <source>Hand Wizard - Step2</source>
        <translation>ハンド ウィザード - ステップ2</translation>
    </message>
    <message>
        <source>Hand Number :</source>
        <translation>ハンド番号 :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanHandWizardPage1</name>
    <message>
        <source>Hand Wizard - Step1</source>
        <translation>ハンド ウィザード - ステップ1</translation>
    </message>
    <message>
        <source>Select the desired options and press [Next] to continue.</source>
        <translation>オプションを選択し、[次へ] を押して続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanInitializeDialog</name>
    <message>
        <source>Parameter</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Point Comment</source>
        <translation>ポイントコメント</translation>
    </message>
    <message>
        <source>Point Name</source>
        <translation>ポイント名</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>ハンド</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>IO Name</source>
        <translation>IO名</translation>
    </message>
    <message>
        <source>Area Check Output</source>
        <translation>エリアチェック出力</translation>
    </message>
    <message>
        <source>General Ethernet Port</source>
        <translation>汎用イーサネットポート</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Initialize All</source>
        <translation>全初期化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Initialized data cannot be recovered.
Initialize the selected data?</source>
        <translation>初期化したデータは元に戻せません。
選択したデータを初期化しますか？</translation>
    </message>
    <message>
        <source>Memory initialization completed successfully.</source>
        <translation>メモリの初期化が正常に終了しました。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanLogDialog</name>
    <message>
        <source>Improper Mode</source>
        <translation>不正モード</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>マニュアルモード</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>オートモード</translation>
    </message>
    <message>
        <source>Programming Box</source>
        <translation>プログラミングボックス</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Righty</source>
        <translation>右手系</translation>
    </message>
    <message>
        <source>Lefty</source>
        <translation>左手系</translation>
    </message>
    <message>
        <source>Occurrence Location</source>
        <translation>発生箇所</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>運転モード</translation>
    </message>
    <message>
        <source>Program No.</source>
        <translation>プログラム番号</translation>
    </message>
    <message>
        <source>Execution Line</source>
        <translation>実行行</translation>
    </message>
    <message>
        <source>Point No.</source>
        <translation>ポイント番号</translation>
    </message>
    <message>
        <source>Parallel Input</source>
        <translation>パラレル入力</translation>
    </message>
    <message>
        <source>Parallel Output</source>
        <translation>パラレル出力</translation>
    </message>
    <message>
        <source>Serial Input</source>
        <translation>シリアル入力</translation>
    </message>
    <message>
        <source>Serial Output</source>
        <translation>シリアル出力</translation>
    </message>
    <message>
        <source>Alarm History File</source>
        <translation>アラーム履歴ファイル</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>アラーム履歴</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Alarm No.</source>
        <translation>アラーム番号</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>アラームメッセージ</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>項目名</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Error Occurrence Position (Unit : Pulse)</source>
        <translation>エラー発生位置 (単位 : パルス)</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>アームタイプ</translation>
    </message>
    <message>
        <source>Alarm Detail Information</source>
        <translation>アラーム詳細情報</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>File open failed.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Format is invalid.</source>
        <translation>フォーマットが不正です。</translation>
    </message>
    <message>
        <source>Open Alarm History File</source>
        <translation>アラーム履歴ファイルを開く</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanOriginAllDlg</name>
    <message>
        <source>Origin (All)</source>
        <translation>原点復帰 (全ロボット)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>モータータイプ</translation>
    </message>
    <message>
        <source>incremental</source>
        <translation>インクリメンタル</translation>
    </message>
    <message>
        <source>absolute</source>
        <translation>アブソリュート</translation>
    </message>
    <message>
        <source>Select axis of return to origin is incomplete.</source>
        <translation>原点復帰が未完了の軸を選択</translation>
    </message>
    <message>
        <source>Status - Robot</source>
        <translation>状態 - ロボット</translation>
    </message>
    <message>
        <source>Status - Gripper</source>
        <translation>状態 - グリッパ</translation>
    </message>
    <message>
        <source>Motor type is not selected. Please select the motor type.</source>
        <translation>モータータイプが選択されていません。モータータイプを選択してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanOriginDialog</name>
    <message>
        <source>All axes</source>
        <translation>全軸</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>モータータイプ</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>アブソリュート</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>インクリメンタル</translation>
    </message>
    <message>
        <source>Select axis of return to origin is incomplete.</source>
        <translation>原点復帰が未完了の軸を選択</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Individual axis</source>
        <translation>各軸</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Position Adjust</source>
        <translation>位置調整</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>基準値</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>初期化中...</translation>
    </message>
    <message>
        <source>Origin (Robot%1)</source>
        <translation>原点復帰 (ロボット%1)</translation>
    </message>
    <message>
        <source>Motor type is not selected. Please select the motor type.</source>
        <translation>モータータイプが選択されていません。モータータイプを選択してください。</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>トルク</translation>
    </message>
    <message>
        <source>ZR Torque</source>
        <translation>ZRトルク</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanPalletWizardPage1</name>
    <message>
        <source>Pallet Wizard</source>
        <translation>パレット ウィザード</translation>
    </message>
    <message>
        <source>Pallet Number:</source>
        <translation>パレット番号:</translation>
    </message>
    <message>
        <source>Pallet Dimension:</source>
        <translation>パレット次元:</translation>
    </message>
    <message>
        <source>Start point number:</source>
        <translation>開始ポイント番号:</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>ティーチ</translation>
    </message>
    <message>
        <source>Select the pallet number and dimension of this pallet and press [Next] to continue.</source>
        <translation>パレット番号とこのパレットの次元を選択し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Enter the NX(Number of points in the X-axis direction) and NY and NZ and press [Next] to continue.</source>
        <translation>NX (X 軸方向の点数)、NY、NZ を入力し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Enter the start point number to be used and press [Next] to continue.</source>
        <translation>使用する開始ポイント番号を入力し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Press [Next] to calculate.</source>
        <translation>[次へ] を押すと計算します。</translation>
    </message>
    <message>
        <source>Press [Finish] to set.</source>
        <translation>[完了] を押すと設定します。</translation>
    </message>
    <message>
        <source>Enter the value of P%1  or move the robot to P%1 and press [Next] to continue.</source>
        <translation>P%1 の値を入力するか、ロボットを P%1 に移動して [次へ] を押して続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanPgmDirDlg</name>
    <message>
        <source>Program Directory</source>
        <translation>プログラムディレクトリ</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>バイト</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Attrib. Change</source>
        <translation>属性変更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Programs :</source>
        <translation>プログラム数 :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanSequenceExecutionFlagDialog</name>
    <message>
        <source>Sequence Execution Flag</source>
        <translation>シーケンス実行フラグ</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Output Reset Enable</source>
        <translation>出力リセット有効</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanShiftWizardFinish</name>
    <message>
        <source>Shift Wizard - Finish</source>
        <translation>シフト ウィザード - 完了</translation>
    </message>
    <message>
        <source>Shift Number :</source>
        <translation>シフト番号 :</translation>
    </message>
    <message>
        <source>Press [Finish] to set.</source>
        <translation>[完了] を押すと設定します。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanShiftWizardMethod</name>
    <message>
        <source>Select the shift number and press [Next] to continue.</source>
        <translation>シフト番号を選択し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Move the robot to Point1(shift coordinate origin) and press [Next] to continue.</source>
        <translation>ロボットを Point1 (シフト座標の原点) に移動し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Move the robot to Point2 and press [Next] to continue.</source>
        <translation>ロボットを Point2 に移動し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Select Coordinate Direction and press [Next] to continue.</source>
        <translation>座標方向を選択し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Press [Next] to calculate.</source>
        <translation>[次へ] を押すと計算します。</translation>
    </message>
    <message>
        <source>Move the robot to Point1 and press [Next] to continue.</source>
        <translation>ロボットを Point1 に移動し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Enter the value of Point1 and press [Next] to continue.</source>
        <translation>Point1 の値を入力し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Enter the value of Point2 and press [Next] to continue.</source>
        <translation>Point2 の値を入力し、[次へ] を押して続行してください。</translation>
    </message>
    <message>
        <source>Shift Wizard - Step2</source>
        <translation>シフト ウィザード - ステップ2</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>ティーチ</translation>
    </message>
    <message>
        <source>Shift Number :</source>
        <translation>シフト番号 :</translation>
    </message>
    <message>
        <source>Point 1 (1st P)</source>
        <translation>ポイント 1 (1番目の P)</translation>
    </message>
    <message>
        <source>Point 2 (2nd P)</source>
        <translation>ポイント 2 (2番目の P)</translation>
    </message>
    <message>
        <source>Coordinate Direction</source>
        <translation>座標方向</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanShiftWizardPage1</name>
    <message>
        <source>Shift Wizard - Step1</source>
        <translation>シフト ウィザード - ステップ1</translation>
    </message>
    <message>
        <source>Method1</source>
        <translation>方法1</translation>
    </message>
    <message>
        <source>Method2</source>
        <translation>方法2</translation>
    </message>
    <message>
        <source>Select the desired options and press [Next] to continue.</source>
        <translation>オプションを選択し、[次へ] を押して続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWiz3Pt</name>
    <message>
        <source>Standard Coordinate Setup - Step 2</source>
        <translation>標準座標設定 - ステップ 2</translation>
    </message>
    <message>
        <source>Select Axis Direction:</source>
        <translation>軸方向の選択:</translation>
    </message>
    <message>
        <source>Distance Between P1 and P3(mm):</source>
        <translation>P1 と P3 の間の距離 (mm):</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWiz4Pt</name>
    <message>
        <source>Standard Coordinate Setup - Step 2</source>
        <translation>標準座標設定 - ステップ 2</translation>
    </message>
    <message>
        <source>Point %1(mm):</source>
        <translation>ポイント %1 (mm):</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWizFinish</name>
    <message>
        <source>Standard Coordinate Setup - Finish</source>
        <translation>標準座標設定 - 完了</translation>
    </message>
    <message>
        <source>Arm Length(mm):</source>
        <translation>アーム長 (mm):</translation>
    </message>
    <message>
        <source>Offset(pulse):</source>
        <translation>オフセット (パルス):</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWizMethod</name>
    <message>
        <source>Enter P%1&gt;&gt;</source>
        <translation>P%1 取込&gt;&gt;</translation>
    </message>
    <message>
        <source>Please enter the value.</source>
        <translation>値を入力してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWizSimple</name>
    <message>
        <source>Standard Coordinate Setup - Step 2</source>
        <translation>標準座標設定 - ステップ 2</translation>
    </message>
    <message>
        <source>Arm Length(mm):</source>
        <translation>アーム長 (mm):</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWizStart</name>
    <message>
        <source>Standard Coordinate Setup - Step 1</source>
        <translation>標準座標設定 - ステップ 1</translation>
    </message>
    <message>
        <source>Search Method:</source>
        <translation>方法:</translation>
    </message>
    <message>
        <source>3 Point</source>
        <translation>3 点</translation>
    </message>
    <message>
        <source>4 Point</source>
        <translation>4 点</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>簡易</translation>
    </message>
    <message>
        <source>Select the desired options and press [Next] to continue.</source>
        <translation>オプションを選択し、[次へ] を押して続行してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanSystemCheckDialog</name>
    <message>
        <source>System Check</source>
        <translation>システムチェック</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Alarm Reset</source>
        <translation>アラームリセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>System Check OK !!</source>
        <translation>システムチェック OK !!</translation>
    </message>
    <message>
        <source>Reset Alarm?</source>
        <translation>アラームをリセットしますか?</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanSystemPropertyDialog</name>
    <message>
        <source>System Property</source>
        <translation>システムプロパティ</translation>
    </message>
    <message>
        <source>Gripper:</source>
        <translation>グリッパ:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Configure:</source>
        <translation>構成:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Robot:</source>
        <translation>ロボット:</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanULM5CommSettingDlg</name>
    <message>
        <source>uLM5 Communication Settings</source>
        <translation>uLM5 通信設定</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP アドレス :</translation>
    </message>
    <message>
        <source>Subnet Mask :</source>
        <translation>サブネット マスク :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>ポート :</translation>
    </message>
    <message>
        <source>Port for Armdeck:</source>
        <translation>Armdeck 用ポート:</translation>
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
    <name>gui::zan::dlg::CZanVariableAvailableDlg</name>
    <message>
        <source>Variable - Available</source>
        <translation>変数 - 使用可能</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenAssignDriverDialog</name>
    <message>
        <source>Assign Driver</source>
        <translation>ドライバ割り当て</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>ロボット %1</translation>
    </message>
    <message>
        <source>Reset All Assigned Driver</source>
        <translation>すべてのドライバ割り当てを解除</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>ドライバなし</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenConfigDialog</name>
    <message>
        <source>Build Controller Configuration</source>
        <translation>コントローラ構成の作成</translation>
    </message>
    <message>
        <source>Linked Controller</source>
        <translation>接続コントローラ</translation>
    </message>
    <message>
        <source>Build Config</source>
        <translation>構成作成</translation>
    </message>
    <message>
        <source>Reset Config</source>
        <translation>構成リセット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Executing the &quot;Reset&quot; will clear the configuration of the driver, robot and axis.
Do you want to execute the &quot;Reset&quot;?</source>
        <translation>「リセット」を実行すると、ドライバ、ロボット、軸の構成が消去されます。
「リセット」を実行しますか？</translation>
    </message>
    <message>
        <source>Do you want to execute the &quot;Build Config&quot;?</source>
        <translation>「構成作成」を実行しますか？</translation>
    </message>
    <message>
        <source>Reset completed successfully.</source>
        <translation>リセットが正常に完了しました。</translation>
    </message>
    <message>
        <source>Build completed successfully.</source>
        <translation>構成作成が正常に完了しました。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenRobotDialog</name>
    <message>
        <source>Generation Robot, Axis</source>
        <translation>ロボット、軸の生成</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>ロボット %1</translation>
    </message>
    <message>
        <source>Reset Generation</source>
        <translation>生成リセット</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>All Robot</source>
        <translation>全ロボット</translation>
    </message>
    <message>
        <source>XY Robot</source>
        <translation>XY ロボット</translation>
    </message>
    <message>
        <source>SCARA Robot</source>
        <translation>スカラ ロボット</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>ドライバなし</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenRobotTabDialog</name>
    <message>
        <source>Robot</source>
        <translation>ロボット</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>カテゴリ:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ:</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>ドライバ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Coord. At.</source>
        <translation>座標軸</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>スタック</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>補助</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>デュアル</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenerationDialog</name>
    <message>
        <source>Generation</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Build Controller Configuration</source>
        <translation>コントローラ構成の作成</translation>
    </message>
    <message>
        <source>Assign Driver</source>
        <translation>ドライバ割り当て</translation>
    </message>
    <message>
        <source>Generation Robot, Axis</source>
        <translation>ロボット、軸の生成</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>gui::zan::frame::CZanTargetFrame</name>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>データ転送</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>リストア</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reload DIR</source>
        <translation>DIR 再読込</translation>
    </message>
    <message>
        <source>Reload CFG</source>
        <translation>CFG 再読込</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>アラーム履歴</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>サーボ</translation>
    </message>
    <message>
        <source>Origin(All)</source>
        <translation>原点復帰(全)</translation>
    </message>
    <message>
        <source>Origin(Robot)</source>
        <translation>原点復帰(ロボット)</translation>
    </message>
    <message>
        <source>Origin(Gripper)</source>
        <translation>原点復帰(グリッパ)</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>ジョグ</translation>
    </message>
    <message>
        <source>Jog(Gripper)</source>
        <translation>ジョグ(グリッパ)</translation>
    </message>
    <message>
        <source>Point Trace</source>
        <translation>ポイントトレース</translation>
    </message>
    <message>
        <source>Trace(Gripper)</source>
        <translation>トレース(グリッパ)</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>座標系</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Std.Coordinate</source>
        <translation>標準座標</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>シフト</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>ハンド</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Area Check</source>
        <translation>エリアチェック</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Calibration Wizard</source>
        <translation>キャリブレーション ウィザード</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>New Program</source>
        <translation>新規プログラム</translation>
    </message>
    <message>
        <source>Syntax Check</source>
        <translation>構文チェック</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Break Point</source>
        <translation>ブレークポイント</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>入力/出力</translation>
    </message>
    <message>
        <source>Find Result</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Sequence Flag</source>
        <translation>シーケンスフラグ</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>モニタ</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>コントローラ</translation>
    </message>
    <message>
        <source>Gripper Status</source>
        <translation>グリッパ状態</translation>
    </message>
    <message>
        <source>Current Position</source>
        <translation>現在位置</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>変数</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメータ</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>ロボット</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>ドライバ</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>入出力</translation>
    </message>
    <message>
        <source>Opt.Board Enable</source>
        <translation>オプションボード有効</translation>
    </message>
    <message>
        <source>Opt.Board</source>
        <translation>オプションボード</translation>
    </message>
    <message>
        <source>Gripper</source>
        <translation>グリッパ</translation>
    </message>
    <message>
        <source>Gen.Ethernet</source>
        <translation>汎用イーサネット</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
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
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Controller Monitor</source>
        <translation>コントローラ モニタ</translation>
    </message>
    <message>
        <source>O&amp;rigin(Gripper)...</source>
        <translation>原点復帰(グリッパ)(&amp;R)...</translation>
    </message>
    <message>
        <source>Jo&amp;g(Gripper)</source>
        <translation>ジョグ(グリッパ)(&amp;G)</translation>
    </message>
    <message>
        <source>Point &amp;Trace(Gripper)...</source>
        <translation>ポイントトレース(グリッパ)(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Gripper Status</source>
        <translation>グリッパ状態(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Gripper</source>
        <translation>グリッパ(&amp;G)</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>Vision Unit Communication Setting...</source>
        <translation>ビジョンユニット通信設定...</translation>
    </message>
    <message>
        <source>Reset Alarm?</source>
        <translation>アラームをリセットしますか?</translation>
    </message>
    <message>
        <source>For during reconnecting, can not run.</source>
        <translation>再接続中のため実行できません。</translation>
    </message>
    <message>
        <source>During the configuration reading of the robot, can not run.</source>
        <translation>ロボットの構成読込中のため実行できません。</translation>
    </message>
    <message>
        <source>Connection Error.</source>
        <translation>通信エラーです。</translation>
    </message>
    <message>
        <source>Do you want to disconnect the communication with the controller?</source>
        <translation>コントローラとの通信を切断しますか?</translation>
    </message>
    <message>
        <source>Reconnect to the controller. 
If the configuration is changed, the screen may be adjusted. </source>
        <translation>コントローラに再接続します。
構成が変更されている場合、画面が調整されることがあります。</translation>
    </message>
    <message>
        <source>Failed to reconnect.</source>
        <translation>再接続に失敗しました。</translation>
    </message>
    <message>
        <source>COM port can not be found.</source>
        <translation>COM ポートが見つかりません。</translation>
    </message>
    <message>
        <source>Access denied.
There is a possibility COM port is in use.</source>
        <translation>アクセスが拒否されました。
COM ポートが使用中の可能性があります。</translation>
    </message>
    <message>
        <source>MAC Address mismatch.</source>
        <translation>MAC アドレスが一致しません。</translation>
    </message>
    <message>
        <source>Reload the controller configuration. 
If the configuration is changed, the screen may be adjusted.</source>
        <translation>コントローラの構成を再読込します。
構成が変更されている場合、画面が調整されることがあります。</translation>
    </message>
    <message>
        <source>Task No:%1
%2</source>
        <translation>タスク番号:%1
%2</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>ロボット %1</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>シフト %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>ハンド %1</translation>
    </message>
    <message>
        <source>Righty</source>
        <translation>右手系</translation>
    </message>
    <message>
        <source>Lefty</source>
        <translation>左手系</translation>
    </message>
    <message>
        <source>Auto Speed(%)</source>
        <translation>自動速度(%)</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>アームタイプ</translation>
    </message>
    <message>
        <source>Displaying Standard Coordinate wizard, you can&apos;t change the robot.</source>
        <translation>標準座標ウィザードの表示中はロボットを変更できません。</translation>
    </message>
    <message>
        <source>Change the setting for auto speed?</source>
        <translation>自動速度の設定を変更しますか?</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>ブレークポイント</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanBreakpointPane</name>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanFindResultPane</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanSyntaxCheckPane</name>
    <message>
        <source>DO Name</source>
        <translation>DO名</translation>
    </message>
    <message>
        <source>SO Name</source>
        <translation>SO名</translation>
    </message>
    <message>
        <source>DI Name</source>
        <translation>DI名</translation>
    </message>
    <message>
        <source>SI Name</source>
        <translation>SI名</translation>
    </message>
    <message>
        <source>Program[%1:%2]</source>
        <translation>プログラム[%1:%2]</translation>
    </message>
    <message>
        <source>Point Name</source>
        <translation>ポイント名</translation>
    </message>
    <message>
        <source>Total Error : %1</source>
        <translation>エラー合計 : %1</translation>
    </message>
    <message>
        <source>Number of errors has exceeded 100. Syntax check has been interrupted.</source>
        <translation>エラー数が100を超えました。文法チェックを中断しました。</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanTaskPane</name>
    <message>
        <source>Program isn&apos;t registered to the task.
Please select the program you want to register to the task.</source>
        <translation>タスクにプログラムが登録されていません。
タスクに登録するプログラムを選択してください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::tree::CZanTargetTreeCtrl</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>You can&apos;t rename while opening program editor.</source>
        <translation>プログラムエディタを開いている間は名前を変更できません。</translation>
    </message>
    <message>
        <source>The chosen program name already exists.</source>
        <translation>指定したプログラム名は既に存在します。</translation>
    </message>
    <message>
        <source>You can not copy the program.
The maximum number of programs is 100.</source>
        <translation>プログラムをコピーできません。
プログラムの最大数は100です。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanGripperStatusView</name>
    <message>
        <source>BUSY</source>
        <translation>動作中</translation>
    </message>
    <message>
        <source>INPOS</source>
        <translation>位置決め</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>ホールド</translation>
    </message>
    <message>
        <source>ZON</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>レディ</translation>
    </message>
    <message>
        <source>ORIGIN</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>SERVO</source>
        <translation>サーボ</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanIOFormView</name>
    <message>
        <source>Servo ON input</source>
        <translation>サーボON入力</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>シーケンス制御</translation>
    </message>
    <message>
        <source>Automatic operation start</source>
        <translation>自動運転起動</translation>
    </message>
    <message>
        <source>Return-to-origin (for INC axis)</source>
        <translation>原点復帰(INC軸用)</translation>
    </message>
    <message>
        <source>Program reset input</source>
        <translation>プログラムリセット入力</translation>
    </message>
    <message>
        <source>Alarm reset input</source>
        <translation>アラームリセット入力</translation>
    </message>
    <message>
        <source>Return-to-origin (for ABS axis)</source>
        <translation>原点復帰(ABS軸用)</translation>
    </message>
    <message>
        <source>CPU OK</source>
        <translation>CPU正常</translation>
    </message>
    <message>
        <source>Servo-on output</source>
        <translation>サーボON出力</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>アラーム出力</translation>
    </message>
    <message>
        <source>AUTO mode output</source>
        <translation>AUTOモード出力</translation>
    </message>
    <message>
        <source>Return-to-origin complete</source>
        <translation>原点復帰完了</translation>
    </message>
    <message>
        <source>Sequence program-in-progress</source>
        <translation>シーケンスプログラム実行中</translation>
    </message>
    <message>
        <source>Robot program-in-progress</source>
        <translation>ロボットプログラム実行中</translation>
    </message>
    <message>
        <source>Program reset status output</source>
        <translation>プログラムリセット状態出力</translation>
    </message>
    <message>
        <source>Warning output</source>
        <translation>警告出力</translation>
    </message>
    <message>
        <source>Emergency stop input</source>
        <translation>非常停止入力</translation>
    </message>
    <message>
        <source>General-purpose input</source>
        <translation>汎用入力</translation>
    </message>
    <message>
        <source>General-purpose output</source>
        <translation>汎用出力</translation>
    </message>
    <message>
        <source>Data has been changed.
Would you like to save the changes before closing?</source>
        <translation>データが変更されています。
閉じる前に変更を保存しますか?</translation>
    </message>
    <message>
        <source>Name check is not executed.
If there is name duplication, name only enabled that was last edited and other duplicate name will delete.
Do you want to continue?</source>
        <translation>名前チェックが実行されていません。
名前が重複している場合、最後に編集した名前のみ有効となり、他の重複した名前は削除されます。
続行しますか?</translation>
    </message>
    <message>
        <source>The name of %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.
The language setting chooses the code page.
Nothing was written.</source>
        <translation>%1 の名前の文字「%2」はコードページ %3 で扱えません。
コードページは言語設定で決まります。
何も書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanInputOutputFormView</name>
    <message>
        <source>Failed.</source>
        <translation>失敗しました。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>INPUT/PRINT using channel</source>
        <translation>INPUT/PRINT使用チャンネル</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanJogFormView</name>
    <message>
        <source>Setting of &quot;Inch Dist.&quot; has changed. Save the change?
(Axis does not move.)</source>
        <translation>「インチング距離」の設定が変更されています。変更を保存しますか?
(軸は動きません。)</translation>
    </message>
    <message>
        <source>Setting of &quot;Speed&quot; and &quot;Inch Dist.&quot; has changed. Save the changes?
(Axis does not move.)</source>
        <translation>「速度」と「インチング距離」の設定が変更されています。変更を保存しますか?
(軸は動きません。)</translation>
    </message>
    <message>
        <source>Setting of &quot;Speed&quot; has changed. Save the change?
(Axis does not move.)</source>
        <translation>「速度」の設定が変更されています。変更を保存しますか?
(軸は動きません。)</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanJogSettingsView</name>
    <message>
        <source>pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Inch Dist. :</source>
        <translation>インチング距離:</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanMonitorFormView</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation>アラーム:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>非常停止</translation>
    </message>
    <message>
        <source>Whole Servo</source>
        <translation>全軸サーボ</translation>
    </message>
    <message>
        <source>Origin Complete</source>
        <translation>原点復帰完了</translation>
    </message>
    <message>
        <source>Sequence Running</source>
        <translation>シーケンス実行中</translation>
    </message>
    <message>
        <source>Improper Mode</source>
        <translation>不正モード</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>マニュアルモード</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>オートモード</translation>
    </message>
    <message>
        <source>Operable</source>
        <translation>操作可能</translation>
    </message>
    <message>
        <source>Inoperable</source>
        <translation>操作不可</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanOptEnableGridView</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanPgmEditView</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Data has been changed.
Changes will be discarded but Are you sure?</source>
        <translation>データが変更されています。
変更は破棄されますがよろしいですか?</translation>
    </message>
    <message>
        <source>Because the program is more than 9999 lines, you can not save.</source>
        <translation>プログラムが9999行を超えているため、保存できません。</translation>
    </message>
    <message>
        <source>You can not save the program.
The maximum number of programs is 100.</source>
        <translation>プログラムを保存できません。
プログラムの最大数は100です。</translation>
    </message>
    <message>
        <source>Data has been changed.
Save to a file before get the controller data?
If selected [No], the changed data discard.</source>
        <translation>データが変更されています。
コントローラのデータを取得する前にファイルに保存しますか?
[いいえ]を選択すると、変更されたデータは破棄されます。</translation>
    </message>
    <message>
        <source>Data has been changed.
Would you like to save the changes before closing?</source>
        <translation>データが変更されています。
閉じる前に変更を保存しますか?</translation>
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
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>再読込</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ネクスト</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>RunTo</source>
        <translation>指定行まで実行</translation>
    </message>
    <message>
        <source>SEQ CMPL</source>
        <translation>シーケンスコンパイル</translation>
    </message>
    <message>
        <source>SyntaxCheck</source>
        <translation>文法チェック</translation>
    </message>
    <message>
        <source>Exec Line</source>
        <translation>実行行</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>COMMON</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Function Selector</source>
        <translation>関数セレクタ</translation>
    </message>
    <message>
        <source>Program has been modified.
Do you want to save?</source>
        <translation>プログラムが変更されています。
保存しますか?</translation>
    </message>
    <message>
        <source>Line %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.
The language setting chooses the code page.
The program was not saved.</source>
        <translation>%1 行目の文字「%2」はコードページ %3 で扱えません。
コードページは言語設定で決まります。
プログラムは保存されていません。</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanPntGridView</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Name check is not executed.
If there is name duplication, name only enabled that was last edited and other duplicate name will delete.
Do you want to continue?</source>
        <translation>名前チェックが実行されていません。
名前が重複している場合、最後に編集した名前のみ有効となり、他の重複した名前は削除されます。
続行しますか?</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>ロボット %1</translation>
    </message>
    <message>
        <source>Teach current position to P%1?</source>
        <translation>現在位置を P%1 にティーチしますか?</translation>
    </message>
    <message>
        <source>Teach Point</source>
        <translation>ポイントティーチ</translation>
    </message>
    <message>
        <source>Teach Gripper Point</source>
        <translation>グリッパポイントティーチ</translation>
    </message>
    <message>
        <source>The name of point %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.</source>
        <translation>ポイント %1 の名前の文字「%2」はコードページ %3 で扱えません。</translation>
    </message>
    <message>
        <source>The comment of point %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.</source>
        <translation>ポイント %1 のコメントの文字「%2」はコードページ %3 で扱えません。</translation>
    </message>
    <message>
        <source>The language setting chooses the code page.
Nothing was written.</source>
        <translation>コードページは言語設定で決まります。
何も書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanPrmGridView</name>
    <message>
        <source>Please wait...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>Robot%1</source>
        <translation>ロボット%1</translation>
    </message>
    <message>
        <source>Gripper %1</source>
        <translation>グリッパ %1</translation>
    </message>
    <message>
        <source>Ch%1</source>
        <translation>チャンネル%1</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Parameters that can not be changed at Servo ON is included.
Please do save it OFF the servo.</source>
        <translation>サーボON時に変更できないパラメータが含まれています。
サーボをOFFにしてから保存してください。</translation>
    </message>
    <message>
        <source>Parameter has been changed.
Please switch the tab after save.</source>
        <translation>パラメータが変更されています。
保存してからタブを切り替えてください。</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanSIOWFormView</name>
    <message>
        <source>Display Unit :</source>
        <translation>表示単位 :</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16進</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>10進</translation>
    </message>
    <message>
        <source>Invalid Value</source>
        <translation>無効な値です</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanVariablePane</name>
    <message>
        <source>The value of %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.
The language setting chooses the code page.
Nothing was sent.</source>
        <translation>%1 の値の文字「%2」はコードページ %3 で扱えません。
コードページは言語設定で決まります。
何も送信されていません。</translation>
    </message>
</context>
<context>
    <name>gui::common::widget::CIpAddressEdit</name>
    <message>
        <source>Enter the IP address as four numbers from 0 to 255 separated by dots.</source>
        <translation>IP アドレスは 0 から 255 までの 4 つの数値をドットで区切って入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid IP address.</source>
        <translation>「%1」は有効な IP アドレスではありません。</translation>
    </message>
</context>
</TS>
