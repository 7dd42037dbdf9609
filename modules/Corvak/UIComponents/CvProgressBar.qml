import QtQuick
import QtQuick.Controls.Basic

// A progress bar; indeterminate, a bar grows and runs across once per animationPeriod.
ProgressBar {
    id: bar

    property int animationPeriod: 3000

    implicitWidth: Style.dimensionControlImplicitWidth
    implicitHeight: 6

    background: Rectangle {
        color: Style.colorControl
        border.width: 1
        border.color: Style.colorBorderAlt
    }

    contentItem: Item {
        clip: true

        Rectangle {
            visible: !bar.indeterminate
            width: bar.visualPosition * parent.width
            height: parent.height
            color: Style.colorPrimary
        }
        Rectangle {
            id: runner
            visible: bar.indeterminate
            height: parent.height
            color: Style.colorPrimary

            // Grows over the first third, runs across for half the period, shrinks
            // into the right edge over the last sixth.
            SequentialAnimation {
                running: bar.indeterminate && bar.visible
                loops: Animation.Infinite
                ParallelAnimation {
                    NumberAnimation { target: runner; property: "x"; from: 0; to: 0; duration: bar.animationPeriod / 3 }
                    NumberAnimation { target: runner; property: "width"; from: 0; to: runner.parent.width / 3
                                      duration: bar.animationPeriod / 3 }
                }
                NumberAnimation { target: runner; property: "x"; from: 0; to: runner.parent.width * 2 / 3
                                  duration: bar.animationPeriod / 2 }
                ParallelAnimation {
                    NumberAnimation { target: runner; property: "x"; to: runner.parent.width
                                      duration: bar.animationPeriod / 6 }
                    NumberAnimation { target: runner; property: "width"; to: 0; duration: bar.animationPeriod / 6 }
                }
            }
        }
    }
}
