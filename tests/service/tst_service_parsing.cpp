// The reading query arrives as the client builds it: values appended raw.
// These tests pin down what the parser makes of every shape of it.

#include "base/text.hpp"
#include "domain/query.hpp"
#include "service_process.hpp"

#include <QtTest>

using namespace tessarine::service;
using tessarine::testing::readingTarget;

// Tests that build a reading query the way the client does and feed it to parseReadingQuery, then
// check what the parser returns. When the query is good, they check each grid slot's decoded
// value, kind and card index, plus the idd and the onde. When it is bad, they check the ParseError
// and the key it names. The same suite also covers parseFields in form mode, isValidUtf8 and
// htmlEscape. Declaring ParseError as a metatype here is what lets it serve as a QTest data
// column.
Q_DECLARE_METATYPE(tessarine::service::ParseError)

namespace {

// Keeps everything after the first '?'. A target without one makes indexOf return -1, so the whole
// target comes back.
QByteArray queryOf(const QByteArray &target)
{
    return target.mid(target.indexOf('?') + 1);
}

// Hands the parser a view over the array's own bytes, which stays valid because query outlives the
// call. An empty array gives an empty view.
ReadingResult parse(const QByteArray &query)
{
    return parseReadingQuery(std::string_view(query.constData(), query.size()));
}

} // namespace

class TestServiceParsing : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the raw bytes sent, the decoded value kept, the slot kind and the expected
    // card index. A literal '+' stays a plus, just as %2B does. A code listed twice resolves to
    // its first index, and an empty value is the blank card at index 0. A label that is no card
    // code is NotDrawn at index 0, and Réponse decodes the same from UTF-8 escapes, raw UTF-8 and
    // a Latin-1 escape.
    void slotValuesArriveWhole_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");

        const int card = int(SlotKind::Card);
        QTest::newRow("literal plus") << QByteArray("NOEUD+") << "NOEUD+" << card << 143;
        QTest::newRow("escaped plus") << QByteArray("NOEUD%2B") << "NOEUD+" << card << 143;
        QTest::newRow("both dashes") << QByteArray("-EXIST-") << "-EXIST-" << card << 1;
        QTest::newRow("duplicate code takes first index")
            << QByteArray("DOMINA") << "DOMINA" << card << 22;
        QTest::newRow("other duplicate") << QByteArray("NOEUD") << "NOEUD" << card << 23;
        QTest::newRow("last entry") << QByteArray("CONSCI") << "CONSCI" << card << 360;
        QTest::newRow("short code") << QByteArray("JEU") << "JEU" << card << 191;
        QTest::newRow("empty is the blank card") << QByteArray() << "" << int(SlotKind::Blank) << 0;
        QTest::newRow("Réponse as UTF-8 escapes")
            << QByteArray("R%C3%A9ponse") << QStringLiteral("Réponse") << int(SlotKind::NotDrawn)
            << 0;
        QTest::newRow("Réponse raw UTF-8")
            << QStringLiteral("Réponse").toUtf8() << QStringLiteral("Réponse")
            << int(SlotKind::NotDrawn) << 0;
        QTest::newRow("Réponse as Latin-1 escape")
            << QByteArray("R%E9ponse") << QStringLiteral("Réponse") << int(SlotKind::NotDrawn) << 0;
        QTest::newRow("English label")
            << QByteArray("Opening") << "Opening" << int(SlotKind::NotDrawn) << 0;
        QTest::newRow("shared label")
            << QByteArray("Obstacle") << "Obstacle" << int(SlotKind::NotDrawn) << 0;
    }

    void slotValuesArriveWhole()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QString, stored);
        QFETCH(int, kind);
        QFETCH(int, index);

        // Slot 5 sits among other slots and slot 31 is followed by the onde key. Each row
        // therefore checks the same value both mid-query and where its end meets the next key.
        std::array<QByteArray, 32> values;
        values.fill("EXIST");
        values[31] = sent; // the last slot, just before "&onde="
        values[5] = sent;
        const ReadingResult r = parse(queryOf(readingTarget("fr", "0964-140709-7", values, "180")));
        QCOMPARE(r.error, ParseError::None);
        for (int slot : {5, 31}) {
            const Slot &s = r.reading.grid[static_cast<std::size_t>(slot)];
            QCOMPARE(QString::fromStdString(s.value), stored);
            QCOMPARE(int(s.kind), kind);
            QCOMPARE(s.index, index);
        }
        QCOMPARE(r.reading.grid[0].index, 361); // plain "EXIST" is only entry 361
        QCOMPARE(r.reading.idd, std::string("0964-140709-7"));
        QCOMPARE(r.reading.onde.value_or(-1), 180);
    }

    void emptyOndeMeansNotYetComputed()
    {
        // The client sends "&onde=" before its first completed draw.
        const ReadingResult r = parse(queryOf(readingTarget("en", "1", "Opening", "")));
        QCOMPARE(r.error, ParseError::None);
        QVERIFY(!r.reading.onde.has_value());
    }

    // Every row but the first edits one part of a known-good query, so exactly one fault is
    // present. The detail is the key the parser names, and it is empty when no single key is at
    // fault.
    void badQueriesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<ParseError>("error");
        QTest::addColumn<QString>("detail");

        const QByteArray good = queryOf(readingTarget("fr", "0964-140709-7", "EXIST", "180"));
        // An empty query is reported as missing idd, so idd is the first key expected.
        QTest::newRow("nothing") << QByteArray() << ParseError::MissingKey << "idd";
        QTest::newRow("missing slot")
            << QByteArray(good).replace("&raso=EXIST", "") << ParseError::MissingKey << "raso";
        QTest::newRow("missing onde")
            << QByteArray(good).replace("&onde=180", "") << ParseError::MissingKey << "onde";
        QTest::newRow("key without value sign")
            << QByteArray(good).replace("&onde=180", "&onde") << ParseError::None << "";
        QTest::newRow("repeated slot") << good + "&ouac=EXIST" << ParseError::RepeatedKey << "ouac";
        // A repeat is refused even when both key and value match the first occurrence.
        QTest::newRow("repeated identical pair")
            << good + "&onde=180" << ParseError::RepeatedKey << "onde";
        QTest::newRow("unknown key") << good + "&extra=1" << ParseError::UnknownKey << "extra";
        // Keys are matched case-sensitively, so OUAC is unknown.
        QTest::newRow("key in upper case")
            << QByteArray(good).replace("ouac=", "OUAC=") << ParseError::UnknownKey << "OUAC";
        QTest::newRow("onde with letters")
            << QByteArray(good).replace("onde=180", "onde=18a") << ParseError::BadOnde << "onde";
        QTest::newRow("negative onde")
            << QByteArray(good).replace("onde=180", "onde=-3") << ParseError::BadOnde << "onde";
        // A reading query keeps '+' as a plus (see the literal plus row), so 1+80 is not a number.
        QTest::newRow("onde with a space")
            << QByteArray(good).replace("onde=180", "onde=1+80") << ParseError::BadOnde << "onde";
        QTest::newRow("huge onde") << QByteArray(good).replace("onde=180", "onde=99999999")
                                   << ParseError::BadOnde << "onde";
        QTest::newRow("empty idd")
            << QByteArray(good).replace("idd=0964-140709-7", "idd=") << ParseError::BadIdd << "idd";
        QTest::newRow("idd with markup")
            << QByteArray(good).replace("idd=0964-140709-7", "idd=%3Cb%3E") << ParseError::BadIdd
            << "idd";
        QTest::newRow("unknown code") << QByteArray(good).replace("obac=EXIST", "obac=XYZ")
                                      << ParseError::UnknownCode << "obac";
        QTest::newRow("code in lower case") << QByteArray(good).replace("obac=EXIST", "obac=exist")
                                            << ParseError::UnknownCode << "obac";
        QTest::newRow("broken escape") << QByteArray(good).replace("obac=EXIST", "obac=%E")
                                       << ParseError::MalformedEscape << "obac";
        QTest::newRow("non-hex escape") << QByteArray(good).replace("obac=EXIST", "obac=%zz")
                                        << ParseError::MalformedEscape << "obac";
        // The row expects FieldTooLong rather than UnknownCode, so a 65-byte value is refused on
        // its length before its code is looked up.
        QTest::newRow("overlong value")
            << QByteArray(good).replace("obac=EXIST", "obac=" + QByteArray(65, 'A'))
            << ParseError::FieldTooLong << "obac";
        // Eighty extra fields go on top of the good query. The row expects TooManyFields rather
        // than UnknownKey for x0, so the field count is checked before the keys are.
        QByteArray many = good;
        for (int i = 0; i < 80; ++i) {
            many += "&x" + QByteArray::number(i) + "=1";
        }
        QTest::newRow("too many fields") << many << ParseError::TooManyFields << "";
    }

    void badQueriesAreRefused()
    {
        QFETCH(QByteArray, query);
        QFETCH(ParseError, error);
        QFETCH(QString, detail);
        const ReadingResult r = parse(query);
        if (error == ParseError::None) {
            // "&onde" without "=" is an empty onde, which is accepted.
            QCOMPARE(r.error, ParseError::None);
            QVERIFY(!r.reading.onde.has_value());
            return;
        }
        QCOMPARE(r.error, error);
        QCOMPARE(QString::fromStdString(r.detail), detail);
    }

    void formBodiesTurnPlusIntoSpace()
    {
        // Browsers encode a space in a form as "+" and a real plus as %2B.
        const FieldsResult f = parseFields("name=Ana+Lu&text=1%2B1+%3D+2%0Aok&&", true, 0);
        QCOMPARE(f.error, ParseError::None);
        QCOMPARE(f.fields.size(), std::size_t(2));
        QCOMPARE(f.fields[0].value, std::string("Ana Lu"));
        QCOMPARE(f.fields[1].value, std::string("1+1 = 2\nok"));
    }

    void utf8Validation_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("abc") << true;
        QTest::newRow("accent") << QStringLiteral("é").toUtf8() << true;
        // A well-formed four-byte sequence must pass, so the check does not stop at three-byte
        // forms.
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x83\x8F") << true;
        QTest::newRow("latin-1 byte") << QByteArray("\xE9") << false;
        // C0 AF is an overlong two-byte form and ED A0 80 encodes a UTF-16 surrogate. UTF-8
        // forbids both even though each decodes to a code point.
        QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("truncated") << QByteArray("\xE2\x82") << false;
    }

    void utf8Validation()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QCOMPARE(isValidUtf8(std::string_view(bytes.constData(), bytes.size())), valid);
    }

    void escapingCoversMarkupAndQuotes()
    {
        // All five markup characters are replaced, the single quote by the numeric reference
        // &#39;.
        QCOMPARE(
            htmlEscape("<script>alert('x')</script> & \"q\""),
            std::string("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;q&quot;"));
    }
};

// Runs under a QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestServiceParsing)
#include "tst_service_parsing.moc"
