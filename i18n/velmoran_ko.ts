<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ChatOverlay</name>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="101"/>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="114"/>
        <source>Show messages</source>
        <translation>메시지 표시</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="114"/>
        <source>Hide messages</source>
        <translation>메시지 숨기기</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="122"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="224"/>
        <source>Send</source>
        <translation>전송</translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="26"/>
        <source>New Grid</source>
        <translation>새 그리드</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="33"/>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="82"/>
        <source>Data Grid Setup</source>
        <translation>데이터 그리드 설정</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="97"/>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="105"/>
        <source>Unnamed Group</source>
        <translation>이름 없는 그룹</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="113"/>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="117"/>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="120"/>
        <location filename="../qml/DataGridSetup.qml" line="135"/>
        <source>Grid Group (*.gridgroup)</source>
        <translation>그리드 그룹 (*.gridgroup)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="126"/>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="132"/>
        <source>Save Group</source>
        <translation>그룹 저장</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="140"/>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="157"/>
        <source>Grids</source>
        <translation>그리드</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="165"/>
        <source>Unnamed Grid</source>
        <translation>이름 없는 그리드</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="169"/>
        <source>Add Grid</source>
        <translation>그리드 추가</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="173"/>
        <source>Import Grid</source>
        <translation>그리드 가져오기</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="176"/>
        <location filename="../qml/DataGridSetup.qml" line="191"/>
        <source>Data Grid (*.datagrid)</source>
        <translation>데이터 그리드 (*.datagrid)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="182"/>
        <source>Grid Name</source>
        <translation>그리드 이름</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="188"/>
        <source>Save Grid</source>
        <translation>그리드 저장</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="196"/>
        <source>Delete Grid</source>
        <translation>그리드 삭제</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="212"/>
        <source>Grid Layout</source>
        <translation>그리드 레이아웃</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="216"/>
        <source>Rows</source>
        <translation>행 수</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="224"/>
        <source>Columns</source>
        <translation>열 수</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <location filename="../qml/DataGridView.qml" line="90"/>
        <source>Edit Grid Settings</source>
        <translation>그리드 설정 편집</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="40"/>
        <location filename="../qml/LiveDataSetup.qml" line="52"/>
        <source>New Page</source>
        <translation>새 페이지</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="50"/>
        <source>New Group</source>
        <translation>새 그룹</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="85"/>
        <source>Live Data Setup</source>
        <translation>라이브 데이터 설정</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="107"/>
        <source>Groups</source>
        <translation>그룹</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="115"/>
        <source>Unnamed Group</source>
        <translation>이름 없는 그룹</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="124"/>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="130"/>
        <source>Import Group</source>
        <translation>그룹 가져오기</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="146"/>
        <source>Group Name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="153"/>
        <source>Save Group</source>
        <translation>그룹 저장</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="160"/>
        <source>Delete Group</source>
        <translation>그룹 삭제</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="164"/>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="172"/>
        <source>Unnamed Page</source>
        <translation>이름 없는 페이지</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="176"/>
        <source>Add Page</source>
        <translation>페이지 추가</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="182"/>
        <source>Import Page</source>
        <translation>페이지 가져오기</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="196"/>
        <source>Page Name</source>
        <translation>페이지 이름</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="203"/>
        <source>Plot Count</source>
        <translation>플롯 수</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="210"/>
        <source>Save Page</source>
        <translation>페이지 저장</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="217"/>
        <source>Delete Page</source>
        <translation>페이지 삭제</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <location filename="../qml/Main.qml" line="54"/>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="105"/>
        <source>Live Data</source>
        <translation>라이브 데이터</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="280"/>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>텔레메트리 [%1] %2 kbit/s</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="282"/>
        <source>Telemetry Disconnected</source>
        <translation>텔레메트리 연결 끊김</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="302"/>
        <source>Voice Connected [%1]</source>
        <translation>음성 연결됨 [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="303"/>
        <source>Voice Disconnected</source>
        <translation>음성 연결 끊김</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="319"/>
        <source>Chat Connected [%1]</source>
        <translation>채팅 연결됨 [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="320"/>
        <source>Chat Disconnected</source>
        <translation>채팅 연결 끊김</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="335"/>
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
        <location filename="../qml/MainMenu.qml" line="296"/>
        <source>Save log to file</source>
        <translation>로그를 파일로 저장</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="307"/>
        <source>Save visible window to file</source>
        <translation>표시 범위를 파일로 저장</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="318"/>
        <source>Load log from file</source>
        <translation>파일에서 로그 불러오기</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="332"/>
        <source>Choose a track map GeoJSON file</source>
        <translation>트랙 맵 GeoJSON 파일 선택</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="334"/>
        <location filename="../qml/MainMenu.qml" line="359"/>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="357"/>
        <source>Choose a GPX file</source>
        <translation>GPX 파일 선택</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="444"/>
        <source>Set Default Window (ms)</source>
        <translation>기본 시간 범위 설정 (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="452"/>
        <source>Window Duration (ms)</source>
        <translation>시간 범위 (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="463"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="467"/>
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
        <location filename="../app/velmoran/qml/views/PasswordNote.qml" line="32"/>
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
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="45"/>
        <source>Use SSL</source>
        <translation>SSL 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="25"/>
        <source>Connection failed</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="26"/>
        <source>Missing connection parameters</source>
        <translation>연결 정보가 부족합니다</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="28"/>
        <source>Invalid characters in host, user name, password or display name</source>
        <translation>호스트, 차량 이름, 비밀번호 또는 표시 이름에 잘못된 문자가 있습니다</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="27"/>
        <source>Text Chat Settings</source>
        <translation>텍스트 채팅 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="56"/>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="63"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="72"/>
        <source>Display Name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="81"/>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="90"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="102"/>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <location filename="../qml/TrackView.qml" line="389"/>
        <source>Accel: %1%</source>
        <translation>액셀: %1%</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="398"/>
        <source>Brake: %1 kPa</source>
        <translation>브레이크: %1 kPa</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <source>Gear: %1</source>
        <translation>기어: %1</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <location filename="../qml/TrackView.qml" line="470"/>
        <location filename="../qml/TrackView.qml" line="476"/>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="406"/>
        <source>Speed: %1 kph</source>
        <translation>속도: %1 kph</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="411"/>
        <source>Power: %1 kW</source>
        <translation>출력: %1 kW</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="416"/>
        <source>Torque: %1 Nm</source>
        <translation>토크: %1 Nm</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="37"/>
        <source>Missing host, username, or password</source>
        <translation>호스트, 차량 이름 또는 비밀번호가 없습니다</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="39"/>
        <source>Invalid characters in host, user name or password</source>
        <translation>호스트, 차량 이름 또는 비밀번호에 잘못된 문자가 있습니다</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="40"/>
        <source>Connection failed</source>
        <translation>연결 실패</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="41"/>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Opus 인코더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="42"/>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Opus 디코더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="43"/>
        <source>Failed to start audio capture</source>
        <translation>오디오 캡처를 시작할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="44"/>
        <source>Failed to start audio playback</source>
        <translation>오디오 재생을 시작할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="45"/>
        <source>Connected to voice server</source>
        <translation>음성 서버에 연결됨</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="46"/>
        <source>Disconnected from voice server</source>
        <translation>음성 서버 연결 끊김</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="47"/>
        <source>Audio capture started</source>
        <translation>오디오 캡처 시작됨</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="48"/>
        <source>Audio playback started</source>
        <translation>오디오 재생 시작됨</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="24"/>
        <source>Key(%1)</source>
        <translation>키(%1)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="55"/>
        <source>Voice Settings</source>
        <translation>음성 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="62"/>
        <source>Connection Settings</source>
        <translation>연결 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="67"/>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="76"/>
        <source>Vehicle Name</source>
        <translation>차량 이름</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="85"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="98"/>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="108"/>
        <source>Priority:</source>
        <translation>우선순위:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="124"/>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=최고, 10=최저)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="153"/>
        <source>Push-to-Talk (PTT)</source>
        <translation>푸시투토크 (PTT)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="157"/>
        <source>Enable Push-to-Talk</source>
        <translation>푸시투토크 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="172"/>
        <source>PTT Key:</source>
        <translation>PTT 키:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="187"/>
        <source>Press key...</source>
        <translation>키를 누르세요...</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Rebind</source>
        <translation>다시 지정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="208"/>
        <source>Audio Settings</source>
        <translation>오디오 설정</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="211"/>
        <source>Enable Audio Playback</source>
        <translation>오디오 재생 사용</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="216"/>
        <source>Voice Activity Detection</source>
        <translation>음성 활동 감지</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="221"/>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Active</source>
        <translation>PTT 활성</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Inactive</source>
        <translation>PTT 비활성</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Voice Detected</source>
        <translation>음성 감지됨</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Silent</source>
        <translation>무음</translation>
    </message>
</context>
</TS>
