import QtQuick

// A CvSpinBox over real numbers: the inner integers are the reals times 10^decimals.
CvSpinBox {
    id: control

    property int decimals: 3
    readonly property real factor: Math.pow(10, decimals)
    property real valueReal: 0
    property real fromReal: 0
    property real toReal: 100
    property real stepSizeReal: 1 / factor

    signal valueRealModified(real value)

    from: Math.round(fromReal * factor)
    to: Math.round(toReal * factor)
    stepSize: Math.max(1, Math.round(stepSizeReal * factor))
    value: Math.round(valueReal * factor)
    // The spin box replaces the binding when the user steps: follow valueReal by hand.
    onValueRealChanged: if (Math.round(valueReal * factor) !== value)
                            value = Math.round(valueReal * factor)

    onValueModified: {
        valueReal = value / factor
        valueRealModified(valueReal)
    }

    function stepBy(steps) {
        value = Math.max(from, Math.min(to, value + steps * stepSize))
        valueModified()
    }

    Keys.onPressed: function (event) {
        const steps = (event.modifiers & Qt.ControlModifier) ? 10 : 1
        if (event.key === Qt.Key_PageUp) {
            stepBy(steps)
            event.accepted = true
        } else if (event.key === Qt.Key_PageDown) {
            stepBy(-steps)
            event.accepted = true
        }
    }

    validator: DoubleValidator {
        bottom: Math.min(control.fromReal, control.toReal)
        top: Math.max(control.fromReal, control.toReal)
        decimals: control.decimals
    }
    textFromValue: function (value, locale) {
        return Number(value / control.factor).toLocaleString(locale, "f", control.decimals)
    }
    valueFromText: function (text, locale) {
        return Math.round(Number.fromLocaleString(locale, text) * control.factor)
    }
}
