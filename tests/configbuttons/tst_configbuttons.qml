import QtQuick
import QtQuick.Dialogs
import QtTest
import Corvak 1.0
import Corvak.Misc

Item {
    id: top
    width: 400
    height: 300

    Column {
        SaveConfigButton {
            id: save
            text: "Save Group"
            path: "gridGroups[1]"
            configType: ConfigurationPresenter.Client
            nameFilters: ["Grid Group (*.gridgroup)"]
        }
        LoadConfigButton {
            id: load
            text: "Import Group"
            path: "gridGroups"
            configType: ConfigurationPresenter.Client
            nameFilters: ["Grid Group (*.gridgroup)"]
        }
    }

    TestCase {
        name: "ConfigButtons"
        when: windowShown

        function init() {
            setup.reset(["A", "B"])
            load.acceptedHook = null
        }

        // Clicks the button and accepts its dialog with the file.
        function choose(button, file) {
            mouseClick(button)
            tryCompare(button.dialog, "visible", true)
            // The dialog selects only files that exist; its own accept() takes
            // the selection of its file list, so the acceptance is signalled
            // as the list would.
            setup.touch(file)
            button.dialog.selectedFile = file
            compare(button.dialog.selectedFile, file)
            button.dialog.accepted()
            button.dialog.close()
            tryCompare(button.dialog, "visible", false)
        }

        function test_dialogs() {
            compare(save.dialog.title, "Save Group")
            compare(save.dialog.fileMode, FileDialog.SaveFile)
            compare(load.dialog.fileMode, FileDialog.OpenFile)
            compare(load.dialog.nameFilters, ["Grid Group (*.gridgroup)"])
            verify(String(load.currentFolder).startsWith("file://"))
        }

        function test_saveThenLoad() {
            const file = setup.fileUrl("b.gridgroup")
            choose(save, file)
            verify(setup.exists("b.gridgroup"))
            choose(load, file)
            compare(setup.groupNames(), ["A", "B", "B"])
        }

        function test_hookTakesTheFile() {
            let chosen = ""
            load.acceptedHook = function (url) { chosen = String(url) }
            choose(load, setup.fileUrl("other.gridgroup"))
            compare(chosen, String(setup.fileUrl("other.gridgroup")))
            compare(setup.groupNames(), ["A", "B"])
        }
    }
}
