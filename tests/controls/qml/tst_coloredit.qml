import QtQuick
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 400
    height: 200

    Component { id: editComponent; CvColorEdit { width: 260; label: "Fill" } }
    SignalSpy { id: acceptedSpy; signalName: "accepted" }

    TestCase {
        name: "CvColorEdit"
        when: windowShown

        function typeColour(edit, text) {
            const input = findChild(edit, "colorInput")
            mouseClick(input)
            wait(50) // the field selects its text one turn after it takes the focus
            for (const c of text)
                keyClick(c)
            keyClick(Qt.Key_Return)
        }

        // The colour typed into the edit lands in the program's ColorValue,
        // and the edit shows what that holds.
        function test_colourSetThroughTheEdit_data() {
            return [
                { tag: "RRGGBB", text: "#FF8000", color: "#ff8000", shown: "#FF8000" },
                { tag: "AARRGGBB", text: "#80FF0000", color: "#80ff0000", shown: "#80FF0000" },
            ]
        }
        function test_colourSetThroughTheEdit(data) {
            const edit = createTemporaryObject(editComponent, root)
            acceptedSpy.target = edit
            acceptedSpy.clear()
            verify(String(edit.colorValue).startsWith("ColorValue"), String(edit.colorValue))
            verify(!edit.color.valid)
            typeColour(edit, data.text)
            compare(acceptedSpy.count, 1)
            verify(Qt.colorEqual(edit.colorValue.value, data.color), String(edit.colorValue.value))
            verify(Qt.colorEqual(edit.color, data.color))
            compare(findChild(edit, "colorInput").text, data.shown)
            compare(findChild(edit, "colorPreview").color, edit.color)
        }

        function test_incompleteTextKeepsTheColour() {
            const edit = createTemporaryObject(editComponent, root)
            edit.color = "#00ff00"
            acceptedSpy.target = edit
            acceptedSpy.clear()
            typeColour(edit, "#12345")
            compare(acceptedSpy.count, 0)
            verify(Qt.colorEqual(edit.color, "#00ff00"))
        }
    }
}
