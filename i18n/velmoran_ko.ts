<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ChatOverlay</name>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="80"/>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="93"/>
        <source>Show messages</source>
        <translation>메시지 표시</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="93"/>
        <source>Hide messages</source>
        <translation>메시지 숨기기</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="101"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="202"/>
        <source>Send</source>
        <translation>전송</translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="23"/>
        <source>New Grid</source>
        <translation>새 그리드</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="30"/>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="75"/>
        <source>Data Grid Setup</source>
        <translation>데이터 그리드 설정</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="90"/>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="98"/>
        <source>Unnamed Group</source>
        <translation>이름 없는 그룹</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="103"/>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="107"/>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="110"/>
        <location filename="../qml/DataGridSetup.qml" line="125"/>
        <source>Grid Group (*.gridgroup)</source>
        <translation>그리드 그룹 (*.gridgroup)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="116"/>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="122"/>
        <source>Save Group</source>
        <translation>그룹 저장</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="130"/>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="145"/>
        <source>Grids</source>
        <translation>그리드</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="153"/>
        <source>Unnamed Grid</source>
        <translation>이름 없는 그리드</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="157"/>
        <source>Add Grid</source>
        <translation>그리드 추가</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="161"/>
        <source>Import Grid</source>
        <translation>그리드 가져오기</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="164"/>
        <location filename="../qml/DataGridSetup.qml" line="179"/>
        <source>Data Grid (*.datagrid)</source>
        <translation>데이터 그리드 (*.datagrid)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="170"/>
        <source>Grid Name</source>
        <translation>그리드 이름</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="176"/>
        <source>Save Grid</source>
        <translation>그리드 저장</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="184"/>
        <source>Delete Grid</source>
        <translation>그리드 삭제</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="198"/>
        <source>Grid Layout</source>
        <translation>그리드 레이아웃</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="202"/>
        <source>Rows</source>
        <translation>행 수</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="210"/>
        <source>Columns</source>
        <translation>열 수</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <location filename="../qml/DataGridView.qml" line="62"/>
        <source>Edit Grid Settings</source>
        <translation>그리드 설정 편집</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="38"/>
        <location filename="../qml/LiveDataSetup.qml" line="45"/>
        <source>New Page</source>
        <translation>새 페이지</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="43"/>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="78"/>
        <source>Live Data Setup</source>
        <translation>라이브 데이터 설정</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="96"/>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="104"/>
        <source>Unnamed Group</source>
        <translation>이름 없는 그룹</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="108"/>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="114"/>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="128"/>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="135"/>
        <source>Save Group</source>
        <translation>그룹 저장</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="141"/>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="146"/>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="154"/>
        <source>Unnamed Page</source>
        <translation>이름 없는 페이지</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="158"/>
        <source>Add Page</source>
        <translation>페이지 추가</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="164"/>
        <source>Import Page</source>
        <translation>페이지 가져오기</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="177"/>
        <source>Page Name</source>
        <translation>페이지 이름</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="184"/>
        <source>Plot Count</source>
        <translation>플롯 수</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="191"/>
        <source>Save Page</source>
        <translation>페이지 저장</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="197"/>
        <source>Delete Page</source>
        <translation>페이지 삭제</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/Main.qml" line="43"/>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="93"/>
        <source>Live Data</source>
        <translation>라이브 데이터</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="248"/>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>텔레메트리 [%1] %2 kbit/s</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="250"/>
        <source>Telemetry Disconnected</source>
        <translation>텔레메트리 연결 끊김</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="269"/>
        <source>Voice Connected [%1]</source>
        <translation>음성 연결됨 [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="270"/>
        <source>Voice Disconnected</source>
        <translation>음성 연결 끊김</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="286"/>
        <source>Chat Connected [%1]</source>
        <translation>채팅 연결됨 [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="287"/>
        <source>Chat Disconnected</source>
        <translation>채팅 연결 끊김</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="301"/>
        <source>Open Chat Console</source>
        <translation>채팅 콘솔 열기</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/MainMenu.qml" line="37"/>
        <source>Grid</source>
        <translation>그리드</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="38"/>
        <source>Plots</source>
        <translation>플롯</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="39"/>
        <source>Track</source>
        <translation>트랙</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="40"/>
        <source>Track + Grid</source>
        <translation>트랙 + 그리드</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="41"/>
        <source>Plot + Grid</source>
        <translation>플롯 + 그리드</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="42"/>
        <source>Plot + Plot</source>
        <translation>플롯 + 플롯</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="53"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="56"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="62"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="69"/>
        <source>Connect Voice</source>
        <translation>음성 연결</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="75"/>
        <source>Disconnect Voice</source>
        <translation>음성 연결 해제</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="82"/>
        <source>Connect Text Chat</source>
        <translation>텍스트 채팅 연결</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="88"/>
        <source>Disconnect Text Chat</source>
        <translation>텍스트 채팅 연결 해제</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="95"/>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="100"/>
        <source>Voice Settings</source>
        <translation>음성 설정</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="105"/>
        <source>Text Chat Settings</source>
        <translation>텍스트 채팅 설정</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="113"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="134"/>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="143"/>
        <source>Logger</source>
        <translation>로거</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Resume Logging</source>
        <translation>로깅 재개</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Pause Logging</source>
        <translation>로깅 일시 중지</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="153"/>
        <source>Set Default Window (ms): </source>
        <translation>기본 시간 범위 설정 (ms): </translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="158"/>
        <source>Clear Logged Data</source>
        <translation>기록된 데이터 지우기</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="165"/>
        <source>Save Log to File</source>
        <translation>로그를 파일로 저장</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="171"/>
        <source>Save Visible Window to File</source>
        <translation>표시 범위를 파일로 저장</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="177"/>
        <source>Load Log from File</source>
        <translation>파일에서 로그 불러오기</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="187"/>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="190"/>
        <source>Show Chat Console</source>
        <translation>채팅 콘솔 표시</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="198"/>
        <source>Window Count</source>
        <translation>창 개수</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="221"/>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="241"/>
        <source>Set Track File</source>
        <translation>트랙 파일 설정</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="246"/>
        <source>Set GPX File</source>
        <translation>GPX 파일 설정</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="251"/>
        <source>Connect Waypoints</source>
        <translation>웨이포인트 연결</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="275"/>
        <source>Save log to file</source>
        <translation>로그를 파일로 저장</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="287"/>
        <source>Save visible window to file</source>
        <translation>표시 범위를 파일로 저장</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="299"/>
        <source>Load log from file</source>
        <translation>파일에서 로그 불러오기</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="311"/>
        <source>Choose a track map GeoJSON file</source>
        <translation>트랙 맵 GeoJSON 파일 선택</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="313"/>
        <location filename="../qml/MainMenu.qml" line="330"/>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="328"/>
        <source>Choose a GPX file</source>
        <translation>GPX 파일 선택</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="392"/>
        <source>Set Default Window (ms)</source>
        <translation>기본 시간 범위 설정 (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="400"/>
        <source>Window Duration (ms)</source>
        <translation>시간 범위 (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="411"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="415"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <location filename="../qml/components/NumericalGaugeSettings.qml" line="20"/>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
</context>
<context>
    <name>PasswordNote</name>
    <message>
        <location filename="../app/velmoran/qml/views/PasswordNote.qml" line="23"/>
        <source>Kept only until the program closes: the credential store refused it.</source>
        <translation>프로그램을 닫을 때까지만 유지: 자격 증명 저장소가 거부했습니다.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="13"/>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="18"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="26"/>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="34"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="46"/>
        <source>Use SSL</source>
        <translation>SSL 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="53"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="53"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="22"/>
        <source>Text Chat Settings</source>
        <translation>텍스트 채팅 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="39"/>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="46"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="55"/>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="64"/>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="73"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="86"/>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="96"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="96"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <location filename="../qml/TrackView.qml" line="445"/>
        <source>Accel: %1%</source>
        <translation>액셀: %1%</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="450"/>
        <source>Brake: %1 kPa</source>
        <translation>브레이크: %1 kPa</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="453"/>
        <source>Gear: %1</source>
        <translation>기어: %1</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="453"/>
        <location filename="../qml/TrackView.qml" line="522"/>
        <location filename="../qml/TrackView.qml" line="528"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="458"/>
        <source>Speed: %1 kph</source>
        <translation>속도: %1 kph</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="463"/>
        <source>Power: %1 kW</source>
        <translation>출력: %1 kW</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="468"/>
        <source>Torque: %1 Nm</source>
        <translation>토크: %1 Nm</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="23"/>
        <source>Key(%1)</source>
        <translation>키(%1)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="42"/>
        <source>Voice Settings</source>
        <translation>음성 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="49"/>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="54"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="63"/>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="72"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="86"/>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="96"/>
        <source>Priority:</source>
        <translation>우선순위:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="112"/>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=최고, 10=최저)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="117"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="117"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="138"/>
        <source>Push-to-Talk (PTT)</source>
        <translation>푸시투토크 (PTT)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="142"/>
        <source>Enable Push-to-Talk</source>
        <translation>푸시투토크 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="157"/>
        <source>PTT Key:</source>
        <translation>PTT 키:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="172"/>
        <source>Press key...</source>
        <translation>키를 누르세요...</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="188"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="188"/>
        <source>Rebind</source>
        <translation>다시 지정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="193"/>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="196"/>
        <source>Enable Audio Playback</source>
        <translation>오디오 재생 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="201"/>
        <source>Voice Activity Detection</source>
        <translation>음성 활동 감지</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="206"/>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="211"/>
        <source>PTT Active</source>
        <translation>PTT 활성</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="211"/>
        <source>PTT Inactive</source>
        <translation>PTT 비활성</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="212"/>
        <source>Voice Detected</source>
        <translation>음성 감지됨</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="212"/>
        <source>Silent</source>
        <translation>무음</translation>
    </message>
</context>
</TS>
