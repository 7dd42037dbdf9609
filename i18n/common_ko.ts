<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="96"/>
        <source>Downloading Crash Report from Device</source>
        <translation>장치에서 충돌 보고서 다운로드 중</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="98"/>
        <source>Download Failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="101"/>
        <source>Uploading Crash Report to Server</source>
        <translation>서버에 충돌 보고서 업로드 중</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="103"/>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="105"/>
        <source>Upload Failed</source>
        <translation>업로드 실패</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="41"/>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="89"/>
        <source>Show Groups</source>
        <translation>그룹 표시</translation>
    </message>
</context>
<context>
    <name>ConfigFileButton</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="36"/>
        <source>Save failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="37"/>
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
</context>
<context>
    <name>CvColorEdit</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvColorEdit.qml" line="68"/>
        <source>Please choose a color</source>
        <translation>색상을 선택하세요</translation>
    </message>
</context>
<context>
    <name>CvConfirmButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="11"/>
        <source>Are you sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="12"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="13"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CvConfirmPopup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="9"/>
        <source>Are you sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="10"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="11"/>
        <source>No</source>
        <translation>아니요</translation>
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
        <translation>플롯 설정 편집</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetup.qml" line="28"/>
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="70"/>
        <source>Y Axis Min</source>
        <translation>Y축 최소</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="83"/>
        <source>Y Axis Max</source>
        <translation>Y축 최대</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="96"/>
        <source>Autoscale</source>
        <translation>자동 스케일</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Channel %1</source>
        <translation>채널 %1</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="125"/>
        <source>Available Channels:</source>
        <translation>사용 가능한 채널:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="131"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="186"/>
        <source>Selected Channels:</source>
        <translation>선택한 채널:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="236"/>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
</context>
<context>
    <name>CvFileDialog</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileDialog.qml" line="29"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>CvFileExplorer</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="116"/>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="124"/>
        <source>Clone</source>
        <translation>복제</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="128"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="136"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>CvFilterComboBox</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFilterComboBox.qml" line="266"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFilterComboBox.qml" line="310"/>
        <source>Engine Speed</source>
        <translation>엔진 회전수</translation>
    </message>
</context>
<context>
    <name>CvFontIconButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="21"/>
        <source>Are you sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="22"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="23"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CvStyleEditor</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="46"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="52"/>
        <source>Reset (restart software after clicking)</source>
        <translation>초기화 (클릭 후 프로그램 재시작)</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="655"/>
        <location filename="../app/common/src/service/datalogger.cpp" line="680"/>
        <source>Unable to save log file %1: %2</source>
        <translation>로그 파일 %1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="740"/>
        <source>Unable to open log file %1: %2</source>
        <translation>로그 파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="748"/>
        <source>Unable to load log file %1: %2</source>
        <translation>로그 파일 %1을(를) 불러올 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="795"/>
        <source>Unable to load log22 file: %1 records of %2 channels are too many</source>
        <translation>log22 파일을 불러올 수 없습니다: 레코드 %1개 × 채널 %2개는 데이터가 너무 많습니다</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="156"/>
        <source>Paste Here</source>
        <translation>여기에 붙여넣기</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="167"/>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="191"/>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="179"/>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="187"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="196"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <location filename="../modules/Corvak/Views/HelpView.qml" line="23"/>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="25"/>
        <source>Data Channels</source>
        <translation>데이터 채널</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="39"/>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="18"/>
        <source>just now</source>
        <translation>방금</translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="20"/>
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="22"/>
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="23"/>
        <source>over an hour ago</source>
        <translation>1시간 이상 전</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="45"/>
        <source>Event List</source>
        <translation>이벤트 목록</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="122"/>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
</TS>
