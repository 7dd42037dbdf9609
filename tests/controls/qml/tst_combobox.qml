import QtQuick
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 400
    height: 400

    Component {
        id: comboComponent
        CvComboBox {
            width: 250
            model: ["Alpha", "Beta", "Gamma"]
        }
    }
    Component { id: other; CvTextInput { y: 200 } }

    Component {
        id: filterComponent
        CvFilterComboBox {
            width: 250
            model: ["Alpha", "Beta", "Gamma"]
        }
    }

    SignalSpy { id: finishedSpy; signalName: "stringValueFinishedEditing" }
    SignalSpy { id: activatedSpy; signalName: "activated" }
    SignalSpy { id: valueSpy; signalName: "valueChanged" }

    TestCase {
        name: "CvComboBox"
        when: windowShown

        function test_editableStringEmitsOnceOnReturn() {
            const combo = createTemporaryObject(comboComponent, root, { editableString: true })
            const elsewhere = createTemporaryObject(other, root)
            finishedSpy.target = combo
            finishedSpy.clear()
            const editor = findChild(combo, "stringEditor")
            verify(editor.visible)
            compare(editor.text, "Alpha")
            mouseClick(editor)
            verify(editor.activeFocus)
            editor.selectAll()
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_Return)
            compare(finishedSpy.count, 1)
            compare(finishedSpy.signalArguments[0][0], "ok")
            compare(combo.stringValue, "ok")
            verify(!editor.activeFocus)
            elsewhere.forceActiveFocus()
            compare(finishedSpy.count, 1)
        }

        // The Return or Enter that ends an edit delivers the value and leaves
        // the list closed; its release reaches the combo, which has the focus then.
        function test_keysInTheEditableTextLeaveTheListClosed_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter }]
        }
        function test_keysInTheEditableTextLeaveTheListClosed(data) {
            const combo = createTemporaryObject(comboComponent, root, { editableString: true })
            finishedSpy.target = combo
            finishedSpy.clear()
            const editor = findChild(combo, "stringEditor")
            mouseClick(editor)
            keyClick(Qt.Key_X)
            keyClick(data.key)
            compare(finishedSpy.count, 1)
            wait(100)
            verify(!combo.popup.visible)
            // On the focused, closed combo itself the key still opens it.
            verify(combo.activeFocus)
            keyClick(data.key)
            tryCompare(combo.popup, "opened", true)
            keyClick(Qt.Key_Escape)
        }

        function test_keysOpenTheList_data() {
            return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Enter", key: Qt.Key_Enter },
                    { tag: "Space", key: Qt.Key_Space }]
        }
        function test_keysOpenTheList(data) {
            const combo = createTemporaryObject(comboComponent, root)
            combo.forceActiveFocus()
            keyClick(data.key)
            tryCompare(combo.popup, "opened", true)
            compare(combo.popup.y, combo.height - 1)
            keyClick(Qt.Key_Escape)
        }
    }

    TestCase {
        name: "CvFilterComboBox"
        when: windowShown

        // A plain list works as an item model does: shown, looked up,
        // filtered and picked, each entry its own value.
        function test_plainList() {
            failOnWarning(/Unable to assign/)
            const combo = createTemporaryObject(filterComponent, root, { currentIndex: 1 })
            activatedSpy.target = combo
            valueSpy.target = combo
            activatedSpy.clear()
            valueSpy.clear()
            compare(combo.displayText, "Beta")
            compare(combo.indexOfValue("Gamma"), 2)
            compare(combo.indexOfValue("Delta"), -1)

            mouseClick(combo)
            tryCompare(combo.popup, "opened", true)
            const list = findChild(combo.popup.contentItem, "filterList")
            compare(list.count, 3)
            compare(list.currentIndex, 1)
            compare(list.itemAtIndex(2).rowText, "Gamma")
            keyClick(Qt.Key_G)
            tryCompare(list, "count", 1)
            keyClick(Qt.Key_Return)
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], 2)
            compare(valueSpy.signalArguments[0][0], "Gamma")
            tryCompare(combo.popup, "visible", false)

            combo.currentIndex = 0
            compare(combo.displayText, "Alpha")
            combo.model = ["One", "Two"]
            compare(combo.displayText, "One")
        }
    }
}
