import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 600
    height: 400

    Component { id: buttonComponent; CvButton { text: "Press" } }
    Component { id: fontIconButtonComponent; CvFontIconButton { codePoint: FontIcons.save } }
    Component { id: confirmButtonComponent; CvConfirmButton { text: "Erase" } }
    Component { id: checkBoxComponent; CvCheckBox {} }
    Component { id: radioComponent; CvRadioButton { text: "One" } }
    Component { id: tabComponent; CvTabButton { text: "Tab" } }

    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: confirmedSpy; signalName: "confirmed" }
    SignalSpy { id: toggledSpy; signalName: "toggled" }

    TestCase {
        name: "Buttons"
        when: windowShown

        function make(component, properties) {
            const control = createTemporaryObject(component, root, properties || {})
            verify(control)
            control.forceActiveFocus()
            clickedSpy.clear()
            confirmedSpy.clear()
            clickedSpy.target = control
            confirmedSpy.target = control.confirmed !== undefined ? control : null
            return control
        }

        function test_returnAndEnterClick_data() {
            return [
                { tag: "CvButton Return", component: buttonComponent, key: Qt.Key_Return },
                { tag: "CvButton Enter", component: buttonComponent, key: Qt.Key_Enter },
                { tag: "CvFontIconButton Return", component: fontIconButtonComponent, key: Qt.Key_Return },
                { tag: "CvFontIconButton Enter", component: fontIconButtonComponent, key: Qt.Key_Enter },
                { tag: "CvRadioButton Return", component: radioComponent, key: Qt.Key_Return },
                { tag: "CvTabButton Enter", component: tabComponent, key: Qt.Key_Enter },
            ]
        }
        function test_returnAndEnterClick(data) {
            make(data.component)
            keyClick(data.key)
            compare(clickedSpy.count, 1)
        }

        // A text longer than the background's 100 pixels widens the button
        // instead of being cut (long translations of "Delete Group").
        function test_confirmButtonFitsItsText() {
            const button = make(confirmButtonComponent, { text: "Gruppe löschen und alles entfernen" })
            const label = findChild(button, "label")
            verify(button.implicitWidth > 100)
            tryCompare(label, "truncated", false)
            compare(button.width, button.implicitWidth)
        }

        function test_fontIconButtonWithoutConfirmConfirmsAtOnce() {
            const button = make(fontIconButtonComponent)
            mouseClick(button)
            compare(clickedSpy.count, 1)
            compare(confirmedSpy.count, 1)
            compare(button.confirmPopup.opened, false)
        }

        function test_fontIconButtonConfirmsAfterYes() {
            const button = make(fontIconButtonComponent, { confirm: true })
            mouseClick(button)
            compare(clickedSpy.count, 1)
            compare(confirmedSpy.count, 0)
            tryCompare(button.confirmPopup, "opened", true)
            mouseClick(findChild(button.confirmPopup.contentItem, "yesButton"))
            compare(confirmedSpy.count, 1)
            tryCompare(button.confirmPopup, "visible", false)
        }

        function test_fontIconButtonNoAndEscapeEmitNothing_data() {
            return [{ tag: "Escape", escape: true }, { tag: "No", escape: false }]
        }
        function test_fontIconButtonNoAndEscapeEmitNothing(data) {
            const button = make(fontIconButtonComponent, { confirm: true })
            keyClick(Qt.Key_Return)
            tryCompare(button.confirmPopup, "opened", true)
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(findChild(button.confirmPopup.contentItem, "noButton"))
            tryCompare(button.confirmPopup, "visible", false)
            compare(confirmedSpy.count, 0)
            compare(clickedSpy.count, 1)
        }

        function test_confirmButtonReturnOpensThenConfirms() {
            const button = make(confirmButtonComponent)
            keyClick(Qt.Key_Return)
            tryCompare(button.confirmPopup, "opened", true)
            compare(confirmedSpy.count, 0)
            keyClick(Qt.Key_Return)
            compare(confirmedSpy.count, 1)
            tryCompare(button.confirmPopup, "visible", false)
            keyClick(Qt.Key_Enter)
            tryCompare(button.confirmPopup, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(button.confirmPopup, "visible", false)
            compare(confirmedSpy.count, 1)
        }

        function test_checkBox() {
            const box = make(checkBoxComponent)
            toggledSpy.target = box
            toggledSpy.clear()
            compare(box.indicator.x, 5)
            compare(box.checked, false)
            keyClick(Qt.Key_Return)
            compare(box.checked, true)
            // Views write their settings on toggled: the keys must send it as a click does.
            compare(toggledSpy.count, 1)
            compare(clickedSpy.count, 1)
            keyClick(Qt.Key_Enter)
            compare(box.checked, false)
            compare(toggledSpy.count, 2)
            const labelled = make(checkBoxComponent, { text: "Enabled", labelWidth: 80 })
            compare(labelled.indicator.x, 85)
            compare(labelled.implicitWidth, 80 + labelled.indicator.width + 10)
        }

        // The label is laid out and elided within labelWidth, never under the
        // box (long translations of "Use SSL/TLS" in the voice settings).
        function test_checkBoxLabelKeepsBeforeItsBox_data() {
            return [
                { tag: "Russian", text: "Использовать SSL/TLS", labelWidth: 80, truncated: true },
                { tag: "German", text: "SSL/TLS verwenden", labelWidth: 80, truncated: true },
                { tag: "fits", text: "SSL", labelWidth: 120, truncated: false },
            ]
        }
        function test_checkBoxLabelKeepsBeforeItsBox(data) {
            const box = make(checkBoxComponent, { text: data.text, labelWidth: data.labelWidth })
            const label = findChild(box, "label")
            compare(label.width, data.labelWidth)
            compare(label.truncated, data.truncated)
            verify(label.contentWidth <= data.labelWidth, "laid out " + label.contentWidth)
            verify(label.mapToItem(box, label.width, 0).x < box.indicator.x)
        }

        function test_radioButtonReturnChecksOnce() {
            const radio = make(radioComponent)
            toggledSpy.target = radio
            toggledSpy.clear()
            keyClick(Qt.Key_Return)
            compare(radio.checked, true)
            compare(toggledSpy.count, 1)
        }

        function test_radioButtonDrawsNoBorder() {
            const radio = make(radioComponent)
            compare(radio.showBox, false)
            compare(radio.indicator.border.width, 0)
        }
    }
}
