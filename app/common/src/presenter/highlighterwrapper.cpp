/*
 * Puts a syntax highlighter on whichever document is set and keeps it supplied with variable names
 * and their colour. The change signals of both properties lead to updateVariableHighlighting,
 * which does nothing while there is no highlighter. set_textDocument therefore calls it for each
 * new highlighter, so values set before the document are not lost.
 */
#include "highlighterwrapper.h"

#include "exprhighlighter.h"
#include "propertyassign.h"

#include <QQuickTextDocument>
#include <QTextDocument>

HighlighterWrapper::HighlighterWrapper(QObject *parent) : QObject(parent)
{
    m_completionWords = ExprHighlighter::completionWordList();
    emit completionWordsChanged(m_completionWords);
    connect(this, &HighlighterWrapper::variableNamesChanged, this,
            &HighlighterWrapper::updateVariableHighlighting);
    connect(this, &HighlighterWrapper::variableColorChanged, this,
            &HighlighterWrapper::updateVariableHighlighting);
}

HighlighterWrapper::~HighlighterWrapper() = default;

void HighlighterWrapper::set_textDocument(QQuickTextDocument *textDocument)
{
    if (m_textDocument == textDocument)
        return;
    m_textDocument = textDocument;
    // The QPointer turns null on deletion, so without a usable new document m_highlighter stays
    // null. Deleting a null pointer does nothing.
    delete m_highlighter;
    if (textDocument && textDocument->textDocument()) {
        m_highlighter = new ExprHighlighter(textDocument->textDocument());
        updateVariableHighlighting();
        m_highlighter->rehighlight();
    }
    emit textDocumentChanged();
}

bool HighlighterWrapper::set_variableNames(QStringList variableNames)
{
    return assignProperty(this, m_variableNames, variableNames, &HighlighterWrapper::variableNamesChanged);
}

bool HighlighterWrapper::set_variableColor(QColor variableColor)
{
    return assignProperty(this, m_variableColor, variableColor, &HighlighterWrapper::variableColorChanged);
}

void HighlighterWrapper::updateVariableHighlighting()
{
    if (m_highlighter)
        m_highlighter->setVariables(m_variableNames, m_variableColor);
}
