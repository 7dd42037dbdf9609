<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChatOverlay</name>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="101"/>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="114"/>
        <source>Show messages</source>
        <translation>Nachrichten anzeigen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="114"/>
        <source>Hide messages</source>
        <translation>Nachrichten ausblenden</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="122"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="224"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="26"/>
        <source>New Grid</source>
        <translation>Neues Raster</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="33"/>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="82"/>
        <source>Data Grid Setup</source>
        <translation>Datenraster einrichten</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="97"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="105"/>
        <source>Unnamed Group</source>
        <translation>Unbenannte Gruppe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="113"/>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="117"/>
        <source>Import Group</source>
        <translation>Gruppe importieren</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="120"/>
        <location filename="../qml/DataGridSetup.qml" line="135"/>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Rastergruppe (*.gridgroup)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="126"/>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="132"/>
        <source>Save Group</source>
        <translation>Gruppe speichern</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="140"/>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="157"/>
        <source>Grids</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="165"/>
        <source>Unnamed Grid</source>
        <translation>Unbenanntes Raster</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="169"/>
        <source>Add Grid</source>
        <translation>Raster hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="173"/>
        <source>Import Grid</source>
        <translation>Raster importieren</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="176"/>
        <location filename="../qml/DataGridSetup.qml" line="191"/>
        <source>Data Grid (*.datagrid)</source>
        <translation>Datenraster (*.datagrid)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="182"/>
        <source>Grid Name</source>
        <translation>Rastername</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="188"/>
        <source>Save Grid</source>
        <translation>Raster speichern</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="196"/>
        <source>Delete Grid</source>
        <translation>Raster löschen</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="212"/>
        <source>Grid Layout</source>
        <translation>Rasterlayout</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="216"/>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="224"/>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <location filename="../qml/DataGridView.qml" line="90"/>
        <source>Edit Grid Settings</source>
        <translation>Rastereinstellungen bearbeiten</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="40"/>
        <location filename="../qml/LiveDataSetup.qml" line="52"/>
        <source>New Page</source>
        <translation>Neue Seite</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="50"/>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="85"/>
        <source>Live Data Setup</source>
        <translation>Live-Daten einrichten</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="107"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="115"/>
        <source>Unnamed Group</source>
        <translation>Unbenannte Gruppe</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="124"/>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="130"/>
        <source>Import Group</source>
        <translation>Gruppe importieren</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="146"/>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="153"/>
        <source>Save Group</source>
        <translation>Gruppe speichern</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="160"/>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="164"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="172"/>
        <source>Unnamed Page</source>
        <translation>Unbenannte Seite</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="176"/>
        <source>Add Page</source>
        <translation>Seite hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="182"/>
        <source>Import Page</source>
        <translation>Seite importieren</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="196"/>
        <source>Page Name</source>
        <translation>Seitenname</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="203"/>
        <source>Plot Count</source>
        <translation>Anzahl Plots</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="210"/>
        <source>Save Page</source>
        <translation>Seite speichern</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="217"/>
        <source>Delete Page</source>
        <translation>Seite löschen</translation>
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
        <translation>Live-Daten</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="280"/>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Telemetrie [%1] %2 kbit/s</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="282"/>
        <source>Telemetry Disconnected</source>
        <translation>Telemetrie getrennt</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="302"/>
        <source>Voice Connected [%1]</source>
        <translation>Funk verbunden [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="303"/>
        <source>Voice Disconnected</source>
        <translation>Funk getrennt</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="319"/>
        <source>Chat Connected [%1]</source>
        <translation>Chat verbunden [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="320"/>
        <source>Chat Disconnected</source>
        <translation>Chat getrennt</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="335"/>
        <source>Open Chat Console</source>
        <translation>Chat-Konsole öffnen</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/MainMenu.qml" line="37"/>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="38"/>
        <source>Plots</source>
        <translation>Plots</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="39"/>
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="40"/>
        <source>Track + Grid</source>
        <translation>Strecke + Raster</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="41"/>
        <source>Plot + Grid</source>
        <translation>Plot + Raster</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="42"/>
        <source>Plot + Plot</source>
        <translation>Plot + Plot</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="53"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="56"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="62"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="69"/>
        <source>Connect Voice</source>
        <translation>Funk verbinden</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="75"/>
        <source>Disconnect Voice</source>
        <translation>Funk trennen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="82"/>
        <source>Connect Text Chat</source>
        <translation>Chat verbinden</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="88"/>
        <source>Disconnect Text Chat</source>
        <translation>Chat trennen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="95"/>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="100"/>
        <source>Voice Settings</source>
        <translation>Funkeinstellungen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="105"/>
        <source>Text Chat Settings</source>
        <translation>Chat-Einstellungen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="113"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="134"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="143"/>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Resume Logging</source>
        <translation>Aufzeichnung fortsetzen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Pause Logging</source>
        <translation>Aufzeichnung pausieren</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="153"/>
        <source>Set Default Window (ms): </source>
        <translation>Standard-Zeitfenster (ms): </translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="158"/>
        <source>Clear Logged Data</source>
        <translation>Aufgezeichnete Daten löschen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="165"/>
        <source>Save Log to File</source>
        <translation>Log in Datei speichern</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="171"/>
        <source>Save Visible Window to File</source>
        <translation>Sichtbares Zeitfenster speichern</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="177"/>
        <source>Load Log from File</source>
        <translation>Log aus Datei laden</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="187"/>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="190"/>
        <source>Show Chat Console</source>
        <translation>Chat-Konsole anzeigen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="198"/>
        <source>Window Count</source>
        <translation>Anzahl Fenster</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="221"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="241"/>
        <source>Set Track File</source>
        <translation>Streckendatei wählen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="246"/>
        <source>Set GPX File</source>
        <translation>GPX-Datei wählen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="251"/>
        <source>Connect Waypoints</source>
        <translation>Wegpunkte verbinden</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="296"/>
        <source>Save log to file</source>
        <translation>Log in Datei speichern</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="307"/>
        <source>Save visible window to file</source>
        <translation>Sichtbares Zeitfenster in Datei speichern</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="318"/>
        <source>Load log from file</source>
        <translation>Log aus Datei laden</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="332"/>
        <source>Choose a track map GeoJSON file</source>
        <translation>GeoJSON-Datei der Streckenkarte wählen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="334"/>
        <location filename="../qml/MainMenu.qml" line="359"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="357"/>
        <source>Choose a GPX file</source>
        <translation>GPX-Datei wählen</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="444"/>
        <source>Set Default Window (ms)</source>
        <translation>Standard-Zeitfenster (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="452"/>
        <source>Window Duration (ms)</source>
        <translation>Fensterdauer (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="463"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="467"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <location filename="../qml/components/NumericalGaugeSettings.qml" line="20"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
</context>
<context>
    <name>PasswordNote</name>
    <message>
        <location filename="../app/velmoran/qml/views/PasswordNote.qml" line="32"/>
        <source>Kept only until the program closes: the credential store refused it.</source>
        <translation>Nur bis zum Programmende gültig: Der Passwortspeicher hat es abgelehnt.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="13"/>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="18"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="26"/>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="34"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="45"/>
        <source>Use SSL</source>
        <translation>SSL verwenden</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="25"/>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="26"/>
        <source>Missing connection parameters</source>
        <translation>Verbindungsangaben fehlen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="28"/>
        <source>Invalid characters in host, user name, password or display name</source>
        <translation>Ungültige Zeichen in Host, Fahrzeugname, Passwort oder Anzeigename</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="27"/>
        <source>Text Chat Settings</source>
        <translation>Chat-Einstellungen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="56"/>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="63"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="72"/>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="81"/>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="90"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="102"/>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS nutzen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <location filename="../qml/TrackView.qml" line="389"/>
        <source>Accel: %1%</source>
        <translation>Gas: %1%</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="398"/>
        <source>Brake: %1 kPa</source>
        <translation>Bremse: %1 kPa</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <source>Gear: %1</source>
        <translation>Gang: %1</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <location filename="../qml/TrackView.qml" line="470"/>
        <location filename="../qml/TrackView.qml" line="476"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="406"/>
        <source>Speed: %1 kph</source>
        <translation>Geschw.: %1 kph</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="411"/>
        <source>Power: %1 kW</source>
        <translation>Leistung: %1 kW</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="416"/>
        <source>Torque: %1 Nm</source>
        <translation>Drehmoment: %1 Nm</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="37"/>
        <source>Missing host, username, or password</source>
        <translation>Host, Fahrzeugname oder Passwort fehlt</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="39"/>
        <source>Invalid characters in host, user name or password</source>
        <translation>Ungültige Zeichen in Host, Fahrzeugname oder Passwort</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="40"/>
        <source>Connection failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="41"/>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Opus-Encoder konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="42"/>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Opus-Decoder konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="43"/>
        <source>Failed to start audio capture</source>
        <translation>Audioaufnahme konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="44"/>
        <source>Failed to start audio playback</source>
        <translation>Audiowiedergabe konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="45"/>
        <source>Connected to voice server</source>
        <translation>Mit dem Funkserver verbunden</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="46"/>
        <source>Disconnected from voice server</source>
        <translation>Vom Funkserver getrennt</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="47"/>
        <source>Audio capture started</source>
        <translation>Audioaufnahme gestartet</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="48"/>
        <source>Audio playback started</source>
        <translation>Audiowiedergabe gestartet</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="24"/>
        <source>Key(%1)</source>
        <translation>Taste(%1)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="55"/>
        <source>Voice Settings</source>
        <translation>Funkeinstellungen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="62"/>
        <source>Connection Settings</source>
        <translation>Verbindungseinstellungen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="67"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="76"/>
        <source>Vehicle Name</source>
        <translation>Fahrzeugname</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="85"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="98"/>
        <source>Use SSL/TLS</source>
        <translation>SSL/TLS nutzen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="108"/>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="124"/>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=höchste, 10=niedrigste)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="153"/>
        <source>Push-to-Talk (PTT)</source>
        <translation>Push-to-Talk (PTT)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="157"/>
        <source>Enable Push-to-Talk</source>
        <translation>Push-to-Talk aktivieren</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="172"/>
        <source>PTT Key:</source>
        <translation>PTT-Taste:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="187"/>
        <source>Press key...</source>
        <translation>Taste drücken...</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Rebind</source>
        <translation>Neu belegen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="208"/>
        <source>Audio Settings</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="211"/>
        <source>Enable Audio Playback</source>
        <translation>Audiowiedergabe aktivieren</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="216"/>
        <source>Voice Activity Detection</source>
        <translation>Funkaktivität</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="221"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Active</source>
        <translation>PTT aktiv</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Inactive</source>
        <translation>PTT inaktiv</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Voice Detected</source>
        <translation>Stimme erkannt</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Silent</source>
        <translation>Stille</translation>
    </message>
</context>
</TS>
