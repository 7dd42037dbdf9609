import QtQuick
import QtTest
import "qrc:/qml/views"

Item {
    width: 600
    height: 500

    TextSettingsView {
        id: view
    }
    Component {
        id: viewComponent
        TextSettingsView {}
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

        // A failure met while the pop-up was closed (File › Connect Text Chat)
        // shows when it opens, until the next finished edit or Connect.
        function test_errorFromTheMenuShowsInThePopUp() {
            textClient.disconnectFromServer()
            tryCompare(textClient, "connected", false, 5000)
            setup.prepareChat()
            textClient.textPassword = "" // as after a restart without a credential store
            textClient.connectToServer()
            const opened = createTemporaryObject(viewComponent, view.parent)
            const error = findNamed(opened, "errorLine")
            compare(error.text, "Missing connection parameters")
            verify(error.visible)

            const password = findNamed(opened, "passwordField").textInput
            password.forceActiveFocus()
            wait(50) // the field selects its text one turn after it takes the focus
            keyClick(Qt.Key_P)
            keyClick(Qt.Key_W)
            keyClick(Qt.Key_Return)
            compare(textClient.textPassword, "pw")
            compare(error.text, "")
            // Nor in a pop-up opened afresh.
            compare(findNamed(createTemporaryObject(viewComponent, view.parent), "errorLine").text, "")

            textClient.textPassword = ""
            mouseClick(findNamed(opened, "connectButton"))
            compare(error.text, "Missing connection parameters")
            textClient.textPassword = "pw"
            setup.refuseChat(403, '{"error":"Vehicle not on your team"}')
            mouseClick(findNamed(opened, "connectButton"))
            compare(error.text, "") // Connect clears it at once
            tryCompare(error, "text", "Vehicle not on your team", 5000)
            setup.acceptChat()
            mouseClick(findNamed(opened, "connectButton"))
            compare(error.text, "")
            tryCompare(textClient, "connected", true, 5000)
            mouseClick(findNamed(opened, "connectButton"))
            tryCompare(textClient, "connected", false, 5000)
        }
    }
}
