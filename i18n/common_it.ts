<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="96"/>
        <source>Downloading Crash Report from Device</source>
        <translation>Download del report di crash dal dispositivo</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="98"/>
        <source>Download Failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="101"/>
        <source>Uploading Crash Report to Server</source>
        <translation>Invio del report di crash al server</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="103"/>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="105"/>
        <source>Upload Failed</source>
        <translation>Invio non riuscito</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="41"/>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="89"/>
        <source>Show Groups</source>
        <translation>Mostra gruppi</translation>
    </message>
</context>
<context>
    <name>ConfigFileButton</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="36"/>
        <source>Save failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="37"/>
        <source>Import failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
</context>
<context>
    <name>CvColorEdit</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvColorEdit.qml" line="68"/>
        <source>Please choose a color</source>
        <translation>Scegli un colore</translation>
    </message>
</context>
<context>
    <name>CvConfirmButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="11"/>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="12"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="13"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CvConfirmPopup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="9"/>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="10"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="11"/>
        <source>No</source>
        <translation>No</translation>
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
        <translation>Modifica impostazioni grafico</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetup.qml" line="28"/>
        <source>Channel %1</source>
        <translation>Canale %1</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="70"/>
        <source>Y Axis Min</source>
        <translation>Asse Y min</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="83"/>
        <source>Y Axis Max</source>
        <translation>Asse Y max</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="96"/>
        <source>Autoscale</source>
        <translation>Scala automatica</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Channel %1</source>
        <translation>Canale %1</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="125"/>
        <source>Available Channels:</source>
        <translation>Canali disponibili:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="131"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="186"/>
        <source>Selected Channels:</source>
        <translation>Canali selezionati:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="236"/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>CvFileDialog</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileDialog.qml" line="29"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>CvFileExplorer</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="116"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="124"/>
        <source>Clone</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="128"/>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="136"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>CvFilterComboBox</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFilterComboBox.qml" line="266"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFilterComboBox.qml" line="310"/>
        <source>Engine Speed</source>
        <translation>Regime motore</translation>
    </message>
</context>
<context>
    <name>CvFontIconButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="21"/>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="22"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="23"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CvStyleEditor</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="46"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="52"/>
        <source>Reset (restart software after clicking)</source>
        <translation>Ripristina (poi riavvia il software)</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="655"/>
        <location filename="../app/common/src/service/datalogger.cpp" line="680"/>
        <source>Unable to save log file %1: %2</source>
        <translation>Impossibile salvare il file di log %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="740"/>
        <source>Unable to open log file %1: %2</source>
        <translation>Impossibile aprire il file di log %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="748"/>
        <source>Unable to load log file %1: %2</source>
        <translation>Impossibile caricare il file di log %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="795"/>
        <source>Unable to load log22 file: %1 records of %2 channels are too many</source>
        <translation>Impossibile caricare il file log22: %1 record di %2 canali sono troppi</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="156"/>
        <source>Paste Here</source>
        <translation>Incolla qui</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="167"/>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="191"/>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="179"/>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="187"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="196"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <location filename="../modules/Corvak/Views/HelpView.qml" line="23"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="25"/>
        <source>Data Channels</source>
        <translation>Canali dati</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="39"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>LiveEventPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="18"/>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="20"/>
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="22"/>
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="23"/>
        <source>over an hour ago</source>
        <translation>più di un&apos;ora fa</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="45"/>
        <source>Event List</source>
        <translation>Elenco eventi</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="122"/>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
</context>
</TS>
