// The interpretation of a draw: sentences for every card in every place,
// the cross-slot remarks, the onde against its real distribution, unfinished
// draws, and whole pages kept as reviewed files.

#include "domain/onde.hpp"
#include "views/pages.hpp"
#include "views/reading_json.hpp"
#include "wording/interpretation.hpp"
#include "wording/phrases.hpp"
#include "wording/wording.hpp"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cctype>
#include <cmath>
#include <set>

using namespace tessarine::service;

namespace {

// The reading the client would send for these card indices; past them the
// places are not drawn yet, as mid-draw.
Reading readingOf(const std::vector<int> &indices, std::optional<int> onde, Lang lang)
{
    return readingOfCards("2647-123456-3", indices, onde, lang);
}

int ondeOf(const std::vector<int> &indices)
{
    int sum = 0;
    for (int i : indices) {
        sum += i;
    }
    return sum / 32;
}

// Patience full, waning and reversed; a blank card; the knot in three
// forms; help in three; a column of orange figures; a green column; and a
// whole group of red cards.
const std::vector<int> kShaped = {360, 300, 253, 343, 12,  189, 144, 102, 143, 23,  118,
                                  318, 29,  75,  233, 191, 182, 186, 195, 190, 301, 321,
                                  351, 271, 5,   16,  101, 44,  90,  107, 110, 60};
// A draw as the board's shuffle gives them.
const std::vector<int> kSeeded = {166, 78,  203, 334, 25,  38,  275, 49,  188, 299, 30,
                                  260, 110, 20,  45,  223, 215, 36,  124, 47,  283, 218,
                                  31,  290, 64,  115, 323, 322, 299, 32,  296, 300};
// Ten cards, then the board was left for the reading.
const std::vector<int> kTenCards = {232, 287, 239, 232, 261, 301, 98, 95, 263, 244};

QString goldenDir()
{
    return QStringLiteral(TESSARINE_GOLDEN_DIR);
}

// The stylesheet's address names a hash of its content; a changed
// stylesheet is not a changed reading.
QString normalised(const std::string &html)
{
    QString page = QString::fromStdString(html);
    static const QRegularExpression hash("tessarine\\.[0-9a-f]{16}\\.css");
    return page.replace(hash, QStringLiteral("tessarine.HASH.css"));
}

bool spacedLikeFrench(const std::string &text)
{
    // A plain space before high punctuation breaks the line in the wrong
    // place; French wants a no-break space there.
    for (const char *bad : {" :", " ;", " ?", " !", " %", "« ", " »"}) {
        if (text.find(bad) != std::string::npos) {
            return false;
        }
    }
    return true;
}

bool spacedLikeEnglish(const std::string &text)
{
    for (const char *bad : {" :", " ;", " ?", " !", "\u00A0", "\u202F"}) {
        if (text.find(bad) != std::string::npos) {
            return false;
        }
    }
    return true;
}

// A sentence a reader can take: filled, capitalised, ended.
void checkSentence(const std::string &s, Lang lang, const QByteArray &where)
{
    QVERIFY2(!s.empty(), where);
    QVERIFY2(s.find('{') == std::string::npos && s.find('}') == std::string::npos,
             (where + ": " + QByteArray::fromStdString(s)).constData());
    const unsigned char first = static_cast<unsigned char>(s[0]);
    QVERIFY2((first >= 'A' && first <= 'Z') || s.rfind("À", 0) == 0 || s.rfind("É", 0) == 0,
             (where + ": " + QByteArray::fromStdString(s)).constData());
    QVERIFY2(s.back() == '.', (where + ": " + QByteArray::fromStdString(s)).constData());
    QVERIFY2(s.find("  ") == std::string::npos, where);
    QVERIFY2(lang == Lang::French ? spacedLikeFrench(s) : spacedLikeEnglish(s),
             (where + ": " + QByteArray::fromStdString(s)).constData());
}

} // namespace

class TestServiceReading : public QObject
{
    Q_OBJECT

private slots:
    void theSameCardReadsDifferentlyInEachPlace()
    {
        // Patience waning in the four places of one dimension: no sentence
        // said twice, each saying what patience does. A place that goes the
        // way of the one before may carry on its sentence, so three
        // sentences may read the four places.
        const std::vector<int> draw(kSlotCount, 253);
        QCOMPARE(cardCode(253), std::string_view("PATIE-"));
        for (Lang lang : {Lang::French, Lang::English}) {
            const Interpretation in = interpret(readingOf(draw, 253, lang), lang);
            std::set<std::string> seen;
            for (int a = 0; a < 4; ++a) {
                const std::string &sentence = in.places[static_cast<std::size_t>(a)].sentence;
                // A sentence may open on the card's name, with a capital.
                std::string s = sentence;
                s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
                // Named in the first place, then a pronoun where a clause
                // opens on it: not "patience ... patience ... patience".
                QVERIFY2((s.find("patience") != std::string::npos) == (a == 0) ||
                             (a > 0 && s.find("patience") != std::string::npos &&
                              s.find(lang == Lang::French ? ": la patience" : ": patience") ==
                                  std::string::npos),
                         sentence.c_str());
                seen.insert(sentence);
            }
            QVERIFY(seen.size() >= 3);
            const std::string &paragraph = in.dimensions[0].paragraph;
            for (const std::string &s : seen) {
                QVERIFY2(paragraph.find(s) != std::string::npos, s.c_str());
            }
        }
        QCOMPARE(valence(Polarity::Quality, Mark::Leading), -1);
        QCOMPARE(valence(Polarity::Quality, Mark::Trailing), -1);
        QCOMPARE(valence(Polarity::Affliction, Mark::Leading), 1);
        QCOMPARE(valence(Polarity::Affliction, Mark::Trailing), 1);
    }

    void ondeDistributionIsTheDrawsOwn()
    {
        // Each of the 32 cards comes from a map whose every position the
        // shuffle fills with 1 to 360, all equally likely; the onde is the
        // whole part of their mean. Plain convolution, independent of the
        // service's sliding sums.
        std::vector<long double> sum{1.0L};
        for (int card = 0; card < 32; ++card) {
            std::vector<long double> next(sum.size() + 360, 0.0L);
            for (std::size_t s = 0; s < sum.size(); ++s) {
                if (sum[s] == 0.0L) {
                    continue;
                }
                for (int v = 1; v <= 360; ++v) {
                    next[s + static_cast<std::size_t>(v)] += sum[s] / 360.0L;
                }
            }
            sum = std::move(next);
        }
        std::vector<long double> onde(361, 0.0L);
        for (std::size_t s = 0; s < sum.size(); ++s) {
            onde[s / 32] += sum[s];
        }
        const auto &p = ondeDistribution();
        QCOMPARE(static_cast<int>(p.size()), 361);
        double mean = 0.0;
        for (int v = 0; v <= 360; ++v) {
            QVERIFY(std::fabs(p[static_cast<std::size_t>(v)] -
                              static_cast<double>(onde[static_cast<std::size_t>(v)])) < 1e-12);
            mean += v * p[static_cast<std::size_t>(v)];
        }
        QVERIFY(std::fabs(mean - 180.0) < 0.1);

        // At least five bands, each a sizeable share of all draws.
        QVERIFY(kOndeBandCount >= 5);
        double total = 0.0;
        for (int b = 0; b < kOndeBandCount; ++b) {
            const double share = ondeBandShare(b);
            QVERIFY2(share >= 0.15 && share <= 0.30,
                     qPrintable(QStringLiteral("band %1: %2").arg(b).arg(share)));
            total += share;
        }
        QVERIFY(std::fabs(total - 1.0) < 1e-9);
    }

    void expertPageGivesTheSameBands()
    {
        for (Lang l : {Lang::French, Lang::English}) {
            const std::string page = renderExpert(PageContext{l, l == Lang::French ? "fr" : "en"});
            for (int b = 0; b < kOndeBandCount; ++b) {
                const std::string row = std::string(ondeBandName(b, l));
                const auto at = page.find(row);
                QVERIFY2(at != std::string::npos, row.c_str());
                const std::string share = percentText(ondeBandShare(b) + 0.005, l);
                QVERIFY2(page.find(share, at) < page.find("</tr>", at), share.c_str());
                if (b > 0) {
                    QVERIFY(
                        page.find(std::to_string(kOndeBandStarts[static_cast<std::size_t>(b - 1)]),
                                  at) < page.find("</tr>", at));
                }
            }
        }
    }

    void ondeIsPlacedAmongDraws_data()
    {
        QTest::addColumn<int>("onde");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("place");
        QTest::newRow("lowest") << 0 << 0 << "lower than 99% of complete draws";
        QTest::newRow("top of very low") << 163 << 0 << "lower than 81% of complete draws";
        QTest::newRow("start of low") << 164 << 1 << "lower than 79% of complete draws";
        // In the middle band both sides are given: "lower than 59 %" alone
        // would read as low.
        QTest::newRow("start of middle")
            << 175 << 2 << "higher than 38% of complete draws; 59% score higher";
        QTest::newRow("median") << 180 << 2 << "right in the middle of complete draws";
        QTest::newRow("start of high") << 186 << 3 << "higher than 61% of complete draws";
        QTest::newRow("start of very high") << 197 << 4 << "higher than 81% of complete draws";
        QTest::newRow("highest a draw gives") << 360 << 4 << "higher than 99% of complete draws";
        QTest::newRow("beyond any draw") << 5000 << 4 << "above anything a complete draw gives";
    }

    void ondeIsPlacedAmongDraws()
    {
        QFETCH(int, onde);
        QFETCH(int, band);
        QFETCH(QString, place);
        QCOMPARE(ondeBand(onde), band);
        QCOMPARE(QString::fromStdString(ondePlaceText(onde, Lang::English)), place);
    }

    void remarksReadThePlacesTogether()
    {
        const Interpretation in = interpret(readingOf(kShaped, 200, Lang::English), Lang::English);
        auto remarksOf = [&](RemarkKind kind) {
            QStringList out;
            for (const Remark &r : in.remarks) {
                if (r.kind == kind) {
                    out << QString::fromStdString(r.text);
                }
            }
            return out;
        };
        // Patience full and reversed: one remark, with its right balance.
        const QStringList opposite = remarksOf(RemarkKind::Opposite);
        QCOMPARE(opposite.filter("patience", Qt::CaseInsensitive).size(), 1);
        // Said by the parts of life it touches, never by the board's
        // places ("as the root").
        const QString patience = opposite.filter("patience", Qt::CaseInsensitive).first();
        QVERIFY2(patience.contains("what you do or let happen") &&
                     patience.contains("your attachments") && !patience.contains(" as the "),
                 qPrintable(patience));
        // A quality: read as one to carry where it falters, never as a
        // burden giving ground.
        bool quality = false;
        const PatternSet &en = patternsOf(Lang::English);
        for (const Variants *list : {&en.opposite[0], &en.oppositeHere[0]}) {
            for (std::string_view v : *list) {
                // What the pattern says past its last placeholder.
                const std::string_view tail = v.substr(v.rfind('}') + 1);
                quality = quality || patience.endsWith(QString::fromUtf8(
                                         tail.data(), static_cast<qsizetype>(tail.size())));
            }
        }
        QVERIFY2(quality, qPrintable(patience));
        const QStringList repeats = remarksOf(RemarkKind::Repeat);
        QCOMPARE(repeats.filter("patience", Qt::CaseInsensitive).size(), 0);
        QCOMPARE(repeats.filter("The knot").size(), 1);
        QVERIFY(repeats.filter("The knot").first().contains("three times"));
        // The knot is a figure: no right balance for it.
        QVERIFY(!repeats.filter("The knot").first().contains("balance"));
        // A few sentences, the most telling first, and no colour counted:
        // the board shows the colours.
        QVERIFY(in.remarks.size() <= 3);
        QCOMPARE(in.remarks.front().kind, RemarkKind::Opposite);
        for (const Remark &r : in.remarks) {
            for (const char *colour : {"red", "orange", "green"}) {
                QVERIFY2(r.text.find(colour) == std::string::npos, r.text.c_str());
            }
        }
        // The blank card is a silence in its place, not an error.
        QCOMPARE(in.places[5].kind, SlotKind::Blank);
        QVERIFY(QString::fromStdString(in.places[5].sentence)
                    .startsWith("Where the obstacle would be"));
    }

    void synthesisTellsTheTheme()
    {
        for (Lang lang : {Lang::French, Lang::English}) {
            const Interpretation in = interpret(readingOf(kShaped, 200, lang), lang);
            QVERIFY(in.synthesis.size() >= 3 && in.synthesis.size() <= 5);
            // Help comes back four times: that is the theme.
            QCOMPARE(in.themeKind, std::string("recurrence"));
            QVERIFY2(QString::fromStdString(in.theme).contains(
                         lang == Lang::French ? QString::fromUtf8("l\u2019aide") : QString("help"),
                         Qt::CaseInsensitive),
                     in.theme.c_str());
            QCOMPARE(in.synthesis.front(), in.theme);
            QCOMPARE(in.synthesis.back(), in.advice);
            for (const std::string &s : in.synthesis) {
                QVERIFY2(s.find_first_of("0123456789") == std::string::npos, s.c_str());
            }
        }
        const Interpretation in = interpret(readingOf(kShaped, 200, Lang::French), Lang::French);
        QCOMPARE(*in.dimensions[0].weight, 87); // (360 + 300 + 253 + 343) / 4 of 360
        QCOMPARE(*in.dimensions[1].weight,
                 24); // the blank card weighs nothing and counts for nothing
    }

    void adviceFollowsFromTheCard_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QStringList>("en");
        QTest::addColumn<QStringList>("fr");
        // The closing's advice follows what the theme's card does: an
        // affliction leaving or absent leaves room to use, never one to
        // lean on nor to "let go" again; a quality at work is used.
        const QStringList leaving = {"use the room it leaves for what you have put off",
                                     "fill the room it leaves with something of your own",
                                     "take back the ground it held, one step at a time"};
        const QStringList partant = {
            "servez-vous de la place libérée pour ce que vous remettiez à plus tard",
            "profitez de ce répit pour reprendre ce qui vous tient à cœur",
            "reprenez pas à pas le terrain qu’il occupait"};
        QTest::newRow("waning affliction") << 34 << leaving << partant;
        QTest::newRow("lacking affliction")
            << 41
            << QStringList{"use that freedom for what you have put off",
                           "this is the time to take up what it once kept you from"}
            << QStringList{"profitez de cette liberté pour ce que vous remettiez à plus tard",
                           "c’est le moment de reprendre ce que vous aviez laissé de côté"};
        QTest::newRow("article contracted") << 132 << leaving << partant;
        QTest::newRow("quality")
            << 360
            << QStringList{"rather than keeping it for better days",
                           "it is already yours, and it grows by being used",
                           "let it set the pace of what you undertake"}
            << QStringList{"au lieu de la garder pour plus tard",
                           "elle est déjà à vous, et elle grandit à l’usage",
                           "Prenez la lucidité pour guide dans ce que vous entreprenez"};
    }

    void adviceFollowsFromTheCard()
    {
        QFETCH(int, card);
        QFETCH(QStringList, en);
        QFETCH(QStringList, fr);
        const std::vector<int> draw(kSlotCount, card);
        for (Lang lang : {Lang::English, Lang::French}) {
            const Interpretation in = interpret(readingOf(draw, 180, lang), lang);
            const QString advice = QString::fromStdString(in.advice);
            bool found = false;
            for (const QString &a : lang == Lang::English ? en : fr) {
                found = found || advice.endsWith(a + ".");
            }
            QVERIFY2(found, qPrintable(advice));
        }
    }

    void unfinishedDrawReadsOnlyItsCards()
    {
        for (Lang lang : {Lang::French, Lang::English}) {
            const Reading reading = readingOf(kTenCards, 183, lang);
            const Interpretation in = interpret(reading, lang);
            QVERIFY(in.unfinished);
            QCOMPARE(in.drawn, 10);
            QCOMPARE(drawnCount(reading.grid), 10);
            QVERIFY(!in.onde.interpreted);
            QCOMPARE(*in.onde.value, 183);
            for (int i = 10; i < kSlotCount; ++i) {
                QVERIFY(in.places[static_cast<std::size_t>(i)].sentence.empty());
            }
            QVERIFY(!in.dimensions[3].weight);
            const std::string html = renderReading(
                PageContext{lang, lang == Lang::French ? "fr" : "en"}, reading, std::nullopt);
            for (int b = 0; b < kOndeBandCount; ++b) {
                QVERIFY(html.find(std::string(ondeBandText(b, lang)).substr(0, 20)) ==
                        std::string::npos);
            }
        }
        const Interpretation en =
            interpret(readingOf(kTenCards, 183, Lang::English), Lang::English);
        QCOMPARE(en.dimensions[2].paragraph.substr(en.dimensions[2].paragraph.rfind(". ") + 2),
                 std::string("The Reason and the Answer have not been drawn yet."));
        QCOMPARE(en.dimensions[4].paragraph,
                 std::string("Nothing has been drawn yet in your dealings with others."));
        // The count is in the header; the synthesis says so in words.
        QCOMPARE(en.synthesis.front(),
                 std::string("This draw is not finished yet: only the cards drawn so far are read "
                             "here, and what they say may change with the rest."));
        QCOMPARE(en.onde.text, std::string("Your onde (183) came with your previous draw, so "
                                           "it is not read here."));
        const Interpretation fr = interpret(readingOf(kTenCards, 183, Lang::French), Lang::French);
        std::string expected = "Restent à tirer la raison et la réponse.";
        QVERIFY(fr.dimensions[2].paragraph.find(expected) != std::string::npos);
    }

    void unfinishedCountAgrees_data()
    {
        QTest::addColumn<int>("drawn");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("en");
        QTest::newRow("none") << 0 << "inachevé, 0 carte sur 32"
                              << "unfinished: 0 of 32 cards drawn";
        QTest::newRow("one") << 1 << "inachevé, 1 carte sur 32"
                             << "unfinished: 1 of 32 cards drawn";
        QTest::newRow("ten") << 10 << "inachevé, 10 cartes sur 32"
                             << "unfinished: 10 of 32 cards drawn";
    }

    void unfinishedCountAgrees()
    {
        QFETCH(int, drawn);
        QFETCH(QString, fr);
        QFETCH(QString, en);
        const std::vector<int> cards(kTenCards.begin(), kTenCards.begin() + drawn);
        for (Lang lang : {Lang::French, Lang::English}) {
            const QString html = QString::fromStdString(
                renderReading(PageContext{lang, lang == Lang::French ? "fr" : "en"},
                              readingOf(cards, std::nullopt, lang), std::nullopt));
            QVERIFY2(html.contains(lang == Lang::French ? fr : en), qPrintable(html.left(600)));
        }
    }

    void acceptHeaderChoosesJson_data()
    {
        QTest::addColumn<QString>("accept");
        QTest::addColumn<bool>("json");
        QTest::newRow("json") << "application/json" << true;
        QTest::newRow("any case") << "Application/JSON" << true;
        QTest::newRow("browser")
            << "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8" << false;
        QTest::newRow("anything") << "*/*" << false;
        QTest::newRow("none") << "" << false;
        QTest::newRow("json below html") << "application/json;q=0.5, text/html" << false;
        QTest::newRow("json above html") << "text/html;q=0.5, application/json" << true;
        QTest::newRow("json refused") << "application/json;q=0" << false;
    }

    void acceptHeaderChoosesJson()
    {
        QFETCH(QString, accept);
        QFETCH(bool, json);
        QCOMPARE(prefersJson(accept.toStdString()), json);
    }

    void pagesMatchTheirReviewedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("onde");
        for (const auto &[lang, code] :
             {std::pair{Lang::French, "fr"}, std::pair{Lang::English, "en"}}) {
            QTest::newRow(code + QByteArray("-shaped"))
                << QStringLiteral("shaped-%1").arg(code) << int(lang) << 0
                << QString::number(ondeOf(kShaped));
            QTest::newRow(code + QByteArray("-seeded"))
                << QStringLiteral("seeded-%1").arg(code) << int(lang) << 1
                << QString::number(ondeOf(kSeeded));
            QTest::newRow(code + QByteArray("-unfinished"))
                << QStringLiteral("unfinished-%1").arg(code) << int(lang) << 2 << "181";
        }
    }

    // The whole page, compared with a file a person has read. To accept a
    // deliberate change, run with TESSARINE_UPDATE_GOLDEN=1 and review the
    // diff of tests/service/golden before committing it.
    void pagesMatchTheirReviewedFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, lang);
        QFETCH(int, draw);
        QFETCH(QString, onde);
        const std::vector<int> &cards = draw == 0 ? kShaped : draw == 1 ? kSeeded : kTenCards;
        const Lang l = static_cast<Lang>(lang);
        const std::optional<int> ondeValue =
            onde.isEmpty() ? std::nullopt : std::optional<int>(onde.toInt());
        const QString page =
            normalised(renderReading(PageContext{l, l == Lang::French ? "fr" : "en"},
                                     readingOf(cards, ondeValue, l), std::nullopt));
        QFile file(goldenDir() + "/reading-" + name + ".html");
        if (qEnvironmentVariableIntValue("TESSARINE_UPDATE_GOLDEN") == 1) {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(page.toUtf8());
            return;
        }
        QVERIFY2(file.open(QIODevice::ReadOnly),
                 qPrintable(file.fileName() + " is missing; run with TESSARINE_UPDATE_GOLDEN=1"));
        const QStringList want = QString::fromUtf8(file.readAll()).split('\n');
        const QStringList got = page.split('\n');
        for (int i = 0; i < std::min(want.size(), got.size()); ++i) {
            QVERIFY2(want[i] == got[i],
                     qPrintable(QStringLiteral("line %1 differs:\n want: %2\n  got: %3")
                                    .arg(i + 1)
                                    .arg(want[i], got[i])));
        }
        QCOMPARE(got.size(), want.size());
    }

    void pagesAreTypesetForTheirLanguage()
    {
        for (const auto &cards : {kShaped, kSeeded, kTenCards}) {
            for (Lang l : {Lang::French, Lang::English}) {
                const Interpretation in = interpret(readingOf(cards, 181, l), l);
                std::vector<std::string> texts = in.synthesis;
                for (const auto &d : in.dimensions) {
                    texts.push_back(d.paragraph);
                }
                for (const auto &r : in.remarks) {
                    texts.push_back(r.text);
                }
                for (const std::string &t : texts) {
                    checkSentence(t, l, "reading text");
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestServiceReading)
#include "tst_service_reading.moc"
