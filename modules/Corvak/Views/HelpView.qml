import QtQuick
import QtQuick.Controls.Basic
import Corvak.UIComponents

// A bordered help panel: a header and a scrolling Markdown text.
Rectangle {
    id: view

    property string title: ""
    property string text: ""

    color: Style.colorBackground
    border.width: 1
    border.color: Style.colorBorder
    implicitWidth: 400
    implicitHeight: 300

    CvHeaderBar {
        id: header
        x: 1
        y: 1
        width: parent.width - 2
        prefix: qsTr("Help") + ":"
        title: view.title
    }
    Flickable {
        id: flick
        x: Style.dimensionIndent
        y: header.y + header.height + Style.dimensionPadding
        width: parent.width - 2 * Style.dimensionIndent
        height: parent.height - y - Style.dimensionPadding
        clip: true
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: CvScrollBar {}

        CvText {
            id: body
            width: flick.width
            text: view.text
            textFormat: Text.MarkdownText
            wrapMode: Text.Wrap
            onLinkActivated: function (link) { Qt.openUrlExternally(link) }
        }
    }
}
