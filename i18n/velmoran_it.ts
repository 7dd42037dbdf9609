<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Mostra messaggi</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="114"/>
        <source>Hide messages</source>
        <translation>Nascondi messaggi</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="122"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="224"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="26"/>
        <source>New Grid</source>
        <translation>Nuova griglia</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="33"/>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="82"/>
        <source>Data Grid Setup</source>
        <translation>Configurazione griglie</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="97"/>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="105"/>
        <source>Unnamed Group</source>
        <translation>Gruppo senza nome</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="113"/>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="117"/>
        <source>Import Group</source>
        <translation>Importa gruppo</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="120"/>
        <location filename="../qml/DataGridSetup.qml" line="135"/>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Gruppo di griglie (*.gridgroup)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="126"/>
        <source>Group Name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="132"/>
        <source>Save Group</source>
        <translation>Salva gruppo</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="140"/>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="157"/>
        <source>Grids</source>
        <translation>Griglie</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="165"/>
        <source>Unnamed Grid</source>
        <translation>Griglia senza nome</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="169"/>
        <source>Add Grid</source>
        <translation>Aggiungi griglia</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="173"/>
        <source>Import Grid</source>
        <translation>Importa griglia</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="176"/>
        <location filename="../qml/DataGridSetup.qml" line="191"/>
        <source>Data Grid (*.datagrid)</source>
        <translation>Griglia dati (*.datagrid)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="182"/>
        <source>Grid Name</source>
        <translation>Nome griglia</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="188"/>
        <source>Save Grid</source>
        <translation>Salva griglia</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="196"/>
        <source>Delete Grid</source>
        <translation>Elimina griglia</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="212"/>
        <source>Grid Layout</source>
        <translation>Layout griglia</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="216"/>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="224"/>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <location filename="../qml/DataGridView.qml" line="90"/>
        <source>Edit Grid Settings</source>
        <translation>Modifica impostazioni griglia</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="40"/>
        <location filename="../qml/LiveDataSetup.qml" line="52"/>
        <source>New Page</source>
        <translation>Nuova pagina</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="50"/>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="85"/>
        <source>Live Data Setup</source>
        <translation>Configurazione dati live</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="107"/>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="115"/>
        <source>Unnamed Group</source>
        <translation>Gruppo senza nome</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="124"/>
        <source>Add Group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="130"/>
        <source>Import Group</source>
        <translation>Importa gruppo</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="146"/>
        <source>Group Name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="153"/>
        <source>Save Group</source>
        <translation>Salva gruppo</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="160"/>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="164"/>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="172"/>
        <source>Unnamed Page</source>
        <translation>Pagina senza nome</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="176"/>
        <source>Add Page</source>
        <translation>Aggiungi pagina</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="182"/>
        <source>Import Page</source>
        <translation>Importa pagina</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="196"/>
        <source>Page Name</source>
        <translation>Nome pagina</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="203"/>
        <source>Plot Count</source>
        <translation>Numero grafici</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="210"/>
        <source>Save Page</source>
        <translation>Salva pagina</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="217"/>
        <source>Delete Page</source>
        <translation>Elimina pagina</translation>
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
        <translation>Dati live</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="280"/>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Telemetria [%1] %2 kbit/s</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="282"/>
        <source>Telemetry Disconnected</source>
        <translation>Telemetria disconnessa</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="302"/>
        <source>Voice Connected [%1]</source>
        <translation>Radio connessa [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="303"/>
        <source>Voice Disconnected</source>
        <translation>Radio disconnessa</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="319"/>
        <source>Chat Connected [%1]</source>
        <translation>Chat connessa [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="320"/>
        <source>Chat Disconnected</source>
        <translation>Chat disconnessa</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="335"/>
        <source>Open Chat Console</source>
        <translation>Apri console chat</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/MainMenu.qml" line="37"/>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="38"/>
        <source>Plots</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="39"/>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="40"/>
        <source>Track + Grid</source>
        <translation>Pista + griglia</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="41"/>
        <source>Plot + Grid</source>
        <translation>Grafico + griglia</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="42"/>
        <source>Plot + Plot</source>
        <translation>Grafico + grafico</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="53"/>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="56"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="62"/>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="69"/>
        <source>Connect Voice</source>
        <translation>Connetti radio</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="75"/>
        <source>Disconnect Voice</source>
        <translation>Disconnetti radio</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="82"/>
        <source>Connect Text Chat</source>
        <translation>Connetti chat</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="88"/>
        <source>Disconnect Text Chat</source>
        <translation>Disconnetti chat</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="95"/>
        <source>Connection Settings</source>
        <translation>Impostazioni connessione</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="100"/>
        <source>Voice Settings</source>
        <translation>Impostazioni radio</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="105"/>
        <source>Text Chat Settings</source>
        <translation>Impostazioni chat</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="113"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="134"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="143"/>
        <source>Logger</source>
        <translation>Logger</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Resume Logging</source>
        <translation>Riprendi registrazione</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Pause Logging</source>
        <translation>Sospendi registrazione</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="153"/>
        <source>Set Default Window (ms): </source>
        <translation>Finestra predefinita (ms): </translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="158"/>
        <source>Clear Logged Data</source>
        <translation>Cancella dati registrati</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="165"/>
        <source>Save Log to File</source>
        <translation>Salva log su file</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="171"/>
        <source>Save Visible Window to File</source>
        <translation>Salva finestra visibile su file</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="177"/>
        <source>Load Log from File</source>
        <translation>Carica log da file</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="187"/>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="190"/>
        <source>Show Chat Console</source>
        <translation>Mostra console chat</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="198"/>
        <source>Window Count</source>
        <translation>Numero finestre</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="221"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="241"/>
        <source>Set Track File</source>
        <translation>Imposta file pista</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="246"/>
        <source>Set GPX File</source>
        <translation>Imposta file GPX</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="251"/>
        <source>Connect Waypoints</source>
        <translation>Collega i waypoint</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="296"/>
        <source>Save log to file</source>
        <translation>Salva log su file</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="307"/>
        <source>Save visible window to file</source>
        <translation>Salva finestra visibile su file</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="318"/>
        <source>Load log from file</source>
        <translation>Carica log da file</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="332"/>
        <source>Choose a track map GeoJSON file</source>
        <translation>Scegli il file GeoJSON della mappa pista</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="334"/>
        <location filename="../qml/MainMenu.qml" line="359"/>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="357"/>
        <source>Choose a GPX file</source>
        <translation>Scegli un file GPX</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="444"/>
        <source>Set Default Window (ms)</source>
        <translation>Finestra predefinita (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="452"/>
        <source>Window Duration (ms)</source>
        <translation>Durata finestra (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="463"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="467"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <location filename="../qml/components/NumericalGaugeSettings.qml" line="20"/>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
</context>
<context>
    <name>PasswordNote</name>
    <message>
        <location filename="../app/velmoran/qml/views/PasswordNote.qml" line="32"/>
        <source>Kept only until the program closes: the credential store refused it.</source>
        <translation>Valida solo fino alla chiusura del programma: l’archivio credenziali l’ha rifiutata.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="13"/>
        <source>Connection Settings</source>
        <translation>Impostazioni connessione</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="18"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="26"/>
        <source>Vehicle Name</source>
        <translation>Nome veicolo</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="34"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="45"/>
        <source>Use SSL</source>
        <translation>Usa SSL</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="25"/>
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="26"/>
        <source>Missing connection parameters</source>
        <translation>Parametri di connessione mancanti</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="28"/>
        <source>Invalid characters in host, user name, password or display name</source>
        <translation>Caratteri non validi in host, nome veicolo, password o nome visualizzato</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="27"/>
        <source>Text Chat Settings</source>
        <translation>Impostazioni chat</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="56"/>
        <source>Connection Settings</source>
        <translation>Impostazioni connessione</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="63"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="72"/>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="81"/>
        <source>Vehicle Name</source>
        <translation>Nome veicolo</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="90"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="102"/>
        <source>Use SSL/TLS</source>
        <translation>Usa SSL/TLS</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Freno: %1 kPa</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <source>Gear: %1</source>
        <translation>Marcia: %1</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <location filename="../qml/TrackView.qml" line="470"/>
        <location filename="../qml/TrackView.qml" line="476"/>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="406"/>
        <source>Speed: %1 kph</source>
        <translation>Velocità: %1 kph</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="411"/>
        <source>Power: %1 kW</source>
        <translation>Potenza: %1 kW</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="416"/>
        <source>Torque: %1 Nm</source>
        <translation>Coppia: %1 Nm</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="37"/>
        <source>Missing host, username, or password</source>
        <translation>Host, nome veicolo o password mancante</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="39"/>
        <source>Invalid characters in host, user name or password</source>
        <translation>Caratteri non validi in host, nome veicolo o password</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="40"/>
        <source>Connection failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="41"/>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Impossibile creare l&apos;encoder Opus: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="42"/>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Impossibile creare il decoder Opus: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="43"/>
        <source>Failed to start audio capture</source>
        <translation>Impossibile avviare l&apos;acquisizione audio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="44"/>
        <source>Failed to start audio playback</source>
        <translation>Impossibile avviare la riproduzione audio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="45"/>
        <source>Connected to voice server</source>
        <translation>Connesso al server radio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="46"/>
        <source>Disconnected from voice server</source>
        <translation>Disconnesso dal server radio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="47"/>
        <source>Audio capture started</source>
        <translation>Acquisizione audio avviata</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="48"/>
        <source>Audio playback started</source>
        <translation>Riproduzione audio avviata</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="24"/>
        <source>Key(%1)</source>
        <translation>Tasto(%1)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="55"/>
        <source>Voice Settings</source>
        <translation>Impostazioni radio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="62"/>
        <source>Connection Settings</source>
        <translation>Impostazioni connessione</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="67"/>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="76"/>
        <source>Vehicle Name</source>
        <translation>Nome veicolo</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="85"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="98"/>
        <source>Use SSL/TLS</source>
        <translation>Usa SSL/TLS</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="108"/>
        <source>Priority:</source>
        <translation>Priorità:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="124"/>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=massima, 10=minima)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="153"/>
        <source>Push-to-Talk (PTT)</source>
        <translation>Push-to-talk (PTT)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="157"/>
        <source>Enable Push-to-Talk</source>
        <translation>Attiva push-to-talk</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="172"/>
        <source>PTT Key:</source>
        <translation>Tasto PTT:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="187"/>
        <source>Press key...</source>
        <translation>Premi un tasto...</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Rebind</source>
        <translation>Riassegna</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="208"/>
        <source>Audio Settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="211"/>
        <source>Enable Audio Playback</source>
        <translation>Attiva riproduzione audio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="216"/>
        <source>Voice Activity Detection</source>
        <translation>Attività radio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="221"/>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Active</source>
        <translation>PTT attivo</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Inactive</source>
        <translation>PTT inattivo</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Voice Detected</source>
        <translation>Voce rilevata</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Silent</source>
        <translation>Silenzio</translation>
    </message>
</context>
</TS>
