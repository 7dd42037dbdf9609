import QtQuick
import QtTest
import Corvak.UIComponents

Item {
    id: root
    width: 400
    height: 200

    Component { id: inputComponent; CvTextInput { width: 300 } }

    TestCase {
        name: "CvTextInput"
        when: windowShown

        function make(properties) {
            const input = createTemporaryObject(inputComponent, root, properties || {})
            verify(input)
            return input
        }

        function typeText(input, text) {
            input.text = ""
            input.forceActiveFocus()
            // Let the deferred select-on-focus pass before typing.
            wait(0)
            for (const c of text)
                keyClick(c)
        }

        function altX() {
            keyClick(Qt.Key_X, Qt.AltModifier)
        }

        // Each step presses Alt+X once more on the text the previous steps left.
        function test_altX_data() {
            return [
                { tag: "e9", typed: "e9", steps: ["\u00E9", "00E9"] },
                { tag: "surrogate pair", typed: "1F600", steps: ["\uD83D\uDE00", "1F600"] },
                { tag: "a made letter is a digit again", typed: "41", steps: ["A", "\n"] },
                { tag: "nine digits", typed: "123456789", steps: ["123456780039"] },
                { tag: "beyond the last code point", typed: "110000", steps: ["110000030"] },
                { tag: "after other text", typed: "x 263a", steps: ["x \u263A", "x 263A"] },
                { tag: "not hexadecimal", typed: "z", steps: ["007A"] },
            ]
        }
        function test_altX(data) {
            const input = make()
            typeText(input, data.typed)
            for (const expected of data.steps) {
                altX()
                compare(input.text, expected)
                compare(input.cursorPosition, expected.length)
            }
        }

        function test_altXAtTheStartDoesNothing() {
            const input = make()
            typeText(input, "e9")
            input.cursorPosition = 0
            altX()
            compare(input.text, "e9")
            input.text = ""
            altX()
            compare(input.text, "")
        }

        function test_focusSelectsAllOneTurnLater() {
            const input = make({ text: "Engine" })
            input.forceActiveFocus()
            compare(input.textInput.selectedText, "")
            tryCompare(input.textInput, "selectedText", "Engine")
            const plain = make({ text: "Oil", highlightOnFocus: false })
            plain.forceActiveFocus()
            wait(0)
            compare(plain.textInput.selectedText, "")
        }

        function test_colours() {
            const input = make({ validator: intValidator, text: "12" })
            verify(Qt.colorEqual(input.foregroundColor, Style.colorForeground))
            input.text = "x"
            verify(Qt.colorEqual(input.foregroundColor, Style.colorError))
            input.text = "12"
            input.externalError = true
            verify(Qt.colorEqual(input.foregroundColor, Style.colorError))
        }

        function test_readOnlyHasNoBorderAndNoHoverColour() {
            const input = make({ readOnly: true, text: "fixed" })
            mouseMove(input, input.width / 2, input.height / 2)
            wait(20)
            verify(Qt.colorEqual(input.foregroundColor, Style.colorForeground))
            const field = input.textInput.parent
            compare(field.border.width, 0)
            const editable = make({ y: 50 })
            compare(editable.textInput.parent.border.width, 1)
            mouseMove(editable, editable.width / 2, editable.height / 2)
            tryVerify(function () { return Qt.colorEqual(editable.foregroundColor, Style.colorForegroundHover) })
            editable.forceActiveFocus()
            compare(editable.textInput.parent.border.width, 2)
        }
    }

    IntValidator { id: intValidator; bottom: 0; top: 100 }
}
