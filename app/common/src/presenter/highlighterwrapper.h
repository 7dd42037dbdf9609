#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class ExprHighlighter;


// Attaches an expression highlighter to a QML text area's document, feeds it the
// expression's variable names and offers the words for completion.
class HighlighterWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQuickTextDocument *textDocument READ textDocument WRITE set_textDocument NOTIFY textDocumentChanged)
    Q_PROPERTY(
        QStringList variableNames READ variableNames WRITE set_variableNames NOTIFY variableNamesChanged)
    Q_PROPERTY(QColor variableColor READ variableColor WRITE set_variableColor NOTIFY variableColorChanged)
    Q_PROPERTY(QStringList completionWords READ completionWords NOTIFY completionWordsChanged)
public:
    explicit HighlighterWrapper(QObject *parent = nullptr);
    ~HighlighterWrapper() override;

    QQuickTextDocument *textDocument() const { return m_textDocument; }
    QStringList variableNames() const { return m_variableNames; }
    QColor variableColor() const { return m_variableColor; }
    QStringList completionWords() const { return m_completionWords; }
    // The highlighter of the current document, or null.
    ExprHighlighter *highlighter() const { return m_highlighter; }

    void set_textDocument(QQuickTextDocument *textDocument);

public slots:
    bool set_variableNames(QStringList variableNames);
    bool set_variableColor(QColor variableColor);
    void updateVariableHighlighting();

signals:
    void textDocumentChanged();
    void variableNamesChanged(QStringList variableNames);
    void variableColorChanged(QColor variableColor);
    void completionWordsChanged(QStringList completionWords);

private:
    QPointer<QQuickTextDocument> m_textDocument;
    QStringList m_variableNames;
    QColor m_variableColor{QStringLiteral("#E5C07B")};
    QStringList m_completionWords;
    // Owned by the document it colours, so it may go with the document.
    QPointer<ExprHighlighter> m_highlighter;
};
