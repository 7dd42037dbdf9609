<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Afficher les messages</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="114"/>
        <source>Hide messages</source>
        <translation>Masquer les messages</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="122"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/ChatOverlay.qml" line="224"/>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>DataGridSetup</name>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="26"/>
        <source>New Grid</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="33"/>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="82"/>
        <source>Data Grid Setup</source>
        <translation>Configuration des grilles</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="97"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="105"/>
        <source>Unnamed Group</source>
        <translation>Groupe sans nom</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="113"/>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="117"/>
        <source>Import Group</source>
        <translation>Importer un groupe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="120"/>
        <location filename="../qml/DataGridSetup.qml" line="135"/>
        <source>Grid Group (*.gridgroup)</source>
        <translation>Groupe de grilles (*.gridgroup)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="126"/>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="132"/>
        <source>Save Group</source>
        <translation>Enregistrer le groupe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="140"/>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="157"/>
        <source>Grids</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="165"/>
        <source>Unnamed Grid</source>
        <translation>Grille sans nom</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="169"/>
        <source>Add Grid</source>
        <translation>Ajouter une grille</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="173"/>
        <source>Import Grid</source>
        <translation>Importer une grille</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="176"/>
        <location filename="../qml/DataGridSetup.qml" line="191"/>
        <source>Data Grid (*.datagrid)</source>
        <translation>Grille de données (*.datagrid)</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="182"/>
        <source>Grid Name</source>
        <translation>Nom de la grille</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="188"/>
        <source>Save Grid</source>
        <translation>Enregistrer la grille</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="196"/>
        <source>Delete Grid</source>
        <translation>Supprimer la grille</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="212"/>
        <source>Grid Layout</source>
        <translation>Disposition de la grille</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="216"/>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location filename="../qml/DataGridSetup.qml" line="224"/>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
</context>
<context>
    <name>DataGridView</name>
    <message>
        <location filename="../qml/DataGridView.qml" line="90"/>
        <source>Edit Grid Settings</source>
        <translation>Modifier les paramètres de la grille</translation>
    </message>
</context>
<context>
    <name>LiveDataSetup</name>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="40"/>
        <location filename="../qml/LiveDataSetup.qml" line="52"/>
        <source>New Page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="50"/>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="85"/>
        <source>Live Data Setup</source>
        <translation>Configuration temps réel</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="107"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="115"/>
        <source>Unnamed Group</source>
        <translation>Groupe sans nom</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="124"/>
        <source>Add Group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="130"/>
        <source>Import Group</source>
        <translation>Importer un groupe</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="146"/>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="153"/>
        <source>Save Group</source>
        <translation>Enregistrer le groupe</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="160"/>
        <source>Delete Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="164"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="172"/>
        <source>Unnamed Page</source>
        <translation>Page sans nom</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="176"/>
        <source>Add Page</source>
        <translation>Ajouter une page</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="182"/>
        <source>Import Page</source>
        <translation>Importer une page</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="196"/>
        <source>Page Name</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="203"/>
        <source>Plot Count</source>
        <translation>Nombre de graphiques</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="210"/>
        <source>Save Page</source>
        <translation>Enregistrer la page</translation>
    </message>
    <message>
        <location filename="../qml/LiveDataSetup.qml" line="217"/>
        <source>Delete Page</source>
        <translation>Supprimer la page</translation>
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
        <translation>Temps réel</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="280"/>
        <source>Telemetry [%1] %2 kbit/s</source>
        <translation>Télémétrie [%1] %2&#xa0;kbit/s</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="282"/>
        <source>Telemetry Disconnected</source>
        <translation>Télémétrie déconnectée</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="302"/>
        <source>Voice Connected [%1]</source>
        <translation>Radio connectée [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="303"/>
        <source>Voice Disconnected</source>
        <translation>Radio déconnectée</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="319"/>
        <source>Chat Connected [%1]</source>
        <translation>Chat connecté [%1]</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="320"/>
        <source>Chat Disconnected</source>
        <translation>Chat déconnecté</translation>
    </message>
    <message>
        <location filename="../qml/Main.qml" line="335"/>
        <source>Open Chat Console</source>
        <translation>Ouvrir la console de chat</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/MainMenu.qml" line="37"/>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="38"/>
        <source>Plots</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="39"/>
        <source>Track</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="40"/>
        <source>Track + Grid</source>
        <translation>Circuit + grille</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="41"/>
        <source>Plot + Grid</source>
        <translation>Graphique + grille</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="42"/>
        <source>Plot + Plot</source>
        <translation>Graphique + graphique</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="53"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="56"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="62"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="69"/>
        <source>Connect Voice</source>
        <translation>Connecter la radio</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="75"/>
        <source>Disconnect Voice</source>
        <translation>Déconnecter la radio</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="82"/>
        <source>Connect Text Chat</source>
        <translation>Connecter le chat</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="88"/>
        <source>Disconnect Text Chat</source>
        <translation>Déconnecter le chat</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="95"/>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="100"/>
        <source>Voice Settings</source>
        <translation>Paramètres radio</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="105"/>
        <source>Text Chat Settings</source>
        <translation>Paramètres du chat</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="113"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="134"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="143"/>
        <source>Logger</source>
        <translation>Acquisition</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Resume Logging</source>
        <translation>Reprendre l&apos;acquisition</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="147"/>
        <source>Pause Logging</source>
        <translation>Suspendre l&apos;acquisition</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="153"/>
        <source>Set Default Window (ms): </source>
        <translation>Fenêtre par défaut (ms)&#xa0;: </translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="158"/>
        <source>Clear Logged Data</source>
        <translation>Effacer les données acquises</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="165"/>
        <source>Save Log to File</source>
        <translation>Enregistrer l&apos;acquisition</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="171"/>
        <source>Save Visible Window to File</source>
        <translation>Enregistrer la fenêtre visible</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="177"/>
        <source>Load Log from File</source>
        <translation>Charger une acquisition</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="187"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="190"/>
        <source>Show Chat Console</source>
        <translation>Afficher la console de chat</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="198"/>
        <source>Window Count</source>
        <translation>Nombre de fenêtres</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="221"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="241"/>
        <source>Set Track File</source>
        <translation>Choisir le fichier du circuit</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="246"/>
        <source>Set GPX File</source>
        <translation>Choisir le fichier GPX</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="251"/>
        <source>Connect Waypoints</source>
        <translation>Relier les points de passage</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="296"/>
        <source>Save log to file</source>
        <translation>Enregistrer l&apos;acquisition dans un fichier</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="307"/>
        <source>Save visible window to file</source>
        <translation>Enregistrer la fenêtre visible dans un fichier</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="318"/>
        <source>Load log from file</source>
        <translation>Charger une acquisition depuis un fichier</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="332"/>
        <source>Choose a track map GeoJSON file</source>
        <translation>Choisir le fichier GeoJSON du tracé du circuit</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="334"/>
        <location filename="../qml/MainMenu.qml" line="359"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="357"/>
        <source>Choose a GPX file</source>
        <translation>Choisir un fichier GPX</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="444"/>
        <source>Set Default Window (ms)</source>
        <translation>Fenêtre par défaut (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="452"/>
        <source>Window Duration (ms)</source>
        <translation>Durée de la fenêtre (ms)</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="463"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/MainMenu.qml" line="467"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NumericalGaugeSettings</name>
    <message>
        <location filename="../qml/components/NumericalGaugeSettings.qml" line="20"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>PasswordNote</name>
    <message>
        <location filename="../app/velmoran/qml/views/PasswordNote.qml" line="32"/>
        <source>Kept only until the program closes: the credential store refused it.</source>
        <translation>Conservé jusqu’à la fermeture du programme : le trousseau l’a refusé.</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="13"/>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="18"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="26"/>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="34"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="45"/>
        <source>Use SSL</source>
        <translation>Utiliser SSL</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/SettingsView.qml" line="52"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>TextClient</name>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="25"/>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="26"/>
        <source>Missing connection parameters</source>
        <translation>Paramètres de connexion manquants</translation>
    </message>
    <message>
        <location filename="../app/velmoran/textclient.cpp" line="28"/>
        <source>Invalid characters in host, user name, password or display name</source>
        <translation>Caractères non valides dans l&apos;hôte, le nom du véhicule, le mot de passe ou le nom affiché</translation>
    </message>
</context>
<context>
    <name>TextSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="27"/>
        <source>Text Chat Settings</source>
        <translation>Paramètres du chat</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="56"/>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="63"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="72"/>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="81"/>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="90"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="102"/>
        <source>Use SSL/TLS</source>
        <translation>Utiliser SSL/TLS</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/TextSettingsView.qml" line="112"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <location filename="../qml/TrackView.qml" line="389"/>
        <source>Accel: %1%</source>
        <translation>Accél.&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="398"/>
        <source>Brake: %1 kPa</source>
        <translation>Frein&#xa0;: %1&#xa0;kPa</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="401"/>
        <source>Gear: %1</source>
        <translation>Rapport&#xa0;: %1</translation>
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
        <translation>Vitesse&#xa0;: %1&#xa0;kph</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="411"/>
        <source>Power: %1 kW</source>
        <translation>Puissance&#xa0;: %1&#xa0;kW</translation>
    </message>
    <message>
        <location filename="../qml/TrackView.qml" line="416"/>
        <source>Torque: %1 Nm</source>
        <translation>Couple&#xa0;: %1&#xa0;Nm</translation>
    </message>
</context>
<context>
    <name>VoiceClient</name>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="37"/>
        <source>Missing host, username, or password</source>
        <translation>Hôte, nom du véhicule ou mot de passe manquant</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="39"/>
        <source>Invalid characters in host, user name or password</source>
        <translation>Caractères non valides dans l&apos;hôte, le nom du véhicule ou le mot de passe</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="40"/>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="41"/>
        <source>Failed to create Opus encoder: %1</source>
        <translation>Impossible de créer l&apos;encodeur Opus&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="42"/>
        <source>Failed to create Opus decoder: %1</source>
        <translation>Impossible de créer le décodeur Opus&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="43"/>
        <source>Failed to start audio capture</source>
        <translation>Impossible de démarrer la capture audio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="44"/>
        <source>Failed to start audio playback</source>
        <translation>Impossible de démarrer la lecture audio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="45"/>
        <source>Connected to voice server</source>
        <translation>Connecté au serveur radio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="46"/>
        <source>Disconnected from voice server</source>
        <translation>Déconnecté du serveur radio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="47"/>
        <source>Audio capture started</source>
        <translation>Capture audio démarrée</translation>
    </message>
    <message>
        <location filename="../app/velmoran/voiceclient.cpp" line="48"/>
        <source>Audio playback started</source>
        <translation>Lecture audio démarrée</translation>
    </message>
</context>
<context>
    <name>VoiceSettingsView</name>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="24"/>
        <source>Key(%1)</source>
        <translation>Touche(%1)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="55"/>
        <source>Voice Settings</source>
        <translation>Paramètres radio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="62"/>
        <source>Connection Settings</source>
        <translation>Paramètres de connexion</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="67"/>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="76"/>
        <source>Vehicle Name</source>
        <translation>Nom du véhicule</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="85"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="98"/>
        <source>Use SSL/TLS</source>
        <translation>Utiliser SSL/TLS</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="108"/>
        <source>Priority:</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="124"/>
        <source>(0=highest, 10=lowest)</source>
        <translation>(0=maximale, 10=minimale)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="153"/>
        <source>Push-to-Talk (PTT)</source>
        <translation>Push-to-talk (PTT)</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="157"/>
        <source>Enable Push-to-Talk</source>
        <translation>Activer le push-to-talk</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="172"/>
        <source>PTT Key:</source>
        <translation>Touche PTT&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="187"/>
        <source>Press key...</source>
        <translation>Appuyez sur une touche...</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="129"/>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="203"/>
        <source>Rebind</source>
        <translation>Réaffecter</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="208"/>
        <source>Audio Settings</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="211"/>
        <source>Enable Audio Playback</source>
        <translation>Activer la lecture audio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="216"/>
        <source>Voice Activity Detection</source>
        <translation>Activité radio</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="221"/>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Active</source>
        <translation>PTT actif</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="226"/>
        <source>PTT Inactive</source>
        <translation>PTT inactif</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Voice Detected</source>
        <translation>Voix détectée</translation>
    </message>
    <message>
        <location filename="../app/velmoran/qml/views/VoiceSettingsView.qml" line="227"/>
        <source>Silent</source>
        <translation>Silence</translation>
    </message>
</context>
</TS>
