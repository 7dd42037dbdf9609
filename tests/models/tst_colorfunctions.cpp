/*
 * Checks three free functions: linear interpolation, picking a colour from a gradient, and
 * choosing a foreground that contrasts with a background. Interpolation and contrast run from data
 * tables, while the gradient cases are written out call by call. Much of the weight lies on the
 * edges, such as empty ranges, NaN, values outside the range and lists with fewer than two
 * colours.
 */
#include "colorfunctions.h"

#include <QTest>

namespace {

// Components as 16-bit fractions, so compare with a tolerance.
bool near(const QColor &c, double r, double g, double b, double a = 1.0)
{
    // One 16-bit step is about 0.000015, so the tolerance allows roughly six steps of rounding.
    auto ok = [](double x, double y) { return qAbs(x - y) < 1e-4; };
    return ok(c.redF(), r) && ok(c.greenF(), g) && ok(c.blueF(), b) && ok(c.alphaF(), a);
}

} // namespace

class TestColorFunctions : public QObject
{
    Q_OBJECT
private slots:
    void linearInterpolation_data()
    {
        QTest::addColumn<double>("x0");
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("inside") << 0.0 << 10.0 << 2.5 << 25.0;
        QTest::newRow("below extrapolates") << 0.0 << 10.0 << -1.0 << -10.0;
        QTest::newRow("above extrapolates") << 0.0 << 10.0 << 20.0 << 200.0;
        // With an empty x range the first y value, 0 here, is expected for any x instead of a
        // division by zero.
        QTest::newRow("x0 = x1 at 2") << 2.0 << 2.0 << 2.0 << 0.0;
        QTest::newRow("x0 = x1 elsewhere") << 2.0 << 2.0 << 100.0 << 0.0;
    }
    void linearInterpolation()
    {
        QFETCH(double, x0);
        QFETCH(double, x1);
        QFETCH(double, x);
        QFETCH(double, y);
        QCOMPARE(linearInterpolate(x0, x1, 0, 100, x), y);
    }

    void twoColourGradient()
    {
        const QList<QColor> blueRed{QColor("blue"), QColor("red")};
        // The upper bound comes before the lower one: 100 maps to the last colour and 0 to the
        // first.
        QVERIFY(near(gradientColorAt(100, 0, blueRed, 50), 0.5, 0, 0.5));
        QCOMPARE(gradientColorAt(100, 0, blueRed, 100), QColor("red"));
        QCOMPARE(gradientColorAt(100, 0, blueRed, 0), QColor("blue"));
        QCOMPARE(gradientColorAt(100, 0, blueRed, -10), QColor("blue")); // no extrapolation below
        // The two sides differ: a value below the range takes the first colour, one above it turns
        // black, as does NaN.
        QCOMPARE(gradientColorAt(100, 0, blueRed, 101), QColor("black"));
        QCOMPARE(gradientColorAt(100, 0, blueRed, qQNaN()), QColor("black"));
    }

    void threeColourGradient()
    {
        // Translucent ends: the result is opaque all the same.
        QColor red("red");
        red.setAlphaF(0.2f);
        const QList<QColor> colours{red, QColor(0, 255, 0, 100), QColor("blue")};
        // Three colours split 0 to 10 into two halves with green at 5. The value 7.5 lies midway
        // between green and blue, giving (0, 0.5, 0.5). The default alpha of 1.0 in near is what
        // checks opacity.
        QVERIFY(near(gradientColorAt(10, 0, colours, 5), 0, 1, 0));
        QVERIFY(near(gradientColorAt(10, 0, colours, 7.5), 0, 0.5, 0.5));
        QVERIFY(near(gradientColorAt(10, 0, colours, 2.5), 0.5, 0.5, 0));
    }

    void degenerateGradients()
    {
        const QList<QColor> two{QColor("aqua"), QColor("orange")};
        QCOMPARE(gradientColorAt(3, 3, two, 3), QColor("aqua"));
        QCOMPARE(gradientColorAt(3, 3, two, 3.5), QColor("black"));
        QCOMPARE(gradientColorAt(1, 0, {}, 0.5), QColor("black"));
        QColor single("lime");
        single.setAlphaF(0.5f);
        // A lone colour comes back untouched, its alpha of 0.5 included, even though 7 lies
        // outside the range 0 to 1.
        QCOMPARE(gradientColorAt(1, 0, {single}, 7), single);
    }

    void contrast_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("light");
        QTest::newRow("white") << QColor("white") << true;
        QTest::newRow("black") << QColor("black") << false;
        QTest::newRow("green 0.7152") << QColor(0, 255, 0) << true;
        QTest::newRow("red 0.2126") << QColor(255, 0, 0) << false;
        // Its luminance is exactly 0.5 (16-bit components, summed (green + red) + blue).
        QTest::newRow("tie at 0.5") << QColor::fromRgba64(41807, 33311, 766) << true;
    }
    void contrast()
    {
        QFETCH(QColor, background);
        QFETCH(bool, light);
        const QColor onLight("black");
        const QColor onDark("white");
        QCOMPARE(contrastingColor(background, onLight, onDark), light ? onLight : onDark);
    }
};

QTEST_GUILESS_MAIN(TestColorFunctions)
#include "tst_colorfunctions.moc"
