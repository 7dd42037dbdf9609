import QtQuick
import QtTest
import "qrc:/qml/views"

Item {
    width: 600
    height: 500

    TextSettingsView {
        id: view
    }

    TestCase {
        name: "TextSettingsView"
        when: windowShown

        function cleanup() {
            compare(setup.takeViewWarnings(), "")
        }

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // A refused login shows the service's text until a field is edited.
        function test_errorShowsUntilTheNextEdit() {
            textClient.disconnectFromServer()
            tryCompare(textClient, "connected", false, 5000)
            setup.refuseChat(403, '{"error":"Vehicle not on your team"}')
            setup.connectChat()
            const error = findNamed(view, "errorLine")
            tryCompare(error, "text", "Vehicle not on your team", 5000)
            verify(error.visible)
            waitForRendering(view)
            if (setup.grabFolder() !== "")
                grabImage(view).save(setup.grabFolder() + "/textsettings.png")

            const name = findNamed(view, "displayNameField").textInput
            name.forceActiveFocus()
            name.selectAll()
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
            compare(textClient.textDisplayName, "x")
            compare(error.text, "")
            verify(!error.visible)
            setup.acceptChat()
        }
    }
}
