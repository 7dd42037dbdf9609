import QtQuick
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 300
    height: 100

    Component { id: floatComponent; CvFloatSpinBox { fromReal: -1; toReal: 1; valueReal: 0.5 } }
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
}
