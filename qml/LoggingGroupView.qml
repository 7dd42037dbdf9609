import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Corvak 1.0
import Corvak.UIComponents 1.0
import "components"

// One logging group: a tab per page and the chosen page's time plots stacked in
// a split view whose shares are stored in the page's configuration.
Item {
    id: groupView

    property int groupIndex: -1
    property string settingsExtraKey: ""

    readonly property string groupPath: "loggingGroups[" + groupIndex + "]"
    readonly property string pageKey: "dataLoggingPageIndex" + groupIndex + "-" + windowIndex + settingsExtraKey
    readonly property int pageIndex: pages.valid ? pageTabs.currentIndex : -1
    readonly property string pagePath: groupPath + ".pages[" + pageIndex + "]"

    ConfigListModel {
        id: pages
        root: config.clientRoot
        path: groupView.groupPath + ".pages"
    }
    ConfigListModel {
        id: components
        root: config.clientRoot
        path: groupView.pagePath + ".components"
    }

    CvTabBar {
        id: pageTabs
        objectName: "pageTabs"
        anchors.left: parent.left
        anchors.right: parent.right
        visible: pages.valid
        // The tab bar moves its index as tabs come and go; the stored one wins.
        readonly property int storedIndex: Number(settingsPresenter.custom[groupView.pageKey] || 0)
        function restore() {
            if (storedIndex < count)
                setCurrentIndex(storedIndex)
        }
        onStoredIndexChanged: restore()
        onCountChanged: restore()
        Repeater {
            model: pages
            delegate: CvTabButton {
                required property int index
                required property string name
                width: 160
                text: name
                onClicked: settingsPresenter.write(groupView.pageKey, index)
            }
        }
    }

    readonly property real minimumPlotHeight: 100
    // The height the plots share: the split less its handles (4 pixels each).
    readonly property real plotSpace: split.height - 4 * Math.max(0, repeater.count - 1)
    // Each plot's height: the stored shares normalised over the page (a plot
    // without one, added by Plot Count or stored before it had one, takes an
    // equal share), none below the minimum while the page has room for them.
    readonly property var plotHeights: {
        const shares = []
        for (let k = 0; k < repeater.count; ++k) {
            const entry = repeater.itemAt(k)
            shares.push(entry ? entry.share : 1)
        }
        return fittedHeights(shares, plotSpace, minimumPlotHeight)
    }

    // Heights in proportion to the shares over space; a plot whose part falls
    // below the minimum gets the minimum, and the others share what is left.
    function fittedHeights(shares, space, minimum) {
        const heights = shares.map(() => minimum)
        let open = shares.map((share, k) => k)
        let room = space
        while (open.length > 0) {
            const total = open.reduce((sum, k) => sum + shares[k], 0)
            const small = open.filter(k => room * shares[k] / total < minimum)
            if (small.length === 0) {
                for (const k of open)
                    heights[k] = room * shares[k] / total
                break
            }
            room -= minimum * small.length
            open = open.filter(k => small.indexOf(k) < 0)
        }
        return heights
    }

    CvSplitView {
        id: split
        objectName: "plotSplit"
        anchors.top: pageTabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        orientation: Qt.Vertical

        // The user let go of a handle: every plot stores its new share.
        onResizingChanged: {
            if (resizing || height <= 0)
                return
            for (let k = 0; k < repeater.count; ++k) {
                const entry = repeater.itemAt(k)
                config.modify(split, ConfigurationCommand.Edit, entry.componentPath + ".splitRatio",
                              entry.height / split.height, ConfigurationPresenter.Client)
            }
        }

        Repeater {
            id: repeater
            model: components
            delegate: Item {
                id: entry
                required property int index
                required property real splitRatio
                readonly property string componentPath: groupView.pagePath + ".components[" + index + "]"
                readonly property real share: splitRatio > 0 && isFinite(splitRatio) ? splitRatio
                                                                                      : 1 / repeater.count
                SplitView.minimumHeight: groupView.minimumPlotHeight
                // Whole pixels: the software scene graph loses the edge of an
                // opaque item that lies inside a pixel once the plot under it redraws.
                SplitView.preferredHeight: Math.round(groupView.plotHeights[index] || 0)

                ComponentLoader {
                    objectName: "componentLoader"
                    anchors.fill: parent
                    anchors.topMargin: entry.index === 0 ? 0 : 5
                    anchors.bottomMargin: 5
                    path: entry.componentPath
                }
            }
        }
    }
}
