#pragma once

#include <QColor>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Colours a math-channel expression: keywords, built-ins, function calls, numbers,
// strings, operators and comments by fixed rules, the expression's input variables
// in a colour of their own, every bracket by its nesting depth, and block comments
// over everything else.
//
// Block state: the bracket depth times two, plus one while a block comment is open
// at the block's end, so both carry into the next block.
class ExprHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit ExprHighlighter(QTextDocument *document);
    ~ExprHighlighter() override;

    // An empty list turns variable colouring off; names match literally as whole words.
    void setVariables(const QStringList &names, const QColor &color);
    static QStringList completionWordList();

    static int encodeBlockState(int bracketDepth, bool insideComment)
    {
        return bracketDepth * 2 + (insideComment ? 1 : 0);
    }
    static int bracketDepthOf(int state) { return state < 0 ? 0 : state / 2; }
    static bool insideCommentOf(int state) { return state >= 0 && (state & 1); }

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Rule
    {
        QRegularExpression expression;
        QTextCharFormat format;
    };

    void applyExpression(const QString &text, const QRegularExpression &expression,
                         const QTextCharFormat &format);
    int colourBrackets(const QString &text, int depth);
    bool colourBlockComments(const QString &text, bool startsInside);

    QList<Rule> m_rules;
    QRegularExpression m_variableExpression;
    QTextCharFormat m_variableFormat;
    bool m_variablesEnabled = false;
    QRegularExpression m_commentStart{QStringLiteral("/\\*")};
    QRegularExpression m_commentEnd{QStringLiteral("\\*/")};
    QTextCharFormat m_commentFormat;
    QList<QColor> m_bracketColors;
};
