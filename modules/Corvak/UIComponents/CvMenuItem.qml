import QtQuick
import QtQuick.Controls.Basic

// A menu entry: a check box or its icon character at the left, the text, and a
// drawn arrow for a submenu.
MenuItem {
    id: item

    readonly property color textColor: !enabled ? Style.menuForgroundDisabled
                                                : highlighted ? Style.colorForegroundActive
                                                              : Style.menuForgroundEnabled

    implicitWidth: 200
    implicitHeight: 25
    padding: 0

    indicator: Item {
        x: 0
        width: item.height
        height: item.height

        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 20
            visible: item.checkable
            color: "transparent"
            radius: 3
            border.width: 1
            border.color: Style.colorBorder

            CvText {
                anchors.centerIn: parent
                visible: item.checked
                text: "\uE876"
                color: item.textColor
                font.family: Style.iconFontFamily
                font.pixelSize: 20 * 0.8
            }
        }
        CvText {
            anchors.centerIn: parent
            visible: !item.checkable && item.icon.name.length > 0
            text: item.icon.name
            color: item.textColor
            font.family: Style.iconFontFamily
            font.pixelSize: item.height * 0.95
        }
    }

    arrow: Canvas {
        x: item.width - width
        y: (item.height - height) / 2
        width: 25
        height: 25
        visible: item.subMenu !== null
        property color fill: item.highlighted ? Style.colorForegroundActive : Style.colorForeground
        onFillChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const top = (height - 8) / 2
            ctx.moveTo(width / 2 - 2, top)
            ctx.lineTo(width / 2 + 2, top + 4)
            ctx.lineTo(width / 2 - 2, top + 8)
            ctx.closePath()
            ctx.fillStyle = fill
            ctx.fill()
        }
    }

    contentItem: CvText {
        leftPadding: item.height
        rightPadding: item.subMenu ? 25 : 0
        text: item.text
        font: item.font
        color: item.textColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 25
        color: item.highlighted ? Style.menuHighlightColour : "transparent"
        border.width: item.highlighted ? 1 : 0
        border.color: Style.colorPrimary
    }
}
