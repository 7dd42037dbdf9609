import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl

// A square selectable image button whose opacity and lightness follow the style.
AbstractButton {
    id: control

    property bool selected: checked

    checkable: true
    implicitWidth: 40
    implicitHeight: 40
    padding: 4
    opacity: {
        const base = selected ? Style.opacityOnButtonSelected : Style.opacityOnButtonNormal
        return hovered ? base + Style.opacityOnButtonHover : base
    }
    // Return and Enter act as a click.
    function activate() {
        if (!checked || !autoExclusive) {
            toggle()
            toggled()
        }
        clicked()
    }
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    contentItem: IconImage {
        source: control.icon.source
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        color: control.hovered ? Qt.lighter(Style.colorForeground, Style.lightnessOnButtonHover)
                               : Style.colorForeground
    }
    background: Rectangle {
        color: control.selected ? Style.colorOnButtonSelected : Style.colorOnButtonNormal
    }
}
