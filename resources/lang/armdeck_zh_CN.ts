<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CACOGridCtrl</name>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Point 1</source>
        <translation>点1</translation>
    </message>
    <message>
        <source>Point 2</source>
        <translation>点2</translation>
    </message>
    <message>
        <source>Port Type</source>
        <translation>端口类型</translation>
    </message>
    <message>
        <source>Port No.</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Logic</source>
        <translation>逻辑</translation>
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
        <translation>第2臂</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Camera Setting Axis</source>
        <translation>相机安装轴</translation>
    </message>
    <message>
        <source>Camera Direction</source>
        <translation>相机方向</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Camera Angle</source>
        <translation>相机角度</translation>
    </message>
    <message>
        <source>Parameter1</source>
        <translation>参数1</translation>
    </message>
    <message>
        <source>Parameter2</source>
        <translation>参数2</translation>
    </message>
    <message>
        <source>H Pixel</source>
        <translation>水平像素</translation>
    </message>
    <message>
        <source>V Pixel</source>
        <translation>垂直像素</translation>
    </message>
</context>
<context>
    <name>CCustomListCtrl</name>
    <message>
        <source>PGM No.</source>
        <translation>PGM编号</translation>
    </message>
    <message>
        <source>PGM Name</source>
        <translation>PGM名称</translation>
    </message>
    <message>
        <source>PGM Line</source>
        <translation>PGM行</translation>
    </message>
    <message>
        <source>Task No.</source>
        <translation>任务编号</translation>
    </message>
    <message>
        <source>Task State</source>
        <translation>任务状态</translation>
    </message>
    <message>
        <source>Task Priority</source>
        <translation>任务优先级</translation>
    </message>
    <message>
        <source>Task ECD</source>
        <translation>任务错误</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Place of occurrence</source>
        <translation>发生位置</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>CGepGridCtrl</name>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>End of Line</source>
        <translation>行结束符</translation>
    </message>
</context>
<context>
    <name>CHandGridCtrl</name>
    <message>
        <source>Param1</source>
        <translation>参数1</translation>
    </message>
    <message>
        <source>Param2</source>
        <translation>参数2</translation>
    </message>
    <message>
        <source>Param3</source>
        <translation>参数3</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
</context>
<context>
    <name>CPrintSetup</name>
    <message>
        <source>&amp;Printer:</source>
        <translation>打印机(&amp;P):</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>打印设置</translation>
    </message>
</context>
<context>
    <name>CQvnDockablePane</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>DeleteALL</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>按字母顺序</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>StartALL</source>
        <translation>全部启动</translation>
    </message>
    <message>
        <source>StopALL</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>ResetALL</source>
        <translation>全部复位</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Auto Update</source>
        <translation>自动更新</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用变量</translation>
    </message>
    <message>
        <source>ION ON/OFF</source>
        <translation>I/O名 显示/隐藏</translation>
    </message>
    <message>
        <source>Save ION</source>
        <translation>保存I/O名</translation>
    </message>
    <message>
        <source>Reload ION</source>
        <translation>重新读取I/O名</translation>
    </message>
    <message>
        <source>Name Check</source>
        <translation>名称检查</translation>
    </message>
</context>
<context>
    <name>CRuz2TargetFrame</name>
    <message>
        <source>Emergency Stop</source>
        <translation>紧急停止</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>原点复归</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Manual Speed</source>
        <translation>手动速度</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reload DIR</source>
        <translation>重新读取 DIR</translation>
    </message>
    <message>
        <source>Reload CFG</source>
        <translation>重新读取 CFG</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>机器人 %1</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>偏移 %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>手部 %1</translation>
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
        <translation>机器人</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手爪</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>手臂类型</translation>
    </message>
    <message>
        <source>Auto Speed(%)</source>
        <translation>自动速度(%)</translation>
    </message>
</context>
<context>
    <name>CTargetFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>Print &amp;Setup...</source>
        <translation>打印设置(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;File Export...</source>
        <translation>文件导出(&amp;F)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新读取(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Controller &amp;Toolbar</source>
        <translation>控制器工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Connect&amp;ion Toolbar</source>
        <translation>连接工具栏(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Operation Toolbar</source>
        <translation>操作工具栏(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Program Toolbar</source>
        <translation>程序工具栏(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Coordinate System Toolbar</source>
        <translation>坐标系工具栏(&amp;C)</translation>
    </message>
    <message>
        <source>P&amp;arameter Toolbar</source>
        <translation>参数工具栏(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;ystem Toolbar</source>
        <translation>系统工具栏(&amp;Y)</translation>
    </message>
    <message>
        <source>Data T&amp;ransfer Toolbar</source>
        <translation>数据传输工具栏(&amp;R)</translation>
    </message>
    <message>
        <source>Mo&amp;nitor Toolbar</source>
        <translation>监视工具栏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Edit Toolbar</source>
        <translation>编辑工具栏(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Small Size Icons</source>
        <translation>小图标(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Medium Size Icons</source>
        <translation>中图标(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large Size Icons</source>
        <translation>大图标(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;how Text Labels</source>
        <translation>显示文本标签(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Window Tree</source>
        <translation>窗口树(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Controller Monitor</source>
        <translation>控制器监视(&amp;C)</translation>
    </message>
    <message>
        <source>Current &amp;Position</source>
        <translation>当前位置(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Variable</source>
        <translation>变量(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Operation</source>
        <translation>操作(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Servo...</source>
        <translation>伺服(&amp;S)...</translation>
    </message>
    <message>
        <source>Origin(&amp;All)...</source>
        <translation>原点复位(全部)(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Origin(Selected Robot)...</source>
        <translation>原点复位(所选机器人)(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Jog</source>
        <translation>点动(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;Point Trace...</source>
        <translation>点跟踪(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>程序(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;New Program</source>
        <translation>新建程序(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Program</source>
        <translation>打开程序(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Syntax Check</source>
        <translation>语法检查(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Directory...</source>
        <translation>目录(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Task</source>
        <translation>任务(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Break Point</source>
        <translation>断点(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Input/Output</source>
        <translation>输入/输出(&amp;I)</translation>
    </message>
    <message>
        <source>Find &amp;Result</source>
        <translation>查找结果(&amp;R)</translation>
    </message>
    <message>
        <source>Sequence Execution &amp;Flag...</source>
        <translation>顺序执行标志(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Coordinate System</source>
        <translation>坐标系(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Point</source>
        <translation>点(&amp;P)</translation>
    </message>
    <message>
        <source>Standard &amp;Coordinate...</source>
        <translation>标准坐标(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Shift</source>
        <translation>偏移(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hand</source>
        <translation>手爪(&amp;H)</translation>
    </message>
    <message>
        <source>P&amp;allet</source>
        <translation>托盘(&amp;A)</translation>
    </message>
    <message>
        <source>Area Check &amp;Output</source>
        <translation>区域检查输出(&amp;O)</translation>
    </message>
    <message>
        <source>P&amp;arameter</source>
        <translation>参数(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Controller</source>
        <translation>控制器(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Robot</source>
        <translation>机器人(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Axis</source>
        <translation>轴(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Driver</source>
        <translation>驱动器(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;IO</source>
        <translation>输入输出(&amp;I)</translation>
    </message>
    <message>
        <source>Option Board &amp;Enable</source>
        <translation>选件板启用(&amp;E)</translation>
    </message>
    <message>
        <source>Option Board &amp;Parameter</source>
        <translation>选件板参数(&amp;P)</translation>
    </message>
    <message>
        <source>Ge&amp;neral Ethernet Port</source>
        <translation>通用以太网端口(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Property...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Check...</source>
        <translation>检查(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Alarm History...</source>
        <translation>报警履历(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Generation</source>
        <translation>生成(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Robot...</source>
        <translation>机器人(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Gripper...</source>
        <translation>夹爪(&amp;G)...</translation>
    </message>
    <message>
        <source>&amp;Initialize...</source>
        <translation>初始化(&amp;I)...</translation>
    </message>
    <message>
        <source>Communication &amp;Setting...</source>
        <translation>通信设置(&amp;S)...</translation>
    </message>
    <message>
        <source>Access &amp;Level...</source>
        <translation>访问级别(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Tool</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Controller &amp;Backup...</source>
        <translation>控制器备份(&amp;B)...</translation>
    </message>
    <message>
        <source>Controller &amp;Restore...</source>
        <translation>控制器恢复(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>Tile &amp;Horizontally</source>
        <translation>水平平铺(&amp;H)</translation>
    </message>
    <message>
        <source>Tile &amp;Vertically</source>
        <translation>垂直平铺(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Dock All Pane</source>
        <translation>停靠所有窗格(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Armdeck...</source>
        <translation>关于 Armdeck(&amp;A)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Print direct</source>
        <translation>直接打印</translation>
    </message>
</context>
<context>
    <name>CToolBarLayout</name>
    <message>
        <source>Customize...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符</translation>
    </message>
</context>
<context>
    <name>CZanCalibrationWizSettings</name>
    <message>
        <source>Calibration Setting</source>
        <translation>校准设定</translation>
    </message>
    <message>
        <source>FIX</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>2nd Arm</source>
        <translation>第2臂</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Calibration No.</source>
        <translation>校准编号</translation>
    </message>
    <message>
        <source>Camera CH</source>
        <translation>相机 CH</translation>
    </message>
    <message>
        <source>Camera Axis</source>
        <translation>相机轴</translation>
    </message>
    <message>
        <source>Camera Direction</source>
        <translation>相机方向</translation>
    </message>
    <message>
        <source>Please enter the value.</source>
        <translation>请输入数值。</translation>
    </message>
</context>
<context>
    <name>CZanCurrentPositionPane</name>
    <message>
        <source>pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>mm/deg</source>
        <translation>毫米/度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>机器人%1</translation>
    </message>
    <message>
        <source>Gripper</source>
        <translation>夹爪</translation>
    </message>
</context>
<context>
    <name>CZanHandWizard</name>
    <message>
        <source>Hands attached to 2nd arm (Cartesian type)</source>
        <translation>安装在第2臂上的手 (直角坐标型)</translation>
    </message>
    <message>
        <source>Teach 1 (Robot manipulator tip)</source>
        <translation>示教 1 (机器人前端)</translation>
    </message>
    <message>
        <source>Teach 2 (Tool tip)</source>
        <translation>示教 2 (工具前端)</translation>
    </message>
    <message>
        <source>Set hand definition data by teaching the same point to the robot manipulator tip and tool tip.
Select the hand number and press [Next] to continue.</source>
        <translation>通过对机器人前端和工具前端示教同一点来设定手定义数据。
请选择手编号，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Move the robot and press [Next] to continue.</source>
        <translation>请移动机器人，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Press [Next] to calculate.</source>
        <translation>按 [下一步] 进行计算。</translation>
    </message>
    <message>
        <source>X-axis offset :</source>
        <translation>X轴偏移 :</translation>
    </message>
    <message>
        <source>Y-axis offset :</source>
        <translation>Y轴偏移 :</translation>
    </message>
    <message>
        <source>Z-axis offset :</source>
        <translation>Z轴偏移 :</translation>
    </message>
    <message>
        <source>Hands attached to 2nd arm (SCARA type)</source>
        <translation>安装在第2臂上的手 (SCARA型)</translation>
    </message>
    <message>
        <source>Teach 1 (Righty and hand attached)</source>
        <translation>示教 1 (右手系、装有手)</translation>
    </message>
    <message>
        <source>Teach 2 (Lefty and hand attached)</source>
        <translation>示教 2 (左手系、装有手)</translation>
    </message>
    <message>
        <source>Set hand definition data by teaching the same point to the tool tip in both right-hand system and left-hand system.
Select the hand number and press [Next] to continue.</source>
        <translation>通过在右手系和左手系中对工具前端示教同一点来设定手定义数据。
请选择手编号，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Offset from 2nd arm :</source>
        <translation>距第2臂的偏移 :</translation>
    </message>
    <message>
        <source>Difference between hand length and 2nd arm length :</source>
        <translation>手长度与第2臂长度之差 :</translation>
    </message>
    <message>
        <source>Hands attached to R-axis</source>
        <translation>安装在R轴上的手</translation>
    </message>
    <message>
        <source>Teach 1 (Hand attached)</source>
        <translation>示教 1 (装有手)</translation>
    </message>
    <message>
        <source>Teach 2 (Hand attached and another angle)</source>
        <translation>示教 2 (装有手、另一角度)</translation>
    </message>
    <message>
        <source>Select the hand number and press [Next] to continue.</source>
        <translation>请选择手编号，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Hand angle :</source>
        <translation>手角度 :</translation>
    </message>
    <message>
        <source>Hand length :</source>
        <translation>手长度 :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>脉冲</translation>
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
        <translation>执行</translation>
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
        <translation>%1:%2 ,未登录</translation>
    </message>
    <message>
        <source>%1:%2 ,Unregistered *</source>
        <translation>%1:%2 ,未登录 *</translation>
    </message>
    <message>
        <source>%1:%2 ,Task%3</source>
        <translation>%1:%2 ,任务%3</translation>
    </message>
    <message>
        <source>%1:%2 ,Task%3 *</source>
        <translation>%1:%2 ,任务%3 *</translation>
    </message>
</context>
<context>
    <name>CZanStdCoordWizMethod</name>
    <message>
        <source>Move the robot to P1. Click [Enter P1] to capture the robot pulse position, then click [Next] to continue.</source>
        <translation>请将机器人移动到 P1。单击 [获取 P1] 获取机器人脉冲位置，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Move the robot to P2. Click [Enter P2] to capture the robot pulse position, then click [Next] to continue.</source>
        <translation>请将机器人移动到 P2。单击 [获取 P2] 获取机器人脉冲位置，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Move the robot to P3. Click [Enter P3] to capture the robot pulse position, then click [Next] to continue.</source>
        <translation>请将机器人移动到 P3。单击 [获取 P3] 获取机器人脉冲位置，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Move the robot to P4. Click [Enter P4] to capture the robot pulse position, then click [Next] to continue.</source>
        <translation>请将机器人移动到 P4。单击 [获取 P4] 获取机器人脉冲位置，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Click [Next] to continue.</source>
        <translation>单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Select the direction from P1 to P3 and click [Next] to continue.</source>
        <translation>请选择从 P1 到 P3 的方向，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the distance in mm between P1 and P3 and click [Next] to continue.</source>
        <translation>请输入 P1 与 P3 之间的距离 (mm)，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the coordinate value of P2 and click [Next] to continue.</source>
        <translation>请输入 P2 的坐标值，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the coordinate value of P3 and click [Next] to continue.</source>
        <translation>请输入 P3 的坐标值，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the coordinate value of P4 and click [Next] to continue.</source>
        <translation>请输入 P4 的坐标值，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Move X &amp; Y arms straight before click [Next] to continue.</source>
        <translation>请将 X 臂和 Y 臂伸直，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the length of X &amp; Y arms and click [Next] to continue.</source>
        <translation>请输入 X 臂和 Y 臂的长度，然后单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>CZanTaskPane</name>
    <message>
        <source>NON-EXISTENT</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>SUSPENDED</source>
        <translation>挂起</translation>
    </message>
    <message>
        <source>WAIT</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>运行中</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Engineering workstation for industrial robot controllers.</source>
        <translation>用于工业机器人控制器的工程工作站。</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>显示程序版本并退出。</translation>
    </message>
    <message>
        <source>A project file (.prj) to open.</source>
        <translation>要打开的项目文件 (.prj)。</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.
</source>
        <translation>运行 &quot;%1 --help&quot; 了解更多信息。
</translation>
    </message>
    <message>
        <source>No display was found. To run the program without one, start it as &quot;xvfb-run %1&quot; or as &quot;QT_QPA_PLATFORM=offscreen %1&quot;.
</source>
        <translation>未找到显示器。要在没有显示器的情况下运行本程序，请以 &quot;xvfb-run %1&quot; 或 &quot;QT_QPA_PLATFORM=offscreen %1&quot; 方式启动。
</translation>
    </message>
    <message>
        <source>The display %2 did not answer. To run the program without one, start it as &quot;xvfb-run %1&quot; or as &quot;QT_QPA_PLATFORM=offscreen %1&quot;.
</source>
        <translation>显示器 %2 没有响应。要在没有显示器的情况下运行本程序，请以 &quot;xvfb-run %1&quot; 或 &quot;QT_QPA_PLATFORM=offscreen %1&quot; 方式启动。
</translation>
    </message>
</context>
<context>
    <name>ControllerError</name>
    <message>
        <source>Undefined Error</source>
        <translation>未定义的错误</translation>
    </message>
</context>
<context>
    <name>ResultMessage</name>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
</context>
<context>
    <name>DataFileFilter</name>
    <message>
        <source>All File</source>
        <translation>全部数据文件</translation>
    </message>
    <message>
        <source>Program File</source>
        <translation>程序文件</translation>
    </message>
    <message>
        <source>Point Set File</source>
        <translation>点集文件</translation>
    </message>
    <message>
        <source>Point File</source>
        <translation>点文件</translation>
    </message>
    <message>
        <source>Point Name File</source>
        <translation>点名称文件</translation>
    </message>
    <message>
        <source>Point Comment File</source>
        <translation>点注释文件</translation>
    </message>
    <message>
        <source>Parameter File</source>
        <translation>参数文件</translation>
    </message>
    <message>
        <source>Shift File</source>
        <translation>偏移文件</translation>
    </message>
    <message>
        <source>Hand File</source>
        <translation>手爪文件</translation>
    </message>
    <message>
        <source>Pallet File</source>
        <translation>托盘文件</translation>
    </message>
</context>
<context>
    <name>DataWindow</name>
    <message>
        <source>Hand Wizard</source>
        <translation>手爪向导</translation>
    </message>
    <message>
        <source>Edit Point</source>
        <translation>编辑点</translation>
    </message>
    <message>
        <source>Pallet Wizard</source>
        <translation>托盘向导</translation>
    </message>
    <message>
        <source>Shift Wizard</source>
        <translation>偏移向导</translation>
    </message>
    <message>
        <source>Teach(mm)</source>
        <translation>示教(mm)</translation>
    </message>
    <message>
        <source>Teach(pls)</source>
        <translation>示教(pls)</translation>
    </message>
    <message>
        <source>Gripper Teach(mm)</source>
        <translation>夹爪示教(mm)</translation>
    </message>
    <message>
        <source>Gripper Teach(pls)</source>
        <translation>夹爪示教(pls)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Name Check</source>
        <translation>名称检查</translation>
    </message>
    <message>
        <source>Function Selector</source>
        <translation>函数选择器</translation>
    </message>
    <message>
        <source>SyntaxCheck</source>
        <translation>语法检查</translation>
    </message>
    <message>
        <source>SEQ CMPL</source>
        <translation>SEQ 编译</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>RunTo</source>
        <translation>运行到</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>断点</translation>
    </message>
    <message>
        <source>Bookmark</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>公共</translation>
    </message>
    <message>
        <source>Exec Line</source>
        <translation>执行行</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
</context>
<context>
    <name>GridTexts</name>
    <message>
        <source>Robot %1</source>
        <translation>机器人 %1</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>无效</translation>
    </message>
</context>
<context>
    <name>OptEnableGrid</name>
    <message>
        <source>Board Type</source>
        <translation>板卡类型</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>ParameterGrid</name>
    <message>
        <source>Range : [ Min: %1 / Max: %2 ]
</source>
        <translation>范围 : [ 最小: %1 / 最大: %2 ]
</translation>
    </message>
    <message>
        <source>This parameter is read only.
</source>
        <translation>此参数为只读。
</translation>
    </message>
    <message>
        <source>This parameter will affect the control of the robot. Please be careful to edit.
</source>
        <translation>此参数会影响机器人的控制。编辑时请注意。
</translation>
    </message>
    <message>
        <source>Turn on controller power again is necessary if this parameter is changed.
</source>
        <translation>更改此参数后需要重新接通控制器电源。
</translation>
    </message>
    <message>
        <source>Origin return will be incomplete if this parameter is changed.
</source>
        <translation>更改此参数后原点复位将变为未完成。
</translation>
    </message>
    <message>
        <source>This parameter can only change the servo is OFF.
</source>
        <translation>此参数只能在伺服OFF时更改。
</translation>
    </message>
    <message>
        <source>Because does not able to get the following parameters, can not convert to the pulse.
</source>
        <translation>由于无法获取以下参数，无法转换为脉冲。
</translation>
    </message>
</context>
<context>
    <name>ParameterTable</name>
    <message>
        <source>Skip undefined parameters</source>
        <translation>跳过未定义参数</translation>
    </message>
    <message>
        <source>Safe mode flag</source>
        <translation>安全模式标志</translation>
    </message>
    <message>
        <source>Origin method</source>
        <translation>原点复位方式</translation>
    </message>
    <message>
        <source>EtherNet/IP IPAddress</source>
        <translation>EtherNet/IP IP地址</translation>
    </message>
    <message>
        <source>Board Enable</source>
        <translation>板卡启用</translation>
    </message>
    <message>
        <source>Sequence flag</source>
        <translation>顺序标志</translation>
    </message>
    <message>
        <source>PB unit</source>
        <translation>PB单元</translation>
    </message>
    <message>
        <source>INPUT/PRINT using channel</source>
        <translation>INPUT/PRINT使用通道</translation>
    </message>
    <message>
        <source>Error output(DO &amp; SO)</source>
        <translation>错误输出(DO &amp; SO)</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>ResultCode</name>
    <message>
        <source>Success.</source>
        <translation>成功。</translation>
    </message>
    <message>
        <source>Warning.</source>
        <translation>警告。</translation>
    </message>
    <message>
        <source>Unimplemented.</source>
        <translation>尚未实现。</translation>
    </message>
    <message>
        <source>Unsupported.</source>
        <translation>不支持。</translation>
    </message>
    <message>
        <source>Deprecated.</source>
        <translation>已弃用。</translation>
    </message>
    <message>
        <source>Data Manager Warning.</source>
        <translation>数据管理警告。</translation>
    </message>
    <message>
        <source>Get Empty.</source>
        <translation>获取的数据为空。</translation>
    </message>
    <message>
        <source>Write Unauthorized.</source>
        <translation>未被授权写入。</translation>
    </message>
    <message>
        <source>Returned NG.</source>
        <translation>返回了 NG。</translation>
    </message>
    <message>
        <source>WRetruned Aborted.</source>
        <translation>返回了中止。</translation>
    </message>
    <message>
        <source>Command Warning.</source>
        <translation>命令警告。</translation>
    </message>
    <message>
        <source>Registered Immediate.</source>
        <translation>已注册为立即命令。</translation>
    </message>
    <message>
        <source>Registered Sync.</source>
        <translation>已注册为同步命令。</translation>
    </message>
    <message>
        <source>Registered Async.</source>
        <translation>已注册为异步命令。</translation>
    </message>
    <message>
        <source>Registered Spcode.</source>
        <translation>已注册为特殊代码。</translation>
    </message>
    <message>
        <source>Registered AsyncCyclic.</source>
        <translation>已注册为周期异步命令。</translation>
    </message>
    <message>
        <source>Registered Read.</source>
        <translation>已注册为读取命令。</translation>
    </message>
    <message>
        <source>Registered Write.</source>
        <translation>已注册为写入命令。</translation>
    </message>
    <message>
        <source>Not Ready Write.</source>
        <translation>写入尚未就绪。</translation>
    </message>
    <message>
        <source>Not Ready Async.</source>
        <translation>异步处理尚未就绪。</translation>
    </message>
    <message>
        <source>Error.</source>
        <translation>错误。</translation>
    </message>
    <message>
        <source>Illegal Argument.</source>
        <translation>非法参数。</translation>
    </message>
    <message>
        <source>Unexpected Error.</source>
        <translation>意外错误。</translation>
    </message>
    <message>
        <source>Not Allowed.</source>
        <translation>不允许。</translation>
    </message>
    <message>
        <source>Ctrl Type Error.</source>
        <translation>控制器类型错误。</translation>
    </message>
    <message>
        <source>Connection Type Error.</source>
        <translation>连接类型错误。</translation>
    </message>
    <message>
        <source>Bad Alloc.</source>
        <translation>内存分配失败。</translation>
    </message>
    <message>
        <source>Parameter Error.</source>
        <translation>参数错误。</translation>
    </message>
    <message>
        <source>Not Connected.</source>
        <translation>未连接。</translation>
    </message>
    <message>
        <source>Invalid Parameter.</source>
        <translation>无效的参数。</translation>
    </message>
    <message>
        <source>Command Busy.</source>
        <translation>命令正在执行。</translation>
    </message>
    <message>
        <source>Command Time Out.</source>
        <translation>命令超时。</translation>
    </message>
    <message>
        <source>Disconnected.</source>
        <translation>已断开连接。</translation>
    </message>
    <message>
        <source>Critical Section Lock.</source>
        <translation>临界区已锁定。</translation>
    </message>
    <message>
        <source>Data Error.</source>
        <translation>数据错误。</translation>
    </message>
    <message>
        <source>Get Error.</source>
        <translation>获取错误。</translation>
    </message>
    <message>
        <source>Set Error.</source>
        <translation>设置错误。</translation>
    </message>
    <message>
        <source>Data Convert Error.</source>
        <translation>数据转换错误。</translation>
    </message>
    <message>
        <source>Save Error.</source>
        <translation>保存错误。</translation>
    </message>
    <message>
        <source>Load Error.</source>
        <translation>读取错误。</translation>
    </message>
    <message>
        <source>Datafile Path Mismatch.</source>
        <translation>数据文件路径不匹配。</translation>
    </message>
    <message>
        <source>Datafile Path Empty.</source>
        <translation>数据文件路径为空。</translation>
    </message>
    <message>
        <source>Datafile Does Not Exist.</source>
        <translation>数据文件不存在。</translation>
    </message>
    <message>
        <source>Datafile Illegal Ext.</source>
        <translation>数据文件扩展名无效。</translation>
    </message>
    <message>
        <source>Datafile Empty.</source>
        <translation>数据文件为空。</translation>
    </message>
    <message>
        <source>Datafile Load Failed.</source>
        <translation>数据文件读取失败。</translation>
    </message>
    <message>
        <source>Datafile Save Failed.</source>
        <translation>数据文件保存失败。</translation>
    </message>
    <message>
        <source>Error:Data:Number of programs over.</source>
        <translation>错误:数据:程序数量超出上限。</translation>
    </message>
    <message>
        <source>Command Error.</source>
        <translation>命令错误。</translation>
    </message>
    <message>
        <source>Command Type Error.</source>
        <translation>命令类型错误。</translation>
    </message>
    <message>
        <source>Command Argument Error.</source>
        <translation>命令参数错误。</translation>
    </message>
    <message>
        <source>Update Error.</source>
        <translation>更新错误。</translation>
    </message>
    <message>
        <source>Update Data Error.</source>
        <translation>更新数据错误。</translation>
    </message>
    <message>
        <source>Communication Module Error.</source>
        <translation>通信模块错误。</translation>
    </message>
    <message>
        <source>Communication Command Module Error.</source>
        <translation>通信命令模块错误。</translation>
    </message>
    <message>
        <source>Error:Conn Command:Unsupported Command.</source>
        <translation>错误:通信命令:不支持的命令。</translation>
    </message>
    <message>
        <source>Error:Particular.</source>
        <translation>错误:特殊。</translation>
    </message>
</context>
<context>
    <name>WindowTree</name>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手爪</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>New Program</source>
        <translation>新建程序</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>输入输出</translation>
    </message>
    <message>
        <source>Board Enable</source>
        <translation>板卡启用</translation>
    </message>
    <message>
        <source>Board Parameter</source>
        <translation>板卡参数</translation>
    </message>
    <message>
        <source>Area Check Output</source>
        <translation>区域检查输出</translation>
    </message>
    <message>
        <source>General Ethernet Port</source>
        <translation>通用以太网端口</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Calibration Wizard</source>
        <translation>校准向导</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Standard Coordinate</source>
        <translation>标准坐标</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>打开程序</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Break Point</source>
        <translation>断点</translation>
    </message>
    <message>
        <source>Sequence Execution Flag</source>
        <translation>顺序执行标志</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>报警履历</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Point Trace</source>
        <translation>点追踪</translation>
    </message>
    <message>
        <source>Current Position</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>Syntax Check</source>
        <translation>语法检查</translation>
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
        <translation>查找结果</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Gripper</source>
        <translation>夹爪</translation>
    </message>
    <message>
        <source>Jog(Gripper)</source>
        <translation>点动(夹爪)</translation>
    </message>
    <message>
        <source>Gripper Status</source>
        <translation>夹爪状态</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>输入/输出</translation>
    </message>
    <message>
        <source>Origin(All)</source>
        <translation>原点复位(全部)</translation>
    </message>
    <message>
        <source>Origin(Selected Robot)</source>
        <translation>原点复位(所选机器人)</translation>
    </message>
    <message>
        <source>Origin(Gripper)</source>
        <translation>原点复位(夹爪)</translation>
    </message>
    <message>
        <source>Point Trace(Gripper)</source>
        <translation>点追踪(夹爪)</translation>
    </message>
</context>
<context>
    <name>ZanTableView</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Area Check Output</source>
        <translation>区域检查输出</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>General Ethernet Port</source>
        <translation>通用以太网端口</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手爪</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>偏移</translation>
    </message>
</context>
<context>
    <name>gui::app::CArmdeckApp</name>
    <message>
        <source>Cannot open the file %1.</source>
        <translation>无法打开文件 %1。</translation>
    </message>
</context>
<context>
    <name>gui::app::SingleInstance</name>
    <message>
        <source>Armdeck is already running; its window has been brought to the front.</source>
        <translation>Armdeck 已在运行；已将其窗口置于前台。</translation>
    </message>
    <message>
        <source>The single-instance guard could not be set up (%1); Armdeck runs without it.</source>
        <translation>无法设置单实例保护 (%1)；Armdeck 将在没有它的情况下运行。</translation>
    </message>
    <message>
        <source>Armdeck is already running; it opens %1.</source>
        <translation>Armdeck 已在运行；将由正在运行的 Armdeck 打开 %1。</translation>
    </message>
    <message>
        <source>no folder of this user's own for its socket</source>
        <translation>没有仅供此用户使用的套接字文件夹</translation>
    </message>
    <message>
        <source>The running Armdeck has ended; this start opens %1.</source>
        <translation>正在运行的 Armdeck 已结束；本次启动将打开 %1。</translation>
    </message>
    <message>
        <source>Armdeck is asking whether to end; this start waits for the answer.</source>
        <translation>Armdeck 正在询问是否结束；本次启动将等待其答复。</translation>
    </message>
</context>
<context>
    <name>gui::app::CProducerFrame</name>
    <message>
        <source>&amp;New File...</source>
        <translation>新建文件(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open File...</source>
        <translation>打开文件(&amp;O)...</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Small Size Icons</source>
        <translation>小图标(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Medium Size Icons</source>
        <translation>中图标(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large Size Icons</source>
        <translation>大图标(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;how Text Labels</source>
        <translation>显示文本标签(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>英语(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About Armdeck...</source>
        <translation>关于 Armdeck(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>T&amp;ools</source>
        <translation>工具(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Language settings have been changed. Please restart the Armdeck.</source>
        <translation>语言设置已更改。请重新启动 Armdeck。</translation>
    </message>
    <message>
        <source>&amp;New Connect</source>
        <translation>新建连接(&amp;N)</translation>
    </message>
    <message>
        <source>Open &amp;Project...</source>
        <translation>打开项目(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Save Project As Name...</source>
        <translation>项目另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Cascade Windows</source>
        <translation>层叠窗口(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Properties</source>
        <translation>属性(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Tile Windows</source>
        <translation>平铺窗口(&amp;T)</translation>
    </message>
    <message>
        <source>Exit without saving the project?</source>
        <translation>不保存项目就退出吗？</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>连接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>断开(&amp;D)</translation>
    </message>
    <message>
        <source>Connect &amp;All</source>
        <translation>全部连接(&amp;A)</translation>
    </message>
    <message>
        <source>Disconnect A&amp;ll</source>
        <translation>全部断开(&amp;L)</translation>
    </message>
    <message>
        <source>Op&amp;en</source>
        <translation>打开(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Data Transfer...</source>
        <translation>数据传输(&amp;D)...</translation>
    </message>
    <message>
        <source>Open &amp;Alarm History File...</source>
        <translation>打开报警履历文件(&amp;A)...</translation>
    </message>
    <message>
        <source>New Pro&amp;ject...</source>
        <translation>新建项目(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;Recent Projects</source>
        <translation>最近的项目(&amp;R)</translation>
    </message>
</context>
<context>
    <name>gui::common::UiServices</name>
    <message>
        <source>In the future, do not show this message.</source>
        <translation>以后不再显示此消息。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CCheckDeleteFileDialog</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select [Clear] to clear the registration of the selected file.

To clear the registration and delete the file itself, please select [Delete].
NOTE: the actual file will be moved to the Recycle Bin when [Delete] is selected.</source>
        <translation>请选择[清除]以清除所选文件的登记。

若要清除登记并删除文件本身，请选择[删除]。
注意：选择[删除]时，实际文件将被移到回收站。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CChgpriDlg</name>
    <message>
        <source>Change Priority</source>
        <translation>更改优先级</translation>
    </message>
    <message>
        <source>Enter the priority of the task.</source>
        <translation>请输入任务的优先级。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CEthernetSettingsDlg</name>
    <message>
        <source>Enable Echo</source>
        <translation>启用回显</translation>
    </message>
    <message>
        <source>Enable Login</source>
        <translation>启用登录</translation>
    </message>
    <message>
        <source>Remember User and Password</source>
        <translation>记住用户名和密码</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>端口号</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CGotoLineDlg</name>
    <message>
        <source>Go To</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Enter line number:</source>
        <translation>请输入行号:</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入整数。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CInputIPDlg</name>
    <message>
        <source>Input IP Address</source>
        <translation>输入IP地址</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CLoadPgmDlg</name>
    <message>
        <source>Load Program</source>
        <translation>加载程序</translation>
    </message>
    <message>
        <source>Select the program you want to load.</source>
        <translation>请选择要加载的程序。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CNewFileDialog</name>
    <message>
        <source>All File (*.all)</source>
        <translation>全部文件 (*.all)</translation>
    </message>
    <message>
        <source>Program File (*.pgm)</source>
        <translation>程序文件 (*.pgm)</translation>
    </message>
    <message>
        <source>Point Set File (*.pst)</source>
        <translation>点集文件 (*.pst)</translation>
    </message>
    <message>
        <source>Point File (*.pnt)</source>
        <translation>点文件 (*.pnt)</translation>
    </message>
    <message>
        <source>Point Name File (*.pnm)</source>
        <translation>点名称文件 (*.pnm)</translation>
    </message>
    <message>
        <source>Point Comment File (*.pcm)</source>
        <translation>点注释文件 (*.pcm)</translation>
    </message>
    <message>
        <source>Shift File (*.sft)</source>
        <translation>偏移文件 (*.sft)</translation>
    </message>
    <message>
        <source>Hand File (*.hnd)</source>
        <translation>手部文件 (*.hnd)</translation>
    </message>
    <message>
        <source>Pallet File (*.plt)</source>
        <translation>托盘文件 (*.plt)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>控制器类型：</translation>
    </message>
    <message>
        <source>Name has not been entered.</source>
        <translation>未输入名称。</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or &quot;..&quot;.</source>
        <translation>文件名不能包含 &quot;/&quot; 或 &quot;..&quot;。</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>不支持此文件。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::COpenFileDialog</name>
    <message>
        <source>All File</source>
        <translation>全部文件</translation>
    </message>
    <message>
        <source>Program File</source>
        <translation>程序文件</translation>
    </message>
    <message>
        <source>Point Set File</source>
        <translation>点集文件</translation>
    </message>
    <message>
        <source>Point File</source>
        <translation>点文件</translation>
    </message>
    <message>
        <source>Point Name File</source>
        <translation>点名称文件</translation>
    </message>
    <message>
        <source>Point Comment File</source>
        <translation>点注释文件</translation>
    </message>
    <message>
        <source>Parameter File</source>
        <translation>参数文件</translation>
    </message>
    <message>
        <source>Shift File</source>
        <translation>偏移文件</translation>
    </message>
    <message>
        <source>Hand File</source>
        <translation>手部文件</translation>
    </message>
    <message>
        <source>Pallet File</source>
        <translation>托盘文件</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>控制器类型：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>File is not selected.</source>
        <translation>未选择文件。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CProducerOptionDlg</name>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CProducerOptionPgm</name>
    <message>
        <source>Auto Indent</source>
        <translation>自动缩进</translation>
    </message>
    <message>
        <source>Auto Block End Insertion</source>
        <translation>自动插入块结束</translation>
    </message>
    <message>
        <source>Complete Word</source>
        <translation>自动补全单词</translation>
    </message>
    <message>
        <source>Syntax Tip</source>
        <translation>语法提示</translation>
    </message>
    <message>
        <source>Variable Tooltip</source>
        <translation>变量工具提示</translation>
    </message>
    <message>
        <source>Replace empty lines with Comments.</source>
        <translation>用注释替换空行。</translation>
    </message>
    <message>
        <source>Font Size :</source>
        <translation>字体大小 :</translation>
    </message>
    <message>
        <source>Tab Size :</source>
        <translation>制表符宽度 :</translation>
    </message>
    <message>
        <source>The undo buffer (for Ctrl+Z) will be cleared when Syntax Check or Save is execued.</source>
        <translation>执行语法检查或保存时，撤销 (Ctrl+Z) 的历史记录将被清除。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CProducerOptionSystem</name>
    <message>
        <source>Use the Task Tray when minimize.</source>
        <translation>最小化时使用任务托盘。</translation>
    </message>
    <message>
        <source>Use the Startup Dialog.</source>
        <translation>使用启动对话框。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSavePgmDlg</name>
    <message>
        <source>Auto No. Set</source>
        <translation>自动设置编号</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Save Program</source>
        <translation>保存程序</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>No.:</source>
        <translation>编号:</translation>
    </message>
    <message>
        <source>Enter valid program name.</source>
        <translation>请输入有效的程序名。</translation>
    </message>
    <message>
        <source>The chosen program name already exists.</source>
        <translation>所选程序名已存在。</translation>
    </message>
    <message>
        <source>Enter valid program number.</source>
        <translation>请输入有效的程序编号。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSelectPgmAttribDlg</name>
    <message>
        <source>Program Attribute</source>
        <translation>程序属性</translation>
    </message>
    <message>
        <source>Writable(RW)</source>
        <translation>可写(RW)</translation>
    </message>
    <message>
        <source>Read Only(RO)</source>
        <translation>只读(RO)</translation>
    </message>
    <message>
        <source>Hidden File(H)</source>
        <translation>隐藏文件(H)</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSelectPgmNoDlg</name>
    <message>
        <source>Select Program Number</source>
        <translation>选择程序编号</translation>
    </message>
    <message>
        <source>Please select the program Number.</source>
        <translation>请选择程序编号。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSerialSettingsDlg</name>
    <message>
        <source>Port Number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity Bit</source>
        <translation>奇偶校验位</translation>
    </message>
    <message>
        <source>Stop Bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>流控制</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CServoDialog</name>
    <message>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <source>Motor Power</source>
        <translation>电机电源</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>PWR</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Servo - Gripper</source>
        <translation>伺服 - 夹爪</translation>
    </message>
    <message>
        <source>Servo (Robot%1)</source>
        <translation>伺服 (机器人%1)</translation>
    </message>
    <message>
        <source>All robots power and all axes servo will also be ON. 
Do you want to continue?</source>
        <translation>所有机器人的电源和所有轴的伺服也将打开。
是否继续?</translation>
    </message>
    <message>
        <source>All robots power and all axes servo will also be OFF. 
Do you want to continue?</source>
        <translation>所有机器人的电源和所有轴的伺服也将关闭。
是否继续?</translation>
    </message>
    <message>
        <source>Motor power on check.</source>
        <translation>电机电源打开确认</translation>
    </message>
    <message>
        <source>Motor power off check.</source>
        <translation>电机电源关闭确认</translation>
    </message>
    <message>
        <source>Releasing the brake. Please ensure the safety of surrounding area.
In the case of a vertical type robot, the robot may slide down.</source>
        <translation>即将松开制动器。请确认周围区域的安全。
对于垂直型机器人,机器人可能会下滑。</translation>
    </message>
    <message>
        <source>Servo free check.</source>
        <translation>伺服自由确认</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CSplashScreenDlg</name>
    <message>
        <source>About Armdeck</source>
        <translation>关于 Armdeck</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Engineering workstation for robot controllers</source>
        <translation>机器人控制器工程工具</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CStartDlg</name>
    <message>
        <source>Recent Project</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Startup - Armdeck</source>
        <translation>启动 - Armdeck</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>Can not open project file.</source>
        <translation>无法打开项目文件。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CStartingDialog</name>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CTargetPropertyDlg</name>
    <message>
        <source>The name &quot;%1&quot; holds the character &quot;%2&quot;, which the code page %3 cannot hold.</source>
        <translation>名称“%1”中的字符“%2”无法用代码页 %3 表示。</translation>
    </message>
    <message>
        <source>Connect On Add</source>
        <translation>添加时连接</translation>
    </message>
    <message>
        <source>Connect New Controller</source>
        <translation>连接新控制器</translation>
    </message>
    <message>
        <source>Controller1</source>
        <translation>控制器1</translation>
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
        <translation>以太网</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>控制器类型</translation>
    </message>
    <message>
        <source>Termination Code</source>
        <translation>终止符</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Invalid COM Port.</source>
        <translation>COM端口无效。</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::CommandWaitDlg</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::WizardSheet</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::transfer::CDataTransferDlg</name>
    <message>
        <source>Data Transfer</source>
        <translation>数据传输</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>传输源</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Transfer Data</source>
        <translation>传输数据</translation>
    </message>
    <message>
        <source>All Check</source>
        <translation>全部选中</translation>
    </message>
    <message>
        <source>All Uncheck</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Skip undefined parameters</source>
        <translation>跳过未定义的参数</translation>
    </message>
    <message>
        <source>Destination File</source>
        <translation>传输目标</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>不支持此文件。</translation>
    </message>
    <message>
        <source>Failed to connect.</source>
        <translation>连接失败。</translation>
    </message>
    <message>
        <source>Transfer source is not selected.</source>
        <translation>未选择传输源。</translation>
    </message>
    <message>
        <source>Transfer destination is not selected.</source>
        <translation>未选择传输目标。</translation>
    </message>
    <message>
        <source>Transfer source and transfer destination is the same.</source>
        <translation>传输源与传输目标相同。</translation>
    </message>
    <message>
        <source>There is no file path.</source>
        <translation>没有文件路径。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Do overwrite?</source>
        <translation>是否覆盖？</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Turn on controller power again.</source>
        <translation>请重新接通控制器电源。</translation>
    </message>
    <message>
        <source>Data transfer error</source>
        <translation>数据传输错误</translation>
    </message>
    <message>
        <source>Written to the controller before the transfer stopped: %1</source>
        <translation>传输停止前已写入控制器的数据：%1</translation>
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
        <translation>文件正在使用中。</translation>
    </message>
    <message>
        <source>This file is not supported.</source>
        <translation>不支持此文件。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Do overwrite?</source>
        <translation>是否覆盖？</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::transfer::CDataTransferTargetDlg</name>
    <message>
        <source>Controller Backup</source>
        <translation>控制器备份</translation>
    </message>
    <message>
        <source>Controller Restore</source>
        <translation>控制器恢复</translation>
    </message>
</context>
<context>
    <name>gui::common::dlg::transfer::CDataTransferTree</name>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Point Comment</source>
        <translation>点注释</translation>
    </message>
    <message>
        <source>Point Name</source>
        <translation>点名称</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手爪</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>General Ethernet Port</source>
        <translation>通用以太网端口</translation>
    </message>
    <message>
        <source>IO Name</source>
        <translation>IO 名称</translation>
    </message>
    <message>
        <source>Area Check Output</source>
        <translation>区域检查输出</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
</context>
<context>
    <name>gui::common::edit::CQvnPgmEditCtrl</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>You can&apos;t set a breakpoint any more.</source>
        <translation>无法再设置更多断点。</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
</context>
<context>
    <name>gui::common::file::CProjectIniFile</name>
    <message>
        <source>&quot;%1&quot; is not a project file.</source>
        <translation>“%1”不是项目文件。</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; could not be read.
%2</source>
        <translation>无法读取项目文件“%1”。
%2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... 另有 %1 项</translation>
    </message>
    <message>
        <source>Some settings of the project file &quot;%1&quot; were not accepted:
%2
They are kept in the file as they are.</source>
        <translation>项目文件“%1”中的部分设置未被接受：
%2
这些设置按原样保留在文件中。</translation>
    </message>
    <message>
        <source>The project could not be saved to &quot;%1&quot;.
%2</source>
        <translation>无法将项目保存到“%1”。
%2</translation>
    </message>
</context>
<context>
    <name>gui::common::frame::CTargetFrame</name>
    <message>
        <source>Communication Log</source>
        <translation>通信日志</translation>
    </message>
    <message>
        <source>Current Position</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>DIO</source>
        <translation>数字输入输出</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Syntax Check</source>
        <translation>语法检查</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>断点</translation>
    </message>
    <message>
        <source>Find Result</source>
        <translation>查找结果</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Function Selector</source>
        <translation>函数选择器</translation>
    </message>
    <message>
        <source>The loaded data only will be exported. Continue?</source>
        <translation>只导出已读取的数据。是否继续?</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Data has been changed.
Changes will be discarded but Are you sure?</source>
        <translation>数据已更改。
更改将被放弃，确定吗?</translation>
    </message>
</context>
<context>
    <name>gui::common::frame::CTargetPgmEditFrame</name>
    <message>
        <source>Task ECD: %1</source>
        <translation>任务 ECD: %1</translation>
    </message>
    <message>
        <source>Ln: %1, Col: %2</source>
        <translation>行: %1, 列: %2</translation>
    </message>
    <message>
        <source>SEQ CMPL</source>
        <translation>SEQ 编译</translation>
    </message>
</context>
<context>
    <name>gui::common::frame::CToolBarCustomizeDlg</name>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>&amp;Toolbar:</source>
        <translation>工具栏(&amp;T):</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
</context>
<context>
    <name>gui::common::grid::CPntGridCtrl</name>
    <message>
        <source>Righty</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>Lefty</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>手臂类型</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>gui::common::list::CVariableListCtrl</name>
    <message>
        <source> (Invalid)</source>
        <translation> (无效)</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CBreakpointPane</name>
    <message>
        <source>Breakpoint</source>
        <translation>断点</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CCommLogPanel</name>
    <message>
        <source>Communication Log ASCII</source>
        <translation>通信日志 ASCII</translation>
    </message>
    <message>
        <source>Communication Log HEX</source>
        <translation>通信日志 HEX</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CFindResultPane</name>
    <message>
        <source>Find Text:%1, Total:%2</source>
        <translation>查找文本:%1, 合计:%2</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Not Found: %1</source>
        <translation>未找到: %1</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CFunctionSelectorFormView</name>
    <message>
        <source>Function Filter:</source>
        <translation>函数筛选:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>查找下一个(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>插入(&amp;I)</translation>
    </message>
    <message>
        <source>All Function</source>
        <translation>全部函数</translation>
    </message>
    <message>
        <source>Function Selector</source>
        <translation>函数选择器</translation>
    </message>
    <message>
        <source>Not Found: %1</source>
        <translation>未找到: %1</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CProducerPropertiesGridCtrl</name>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CProducerPropertiesPanel</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>控制器类型</translation>
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Port Number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity Bit</source>
        <translation>奇偶校验位</translation>
    </message>
    <message>
        <source>Stop Bit</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>流控制</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Alphabetical</source>
        <translation>按字母顺序</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>全部展开</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CSyntaxCheckPane</name>
    <message>
        <source>Total Error : %1</source>
        <translation>错误合计 : %1</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CTaskPane</name>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
</context>
<context>
    <name>gui::common::panel::CVariablePane</name>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::CProducerTreeCtrl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::ProjectOperations</name>
    <message>
        <source>Same setting already exists.</source>
        <translation>已存在相同的设置。</translation>
    </message>
    <message>
        <source>Failed to connect.</source>
        <translation>连接失败。</translation>
    </message>
    <message>
        <source>Have same file.</source>
        <translation>已有相同的文件。</translation>
    </message>
    <message>
        <source>Delete controller?</source>
        <translation>删除控制器吗?</translation>
    </message>
    <message>
        <source>The file could not be moved to the trash.</source>
        <translation>无法将文件移到回收站。</translation>
    </message>
    <message>
        <source>A file name must not contain &quot;/&quot; or &quot;..&quot;.</source>
        <translation>文件名不能包含 &quot;/&quot; 或 &quot;..&quot;。</translation>
    </message>
    <message>
        <source>The file could not be renamed.</source>
        <translation>无法重命名文件。</translation>
    </message>
    <message>
        <source>Disconnect the controller, all the windows are closed. Do you want to continue? </source>
        <translation>将断开控制器并关闭所有窗口。是否继续? </translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>You can not end because there is a process not completed</source>
        <translation>有未完成的处理，无法结束</translation>
    </message>
    <message>
        <source>Open the other project without saving this one?</source>
        <translation>不保存此项目就打开另一个项目吗？</translation>
    </message>
    <message>
        <source>COM port can not be found.</source>
        <translation>找不到 COM 端口。</translation>
    </message>
    <message>
        <source>Access denied.
There is a possibility COM port is in use.</source>
        <translation>访问被拒绝。
COM 端口可能正在使用中。</translation>
    </message>
    <message>
        <source>Connection Error.</source>
        <translation>连接错误。</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; does not exist.</source>
        <translation>项目文件“%1”不存在。</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::CTargetTreeCtrl</name>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>复制(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Setting Main Program</source>
        <translation>设为主程序</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::CTargetTreePanel</name>
    <message>
        <source>Window Tree</source>
        <translation>窗口树</translation>
    </message>
</context>
<context>
    <name>gui::common::tree::ProjectTreeModel</name>
    <message>
        <source>Target Tree</source>
        <translation>目标树</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Connect New Controller</source>
        <translation>连接新控制器</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Controller%1</source>
        <translation>控制器%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>gui::common::view::CCustomGridView</name>
    <message>
        <source>Data has been changed.
Changes will be discarded but Are you sure?</source>
        <translation>数据已更改。
更改将被放弃，确定吗?</translation>
    </message>
    <message>
        <source>Data has been changed.
Would you like to save the changes before closing?</source>
        <translation>数据已更改。
关闭前是否保存更改?</translation>
    </message>
    <message>
        <source>Data has been changed.
Save to a file before get the controller data?
If selected [No], the changed data discard.</source>
        <translation>数据已更改。
获取控制器数据前是否保存到文件?
如果选择[否]，更改的数据将被放弃。</translation>
    </message>
    <message>
        <source>This command can&apos;t be used on multiple selection.</source>
        <translation>此命令不能用于多重选择。</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>gui::common::view::CFindFormView</name>
    <message>
        <source>Find Text :</source>
        <translation>查找内容 :</translation>
    </message>
    <message>
        <source>Replace Text :</source>
        <translation>替换为 :</translation>
    </message>
    <message>
        <source>Find Target :</source>
        <translation>查找范围 :</translation>
    </message>
    <message>
        <source>Current Document</source>
        <translation>当前文档</translation>
    </message>
    <message>
        <source>All Open Documents</source>
        <translation>所有打开的文档</translation>
    </message>
    <message>
        <source>All Controller Documents</source>
        <translation>控制器的所有文档</translation>
    </message>
    <message>
        <source>Find Target</source>
        <translation>查找对象</translation>
    </message>
    <message>
        <source> Point Name</source>
        <translation> 点名称</translation>
    </message>
    <message>
        <source> Point Data</source>
        <translation> 点数据</translation>
    </message>
    <message>
        <source> Point Comment</source>
        <translation> 点注释</translation>
    </message>
    <message>
        <source>Find Option</source>
        <translation>查找选项</translation>
    </message>
    <message>
        <source> case-sensitive</source>
        <translation> 区分大小写</translation>
    </message>
    <message>
        <source> Word by word</source>
        <translation> 全字匹配</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>All Find</source>
        <translation>全部查找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>All Replace</source>
        <translation>全部替换</translation>
    </message>
</context>
<context>
    <name>gui::common::view::CPgmEditView</name>
    <message>
        <source>Toggle Breakpoint	F9</source>
        <translation>切换断点	F9</translation>
    </message>
    <message>
        <source>Remove All Breakpoints</source>
        <translation>删除所有断点</translation>
    </message>
    <message>
        <source>Toggle Bookmark	Ctrl+F2</source>
        <translation>切换书签	Ctrl+F2</translation>
    </message>
    <message>
        <source>Next Bookmark	F2</source>
        <translation>下一个书签	F2</translation>
    </message>
    <message>
        <source>Previous Bookmark	Shift+F2</source>
        <translation>上一个书签	Shift+F2</translation>
    </message>
    <message>
        <source>Go to line...</source>
        <translation>转到行...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Data has been changed.
Changes will be discarded but Are you sure?</source>
        <translation>数据已更改。
更改将被放弃，确定吗?</translation>
    </message>
    <message>
        <source>Cannot insert it, because editing is prohibited.</source>
        <translation>禁止编辑，无法插入。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>确定要删除吗?</translation>
    </message>
</context>
<context>
    <name>gui::common::view::CPntGridView</name>
    <message>
        <source>Hide Unused Points.</source>
        <translation>隐藏未使用的点</translation>
    </message>
    <message>
        <source>Find and Replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Not Found: %1</source>
        <translation>未找到: %1</translation>
    </message>
    <message>
        <source>All Replace</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Replaced the %1 data.</source>
        <translation>已替换 %1 个数据。</translation>
    </message>
</context>
<context>
    <name>gui::common::widget::CLockIndicators</name>
    <message>
        <source>CAP</source>
        <translation>大写</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>滚动</translation>
    </message>
</context>
<context>
    <name>gui::ruz2::frame::CRuz2TargetFrame</name>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Controller Tree</source>
        <translation>控制器树</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CPointTraceDlg</name>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>相对</translation>
    </message>
    <message>
        <source>Tool Coordinate</source>
        <translation>工具坐标</translation>
    </message>
    <message>
        <source>Point To Point</source>
        <translation>点到点</translation>
    </message>
    <message>
        <source>Linear Interpolation</source>
        <translation>直线插补</translation>
    </message>
    <message>
        <source>Circular Interpolation</source>
        <translation>圆弧插补</translation>
    </message>
    <message>
        <source>Trace Type :</source>
        <translation>跟踪类型 :</translation>
    </message>
    <message>
        <source>Motion Type :</source>
        <translation>动作类型 :</translation>
    </message>
    <message>
        <source>Option Speed :</source>
        <translation>选项速度 :</translation>
    </message>
    <message>
        <source>Movement Speed :</source>
        <translation>移动速度 :</translation>
    </message>
    <message>
        <source>Select Point</source>
        <translation>选择点</translation>
    </message>
    <message>
        <source>Enter Position</source>
        <translation>输入位置</translation>
    </message>
    <message>
        <source>Add To List</source>
        <translation>添加到列表</translation>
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
        <translation>手臂类型</translation>
    </message>
    <message>
        <source>Multiple Select</source>
        <translation>多点选择</translation>
    </message>
    <message>
        <source>Arch Option</source>
        <translation>拱形选项</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Does not move auxiliary axis in multiple point trace.</source>
        <translation>多点跟踪时辅助轴不动作。</translation>
    </message>
    <message>
        <source>Multiple Trace</source>
        <translation>多点跟踪</translation>
    </message>
    <message>
        <source>PointTrace (Robot%1)</source>
        <translation>点跟踪 (机器人%1)</translation>
    </message>
    <message>
        <source>The robot moves at speed of &quot;Auto Speed&quot;.</source>
        <translation>机器人以&quot;自动速度&quot;移动。</translation>
    </message>
    <message>
        <source>Normal axis and auxiliary axis can not be specified at the same time.</source>
        <translation>不能同时指定普通轴和辅助轴。</translation>
    </message>
    <message>
        <source>Position has not been entered.</source>
        <translation>未输入位置。</translation>
    </message>
    <message>
        <source>Point is no selection.</source>
        <translation>未选择点。</translation>
    </message>
    <message>
        <source>Number of characters in sending commands have been over.
Please resetting the arch options.</source>
        <translation>发送命令的字符数超出上限。
请重新设置拱形选项。</translation>
    </message>
    <message>
        <source>Point data is not setting.</source>
        <translation>未设置点数据。</translation>
    </message>
    <message>
        <source>Change the unit from mm to pulse?</source>
        <translation>将单位从 mm 更改为脉冲吗?</translation>
    </message>
    <message>
        <source>Change the unit from pulse to mm?</source>
        <translation>将单位从脉冲更改为 mm 吗?</translation>
    </message>
    <message>
        <source>The actual robot operating speed will be the product of that option speed and the automatic movement speed.</source>
        <translation>机器人的实际运行速度为该选项速度与自动移动速度的乘积。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CPointTraceOptArchDlg</name>
    <message>
        <source>Arch Option</source>
        <translation>拱形选项</translation>
    </message>
    <message>
        <source>Arch Position :</source>
        <translation>拱形位置 :</translation>
    </message>
    <message>
        <source>Arch Dist.1 :</source>
        <translation>拱形距离1 :</translation>
    </message>
    <message>
        <source>Arch Dist.2 :</source>
        <translation>拱形距离2 :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CPointTraceOptMultipleSelDlg</name>
    <message>
        <source>Multiple Select</source>
        <translation>多点选择</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Point Data</source>
        <translation>点数据</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>手臂类型</translation>
    </message>
    <message>
        <source>Multiple Select List</source>
        <translation>多点选择列表</translation>
    </message>
    <message>
        <source>Point is already selected.
Overwrite point?</source>
        <translation>已选择了点。
要覆盖吗?</translation>
    </message>
    <message>
        <source>NO DATA</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>Erace all point data int the multiple select list.
Do you want to continue?</source>
        <translation>将清除多点选择列表中的所有点数据。
要继续吗?</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanAccessLevelDialog</name>
    <message>
        <source>Access Level</source>
        <translation>访问级别</translation>
    </message>
    <message>
        <source>Level0 : Maintainer</source>
        <translation>级别0 : 维护人员</translation>
    </message>
    <message>
        <source>Level1 : Operator</source>
        <translation>级别1 : 操作员</translation>
    </message>
    <message>
        <source>Set Access Level</source>
        <translation>设置访问级别</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>密码 :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoClbSet</name>
    <message>
        <source>Auto Calibration - Step 6</source>
        <translation>自动校准 - 步骤 6</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>I will start this calibration.
The upper right corner of the camera field of view, the robot as reflected mark in the lower left will work.
Check around the safety, please press the [Start].</source>
        <translation>即将开始正式校准。
机器人将动作，使标记映在相机视野的右上角和左下角。
请确认周围安全后按 [开始]。</translation>
    </message>
    <message>
        <source>Calibration is now complete. click [Next] to continue.</source>
        <translation>校准已完成。请单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoClbTmp</name>
    <message>
        <source>Auto Calibration - Step 5</source>
        <translation>自动校准 - 步骤 5</translation>
    </message>
    <message>
        <source>Temporary Calibration</source>
        <translation>临时校准</translation>
    </message>
    <message>
        <source>I will start the provisional calibration.
X-axis of the robot coordinate from the current position, will operate the robot in each direction of the Y axis.
Check around the safety, please press the [Start].</source>
        <translation>即将开始临时校准。
机器人将从当前位置沿机器人坐标的 X 轴、Y 轴各方向动作。
请确认周围安全后按 [开始]。</translation>
    </message>
    <message>
        <source>Temporary calibration is now complete. click [Next] to continue.</source>
        <translation>临时校准已完成。请单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoInit</name>
    <message>
        <source>Auto Calibration - Step 2</source>
        <translation>自动校准 - 步骤 2</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Auto Calibration Setting</source>
        <translation>自动校准设定</translation>
    </message>
    <message>
        <source>Field Width</source>
        <translation>视野宽度</translation>
    </message>
    <message>
        <source>Conduct calibration settings and click [Next] to continue.</source>
        <translation>请进行校准设定，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Conduct auto calibration settings and click [Next] to continue.</source>
        <translation>请进行自动校准设定，然后单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoMark</name>
    <message>
        <source>Auto Calibration - Step 3</source>
        <translation>自动校准 - 步骤 3</translation>
    </message>
    <message>
        <source>Combined robot tip to the reference mark 0 and click [Next] to continue.</source>
        <translation>请将机器人前端对准基准标记 0，然后单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizAutoSearch</name>
    <message>
        <source>Auto Calibration - Step 4</source>
        <translation>自动校准 - 步骤 4</translation>
    </message>
    <message>
        <source>Base Mark 0</source>
        <translation>基准标记 0</translation>
    </message>
    <message>
        <source>Please the reference mark is manually moved to a position that is visible in the center of the visual field.</source>
        <translation>请手动将基准标记移动到视野中央可见的位置。</translation>
    </message>
    <message>
        <source>Please the reference mark is manually moved to a position that is visible in the center of the visual field. 
reference mark I was detected. click [Next] to continue.</source>
        <translation>请手动将基准标记移动到视野中央可见的位置。
已检测到基准标记。请单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizFinish</name>
    <message>
        <source>Auto Calibration - Finish</source>
        <translation>自动校准 - 完成</translation>
    </message>
    <message>
        <source>Calibration No.</source>
        <translation>校准编号</translation>
    </message>
    <message>
        <source>Robot No.</source>
        <translation>机器人编号</translation>
    </message>
    <message>
        <source>Camera Axis</source>
        <translation>相机轴</translation>
    </message>
    <message>
        <source>Camera Direction</source>
        <translation>相机方向</translation>
    </message>
    <message>
        <source>Scale Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Camera Angle</source>
        <translation>相机角度</translation>
    </message>
    <message>
        <source>Parameter1</source>
        <translation>参数1</translation>
    </message>
    <message>
        <source>Parameter2</source>
        <translation>参数2</translation>
    </message>
    <message>
        <source>H Pixel</source>
        <translation>H 像素</translation>
    </message>
    <message>
        <source>V Pixel</source>
        <translation>V 像素</translation>
    </message>
    <message>
        <source>Please check the calibration results. Please click the [Exit] if you sell to save.</source>
        <translation>请确认校准结果。如需保存，请单击 [完成]。</translation>
    </message>
    <message>
        <source>Save the settings?</source>
        <translation>是否保存设定?</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizManualInit</name>
    <message>
        <source>Manual Calibration - Step 2</source>
        <translation>手动校准 - 步骤 2</translation>
    </message>
    <message>
        <source>Conduct calibration settings and click [Next] to continue.</source>
        <translation>请进行校准设定，然后单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizManualMark</name>
    <message>
        <source>Manual Calibration - Step 4</source>
        <translation>手动校准 - 步骤 4</translation>
    </message>
    <message>
        <source>Combined robot tip to the reference mark 0 and click [Next] to continue.</source>
        <translation>请将机器人前端对准基准标记 0，然后单击 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Combined robot tip to the reference mark 1 and click [Next] to continue.</source>
        <translation>请将机器人前端对准基准标记 1，然后单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizManualSearch</name>
    <message>
        <source>Manual Calibration - Step 3</source>
        <translation>手动校准 - 步骤 3</translation>
    </message>
    <message>
        <source>Base Mark 0</source>
        <translation>基准标记 0</translation>
    </message>
    <message>
        <source>Base Mark 1</source>
        <translation>基准标记 1</translation>
    </message>
    <message>
        <source>Please reference mark 0,1 is manually moved to a position where it looks as shown in the illustration.</source>
        <translation>请手动将基准标记 0、1 移动到如图所示的位置。</translation>
    </message>
    <message>
        <source>Please reference mark 0,1 is manually moved to a position where it looks as shown in the illustration.
The reference mark I was detected. click [Next] to continue.</source>
        <translation>请手动将基准标记 0、1 移动到如图所示的位置。
已检测到基准标记。请单击 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizRunPage</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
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
        <translation>检测到</translation>
    </message>
    <message>
        <source>Undetection</source>
        <translation>未检测到</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanCalibrationWizStart</name>
    <message>
        <source>Calibration - Step 1</source>
        <translation>校准 - 步骤 1</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Mode selection:</source>
        <translation>模式选择:</translation>
    </message>
    <message>
        <source>Please register the reference mark in advance, as shown in Figure. 
mode is selected, please press the [Next]. 
during automatic calibration choice, I use only the reference mark 0.</source>
        <translation>请按图所示事先登录基准标记。
选择模式后，请按 [下一步]。
选择自动校准时，仅使用基准标记 0。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Old Password :</source>
        <translation>旧密码 :</translation>
    </message>
    <message>
        <source>New Password :</source>
        <translation>新密码 :</translation>
    </message>
    <message>
        <source>Confirm New Password :</source>
        <translation>确认新密码 :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanControllerCommSettingDlg</name>
    <message>
        <source>Controller Communication Setting</source>
        <translation>控制器通信设置</translation>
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
        <translation>波特率 :</translation>
    </message>
    <message>
        <source>Data Bit :</source>
        <translation>数据位 :</translation>
    </message>
    <message>
        <source>Stop Bit :</source>
        <translation>停止位 :</translation>
    </message>
    <message>
        <source>Parity Bit :</source>
        <translation>奇偶校验位 :</translation>
    </message>
    <message>
        <source>Flow Control :</source>
        <translation>流控制 :</translation>
    </message>
    <message>
        <source>Linefeed Code :</source>
        <translation>换行代码 :</translation>
    </message>
    <message>
        <source>RS232C</source>
        <translation>RS232C</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP 地址 :</translation>
    </message>
    <message>
        <source>Subnet Mask :</source>
        <translation>子网掩码 :</translation>
    </message>
    <message>
        <source>Default Gateway :</source>
        <translation>默认网关 :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>端口 :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanGripperGenDlg</name>
    <message>
        <source>Gripper Generation</source>
        <translation>夹爪生成</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>分配</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Use Robot Speed Setting</source>
        <translation>使用机器人速度设置</translation>
    </message>
    <message>
        <source>Gripper %1 :</source>
        <translation>夹爪 %1 :</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>机器人 %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Clear Assign</source>
        <translation>清除分配</translation>
    </message>
    <message>
        <source>Clear Model</source>
        <translation>清除型号</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error assign settings.</source>
        <translation>分配设置有误。</translation>
    </message>
    <message>
        <source>Error model settings.</source>
        <translation>型号设置有误。</translation>
    </message>
    <message>
        <source>Error Use Robot Speed Setting.</source>
        <translation>使用机器人速度设置有误。</translation>
    </message>
    <message>
        <source>It has been set correctly.</source>
        <translation>已正确设置。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanGripperOriginDlg</name>
    <message>
        <source>Origin - Gripper</source>
        <translation>原点复归 - 夹爪</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>执行</translation>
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
        <translation>选择点</translation>
    </message>
    <message>
        <source>Enter Point</source>
        <translation>输入位置</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Trace Type :</source>
        <translation>跟踪类型 :</translation>
    </message>
    <message>
        <source>Motion Type :</source>
        <translation>动作类型 :</translation>
    </message>
    <message>
        <source>P :</source>
        <translation>P :</translation>
    </message>
    <message>
        <source>Movement Speed :</source>
        <translation>移动速度 :</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>相对</translation>
    </message>
    <message>
        <source>The gripper moves at speed of &quot;&quot;Auto Speed&quot;&quot;.</source>
        <translation>夹爪以&quot;自动速度&quot;移动。</translation>
    </message>
    <message>
        <source>Gripper Point Trace (Robot %1)</source>
        <translation>夹爪点跟踪 (机器人 %1)</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Point is no selection.</source>
        <translation>未选择点。</translation>
    </message>
    <message>
        <source>Position has not been entered.</source>
        <translation>未输入位置。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanHandWizardFinish</name>
    <message>
        <source>Hand Wizard - Finish</source>
        <translation>手向导 - 完成</translation>
    </message>
    <message>
        <source>Hand Number :</source>
        <translation>手编号 :</translation>
    </message>
    <message>
        <source>Press [Finish] to set.</source>
        <translation>按 [完成] 进行设定。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanHandWizardMethod</name>
    <message>
        <source>Hand Wizard - Step2</source>
        <translation>手向导 - 步骤2</translation>
    </message>
    <message>
        <source>Hand Number :</source>
        <translation>手编号 :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanHandWizardPage1</name>
    <message>
        <source>Hand Wizard - Step1</source>
        <translation>手向导 - 步骤1</translation>
    </message>
    <message>
        <source>Select the desired options and press [Next] to continue.</source>
        <translation>请选择所需选项，然后按 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanInitializeDialog</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Point Comment</source>
        <translation>点注释</translation>
    </message>
    <message>
        <source>Point Name</source>
        <translation>点名称</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手爪</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>IO Name</source>
        <translation>IO名称</translation>
    </message>
    <message>
        <source>Area Check Output</source>
        <translation>区域检查输出</translation>
    </message>
    <message>
        <source>General Ethernet Port</source>
        <translation>通用以太网端口</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Initialize All</source>
        <translation>全部初始化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Initialized data cannot be recovered.
Initialize the selected data?</source>
        <translation>初始化的数据无法恢复。
要初始化所选数据吗？</translation>
    </message>
    <message>
        <source>Memory initialization completed successfully.</source>
        <translation>内存初始化已成功完成。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanLogDialog</name>
    <message>
        <source>Improper Mode</source>
        <translation>不当模式</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Programming Box</source>
        <translation>编程器</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>发生位置</translation>
    </message>
    <message>
        <source>Operation Mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Program No.</source>
        <translation>程序编号</translation>
    </message>
    <message>
        <source>Execution Line</source>
        <translation>执行行</translation>
    </message>
    <message>
        <source>Point No.</source>
        <translation>点编号</translation>
    </message>
    <message>
        <source>Parallel Input</source>
        <translation>并行输入</translation>
    </message>
    <message>
        <source>Parallel Output</source>
        <translation>并行输出</translation>
    </message>
    <message>
        <source>Serial Input</source>
        <translation>串行输入</translation>
    </message>
    <message>
        <source>Serial Output</source>
        <translation>串行输出</translation>
    </message>
    <message>
        <source>Alarm History File</source>
        <translation>报警履历文件</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>报警履历</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Alarm No.</source>
        <translation>报警编号</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Error Occurrence Position (Unit : Pulse)</source>
        <translation>错误发生位置 (单位 : 脉冲)</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>手臂类型</translation>
    </message>
    <message>
        <source>Alarm Detail Information</source>
        <translation>报警详细信息</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Completed.</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>File open failed.</source>
        <translation>文件打开失败。</translation>
    </message>
    <message>
        <source>Format is invalid.</source>
        <translation>格式无效。</translation>
    </message>
    <message>
        <source>Open Alarm History File</source>
        <translation>打开报警履历文件</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanOriginAllDlg</name>
    <message>
        <source>Origin (All)</source>
        <translation>原点复归 (全部)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>电机类型</translation>
    </message>
    <message>
        <source>incremental</source>
        <translation>增量型</translation>
    </message>
    <message>
        <source>absolute</source>
        <translation>绝对型</translation>
    </message>
    <message>
        <source>Select axis of return to origin is incomplete.</source>
        <translation>选择原点复归未完成的轴</translation>
    </message>
    <message>
        <source>Status - Robot</source>
        <translation>状态 - 机器人</translation>
    </message>
    <message>
        <source>Status - Gripper</source>
        <translation>状态 - 夹爪</translation>
    </message>
    <message>
        <source>Motor type is not selected. Please select the motor type.</source>
        <translation>未选择电机类型。请选择电机类型。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanOriginDialog</name>
    <message>
        <source>All axes</source>
        <translation>所有轴</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>电机类型</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对型</translation>
    </message>
    <message>
        <source>Incremental</source>
        <translation>增量型</translation>
    </message>
    <message>
        <source>Select axis of return to origin is incomplete.</source>
        <translation>选择原点复归未完成的轴</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Individual axis</source>
        <translation>单轴</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Position Adjust</source>
        <translation>位置调整</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>基准值</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Origin (Robot%1)</source>
        <translation>原点复归 (机器人%1)</translation>
    </message>
    <message>
        <source>Motor type is not selected. Please select the motor type.</source>
        <translation>未选择电机类型。请选择电机类型。</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>扭矩</translation>
    </message>
    <message>
        <source>ZR Torque</source>
        <translation>ZR扭矩</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanPalletWizardPage1</name>
    <message>
        <source>Pallet Wizard</source>
        <translation>托盘向导</translation>
    </message>
    <message>
        <source>Pallet Number:</source>
        <translation>托盘编号:</translation>
    </message>
    <message>
        <source>Pallet Dimension:</source>
        <translation>托盘维数:</translation>
    </message>
    <message>
        <source>Start point number:</source>
        <translation>起始点编号:</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Select the pallet number and dimension of this pallet and press [Next] to continue.</source>
        <translation>请选择托盘编号及该托盘的维数，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the NX(Number of points in the X-axis direction) and NY and NZ and press [Next] to continue.</source>
        <translation>请输入 NX (X 轴方向的点数)、NY 和 NZ，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the start point number to be used and press [Next] to continue.</source>
        <translation>请输入要使用的起始点编号，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Press [Next] to calculate.</source>
        <translation>按 [下一步] 进行计算。</translation>
    </message>
    <message>
        <source>Press [Finish] to set.</source>
        <translation>按 [完成] 进行设定。</translation>
    </message>
    <message>
        <source>Enter the value of P%1  or move the robot to P%1 and press [Next] to continue.</source>
        <translation>请输入 P%1 的值或将机器人移动到 P%1，然后按 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanPgmDirDlg</name>
    <message>
        <source>Program Directory</source>
        <translation>程序目录</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Byte</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Attrib. Change</source>
        <translation>更改属性</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Programs :</source>
        <translation>程序数 :</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanSequenceExecutionFlagDialog</name>
    <message>
        <source>Sequence Execution Flag</source>
        <translation>顺序执行标志</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Output Reset Enable</source>
        <translation>启用输出复位</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanShiftWizardFinish</name>
    <message>
        <source>Shift Wizard - Finish</source>
        <translation>偏移向导 - 完成</translation>
    </message>
    <message>
        <source>Shift Number :</source>
        <translation>偏移编号 :</translation>
    </message>
    <message>
        <source>Press [Finish] to set.</source>
        <translation>按 [完成] 进行设定。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanShiftWizardMethod</name>
    <message>
        <source>Select the shift number and press [Next] to continue.</source>
        <translation>请选择偏移编号，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Move the robot to Point1(shift coordinate origin) and press [Next] to continue.</source>
        <translation>请将机器人移动到 Point1 (偏移坐标原点)，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Move the robot to Point2 and press [Next] to continue.</source>
        <translation>请将机器人移动到 Point2，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Select Coordinate Direction and press [Next] to continue.</source>
        <translation>请选择坐标方向，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Press [Next] to calculate.</source>
        <translation>按 [下一步] 进行计算。</translation>
    </message>
    <message>
        <source>Move the robot to Point1 and press [Next] to continue.</source>
        <translation>请将机器人移动到 Point1，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the value of Point1 and press [Next] to continue.</source>
        <translation>请输入 Point1 的值，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Enter the value of Point2 and press [Next] to continue.</source>
        <translation>请输入 Point2 的值，然后按 [下一步] 继续。</translation>
    </message>
    <message>
        <source>Shift Wizard - Step2</source>
        <translation>偏移向导 - 步骤2</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Shift Number :</source>
        <translation>偏移编号 :</translation>
    </message>
    <message>
        <source>Point 1 (1st P)</source>
        <translation>点 1 (第1个 P)</translation>
    </message>
    <message>
        <source>Point 2 (2nd P)</source>
        <translation>点 2 (第2个 P)</translation>
    </message>
    <message>
        <source>Coordinate Direction</source>
        <translation>坐标方向</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanShiftWizardPage1</name>
    <message>
        <source>Shift Wizard - Step1</source>
        <translation>偏移向导 - 步骤1</translation>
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
        <translation>请选择所需选项，然后按 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWiz3Pt</name>
    <message>
        <source>Standard Coordinate Setup - Step 2</source>
        <translation>标准坐标设定 - 步骤 2</translation>
    </message>
    <message>
        <source>Select Axis Direction:</source>
        <translation>选择轴方向:</translation>
    </message>
    <message>
        <source>Distance Between P1 and P3(mm):</source>
        <translation>P1 与 P3 之间的距离 (mm):</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWiz4Pt</name>
    <message>
        <source>Standard Coordinate Setup - Step 2</source>
        <translation>标准坐标设定 - 步骤 2</translation>
    </message>
    <message>
        <source>Point %1(mm):</source>
        <translation>点 %1 (mm):</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWizFinish</name>
    <message>
        <source>Standard Coordinate Setup - Finish</source>
        <translation>标准坐标设定 - 完成</translation>
    </message>
    <message>
        <source>Arm Length(mm):</source>
        <translation>臂长 (mm):</translation>
    </message>
    <message>
        <source>Offset(pulse):</source>
        <translation>偏移 (脉冲):</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWizMethod</name>
    <message>
        <source>Enter P%1&gt;&gt;</source>
        <translation>获取 P%1&gt;&gt;</translation>
    </message>
    <message>
        <source>Please enter the value.</source>
        <translation>请输入数值。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWizSimple</name>
    <message>
        <source>Standard Coordinate Setup - Step 2</source>
        <translation>标准坐标设定 - 步骤 2</translation>
    </message>
    <message>
        <source>Arm Length(mm):</source>
        <translation>臂长 (mm):</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanStdCoordWizStart</name>
    <message>
        <source>Standard Coordinate Setup - Step 1</source>
        <translation>标准坐标设定 - 步骤 1</translation>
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
        <translation>简易</translation>
    </message>
    <message>
        <source>Select the desired options and press [Next] to continue.</source>
        <translation>请选择所需选项，然后按 [下一步] 继续。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanSystemCheckDialog</name>
    <message>
        <source>System Check</source>
        <translation>系统检查</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Alarm Reset</source>
        <translation>报警复位</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>System Check OK !!</source>
        <translation>系统检查正常 !!</translation>
    </message>
    <message>
        <source>Reset Alarm?</source>
        <translation>是否复位报警?</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanSystemPropertyDialog</name>
    <message>
        <source>System Property</source>
        <translation>系统属性</translation>
    </message>
    <message>
        <source>Gripper:</source>
        <translation>夹爪:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>Configure:</source>
        <translation>配置:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>选项:</translation>
    </message>
    <message>
        <source>Robot:</source>
        <translation>机器人:</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanULM5CommSettingDlg</name>
    <message>
        <source>uLM5 Communication Settings</source>
        <translation>uLM5 通信设置</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>IP 地址 :</translation>
    </message>
    <message>
        <source>Subnet Mask :</source>
        <translation>子网掩码 :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>端口 :</translation>
    </message>
    <message>
        <source>Port for Armdeck:</source>
        <translation>Armdeck 用端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::CZanVariableAvailableDlg</name>
    <message>
        <source>Variable - Available</source>
        <translation>变量 - 可用</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenAssignDriverDialog</name>
    <message>
        <source>Assign Driver</source>
        <translation>分配驱动器</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>机器人 %1</translation>
    </message>
    <message>
        <source>Reset All Assigned Driver</source>
        <translation>解除所有驱动器分配</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>无驱动器</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenConfigDialog</name>
    <message>
        <source>Build Controller Configuration</source>
        <translation>生成控制器配置</translation>
    </message>
    <message>
        <source>Linked Controller</source>
        <translation>连接的控制器</translation>
    </message>
    <message>
        <source>Build Config</source>
        <translation>生成配置</translation>
    </message>
    <message>
        <source>Reset Config</source>
        <translation>重置配置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Executing the &quot;Reset&quot; will clear the configuration of the driver, robot and axis.
Do you want to execute the &quot;Reset&quot;?</source>
        <translation>执行“重置”将清除驱动器、机器人和轴的配置。
是否执行“重置”？</translation>
    </message>
    <message>
        <source>Do you want to execute the &quot;Build Config&quot;?</source>
        <translation>是否执行“生成配置”？</translation>
    </message>
    <message>
        <source>Reset completed successfully.</source>
        <translation>重置已成功完成。</translation>
    </message>
    <message>
        <source>Build completed successfully.</source>
        <translation>配置生成已成功完成。</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenRobotDialog</name>
    <message>
        <source>Generation Robot, Axis</source>
        <translation>生成机器人、轴</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>机器人 %1</translation>
    </message>
    <message>
        <source>Reset Generation</source>
        <translation>重置生成</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>All Robot</source>
        <translation>全部机器人</translation>
    </message>
    <message>
        <source>XY Robot</source>
        <translation>XY 机器人</translation>
    </message>
    <message>
        <source>SCARA Robot</source>
        <translation>SCARA 机器人</translation>
    </message>
    <message>
        <source>no driver</source>
        <translation>无驱动器</translation>
    </message>
</context>
<context>
    <name>gui::zan::dlg::generation::CZanGenRobotTabDialog</name>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>类别:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Coord. At.</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>堆叠</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>双</translation>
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
        <translation>生成控制器配置</translation>
    </message>
    <message>
        <source>Assign Driver</source>
        <translation>分配驱动器</translation>
    </message>
    <message>
        <source>Generation Robot, Axis</source>
        <translation>生成机器人、轴</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>gui::zan::frame::CZanTargetFrame</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>Data Transfer</source>
        <translation>数据传输</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reload DIR</source>
        <translation>重新读取 DIR</translation>
    </message>
    <message>
        <source>Reload CFG</source>
        <translation>重新读取 CFG</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Alarm History</source>
        <translation>报警历史</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <source>Origin(All)</source>
        <translation>原点复归(全部)</translation>
    </message>
    <message>
        <source>Origin(Robot)</source>
        <translation>原点复归(机器人)</translation>
    </message>
    <message>
        <source>Origin(Gripper)</source>
        <translation>原点复归(夹爪)</translation>
    </message>
    <message>
        <source>Jog</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Jog(Gripper)</source>
        <translation>点动(夹爪)</translation>
    </message>
    <message>
        <source>Point Trace</source>
        <translation>点位跟踪</translation>
    </message>
    <message>
        <source>Trace(Gripper)</source>
        <translation>跟踪(夹爪)</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点位</translation>
    </message>
    <message>
        <source>Std.Coordinate</source>
        <translation>标准坐标</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手部</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>Area Check</source>
        <translation>区域检查</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Calibration Wizard</source>
        <translation>校准向导</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>New Program</source>
        <translation>新建程序</translation>
    </message>
    <message>
        <source>Syntax Check</source>
        <translation>语法检查</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Break Point</source>
        <translation>断点</translation>
    </message>
    <message>
        <source>Input/Output</source>
        <translation>输入/输出</translation>
    </message>
    <message>
        <source>Find Result</source>
        <translation>查找结果</translation>
    </message>
    <message>
        <source>Sequence Flag</source>
        <translation>顺序标志</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Gripper Status</source>
        <translation>夹爪状态</translation>
    </message>
    <message>
        <source>Current Position</source>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>输入输出</translation>
    </message>
    <message>
        <source>Opt.Board Enable</source>
        <translation>选件板启用</translation>
    </message>
    <message>
        <source>Opt.Board</source>
        <translation>选件板</translation>
    </message>
    <message>
        <source>Gripper</source>
        <translation>夹爪</translation>
    </message>
    <message>
        <source>Gen.Ethernet</source>
        <translation>通用以太网</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Controller Monitor</source>
        <translation>控制器监视</translation>
    </message>
    <message>
        <source>O&amp;rigin(Gripper)...</source>
        <translation>原点复归(夹爪)(&amp;R)...</translation>
    </message>
    <message>
        <source>Jo&amp;g(Gripper)</source>
        <translation>点动(夹爪)(&amp;G)</translation>
    </message>
    <message>
        <source>Point &amp;Trace(Gripper)...</source>
        <translation>点位跟踪(夹爪)(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Gripper Status</source>
        <translation>夹爪状态(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Gripper</source>
        <translation>夹爪(&amp;G)</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Vision Unit Communication Setting...</source>
        <translation>视觉单元通信设置...</translation>
    </message>
    <message>
        <source>Reset Alarm?</source>
        <translation>要复位报警吗?</translation>
    </message>
    <message>
        <source>For during reconnecting, can not run.</source>
        <translation>正在重新连接，无法执行。</translation>
    </message>
    <message>
        <source>During the configuration reading of the robot, can not run.</source>
        <translation>正在读取机器人配置，无法执行。</translation>
    </message>
    <message>
        <source>Connection Error.</source>
        <translation>通信错误。</translation>
    </message>
    <message>
        <source>Do you want to disconnect the communication with the controller?</source>
        <translation>要断开与控制器的通信吗?</translation>
    </message>
    <message>
        <source>Reconnect to the controller. 
If the configuration is changed, the screen may be adjusted. </source>
        <translation>将重新连接控制器。
如果配置已更改，画面可能会调整。</translation>
    </message>
    <message>
        <source>Failed to reconnect.</source>
        <translation>重新连接失败。</translation>
    </message>
    <message>
        <source>COM port can not be found.</source>
        <translation>找不到 COM 端口。</translation>
    </message>
    <message>
        <source>Access denied.
There is a possibility COM port is in use.</source>
        <translation>访问被拒绝。
COM 端口可能正在使用中。</translation>
    </message>
    <message>
        <source>MAC Address mismatch.</source>
        <translation>MAC 地址不一致。</translation>
    </message>
    <message>
        <source>Reload the controller configuration. 
If the configuration is changed, the screen may be adjusted.</source>
        <translation>将重新读取控制器配置。
如果配置已更改，画面可能会调整。</translation>
    </message>
    <message>
        <source>Task No:%1
%2</source>
        <translation>任务号:%1
%2</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>机器人 %1</translation>
    </message>
    <message>
        <source>Shift %1</source>
        <translation>偏移 %1</translation>
    </message>
    <message>
        <source>Hand %1</source>
        <translation>手部 %1</translation>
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
        <translation>自动速度(%)</translation>
    </message>
    <message>
        <source>Arm Type</source>
        <translation>手臂类型</translation>
    </message>
    <message>
        <source>Displaying Standard Coordinate wizard, you can&apos;t change the robot.</source>
        <translation>正在显示标准坐标向导，无法更改机器人。</translation>
    </message>
    <message>
        <source>Change the setting for auto speed?</source>
        <translation>要更改自动速度的设置吗?</translation>
    </message>
    <message>
        <source>Breakpoint</source>
        <translation>断点</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanBreakpointPane</name>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>确定要删除吗?</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanFindResultPane</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanSyntaxCheckPane</name>
    <message>
        <source>DO Name</source>
        <translation>DO名称</translation>
    </message>
    <message>
        <source>SO Name</source>
        <translation>SO名称</translation>
    </message>
    <message>
        <source>DI Name</source>
        <translation>DI名称</translation>
    </message>
    <message>
        <source>SI Name</source>
        <translation>SI名称</translation>
    </message>
    <message>
        <source>Program[%1:%2]</source>
        <translation>程序[%1:%2]</translation>
    </message>
    <message>
        <source>Point Name</source>
        <translation>点名称</translation>
    </message>
    <message>
        <source>Total Error : %1</source>
        <translation>错误合计 : %1</translation>
    </message>
    <message>
        <source>Number of errors has exceeded 100. Syntax check has been interrupted.</source>
        <translation>错误数已超过100。语法检查已中断。</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanTaskPane</name>
    <message>
        <source>Program isn&apos;t registered to the task.
Please select the program you want to register to the task.</source>
        <translation>任务中未注册程序。
请选择要注册到任务的程序。</translation>
    </message>
</context>
<context>
    <name>gui::zan::tree::CZanTargetTreeCtrl</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>You can&apos;t rename while opening program editor.</source>
        <translation>程序编辑器打开期间无法重命名。</translation>
    </message>
    <message>
        <source>The chosen program name already exists.</source>
        <translation>所选程序名已存在。</translation>
    </message>
    <message>
        <source>You can not copy the program.
The maximum number of programs is 100.</source>
        <translation>无法复制程序。
程序的最大数量为100。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>确定要删除吗?</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanGripperStatusView</name>
    <message>
        <source>BUSY</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>INPOS</source>
        <translation>到位</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>ZON</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>ORIGIN</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>SERVO</source>
        <translation>伺服</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanIOFormView</name>
    <message>
        <source>Servo ON input</source>
        <translation>伺服ON输入</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Sequence control</source>
        <translation>顺序控制</translation>
    </message>
    <message>
        <source>Automatic operation start</source>
        <translation>自动运行启动</translation>
    </message>
    <message>
        <source>Return-to-origin (for INC axis)</source>
        <translation>原点复归(INC轴用)</translation>
    </message>
    <message>
        <source>Program reset input</source>
        <translation>程序复位输入</translation>
    </message>
    <message>
        <source>Alarm reset input</source>
        <translation>报警复位输入</translation>
    </message>
    <message>
        <source>Return-to-origin (for ABS axis)</source>
        <translation>原点复归(ABS轴用)</translation>
    </message>
    <message>
        <source>CPU OK</source>
        <translation>CPU正常</translation>
    </message>
    <message>
        <source>Servo-on output</source>
        <translation>伺服ON输出</translation>
    </message>
    <message>
        <source>Alarm output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>AUTO mode output</source>
        <translation>AUTO模式输出</translation>
    </message>
    <message>
        <source>Return-to-origin complete</source>
        <translation>原点复归完成</translation>
    </message>
    <message>
        <source>Sequence program-in-progress</source>
        <translation>顺序程序执行中</translation>
    </message>
    <message>
        <source>Robot program-in-progress</source>
        <translation>机器人程序执行中</translation>
    </message>
    <message>
        <source>Program reset status output</source>
        <translation>程序复位状态输出</translation>
    </message>
    <message>
        <source>Warning output</source>
        <translation>警告输出</translation>
    </message>
    <message>
        <source>Emergency stop input</source>
        <translation>紧急停止输入</translation>
    </message>
    <message>
        <source>General-purpose input</source>
        <translation>通用输入</translation>
    </message>
    <message>
        <source>General-purpose output</source>
        <translation>通用输出</translation>
    </message>
    <message>
        <source>Data has been changed.
Would you like to save the changes before closing?</source>
        <translation>数据已更改。
关闭前是否保存更改?</translation>
    </message>
    <message>
        <source>Name check is not executed.
If there is name duplication, name only enabled that was last edited and other duplicate name will delete.
Do you want to continue?</source>
        <translation>尚未执行名称检查。
如果名称重复,只有最后编辑的名称有效,其他重复的名称将被删除。
是否继续?</translation>
    </message>
    <message>
        <source>The name of %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.
The language setting chooses the code page.
Nothing was written.</source>
        <translation>%1 的名称中的字符“%2”无法用代码页 %3 表示。
代码页由语言设置决定。
未写入任何内容。</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanInputOutputFormView</name>
    <message>
        <source>Failed.</source>
        <translation>失败。</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>INPUT/PRINT using channel</source>
        <translation>INPUT/PRINT使用通道</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanJogFormView</name>
    <message>
        <source>Setting of &quot;Inch Dist.&quot; has changed. Save the change?
(Axis does not move.)</source>
        <translation>“寸动距离”的设置已更改。是否保存更改?
(轴不会移动。)</translation>
    </message>
    <message>
        <source>Setting of &quot;Speed&quot; and &quot;Inch Dist.&quot; has changed. Save the changes?
(Axis does not move.)</source>
        <translation>“速度”和“寸动距离”的设置已更改。是否保存更改?
(轴不会移动。)</translation>
    </message>
    <message>
        <source>Setting of &quot;Speed&quot; has changed. Save the change?
(Axis does not move.)</source>
        <translation>“速度”的设置已更改。是否保存更改?
(轴不会移动。)</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanJogSettingsView</name>
    <message>
        <source>pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>单位:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Inch Dist. :</source>
        <translation>寸动距离:</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanMonitorFormView</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation>报警:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>紧急停止</translation>
    </message>
    <message>
        <source>Whole Servo</source>
        <translation>全轴伺服</translation>
    </message>
    <message>
        <source>Origin Complete</source>
        <translation>原点复归完成</translation>
    </message>
    <message>
        <source>Sequence Running</source>
        <translation>顺序程序运行中</translation>
    </message>
    <message>
        <source>Improper Mode</source>
        <translation>不当模式</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Operable</source>
        <translation>可操作</translation>
    </message>
    <message>
        <source>Inoperable</source>
        <translation>不可操作</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanOptEnableGridView</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanPgmEditView</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Data has been changed.
Changes will be discarded but Are you sure?</source>
        <translation>数据已更改。
更改将被放弃，确定吗?</translation>
    </message>
    <message>
        <source>Because the program is more than 9999 lines, you can not save.</source>
        <translation>程序超过9999行，无法保存。</translation>
    </message>
    <message>
        <source>You can not save the program.
The maximum number of programs is 100.</source>
        <translation>无法保存程序。
程序的最大数量为100。</translation>
    </message>
    <message>
        <source>Data has been changed.
Save to a file before get the controller data?
If selected [No], the changed data discard.</source>
        <translation>数据已更改。
获取控制器数据前是否保存到文件?
如果选择[否]，更改的数据将被放弃。</translation>
    </message>
    <message>
        <source>Data has been changed.
Would you like to save the changes before closing?</source>
        <translation>数据已更改。
关闭前是否保存更改?</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>跳过子程序</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>RunTo</source>
        <translation>运行到</translation>
    </message>
    <message>
        <source>SEQ CMPL</source>
        <translation>顺序编译</translation>
    </message>
    <message>
        <source>SyntaxCheck</source>
        <translation>语法检查</translation>
    </message>
    <message>
        <source>Exec Line</source>
        <translation>执行行</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>COMMON</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Function Selector</source>
        <translation>函数选择器</translation>
    </message>
    <message>
        <source>Program has been modified.
Do you want to save?</source>
        <translation>程序已被修改。
要保存吗?</translation>
    </message>
    <message>
        <source>Line %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.
The language setting chooses the code page.
The program was not saved.</source>
        <translation>第 %1 行的字符“%2”无法用代码页 %3 表示。
代码页由语言设置决定。
程序未保存。</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanPntGridView</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Name check is not executed.
If there is name duplication, name only enabled that was last edited and other duplicate name will delete.
Do you want to continue?</source>
        <translation>未执行名称检查。
如果名称重复，只有最后编辑的名称有效，其他重复的名称将被删除。
是否继续?</translation>
    </message>
    <message>
        <source>Robot %1</source>
        <translation>机器人 %1</translation>
    </message>
    <message>
        <source>Teach current position to P%1?</source>
        <translation>是否将当前位置示教到 P%1?</translation>
    </message>
    <message>
        <source>Teach Point</source>
        <translation>示教点</translation>
    </message>
    <message>
        <source>Teach Gripper Point</source>
        <translation>示教夹爪点</translation>
    </message>
    <message>
        <source>The name of point %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.</source>
        <translation>点 %1 的名称中的字符“%2”无法用代码页 %3 表示。</translation>
    </message>
    <message>
        <source>The comment of point %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.</source>
        <translation>点 %1 的注释中的字符“%2”无法用代码页 %3 表示。</translation>
    </message>
    <message>
        <source>The language setting chooses the code page.
Nothing was written.</source>
        <translation>代码页由语言设置决定。
未写入任何内容。</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanPrmGridView</name>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Robot%1</source>
        <translation>机器人%1</translation>
    </message>
    <message>
        <source>Gripper %1</source>
        <translation>夹爪 %1</translation>
    </message>
    <message>
        <source>Ch%1</source>
        <translation>通道%1</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Parameters that can not be changed at Servo ON is included.
Please do save it OFF the servo.</source>
        <translation>包含伺服ON时无法更改的参数。
请在伺服OFF后保存。</translation>
    </message>
    <message>
        <source>Parameter has been changed.
Please switch the tab after save.</source>
        <translation>参数已更改。
请保存后再切换选项卡。</translation>
    </message>
</context>
<context>
    <name>gui::zan::view::CZanSIOWFormView</name>
    <message>
        <source>Display Unit :</source>
        <translation>显示单位 :</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>16进制</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>10进制</translation>
    </message>
    <message>
        <source>Invalid Value</source>
        <translation>无效值</translation>
    </message>
</context>
<context>
    <name>gui::zan::pane::CZanVariablePane</name>
    <message>
        <source>The value of %1 holds the character &quot;%2&quot;, which the code page %3 cannot hold.
The language setting chooses the code page.
Nothing was sent.</source>
        <translation>%1 的值中的字符“%2”无法用代码页 %3 表示。
代码页由语言设置决定。
未发送任何内容。</translation>
    </message>
</context>
<context>
    <name>gui::common::widget::CIpAddressEdit</name>
    <message>
        <source>Enter the IP address as four numbers from 0 to 255 separated by dots.</source>
        <translation>请输入由点分隔的 4 个 0 到 255 之间的数字作为 IP 地址。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid IP address.</source>
        <translation>“%1”不是有效的 IP 地址。</translation>
    </message>
</context>
</TS>
