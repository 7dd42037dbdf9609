<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ChatOverlay</name>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="101"/>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="114"/>
        <source>Show messages</source>
        <translation>Показать сообщения</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="114"/>
        <source>Hide messages</source>
        <translation>Скрыть сообщения</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="122"/>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="224"/>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="26"/>
        <source>New Grid</source>
        <translation>Новая таблица</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="33"/>
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="82"/>
        <source>Data Grid Setup</source>
        <translation>Настройка таблиц данных</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="97"/>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="105"/>
        <source>Unnamed Group</source>
        <translation>Группа без имени</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="113"/>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="117"/>
        <source>Import Group</source>
        <translation>Импорт группы</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="120"/>
        <location filename="../qml/DataGridSetup.qml" line="135"/>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Группа таблиц (*.gridgroup)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="126"/>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="132"/>
        <source>Save Group</source>
        <translation>Сохранить группу</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="140"/>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="157"/>
        <source>Grids</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="165"/>
        <source>Unnamed Grid</source>
        <translation>Таблица без имени</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="169"/>
        <source>Add Grid</source>
        <translation>Добавить таблицу</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="173"/>
        <source>Import Grid</source>
        <translation>Импорт таблицы</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="176"/>
        <location filename="../qml/DataGridSetup.qml" line="191"/>
        <source>Data Grid (*.datagrid)</source>
        <translation>Таблица данных (*.datagrid)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="182"/>
        <source>Grid Name</source>
        <translation>Имя таблицы</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="188"/>
        <source>Save Grid</source>
        <translation>Сохранить таблицу</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="196"/>
        <source>Delete Grid</source>
        <translation>Удалить таблицу</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="212"/>
        <source>Grid Layout</source>
        <translation>Структура таблицы</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="216"/>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="224"/>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <location filename="../qml/DataGridView.qml" line="90"/>
        <source>Edit Grid Settings</source>
        <translation>Настроить таблицу</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="40"/>
        <location filename="../qml/LiveDataSetup.qml" line="52"/>
        <source>New Page</source>
        <translation>Новая страница</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="50"/>
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="85"/>
        <source>Live Data Setup</source>
        <translation>Настройка текущих данных</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="107"/>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="115"/>
        <source>Unnamed Group</source>
        <translation>Группа без имени</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="124"/>
        <source>Add Group</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="130"/>
        <source>Import Group</source>
        <translation>Импорт группы</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="146"/>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="153"/>
        <source>Save Group</source>
        <translation>Сохранить группу</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="160"/>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="164"/>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="172"/>
        <source>Unnamed Page</source>
        <translation>Страница без имени</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="176"/>
        <source>Add Page</source>
        <translation>Добавить страницу</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="182"/>
        <source>Import Page</source>
        <translation>Импорт страницы</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="196"/>
        <source>Page Name</source>
        <translation>Имя страницы</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="203"/>
        <source>Plot Count</source>
        <translation>Число графиков</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="210"/>
        <source>Save Page</source>
        <translation>Сохранить страницу</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="217"/>
        <source>Delete Page</source>
        <translation>Удалить страницу</translation>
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
        <translation>Текущие данные</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="280"/>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Телеметрия [%1] %2 kbit/s</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="282"/>
        <source>Telemetry Disconnected</source>
        <translation>Телеметрия отключена</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="302"/>
        <source>Voice Connected [%1]</source>
        <translation>Голос подключён [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="303"/>
        <source>Voice Disconnected</source>
        <translation>Голос отключён</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="319"/>
        <source>Chat Connected [%1]</source>
        <translation>Чат подключён [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="320"/>
        <source>Chat Disconnected</source>
        <translation>Чат отключён</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="335"/>
        <source>Open Chat Console</source>
        <translation>Открыть консоль чата</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/MainMenu.qml" line="37"/>
        <source>Grid</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="38"/>
        <source>Plots</source>
        <translation>Графики</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="39"/>
        <source>Track</source>
        <translation>Трасса</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="40"/>
        <source>Track + Grid</source>
        <translation>Трасса + таблица</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="41"/>
        <source>Plot + Grid</source>
        <translation>График + таблица</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="42"/>
        <source>Plot + Plot</source>
        <translation>График + график</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="53"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="56"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="62"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="69"/>
        <source>Connect Voice</source>
        <translation>Подключить голос</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="75"/>
        <source>Disconnect Voice</source>
        <translation>Отключить голос</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="82"/>
        <source>Connect Text Chat</source>
        <translation>Подключить текстовый чат</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="88"/>
        <source>Disconnect Text Chat</source>
        <translation>Отключить текстовый чат</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="95"/>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="100"/>
        <source>Voice Settings</source>
        <translation>Настройки голоса</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="105"/>
        <source>Text Chat Settings</source>
        <translation>Настройки текстового чата</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="113"/>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="134"/>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="143"/>
        <source>Logger</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Resume Logging</source>
        <translation>Продолжить запись</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Pause Logging</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="153"/>
        <source>Set Default Window (ms): </source>
        <translation>Окно по умолчанию (ms): </translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="158"/>
        <source>Clear Logged Data</source>
        <translation>Очистить записанные данные</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="165"/>
        <source>Save Log to File</source>
        <translation>Сохранить журнал в файл</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="171"/>
        <source>Save Visible Window to File</source>
        <translation>Сохранить видимое окно в файл</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="177"/>
        <source>Load Log from File</source>
        <translation>Загрузить журнал из файла</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="187"/>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="190"/>
        <source>Show Chat Console</source>
        <translation>Показать консоль чата</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="198"/>
        <source>Window Count</source>
        <translation>Число окон</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="221"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="241"/>
        <source>Set Track File</source>
        <translation>Выбрать файл трассы</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="246"/>
        <source>Set GPX File</source>
        <translation>Выбрать файл GPX</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="251"/>
        <source>Connect Waypoints</source>
        <translation>Соединять путевые точки</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="296"/>
        <source>Save log to file</source>
        <translation>Сохранить журнал в файл</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="307"/>
        <source>Save visible window to file</source>
        <translation>Сохранить видимое окно в файл</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="318"/>
        <source>Load log from file</source>
        <translation>Загрузить журнал из файла</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="332"/>
        <source>Choose a track map GeoJSON file</source>
        <translation>Выберите файл карты трассы GeoJSON</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="334"/>
        <location filename="../qml/MainMenu.qml" line="359"/>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="357"/>
        <source>Choose a GPX file</source>
        <translation>Выберите файл GPX</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="444"/>
        <source>Set Default Window (ms)</source>
        <translation>Окно по умолчанию (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="452"/>
        <source>Window Duration (ms)</source>
        <translation>Длительность окна (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="463"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="467"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <location filename="../qml/components/NumericalGaugeSettings.qml" line="20"/>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
</context>
<context>
    <name>PasswordNote</name>
    <message>
        <location filename="../app/velmoran/qml/views/PasswordNote.qml" line="32"/>
        <source>Kept only until the program closes: the credential store refused it.</source>
        <translation>Действует до выхода: хранилище паролей его отклонило.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="13"/>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="18"/>
        <source>Host</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="26"/>
        <source>Vehicle Name</source>
        <translation>Имя автомобиля</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="34"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="45"/>
        <source>Use SSL</source>
        <translation>Использовать SSL</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="25"/>
        <source>Connection failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="26"/>
        <source>Missing connection parameters</source>
        <translation>Не хватает параметров подключения</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="28"/>
        <source>Invalid characters in host, user name, password or display name</source>
        <translation>Недопустимые символы в адресе сервера, имени автомобиля, пароле или имени в чате</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="27"/>
        <source>Text Chat Settings</source>
        <translation>Настройки текстового чата</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="56"/>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="63"/>
        <source>Host</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="72"/>
        <source>Display Name</source>
        <translation>Имя в чате</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="81"/>
        <source>Vehicle Name</source>
        <translation>Имя автомобиля</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="90"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="102"/>
        <source>Use SSL/TLS</source>
        <translation>Через SSL/TLS</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <location filename="../qml/TrackView.qml" line="389"/>
        <source>Accel: %1%</source>
        <translation>Газ: %1%</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="398"/>
        <source>Brake: %1 kPa</source>
        <translation>Тормоз: %1 kPa</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <source>Gear: %1</source>
        <translation>Передача: %1</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <location filename="../qml/TrackView.qml" line="470"/>
        <location filename="../qml/TrackView.qml" line="476"/>
        <source>N/A</source>
        <translation>н/д</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="406"/>
        <source>Speed: %1 kph</source>
        <translation>Скорость: %1 kph</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="411"/>
        <source>Power: %1 kW</source>
        <translation>Мощность: %1 kW</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="416"/>
        <source>Torque: %1 Nm</source>
        <translation>Момент: %1 Nm</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="37"/>
        <source>Missing host, username, or password</source>
        <translation>Не указан сервер, имя автомобиля или пароль</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="39"/>
        <source>Invalid characters in host, user name or password</source>
        <translation>Недопустимые символы в адресе сервера, имени автомобиля или пароле</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="40"/>
        <source>Connection failed</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="41"/>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Не удалось создать кодер Opus: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="42"/>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Не удалось создать декодер Opus: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="43"/>
        <source>Failed to start audio capture</source>
        <translation>Не удалось начать запись звука</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="44"/>
        <source>Failed to start audio playback</source>
        <translation>Не удалось начать воспроизведение звука</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="45"/>
        <source>Connected to voice server</source>
        <translation>Подключено к голосовому серверу</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="46"/>
        <source>Disconnected from voice server</source>
        <translation>Отключено от голосового сервера</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="47"/>
        <source>Audio capture started</source>
        <translation>Запись звука начата</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="48"/>
        <source>Audio playback started</source>
        <translation>Воспроизведение звука начато</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="24"/>
        <source>Key(%1)</source>
        <translation>Клавиша(%1)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="55"/>
        <source>Voice Settings</source>
        <translation>Настройки голоса</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="62"/>
        <source>Connection Settings</source>
        <translation>Настройки подключения</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="67"/>
        <source>Host</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="76"/>
        <source>Vehicle Name</source>
        <translation>Имя автомобиля</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="85"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="98"/>
        <source>Use SSL/TLS</source>
        <translation>Через SSL/TLS</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="108"/>
        <source>Priority:</source>
        <translation>Приоритет:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="124"/>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=высший, 10=низший)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="153"/>
        <source>Push-to-Talk (PTT)</source>
        <translation>Нажми и говори (PTT)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="157"/>
        <source>Enable Push-to-Talk</source>
        <translation>Включить PTT</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="172"/>
        <source>PTT Key:</source>
        <translation>Клавиша PTT:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="187"/>
        <source>Press key...</source>
        <translation>Нажмите клавишу...</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Rebind</source>
        <translation>Переназначить</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="208"/>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="211"/>
        <source>Enable Audio Playback</source>
        <translation>Включить воспроизведение</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="216"/>
        <source>Voice Activity Detection</source>
        <translation>Обнаружение голоса</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="221"/>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Active</source>
        <translation>PTT активен</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Inactive</source>
        <translation>PTT неактивен</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Voice Detected</source>
        <translation>Голос обнаружен</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Silent</source>
        <translation>Тишина</translation>
    </message>
</context>
</TS>
