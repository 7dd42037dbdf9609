import QtQuick
import QtQuick.Layouts
import QtTest
import Corvak.UIComponents
import Corvak.Misc

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: panelComponent
        SettingsPanel {
            width: 300
            label: "Connection Settings"
            CvTextInput { objectName: "host"; Layout.fillWidth: true; label: "Host" }
            CvCheckBox { text: "Secure" }
        }
    }

    TestCase {
        name: "SettingsPanel"
        when: windowShown

        function test_layerColours_data() {
            return [
                { tag: "layer 1", layer: 1, panel: "#161616", header: "#1c1c1c" },
                { tag: "layer 0", layer: 0, panel: Style.colorBackground, header: Style.colorLayer1 },
                { tag: "layer 7", layer: 7, panel: Style.colorLayer7, header: Style.colorLayer8 },
            ]
        }
        function test_layerColours(data) {
            const panel = createTemporaryObject(panelComponent, root, { uiLayer: data.layer })
            verify(Qt.colorEqual(panel.color, data.panel))
            verify(Qt.colorEqual(findChild(panel, "header").color, data.header))
        }

        function test_defaultLayerAndFont() {
            const panel = createTemporaryObject(panelComponent, root)
            compare(panel.uiLayer, 1)
            compare(panel.font.pixelSize, 16)
        }

        function test_disabledShowsContentAtHalfOpacity() {
            const panel = createTemporaryObject(panelComponent, root)
            compare(panel.opacity, 1)
            panel.enabled = false
            compare(panel.opacity, 0.5)
            compare(findChild(panel, "host").enabled, false)
        }

        function test_layout() {
            const panel = createTemporaryObject(panelComponent, root)
            const header = findChild(panel, "header")
            const column = findChild(panel, "column")
            compare(header.x, 3)
            compare(header.y, 3)
            compare(header.width, 294)
            compare(column.x, 6)
            compare(column.y, header.y + header.height + 6)
            const host = findChild(panel, "host")
            compare(host.width, column.width)
            compare(panel.implicitHeight, header.height + column.implicitHeight + 15)
            panel.growToFitContents = false
            panel.height = 300
            compare(column.y + column.height, 294)
        }
    }
}
