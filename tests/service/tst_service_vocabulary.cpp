// Every card the client can send must resolve to a meaning in both
// languages, with the band and nuance the pages show for it; the pages'
// prose names the board with the card table's words and limits.

#include "domain/paths.hpp"
#include "domain/vocabulary.hpp"
#include "views/page_layout.hpp"

#include <QtTest>

#include <set>

using namespace tessarine::service;

// Each private slot is one QtTest case; a slot ending in _data fills rows that the slot of the
// same name reads back with QFETCH, once per row, so each row passes or fails on its own.
class TestServiceVocabulary : public QObject
{
    Q_OBJECT

private slots:
    // Walks every index from 0 to kCardCount - 1, skipping the indices whose code is empty. It
    // counts the rest and gathers their stems, so the table's size and its stem list can be
    // compared at the end.
    void everyCodeHasAMeaningInBothLanguages()
    {
        int codes = 0;
        std::set<std::string_view> stems;
        for (int i = 0; i < kCardCount; ++i) {
            const std::string_view code = cardCode(i);
            if (code.empty()) {
                // Only indices 0 and 189 may hold the empty code; any other empty index fails with
                // its number as the message.
                QVERIFY2(i == 0 || i == 189, qPrintable(QString::number(i)));
                continue;
            }
            ++codes;
            const std::string_view stem = stemOf(code);
            stems.insert(stem);
            QVERIFY2(!stemMeaning(stem, Lang::French).empty(), code.data());
            QVERIFY2(!stemMeaning(stem, Lang::English).empty(), code.data());
            // The two meanings must also differ, which catches one language's text standing in
            // both columns.
            QVERIFY2(stemMeaning(stem, Lang::French) != stemMeaning(stem, Lang::English),
                     code.data());
        }
        // With exactly two empty entries allowed above, this pins the count of non-empty codes.
        // 286 distinct stems reached, equal to stemCount(), means every stem in the table is used
        // by at least one code.
        QCOMPARE(codes, kDrawableCodes);
        QCOMPARE(stems.size(), std::size_t(286));
        QCOMPARE(stemCount(), std::size_t(286)); // no row of the table is dead
    }

    // cardIndex must return the lowest index for a code that stands twice: DOMINA is at 22 and 135
    // and NOEUD at 23 and 174, so 22 and 23 are expected, and the empty code, at 0 and 189, gives
    // 0.
    void codesMapBackToTheirFirstIndex_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << "-EXIST-" << 1;
        QTest::newRow("plain EXIST is the last entry") << "EXIST" << 361;
        QTest::newRow("DOMINA twice") << "DOMINA" << 22;
        QTest::newRow("NOEUD twice") << "NOEUD" << 23;
        QTest::newRow("NOEUD+") << "NOEUD+" << 143;
        QTest::newRow("NOEUD-") << "NOEUD-" << 118;
        QTest::newRow("eight characters") << "-COMPAT-" << 114;
        QTest::newRow("empty") << "" << 0;
    }

    void codesMapBackToTheirFirstIndex()
    {
        QFETCH(QString, code);
        QFETCH(int, index);
        const std::string c = code.toStdString();
        // value_or(-1) turns a code with no index into -1, which no row expects, so a missing code
        // fails the comparison with a readable value.
        QCOMPARE(cardIndex(c).value_or(-1), index);
    }

    void twinIndexPairsTheCodesThatStandTwice()
    {
        // Against the table itself: a twin exactly where another index holds
        // the same code, and the pairing goes both ways.
        int twins = 0;
        for (int i = 0; i < kCardCount; ++i) {
            int other = -1;
            // Keeps the last other index holding the same code, or -1 when the code stands once;
            // twinIndex must give the same answer for every index.
            for (int j = 0; j < kCardCount; ++j) {
                if (j != i && cardCode(j) == cardCode(i)) {
                    other = j;
                }
            }
            QCOMPARE(cards::twinIndex(i), other);
            // Both members of a pair are counted, so 6 means three pairs: 0 with 189, 22 with 135
            // and 23 with 174.
            twins += other >= 0 ? 1 : 0;
        }
        QCOMPARE(twins, 6);
        QCOMPARE(cards::twinIndex(22), 135);
        QCOMPARE(cards::twinIndex(174), 23);
        QCOMPARE(cards::twinIndex(0), 189);
        // Indices outside 0 to kCardCount - 1 have no twin and give -1.
        QCOMPARE(cards::twinIndex(-1), -1);
        QCOMPARE(cards::twinIndex(kCardCount), -1);
        // Each pair spans two bands, which is why the pages name both.
        for (const int i : {0, 22, 23}) {
            QVERIFY(bandOf(i) != bandOf(cards::twinIndex(i)));
        }
    }

    // Rows sit on each band edge (1 and 120, 121 and 240, 241 and 360), so a limit moved by one
    // changes a row's colour; index 0 is the blank band, with a colour of its own.
    void bandsFollowTheBoardIndicators_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("blank") << 0 << 0 << 0 << 255;
        QTest::newRow("1") << 1 << 255 << 0 << 0;
        QTest::newRow("120") << 120 << 255 << 0 << 0;
        QTest::newRow("121") << 121 << 255 << 125 << 0;
        QTest::newRow("240") << 240 << 255 << 125 << 0;
        QTest::newRow("241") << 241 << 0 << 255 << 0;
        QTest::newRow("360") << 360 << 0 << 255 << 0;
    }

    void bandsFollowTheBoardIndicators()
    {
        QFETCH(int, index);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        // The colour is reached through bandOf and then bandColour, so both are checked together:
        // 121 must land in the middle band, and that band must give (255, 125, 0).
        const Rgb c = bandColour(bandOf(index));
        QCOMPARE(c.r, r);
        QCOMPARE(c.g, g);
        QCOMPARE(c.b, b);
    }

    // A leading '-', a trailing '-', both, or a trailing '+' set the mark; the stem is the code
    // with those marks removed, so '-EXIST-' gives Both and 'EXIST'.
    void marksAndStems_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("stem");
        QTest::newRow("plain") << "EXIST" << int(Mark::Plain) << "EXIST";
        QTest::newRow("leading") << "-EXIST" << int(Mark::Leading) << "EXIST";
        QTest::newRow("trailing") << "EXIST-" << int(Mark::Trailing) << "EXIST";
        QTest::newRow("both") << "-EXIST-" << int(Mark::Both) << "EXIST";
        QTest::newRow("plus") << "RENCOF+" << int(Mark::Plus) << "RENCOF";
    }

    void marksAndStems()
    {
        QFETCH(QString, code);
        QFETCH(int, mark);
        QFETCH(QString, stem);
        const std::string c = code.toStdString();
        QCOMPARE(int(markOf(c)), mark);
        QCOMPARE(QString::fromUtf8(stemOf(c).data(), int(stemOf(c).size())), stem);
        // Each nuance is named differently, so the page tells them apart.
        std::set<std::string_view> names;
        // Collects the French and English name of every mark; a set of 2 * kMarkCount entries
        // means no name repeats, within one language or across the two.
        for (int m = 0; m < kMarkCount; ++m) {
            names.insert(markNuance(static_cast<Mark>(m), Lang::French).name);
            names.insert(markNuance(static_cast<Mark>(m), Lang::English).name);
        }
        QCOMPARE(names.size(), std::size_t(2 * kMarkCount));
    }

    // Placeholders in braces are replaced by the table's words: dim, group or aspect followed by
    // an index, the band limits, and the card count. dim8, group4 and aspect4 are past the table,
    // and like an unknown name, an empty name or an unclosed brace they stay as written.
    void proseTakesTheBoardWordsFromTheCardTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first and last dimension")
            << "d'{dim0} jusqu'à {dim7}" << true << QStringLiteral("d'Actif/Passif jusqu'à Global");
        QTest::newRow("accented dimension") << "{dim2}" << true << QStringLiteral("Émotionnel");
        QTest::newRow("group in English") << "the {group2}" << false << "the CONNECTOR";
        QTest::newRow("aspects") << "l'{aspect0} à la {aspect3}" << true
                                 << QStringLiteral("l'Ouverture à la Réponse");
        QTest::newRow("aspects in English") << "{aspect0}, {aspect3}" << false << "Opening, Answer";
        QTest::newRow("band limits")
            << "1 to {lowLast}, {middleFirst} to {middleLast}" << false << "1 to 120, 121 to 240";
        QTest::newRow("cards") << "{cardCount} cartes" << true << "360 cartes";
        QTest::newRow("past the table stays")
            << "{dim8} {group4} {aspect4}" << true << "{dim8} {group4} {aspect4}";
        QTest::newRow("unknown name stays") << "{x}{}{dim}" << false << "{x}{}{dim}";
        QTest::newRow("unclosed brace stays") << "a {dim0" << false << "a {dim0";
    }

    void proseTakesTheBoardWordsFromTheCardTable()
    {
        QFETCH(QString, text);
        QFETCH(bool, french);
        QFETCH(QString, expected);
        const std::string got =
            detail::boardWords(text.toStdString(), french ? Lang::French : Lang::English);
        QCOMPARE(QString::fromStdString(got), expected);
    }

    // The low and middle bands name both limits; the high band names only its lower one, 'au-delà
    // de 240', and the blank band names none.
    void bandNamesGiveTheTableLimits_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("french");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank") << int(Band::Blank) << false << "Blank card";
        QTest::newRow("low") << int(Band::Low) << true << QStringLiteral("Rouge, 1 à 120");
        QTest::newRow("middle") << int(Band::Middle) << false << "Orange, 121 to 240";
        QTest::newRow("high") << int(Band::High) << true << QStringLiteral("Vert, au-delà de 240");
    }

    void bandNamesGiveTheTableLimits()
    {
        QFETCH(int, band);
        QFETCH(bool, french);
        QFETCH(QString, expected);
        const std::string got =
            detail::bandName(static_cast<Band>(band), french ? Lang::French : Lang::English);
        QCOMPARE(QString::fromStdString(got), expected);
    }

    void pagesNameTheBoard_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("french");
        QTest::addColumn<bool>("wholeBoard"); // every dimension and aspect
        // All five pages are rendered in both languages; only the read-me and expert pages must
        // contain every dimension and aspect word.
        for (const bool french : {true, false}) {
            const char *lang = french ? "fr" : "en";
            QTest::addRow("help %s", lang) << int(Page::Help) << french << false;
            QTest::addRow("read-me %s", lang) << int(Page::ReadMe) << french << true;
            QTest::addRow("expert %s", lang) << int(Page::Expert) << french << true;
            QTest::addRow("reference %s", lang) << int(Page::Reference) << french << false;
            QTest::addRow("purchase %s", lang) << int(Page::Purchase) << french << false;
        }
    }

    // A misspelt placeholder would reach the reader as "{dim9}".
    void pagesNameTheBoard()
    {
        QFETCH(int, page);
        QFETCH(bool, french);
        QFETCH(bool, wholeBoard);
        // The page context carries the language and its two-letter code, 'fr' or 'en'.
        const PageContext ctx{french ? Lang::French : Lang::English, french ? "fr" : "en"};
        const auto fixed = renderFixedPage(static_cast<Page>(page), ctx);
        QVERIFY(fixed);
        const std::string &html = *fixed;
        // Any '{' left in the HTML fails the case, showing the 40 characters that start at the
        // brace so the placeholder can be found.
        const auto brace = html.find('{');
        if (brace != std::string::npos) {
            QFAIL(html.substr(brace, 40).c_str());
        }
        if (!wholeBoard) {
            return;
        }
        const auto language = french ? cards::Language::French : cards::Language::English;
        // Each dimension and aspect word of the chosen language must appear somewhere in the HTML,
        // matched as a plain substring.
        for (int d = 0; d < cards::DimensionCount; ++d) {
            const std::string word(cards::dimensionWord(d, language));
            QVERIFY2(html.find(word) != std::string::npos, word.c_str());
        }
        for (int a = 0; a < cards::AspectCount; ++a) {
            const std::string word(cards::aspectWord(a, language));
            QVERIFY2(html.find(word) != std::string::npos, word.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(TestServiceVocabulary)
#include "tst_service_vocabulary.moc"
