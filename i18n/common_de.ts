<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="96"/>
        <source>Downloading Crash Report from Device</source>
        <translation>Absturzbericht wird vom Gerät geladen</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="98"/>
        <source>Download Failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="101"/>
        <source>Uploading Crash Report to Server</source>
        <translation>Absturzbericht wird an Server gesendet</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="103"/>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="105"/>
        <source>Upload Failed</source>
        <translation>Upload fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="41"/>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="89"/>
        <source>Show Groups</source>
        <translation>Gruppen anzeigen</translation>
    </message>
</context>
<context>
    <name>ConfigFileButton</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="36"/>
        <source>Save failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="37"/>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CvColorEdit</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvColorEdit.qml" line="68"/>
        <source>Please choose a color</source>
        <translation>Bitte eine Farbe wählen</translation>
    </message>
</context>
<context>
    <name>CvConfirmButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="11"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="12"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="13"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CvConfirmPopup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="9"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="10"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="11"/>
        <source>No</source>
        <translation>Nein</translation>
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
        <translation>Plot-Einstellungen bearbeiten</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetup.qml" line="28"/>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="70"/>
        <source>Y Axis Min</source>
        <translation>Y-Achse min.</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="83"/>
        <source>Y Axis Max</source>
        <translation>Y-Achse max.</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="96"/>
        <source>Autoscale</source>
        <translation>Autoskalierung</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="125"/>
        <source>Available Channels:</source>
        <translation>Verfügbare Kanäle:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="131"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="186"/>
        <source>Selected Channels:</source>
        <translation>Ausgewählte Kanäle:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="236"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>CvFileDialog</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileDialog.qml" line="29"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CvFileExplorer</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="116"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="124"/>
        <source>Clone</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="128"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="136"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CvFilterComboBox</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFilterComboBox.qml" line="266"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFilterComboBox.qml" line="310"/>
        <source>Engine Speed</source>
        <translation>Motordrehzahl</translation>
    </message>
</context>
<context>
    <name>CvFontIconButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="21"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="22"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="23"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CvStyleEditor</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="46"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="52"/>
        <source>Reset (restart software after clicking)</source>
        <translation>Zurücksetzen (danach Software neu starten)</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="655"/>
        <location filename="../app/common/src/service/datalogger.cpp" line="680"/>
        <source>Unable to save log file %1: %2</source>
        <translation>Log-Datei %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="740"/>
        <source>Unable to open log file %1: %2</source>
        <translation>Log-Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="748"/>
        <source>Unable to load log file %1: %2</source>
        <translation>Log-Datei %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="795"/>
        <source>Unable to load log22 file: %1 records of %2 channels are too many</source>
        <translation>log22-Datei kann nicht geladen werden: %1 Datensätze mit %2 Kanälen sind zu viele</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="156"/>
        <source>Paste Here</source>
        <translation>Hier einfügen</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="167"/>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="191"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="179"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="187"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="196"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <location filename="../modules/Corvak/Views/HelpView.qml" line="23"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="25"/>
        <source>Data Channels</source>
        <translation>Datenkanäle</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="39"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="18"/>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="20"/>
        <source>%n seconds ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="22"/>
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="23"/>
        <source>over an hour ago</source>
        <translation>vor über einer Stunde</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="45"/>
        <source>Event List</source>
        <translation>Ereignisliste</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="122"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
</TS>
