/*
 * Paints each text block in layers, where a later setFormat replaces an earlier one: the fixed
 * rules in list order, then variables, brackets and finally block comments. The constructor builds
 * the rules from the word lists, which also feed completionWordList, so colouring and completion
 * stay in step. What must survive a line end, the bracket depth and an open block comment, travels
 * in the block state. setVariables may be called at any time and repaints the whole document.
 */
#include "exprhighlighter.h"

#include <QTextDocument>

namespace {

const QStringList &keywords()
{
    static const QStringList words{"let", "if",  "else", "true",     "false",      "nil",      "and",
                                   "or",  "not", "in",   "contains", "startsWith", "endsWith", "matches"};
    return words;
}

const QStringList &builtIns()
{
    static const QStringList words{"timeDelta", "previousResult"};
    return words;
}

const QStringList &functionNamespaces()
{
    static const QStringList words{"math", "filter", "filter2", "filter3", "calc"};
    return words;
}

// Joined with each namespace both in the function pattern and in the completion list, so a name
// added here is coloured and offered under all of them.
const QStringList &functionNames()
{
    static const QStringList words{"Sin",
                                   "Cos",
                                   "Tan",
                                   "Asin",
                                   "Acos",
                                   "Atan",
                                   "Hypot",
                                   "Exp",
                                   "Abs",
                                   "Log",
                                   "Log10",
                                   "Sqrt",
                                   "Min",
                                   "Max",
                                   "Clamp",
                                   "Pow",
                                   "Pow10",
                                   "Round",
                                   "Deg2Rad",
                                   "Rad2Deg",
                                   "Blend",
                                   "MovingAverage",
                                   "Exponential",
                                   "Schmitt",
                                   "DelayedSchmitt",
                                   "RateOfChange",
                                   "Median",
                                   "Integrate",
                                   "IntegrateClamped"};
    return words;
}

// The words go in unescaped, so they must hold no regular expression characters. Their order does
// not matter as long as the caller puts a boundary behind the group: for "Log10" the branch "Log"
// matches first, fails at the boundary because "1" follows, and the engine goes on to "Log10".
QString alternatives(const QStringList &words)
{
    return QLatin1Char('(') + words.join(QLatin1Char('|')) + QLatin1Char(')');
}

QTextCharFormat makeFormat(const char *color, bool bold, bool italic)
{
    QTextCharFormat format;
    format.setForeground(QColor(QLatin1String(color)));
    if (bold)
        format.setFontWeight(700);
    if (italic)
        format.setFontItalic(true);
    return format;
}

} // namespace

ExprHighlighter::ExprHighlighter(QTextDocument *document) : QSyntaxHighlighter(document)
{
    const QString keywordPattern = QStringLiteral("\\b") + alternatives(keywords()) + QStringLiteral("\\b");
    const QString builtInPattern = QStringLiteral("\\b") + alternatives(builtIns()) + QStringLiteral("\\b");
    const QString functionPattern = QStringLiteral("\\b") + alternatives(functionNamespaces()) +
                                    QStringLiteral("\\.") + alternatives(functionNames()) +
                                    QStringLiteral("\\b");
    const QTextCharFormat lineComment = makeFormat("#565F89", false, true);
    // The order is part of the result. Strings come after keywords and numbers, so "if 3" in
    // quotes is painted as one string. The line comment comes after the operators, which also
    // match its two slashes and would otherwise recolour them.
    m_rules = {
        {QRegularExpression(keywordPattern), makeFormat("#BB9AF7", true, false)},
        {QRegularExpression(builtInPattern), makeFormat("#4EC9B0", false, false)},
        {QRegularExpression(functionPattern), makeFormat("#7AA2F7", true, false)},
        {QRegularExpression(QStringLiteral("\\b\\d*\\.?\\d+([eE][+-]?\\d+)?\\b")),
         makeFormat("#FF9E64", false, false)},
        {QRegularExpression(QStringLiteral("\"(\\\\.|[^\"\\\\])*\"|'(\\\\.|[^'\\\\])*'|`[^`]*`")),
         makeFormat("#9ECE6A", false, false)},
        {QRegularExpression(QStringLiteral("[+\\-*/%^=<>!?:&|]+")), makeFormat("#56B6C2", false, false)},
        {QRegularExpression(QStringLiteral("//[^\n]*")), lineComment},
    };
    m_commentFormat = lineComment;
    // Six colours, reused from the first at depth 6. The list must not be empty, since
    // colourBrackets takes the depth modulo its size.
    for (const char *color : {"#FF79C6", "#BD93F9", "#8BE9FD", "#FFB86C", "#50FA7B", "#FF5555"})
        m_bracketColors.append(QColor(QLatin1String(color)));
}

ExprHighlighter::~ExprHighlighter() = default;

void ExprHighlighter::setVariables(const QStringList &names, const QColor &color)
{
    // Off before anything else, so that the repaint for an empty list already runs without
    // variables. An empty list must not reach the pattern below: its empty group would match at
    // each word boundary.
    m_variablesEnabled = false;
    if (names.isEmpty()) {
        rehighlight();
        return;
    }
    QStringList escaped;
    escaped.reserve(names.size());
    // Unescaped, the dot in a name such as "a.b" would also match "axb".
    for (const QString &name : names)
        escaped.append(QRegularExpression::escape(name));
    m_variableExpression.setPattern(QStringLiteral("\\b(") + escaped.join(QLatin1Char('|')) +
                                    QStringLiteral(")\\b"));
    m_variableFormat = QTextCharFormat();
    m_variableFormat.setForeground(color);
    m_variableFormat.setFontWeight(700);
    m_variablesEnabled = true;
    // A new pattern changes no text, so the blocks already painted have to be run again by hand.
    rehighlight();
}

// Plain words first, then each namespace with each function name, such as "math.Sin": 14 + 2 + 5 *
// 29 = 161 entries.
QStringList ExprHighlighter::completionWordList()
{
    QStringList words = keywords() + builtIns();
    for (const QString &space : functionNamespaces()) {
        for (const QString &name : functionNames())
            words.append(space + QLatin1Char('.') + name);
    }
    return words;
}

void ExprHighlighter::highlightBlock(const QString &text)
{
    setCurrentBlockState(0);
    // It is -1 for the first block, which the decoding helpers read as depth 0 and no open
    // comment.
    const int previous = previousBlockState();

    for (const Rule &rule : std::as_const(m_rules))
        applyExpression(text, rule.expression, rule.format);
    // After the fixed rules, so a variable keeps its own colour where one of them also matches.
    if (m_variablesEnabled)
        applyExpression(text, m_variableExpression, m_variableFormat);

    // Brackets before block comments, so that a bracket inside a comment ends up in the comment
    // colour. Depth 2 with a comment left open is stored as 5, from which the next block reads 2
    // and true again. When the stored value changes, QSyntaxHighlighter goes on to the next block
    // by itself, so an edit here reaches the lines below.
    const int depth = colourBrackets(text, bracketDepthOf(previous));
    const bool open = colourBlockComments(text, insideCommentOf(previous));
    setCurrentBlockState(encodeBlockState(depth, open));
}

void ExprHighlighter::applyExpression(const QString &text, const QRegularExpression &expression,
                                      const QTextCharFormat &format)
{
    QRegularExpressionMatchIterator it = expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
    }
}

// Pairs share a colour: an opening bracket takes its depth's colour before going
// deeper, a closing one after coming back up. Depth never drops below 0.
int ExprHighlighter::colourBrackets(const QString &text, int depth)
{
    // For "(a[b])" from depth 0, "(" takes colour 0 and "[" colour 1; "]" returns to depth 1 and
    // takes colour 1, ")" returns to 0 and takes colour 0. A surplus closing bracket stays at 0.
    const int colours = int(m_bracketColors.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            setFormat(i, 1, m_bracketColors.at(depth % colours));
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            depth = qMax(0, depth - 1);
            setFormat(i, 1, m_bracketColors.at(depth % colours));
        }
    }
    return depth;
}

// Returns whether a block comment is still open at the end of the text.
bool ExprHighlighter::colourBlockComments(const QString &text, bool startsInside)
{
    // A block that starts inside a comment is painted from its first character, without looking
    // for an opening mark.
    qsizetype start = 0;
    if (!startsInside) {
        start = m_commentStart.match(text).capturedStart();
        if (start < 0)
            return false;
    }
    bool open = false;
    while (start >= 0) {
        const QRegularExpressionMatch end = m_commentEnd.match(text, start);
        qsizetype length;
        if (!end.hasMatch()) {
            open = true;
            length = text.size() - start;
        } else {
            length = end.capturedEnd() - start;
        }
        setFormat(int(start), int(length), m_commentFormat);
        if (open)
            break;
        // Gives -1 when no further comment starts, which ends the loop.
        start = m_commentStart.match(text, start + length).capturedStart();
    }
    return open;
}
