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

    SignalSpy { id: finishedSpy; signalName: "stringValueFinishedEditing" }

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
}
