<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AsyncCrashSender</name>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="96"/>
        <source>Downloading Crash Report from Device</source>
        <translation>Descargando informe de fallo del dispositivo</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="98"/>
        <source>Download Failed</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="101"/>
        <source>Uploading Crash Report to Server</source>
        <translation>Enviando informe de fallo al servidor</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="103"/>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/asynccrashsender.cpp" line="105"/>
        <source>Upload Failed</source>
        <translation>Error de envío</translation>
    </message>
</context>
<context>
    <name>ConfigChannelPicker</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="41"/>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigChannelPicker.qml" line="89"/>
        <source>Show Groups</source>
        <translation>Mostrar grupos</translation>
    </message>
</context>
<context>
    <name>ConfigFileButton</name>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="36"/>
        <source>Save failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/ConfigFileButton.qml" line="37"/>
        <source>Import failed</source>
        <translation>Error al importar</translation>
    </message>
</context>
<context>
    <name>CvColorEdit</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvColorEdit.qml" line="68"/>
        <source>Please choose a color</source>
        <translation>Elija un color</translation>
    </message>
</context>
<context>
    <name>CvConfirmButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="11"/>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmButton.qml" line="12"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvConfirmPopup.qml" line="10"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Editar ajustes del gráfico</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetup</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetup.qml" line="28"/>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>CvDataLoggerTimePlotSetupQuickAdd</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="70"/>
        <source>Y Axis Min</source>
        <translation>Eje Y mín.</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="83"/>
        <source>Y Axis Max</source>
        <translation>Eje Y máx.</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="96"/>
        <source>Autoscale</source>
        <translation>Escala automática</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="97"/>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="125"/>
        <source>Available Channels:</source>
        <translation>Canales disponibles:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="131"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="186"/>
        <source>Selected Channels:</source>
        <translation>Canales seleccionados:</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvDataLoggerTimePlotSetupQuickAdd.qml" line="236"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>CvFileDialog</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileDialog.qml" line="29"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CvFileExplorer</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="116"/>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="124"/>
        <source>Clone</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="128"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFileExplorer.qml" line="136"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Régimen motor</translation>
    </message>
</context>
<context>
    <name>CvFontIconButton</name>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="21"/>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvFontIconButton.qml" line="22"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/UIComponents/CvStyleEditor.qml" line="52"/>
        <source>Reset (restart software after clicking)</source>
        <translation>Restablecer (reinicie el programa después)</translation>
    </message>
</context>
<context>
    <name>DataLogger</name>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="655"/>
        <location filename="../app/common/src/service/datalogger.cpp" line="680"/>
        <source>Unable to save log file %1: %2</source>
        <translation>No se pudo guardar el archivo de registro %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="740"/>
        <source>Unable to open log file %1: %2</source>
        <translation>No se pudo abrir el archivo de registro %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="748"/>
        <source>Unable to load log file %1: %2</source>
        <translation>No se pudo cargar el archivo de registro %1: %2</translation>
    </message>
    <message>
        <location filename="../app/common/src/service/datalogger.cpp" line="795"/>
        <source>Unable to load log22 file: %1 records of %2 channels are too many</source>
        <translation>No se pudo cargar el archivo log22: demasiados datos (%1 registros de %2 canales)</translation>
    </message>
</context>
<context>
    <name>DragDropItemList</name>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="156"/>
        <source>Paste Here</source>
        <translation>Pegar aquí</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="167"/>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="191"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="179"/>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="187"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Misc/DragDropItemList.qml" line="196"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>HelpView</name>
    <message>
        <location filename="../modules/Corvak/Views/HelpView.qml" line="23"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>LiveDataPanel</name>
    <message>
        <location filename="../modules/Corvak/Views/LiveDataPanel.qml" line="25"/>
        <source>Data Channels</source>
        <translation>Canales de datos</translation>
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
        <translation>ahora mismo</translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="20"/>
        <source>%n seconds ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="22"/>
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="23"/>
        <source>over an hour ago</source>
        <translation>hace más de una hora</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="45"/>
        <source>Event List</source>
        <translation>Lista de eventos</translation>
    </message>
    <message>
        <location filename="../modules/Corvak/Views/LiveEventPanel.qml" line="122"/>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
</TS>
