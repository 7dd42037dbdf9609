import QtQuick
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 300
    height: 100

    Component { id: floatComponent; CvFloatSpinBox { fromReal: -1; toReal: 1; valueReal: 0.5 } }
    Component { id: spinComponent; CvSpinBox { from: 0; to: 100 } }
    // A validator narrower than the range: the value's own text can be unacceptable.
    Component {
        id: narrowComponent
        CvSpinBox {
            from: 0
            to: 100
            validator: IntValidator { bottom: 10; top: 100 }
        }
    }
    SignalSpy { id: modifiedSpy; signalName: "valueRealModified" }

    TestCase {
        name: "CvFloatSpinBox"
        when: windowShown

        function test_stepsInScaledIntegers() {
            const box = createTemporaryObject(floatComponent, root)
            modifiedSpy.target = box
            modifiedSpy.clear()
            compare(box.value, 500)
            compare(box.from, -1000)
            compare(box.to, 1000)
            box.forceActiveFocus()
            keyClick(Qt.Key_PageUp)
            compare(box.valueReal, 0.501)
            keyClick(Qt.Key_PageDown, Qt.ControlModifier)
            compare(box.valueReal, 0.491)
            compare(modifiedSpy.count, 2)
            compare(modifiedSpy.signalArguments[1][0], 0.491)
            // Set from outside after the user stepped: the inner value follows.
            box.valueReal = -0.25
            compare(box.value, -250)
            box.valueReal = 5
            compare(box.value, 1000)
        }
    }

    TestCase {
        name: "CvSpinBox"
        when: windowShown

        // The text shows in the error colour whenever it is not acceptable:
        // typed while the box has the focus, or set while it has none.
        function test_errorColourWhileTheTextIsNotAcceptable_data() {
            return [
                { tag: "typed out of range", component: spinComponent, value: 50, typed: "500", error: true },
                { tag: "typed in range", component: spinComponent, value: 50, typed: "70", error: false },
                { tag: "unfocused, below the validator", component: narrowComponent, value: 5, error: true },
                { tag: "unfocused, acceptable", component: narrowComponent, value: 50, error: false },
            ]
        }
        function test_errorColourWhileTheTextIsNotAcceptable(data) {
            const box = createTemporaryObject(data.component, root, { value: data.value })
            const text = findChild(box, "spinText")
            if (data.typed) {
                mouseClick(text)
                text.selectAll()
                for (const c of data.typed)
                    keyClick(c)
                compare(text.text, data.typed)
            } else {
                verify(!box.activeFocus)
            }
            compare(text.acceptableInput, !data.error)
            verify(Qt.colorEqual(text.color, data.error ? Style.colorError : box.foregroundColor), String(text.color))
        }
    }
}
