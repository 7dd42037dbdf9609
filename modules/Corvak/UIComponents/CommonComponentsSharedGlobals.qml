pragma Singleton
import QtQuick

// Values shared by all controls of one window: the channel pickers' last filter texts.
QtObject {
    property string lastConfigChannelPickerText: ""
    property string lastConfigChannelPickerEventText: ""
}
