/*
 * Checks the colours and font weights that ExprHighlighter leaves on a QTextDocument by reading
 * the format ranges of each block's QTextLayout, so nothing has to be painted. formatAt() finds
 * the format at a character, and colourAt() reduces it to a colour that is invalid for plain text.
 * The first tests attach a highlighter to a bare document; the last goes through
 * HighlighterWrapper and a QML TextEdit. Since a highlighter's own first pass is queued, tests
 * call rehighlight() or a setter that recolours at once before they read anything.
 */
#include "exprhighlighter.h"
#include "highlighterwrapper.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The expected colours are written out here, so a changed palette in the highlighter has to be
// changed here as well.
const QColor keyword("#BB9AF7");
const QColor function("#7AA2F7");
const QColor number("#FF9E64");
const QColor string("#9ECE6A");
const QColor operatorColour("#56B6C2");
const QColor comment("#565F89");
// Indexed by nesting depth modulo 6, outermost bracket first, so the order matters as much as the
// colours.
const QList<QColor> brackets{QColor("#FF79C6"), QColor("#BD93F9"), QColor("#8BE9FD"),
                             QColor("#FFB86C"), QColor("#50FA7B"), QColor("#FF5555")};

// The format the highlighter gave the character at `position` of `block`.
QTextCharFormat formatAt(const QTextDocument &document, int block, int position)
{
    // The block must exist: an invalid QTextBlock has no layout for the loop below to read.
    const QTextBlock b = document.findBlockByNumber(block);
    for (const QTextLayout::FormatRange &range : b.layout()->formats()) {
        // Ranges are half open: start 4 with length 3 covers positions 4, 5 and 6.
        if (position >= range.start && position < range.start + range.length)
            return range.format;
    }
    // An empty format has no foreground and is not bold, which is what the tests expect of plain
    // text.
    return {};
}

QColor colourAt(const QTextDocument &document, int block, int position)
{
    const QTextCharFormat format = formatAt(document, block, position);
    // Without the property check plain text would come back as black, the colour of a default
    // brush, and could not be told from text that was coloured black.
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
}

} // namespace

class TestExprHighlighter : public QObject
{
    Q_OBJECT
private slots:
    void rulesOnOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        // Positions used below: "let" starts at 0, x is 4, = is 6, math.Sin runs from 8 to 15, and
        // ( a ) are 16, 17 and 18.
        const QString let = QStringLiteral("let x = math.Sin(a)");
        QTest::newRow("keyword") << let << 0 << keyword << true;
        QTest::newRow("plain name") << let << 4 << QColor() << false;
        QTest::newRow("equals") << let << 6 << operatorColour << false;
        QTest::newRow("function call") << let << 8 << function << true;
        QTest::newRow("call's last letter") << let << 15 << function << true;
        QTest::newRow("opening bracket") << let << 16 << brackets[0] << false;
        QTest::newRow("argument") << let << 17 << QColor() << false;
        QTest::newRow("closing bracket") << let << 18 << brackets[0] << false;
        QTest::newRow("built-in") << QStringLiteral("previousResult + 1") << 0 << QColor("#4EC9B0") << false;
        QTest::newRow("number") << QStringLiteral("x + 1.5e3") << 4 << number << false;
        QTest::newRow("number in a string") << QStringLiteral("\"a 42\"") << 3 << string << false;
        // An operator keeps its own colour inside a string, while the number in the row above
        // gives way to the string colour.
        QTest::newRow("operator in a string") << QStringLiteral("'a+b'") << 2 << operatorColour << false;
        // The text is `x\` and position 2 is the backslash: it does not keep the backquote after
        // it from closing the string.
        QTest::newRow("backquoted string") << QStringLiteral("`x\\`") << 2 << string << false;
        QTest::newRow("line comment") << QStringLiteral("x // let 5") << 5 << comment << false;
        // Brackets show through a line comment, whereas the keyword in the row above does not.
        QTest::newRow("bracket in a line comment") << QStringLiteral("x // (") << 5 << brackets[0] << false;
        QTest::newRow("block comment over all") << QStringLiteral("/* let (1) */ 2") << 3 << comment << false;
        QTest::newRow("after the block comment") << QStringLiteral("/* c */ 2") << 8 << number << false;
        // "letter" begins with "let", but a keyword has to be a whole word.
        QTest::newRow("word boundary") << QStringLiteral("letter") << 0 << QColor() << false;
    }
    void rulesOnOneLine()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QTextDocument document(text);
        ExprHighlighter highlighter(&document);
        // Runs the rules synchronously; the pass queued at construction would need an event loop,
        // and the layout would still have no formats here.
        highlighter.rehighlight();
        QTEST(colourAt(document, 0, position), "colour");
        QTEST(formatAt(document, 0, position).fontWeight() == 700, "bold");
    }

    void bracketDepthWrapsAfterSixAndNeverGoesNegative()
    {
        // Seven opening brackets at 0 to 6, their partners at 7 to 13, an unmatched one at 14, a
        // pair at 16 and 18, and another unmatched one at 20.
        QTextDocument document(QStringLiteral("((((((()))))))) ( ) )"));
        ExprHighlighter highlighter(&document);
        highlighter.rehighlight();
        for (int depth = 0; depth < 7; ++depth) {
            QCOMPARE(colourAt(document, 0, depth), brackets[depth % 6]);
            // The partner of the bracket at `depth` mirrors it: 0 pairs with 13, and 6 with 7.
            // Depth 6 wraps to brackets[0].
            QCOMPARE(colourAt(document, 0, 13 - depth), brackets[depth % 6]);
        }
        QCOMPARE(colourAt(document, 0, 14), brackets[0]); // unmatched: depth stays 0
        // Had the stray bracket at 14 pushed the depth to -1, this pair would not start again at
        // the first colour.
        QCOMPARE(colourAt(document, 0, 16), brackets[0]);
        QCOMPARE(colourAt(document, 0, 18), brackets[0]);
        QCOMPARE(colourAt(document, 0, 20), brackets[0]);
    }

    void blockStateCarriesDepthAndCommentAcrossBlocks()
    {
        QTextDocument document(
            QStringLiteral("calc.Min(a,\n  (b)) /* note (\nstill ( comment\nend */ (c)\nx"));
        ExprHighlighter highlighter(&document);
        highlighter.rehighlight();
        // Line 2: depth 1 carried in, so the inner pair takes colour 2 and the
        // closing bracket of the call colour 1.
        QCOMPARE(colourAt(document, 1, 2), brackets[1]);
        // The inner pair is closed at 4, so this bracket ends the call opened in the first block,
        // at depth 0.
        QCOMPARE(colourAt(document, 1, 5), brackets[0]);
        QCOMPARE(colourAt(document, 1, 8), comment);
        // Line 3 is all comment, although the carried depth is odd.
        QCOMPARE(colourAt(document, 2, 0), comment);
        // Position 6 is a bracket, yet a block comment hides its colour. It still counts: one
        // bracket in the comment on the line before and this one bring the depth to 2, which the
        // checks on brackets[2] and on the block state below rely on.
        QCOMPARE(colourAt(document, 2, 6), comment);
        // Line 4: the comment ends; the bracket after it is coloured at the carried depth.
        QCOMPARE(colourAt(document, 3, 4), comment);
        QCOMPARE(colourAt(document, 3, 7), brackets[2]);
        QCOMPARE(colourAt(document, 4, 0), QColor());
        // A block's single integer state holds both the depth and the comment flag, hence the two
        // functions that take it apart.
        const int state = document.findBlockByNumber(2).userState();
        QCOMPARE(ExprHighlighter::bracketDepthOf(state), 2);
        QVERIFY(ExprHighlighter::insideCommentOf(state));
        QVERIFY(!ExprHighlighter::insideCommentOf(document.findBlockByNumber(3).userState()));

        // Closing the comment in line 2 rehighlights the lines after it (once the
        // highlighter's own first pass, queued at construction, has run).
        // (A document announces edits only once it has a layout, as any editor's has.)
        document.documentLayout();
        QTest::qWait(20);
        QTextCursor cursor(document.findBlockByNumber(1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        // This changes the state that block 1 ends with, and QSyntaxHighlighter goes on to the
        // next block when that state changes, so block 2 is redone although its text was not
        // touched.
        cursor.insertText(QStringLiteral(" */"));
        QCOMPARE(colourAt(document, 2, 0), QColor());
    }

    void variablesMatchLiterally()
    {
        QTextDocument document(QStringLiteral("a.b + axb + da.b"));
        ExprHighlighter highlighter(&document);
        // There is no rehighlight() after this: setVariables() has to recolour the document itself
        // before it returns.
        highlighter.setVariables({QStringLiteral("a.b")}, QColor("#E5C07B"));
        QCOMPARE(colourAt(document, 0, 0), QColor("#E5C07B"));
        QCOMPARE(formatAt(document, 0, 2).fontWeight(), 700);
        QCOMPARE(colourAt(document, 0, 6), QColor());  // "axb": the dot is no wildcard
        QCOMPARE(colourAt(document, 0, 12), QColor()); // "da.b": whole words only
        // An empty list takes the earlier names away again, whatever colour comes with it.
        highlighter.setVariables({}, QColor("#E5C07B"));
        QCOMPARE(colourAt(document, 0, 0), QColor());
    }

    void completionWords()
    {
        const QStringList words = ExprHighlighter::completionWordList();
        // The list is ordered in three groups: indexes 0 to 13, then 14 and 15, then 145 names
        // from 16 on. The checks below pin the ends of these groups, so adding a word shifts both
        // the sum and the indexes.
        QCOMPARE(words.size(), 14 + 2 + 145);
        QCOMPARE(words.first(), QStringLiteral("let"));
        QCOMPARE(words.at(13), QStringLiteral("matches"));
        QCOMPARE(words.at(15), QStringLiteral("previousResult"));
        QCOMPARE(words.at(16), QStringLiteral("math.Sin"));
        QCOMPARE(words.last(), QStringLiteral("calc.IntegrateClamped"));
    }

    void wrapperFollowsItsTextArea()
    {
        QQmlEngine engine;
        // The type has to be registered before the component is loaded, or its import of
        // Corvak.Test fails.
        qmlRegisterType<HighlighterWrapper>("Corvak.Test", 1, 0, "ExprHighlighter");
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Corvak.Test
            TextEdit {
                property alias wrapper: wrapper
                text: "let speed = rpm * 2"
                ExprHighlighter { id: wrapper; variableNames: ["rpm"] }
            })",
                          QUrl());
        // The caller owns what create() returns; declared after the engine, the object is
        // destroyed before it.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *wrapper = root->property("wrapper").value<HighlighterWrapper *>();
        QCOMPARE(wrapper->completionWords().size(), 161);
        // No highlighter exists until a document is set, although the QML has already given the
        // variable names.
        QVERIFY(!wrapper->highlighter());

        QQuickTextDocument *textDocument = root->property("textDocument").value<QQuickTextDocument *>();
        QSignalSpy documentChanged(wrapper, &HighlighterWrapper::textDocumentChanged);
        wrapper->set_textDocument(textDocument);
        ExprHighlighter *first = wrapper->highlighter();
        QVERIFY(first);
        QCOMPARE(first->parent(), textDocument->textDocument());
        const QTextDocument &document = *textDocument->textDocument();
        // Position 12 is the start of "rpm". The names set before the document existed are
        // applied, in a default colour, as the QML sets none.
        QCOMPARE(colourAt(document, 0, 12), QColor("#E5C07B"));
        // Setting the same document again must keep the highlighter and stay silent, so the signal
        // count below remains 1.
        wrapper->set_textDocument(textDocument);
        QCOMPARE(wrapper->highlighter(), first);
        QCOMPARE(documentChanged.count(), 1);

        QVERIFY(wrapper->set_variableColor(QColor("#112233")));
        QCOMPARE(colourAt(document, 0, 12), QColor("#112233"));
        QVERIFY(wrapper->set_variableNames({QStringLiteral("speed")}));
        QCOMPARE(colourAt(document, 0, 4), QColor("#112233"));
        QCOMPARE(colourAt(document, 0, 12), QColor());

        // QPointer turns null when its object is destroyed. It is checked without returning to the
        // event loop, so a deferred deletion would not pass.
        QPointer<ExprHighlighter> gone = first;
        wrapper->set_textDocument(nullptr);
        QVERIFY(!gone);
        QCOMPARE(documentChanged.count(), 2);
    }
};

CORVAK_TEST_MAIN(TestExprHighlighter)
#include "tst_exprhighlighter.moc"
