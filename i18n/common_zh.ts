<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="96"/>
        <source>Downloading Crash Report from Device</source>
        <translation>正在从设备下载崩溃报告</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="98"/>
        <source>Download Failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="101"/>
        <source>Uploading Crash Report to Server</source>
        <translation>正在将崩溃报告上传到服务器</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="103"/>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="105"/>
        <source>Upload Failed</source>
        <translation>上传失败</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="41"/>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="89"/>
        <source>Show Groups</source>
        <translation>显示分组</translation>
    </message>
</context>
<context>
    <name>ConfigFileButton</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="36"/>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="37"/>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
</context>
<context>
    <name>CvColorEdit</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvColorEdit.qml" line="68"/>
        <source>Please choose a color</source>
        <translation>请选择颜色</translation>
    </message>
</context>
<context>
    <name>CvConfirmButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="11"/>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="12"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="13"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CvConfirmPopup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="9"/>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="10"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="11"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlot</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlot.qml" line="145"/>
        <source>%1ms/div</source>
        <translation>%1ms/div</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlot.qml" line="155"/>
        <source>Edit Plot Settings</source>
        <translation>编辑曲线图设置</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetup.qml" line="28"/>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="70"/>
        <source>Y Axis Min</source>
        <translation>Y轴最小值</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="83"/>
        <source>Y Axis Max</source>
        <translation>Y轴最大值</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="96"/>
        <source>Autoscale</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="125"/>
        <source>Available Channels:</source>
        <translation>可用通道:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="131"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="186"/>
        <source>Selected Channels:</source>
        <translation>已选通道:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="236"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>CvFileDialog</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileDialog.qml" line="29"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CvFileExplorer</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="116"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="124"/>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="128"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="136"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CvFilterComboBox</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFilterComboBox.qml" line="266"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFilterComboBox.qml" line="310"/>
        <source>Engine Speed</source>
        <translation>发动机转速</translation>
    </message>
</context>
<context>
    <name>CvFontIconButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="21"/>
        <source>Are you sure?</source>
        <translation>确定吗？</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="22"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="23"/>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CvStyleEditor</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="46"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="52"/>
        <source>Reset (restart software after clicking)</source>
        <translation>重置 (点击后请重启软件)</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="655"/>
        <location filename="../app/common/src/service/datalogger.cpp" line="680"/>
        <source>Unable to save log file %1: %2</source>
        <translation>无法保存日志文件 %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="740"/>
        <source>Unable to open log file %1: %2</source>
        <translation>无法打开日志文件 %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="748"/>
        <source>Unable to load log file %1: %2</source>
        <translation>无法加载日志文件 %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="795"/>
        <source>Unable to load log22 file: %1 records of %2 channels are too many</source>
        <translation>无法加载 log22 文件: %1 条记录 × %2 个通道，数据量过大</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="156"/>
        <source>Paste Here</source>
        <translation>粘贴到此处</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="167"/>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="191"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="179"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="187"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="196"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <location filename="../modules/Corvak/Views/HelpView.qml" line="23"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="25"/>
        <source>Data Channels</source>
        <translation>数据通道</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="39"/>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="18"/>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="20"/>
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="22"/>
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="23"/>
        <source>over an hour ago</source>
        <translation>一个多小时前</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="45"/>
        <source>Event List</source>
        <translation>事件列表</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="122"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
</TS>
