/*
 * Picks the node class that suits the window's graphics API and recovers the PlotLayer side of
 * such a node.
 */
#include "plotlayer.h"

#include "plotpainternode.h"
#include "plotstripnode.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

PlotLayer::~PlotLayer() = default;

QSGNode *PlotLayer::create(QQuickWindow *window, PlotMaterial::Program program, int initialCapacity)
{
    QSGNode *node = nullptr;
    // A null window gets the geometry node.
    if (window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        node = new PlotPainterNode(window, program);
    else
        node = new PlotStripNode(program, initialCapacity);
    node->setFlag(QSGNode::OwnedByParent);
    return node;
}

PlotLayer *PlotLayer::of(QSGNode *node)
{
    // Gives null for a node that is not a layer.
    return dynamic_cast<PlotLayer *>(node);
}
