// A reading read as a story: over many draws as the board deals them, the
// synthesis names the cards and does not open alike, no sentence comes back
// from reading to reading, a page does not use one frame twice, and the
// remarks say what the cards mean. Also every pattern of every language
// fills completely for every concept.

#include "domain/draw_facts.hpp"
#include "views/pages.hpp"
#include "views/reading_json.hpp"
#include "wording/interpretation.hpp"
#include "wording/wording.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>

using namespace tessarine::service;

namespace {

constexpr int kDraws = 400;

// A complete draw as the board's shuffle gives it: each card uniform over
// the deck, the onde the whole part of their mean.
Reading randomDraw(std::mt19937 &rng, Lang lang, int cards = kSlotCount)
{
    std::uniform_int_distribution<int> card(1, 360);
    std::vector<int> indices;
    int sum = 0;
    for (int i = 0; i < kSlotCount; ++i) {
        const int c = card(rng);
        sum += c;
        if (i < cards) {
            indices.push_back(c);
        }
    }
    return readingOfCards("2647-123456-3", indices, sum / kSlotCount, lang);
}

// Sentences end at a full stop followed by a space or the end.
// A name as the French prose writes it, with the typographic apostrophe.
std::string prose(std::string noun, Lang l)
{
    for (std::size_t i = noun.find('\''); l == Lang::French && i != std::string::npos;
         i = noun.find('\'', i)) {
        noun.replace(i, 1, "\u2019");
    }
    return noun;
}

// A draw whose first dimension holds `cards` and whose other places are
// not drawn yet, read in `lang`.
Interpretation firstDimensionOnly(const QList<int> &cards, Lang lang, int seed = 3)
{
    const std::vector<int> first(cards.begin(), cards.begin() + 4);
    return interpret(readingOfCards("2647-123456-" + std::to_string(seed), first, std::nullopt,
                                    cards::Language::English),
                     lang);
}

// A meaning's name past its article, which a French preposition may have
// contracted: « au poison ».
QString bareNoun(const Concept &c, Lang l)
{
    QString noun = QString::fromStdString(prose(nounPhrase(c, l), l));
    for (const char *article : {"le ", "la ", "les ", "l\u2019", "the ", "a ", "an "}) {
        const QString a = QString::fromUtf8(article);
        if (noun.startsWith(a)) {
            return noun.mid(a.size());
        }
    }
    return noun;
}

// Rows of a table: each language, with each count of cards drawn.
void rowsByLanguageAndCards(std::initializer_list<int> counts)
{
    QTest::addColumn<int>("lang");
    QTest::addColumn<int>("cards");
    for (int cards : counts) {
        QTest::addRow("fr %d", cards) << int(Lang::French) << cards;
        QTest::addRow("en %d", cards) << int(Lang::English) << cards;
    }
}

QStringList sentencesOf(const QString &text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' ')) {
            out << text.mid(start, i + 1 - start).trimmed();
            start = i + 1;
        }
    }
    if (start < text.size() && !text.mid(start).trimmed().isEmpty()) {
        out << text.mid(start).trimmed();
    }
    return out;
}

QString openingOf(const QString &synthesis)
{
    return synthesis.section(' ', 0, 2);
}

// Calls fn on every pattern of an array of variant lists.
template <typename Lists, typename Fn> void eachPattern(const Lists &lists, Fn fn)
{
    for (const Variants &list : lists) {
        for (std::string_view pattern : list) {
            fn(pattern);
        }
    }
}

bool filled(const std::string &s)
{
    return s.find('{') == std::string::npos && s.find('}') == std::string::npos;
}

} // namespace

class TestServiceReadingStory : public QObject
{
    Q_OBJECT

private slots:
    void manyDrawsReadAsStories_data()
    {
        QTest::addColumn<int>("lang");
        QTest::newRow("fr") << int(Lang::French);
        QTest::newRow("en") << int(Lang::English);
    }

    void manyDrawsReadAsStories()
    {
        QFETCH(int, lang);
        const Lang l = static_cast<Lang>(lang);
        std::mt19937 rng(20261213);
        std::map<QString, int> openings;
        std::map<QString, int> sentences; // readings each sentence is in
        int repeatedFrame = 0;
        std::map<QString, int> twiceBy; // the first frame a page repeats
        int namingTwo = 0;
        for (int n = 0; n < kDraws; ++n) {
            const Reading reading = randomDraw(rng, l);
            const Interpretation in = interpret(reading, l);
            // Through the JSON answer, as a client reads it.
            const QJsonObject json =
                QJsonDocument::fromJson(QByteArray::fromStdString(readingJson(in, "f"))).object();
            QStringList synthesis;
            for (const auto &s : json["synthesis"].toArray()) {
                synthesis << s.toString();
            }
            QVERIFY(synthesis.size() >= 3 && synthesis.size() <= 5);
            const QString whole = synthesis.join(' ');
            ++openings[openingOf(whole)];
            QVERIFY2(!whole.contains(QRegularExpression("[0-9]")), qPrintable(whole));
            QCOMPARE(json["theme"].toString(), synthesis.first());
            QCOMPARE(json["advice"].toString(), synthesis.last());

            std::set<QString> names;
            for (const SlotReading &s : in.places) {
                if (s.concept != nullptr &&
                    whole.contains(QString::fromStdString(prose(nounPhrase(*s.concept, l), l)),
                                   Qt::CaseInsensitive)) {
                    names.insert(QString::fromStdString(s.concept->key));
                }
            }
            namingTwo += names.size() >= 2;

            if (l == Lang::French) {
                // The answer names its card once, and its advice says it by
                // a pronoun: « l'emprise est là : ne la laissez pas décider ».
                for (std::size_t i = 3; i < in.places.size(); i += 4) {
                    const SlotReading &s = in.places[i];
                    if (s.concept == nullptr) {
                        continue;
                    }
                    const QString text = QString::fromStdString(s.sentence);
                    QVERIFY2(text.count(QString::fromStdString(prose(nounPhrase(*s.concept, l), l)),
                                        Qt::CaseInsensitive) <= 1,
                             qPrintable(text));
                }
                // A turn is said once: no « pourtant » twice in a paragraph.
                for (const auto &d : json["dimensions"].toArray()) {
                    const QString paragraph = d.toObject()["paragraph"].toString();
                    QVERIFY2(paragraph.count(QStringLiteral("ourtant")) <= 1,
                             qPrintable(paragraph));
                }
            }

            std::set<QString> seen;
            QStringList texts = synthesis;
            for (const auto &d : json["dimensions"].toArray()) {
                texts << d.toObject()["paragraph"].toString();
            }
            for (const auto &r : json["remarks"].toArray()) {
                texts << r.toObject()["text"].toString();
            }
            texts << json["onde"].toObject()["text"].toString();
            for (const QString &t : texts) {
                for (const QString &s : sentencesOf(t)) {
                    seen.insert(s);
                }
            }
            for (const QString &s : seen) {
                ++sentences[s];
            }

            // A frame is a sentence's pattern without its card clause: "But
            // {c}, and that is what holds you back." twice on a page is a
            // repeat, whatever the cards in it.
            std::set<const void *> frames;
            bool twice = false;
            for (const auto &f : in.frames) {
                if (!frames.insert(f.first).second && !twice) {
                    twice = true;
                    ++twiceBy[static_cast<const char *>(f.first)];
                }
            }
            repeatedFrame += twice;
        }
        int commonestOpening = 0;
        for (const auto &[opening, count] : openings) {
            commonestOpening = std::max(commonestOpening, count);
        }
        int commonestSentence = 0;
        for (const auto &[sentence, count] : sentences) {
            commonestSentence = std::max(commonestSentence, count);
        }
        qInfo("%d draws: commonest opening %d, commonest sentence %d, frame twice %d, two cards "
              "named %d",
              kDraws, commonestOpening, commonestSentence, repeatedFrame, namingTwo);
        for (const auto &[opening, count] : openings) {
            QVERIFY2(count * 4 <= kDraws,
                     qPrintable(QString("%1 syntheses open with \"%2\"").arg(count).arg(opening)));
        }
        for (const auto &[sentence, count] : sentences) {
            QVERIFY2(count * 10 <= kDraws,
                     qPrintable(QString("%1 readings say \"%2\"").arg(count).arg(sentence)));
        }
        QString worst;
        for (const auto &[frame, count] : twiceBy) {
            worst += QString("\n %1 %2").arg(count).arg(frame);
        }
        QVERIFY2(
            repeatedFrame * 100 <= kDraws * 15,
            qPrintable(QString("%1 pages use a frame twice:%2").arg(repeatedFrame).arg(worst)));
        QVERIFY2(namingTwo * 10 >= kDraws * 9,
                 qPrintable(QString("%1 syntheses name two cards").arg(namingTwo)));
    }

    // The part of life the synthesis calls the draw's firmest ground is the
    // one alone at the top of the weights the page prints, and where the
    // work lies the one alone at the bottom, in complete draws and in
    // draws whose other places are still to come; and no other part of
    // life has cards that lean further its way.
    void synthesisRanksByThePrintedWeights_data() { rowsByLanguageAndCards({32, 31, 20, 9}); }

    void synthesisRanksByThePrintedWeights()
    {
        QFETCH(int, lang);
        QFETCH(int, cards);
        const Lang l = static_cast<Lang>(lang);
        const PatternSet &p = patternsOf(l);
        std::mt19937 rng(static_cast<unsigned>(4000 + cards));
        int carried = 0;
        int worked = 0;
        for (int n = 0; n < kDraws / 2; ++n) {
            const Reading reading = randomDraw(rng, l, cards);
            const Interpretation in = interpret(reading, l);
            const DrawFacts facts = drawFacts(reading);
            auto uses = [&](const Variants &list) {
                return std::any_of(in.frames.begin(), in.frames.end(), [&](const auto &f) {
                    return std::any_of(list.begin(), list.end(),
                                       [&](std::string_view v) { return f.first == v.data(); });
                });
            };
            const bool saysCarries = uses(p.carriesAndWork) || uses(p.carriesOnly);
            const bool saysWork = uses(p.carriesAndWork) || uses(p.workOnly);
            QCOMPARE(saysCarries, facts.carrying >= 0);
            QCOMPARE(saysWork, facts.work >= 0);
            // The JSON answer names the same two.
            const QJsonObject json =
                QJsonDocument::fromJson(QByteArray::fromStdString(readingJson(in, "f"))).object();
            QCOMPARE(json["firmestDimension"].toInt(-1), facts.carrying);
            QCOMPARE(json["workDimension"].toInt(-1), facts.work);
            QVERIFY(json.contains("firmestDimension") && json.contains("workDimension"));
            const QString whole = QString::fromStdString(
                std::accumulate(in.synthesis.begin(), in.synthesis.end(), std::string()));
            for (const auto &[d, top] : {std::pair{facts.carrying, true}, {facts.work, false}}) {
                if (d < 0) {
                    continue;
                }
                carried += top;
                worked += !top;
                QVERIFY2(whole.contains(QString::fromStdString(prose(
                                            std::string(p.domain[static_cast<std::size_t>(d)]), l)),
                                        Qt::CaseInsensitive),
                         qPrintable(whole));
                const auto &mine = in.dimensions[static_cast<std::size_t>(d)].weight;
                QVERIFY(mine.has_value());
                for (int o = 0; o < 8; ++o) {
                    const auto &other = in.dimensions[static_cast<std::size_t>(o)].weight;
                    if (o == d || !other) {
                        continue;
                    }
                    QVERIFY2(top ? *other < *mine : *other > *mine, qPrintable(whole));
                    // Nor do the cards of another part of life lean more
                    // clearly its way.
                    const int theirs = facts.score[static_cast<std::size_t>(o)];
                    const int ours = facts.score[static_cast<std::size_t>(d)];
                    QVERIFY2(top ? theirs <= ours : theirs >= ours, qPrintable(whole));
                }
            }
        }
        qInfo("%d cards: firmest ground named %d times, the work %d times", cards, carried, worked);
        if (cards == kSlotCount) {
            QVERIFY(carried > 0 && worked > 0);
        }
    }

    // One decision per page: the card the synthesis leans on is the one the
    // onde and the closing lean on, never the theme's own meaning nor one
    // the remarks show weak or astray; and the closing's mood never falls
    // below what a high onde or a page of strengths and relief has said.
    void oneSupportRunsThroughThePage_data() { rowsByLanguageAndCards({32, 31, 20}); }

    void oneSupportRunsThroughThePage()
    {
        QFETCH(int, lang);
        QFETCH(int, cards);
        const Lang l = static_cast<Lang>(lang);
        const PatternSet &p = patternsOf(l);
        std::mt19937 rng(static_cast<unsigned>(9100 + cards));
        int closingsNamingIt = 0;
        for (int n = 0; n < kDraws / 2; ++n) {
            const Reading reading = randomDraw(rng, l, cards);
            const Interpretation in = interpret(reading, l);
            const DrawFacts facts = drawFacts(reading);
            QVERIFY(facts.supportSlot >= 0);
            const CardFact &support = facts.places[static_cast<std::size_t>(facts.supportSlot)];
            QVERIFY(support.concept != nullptr && support.nature != Nature::Affliction);
            QVERIFY(support.valence >= 0);
            QVERIFY(facts.themeSlot < 0 ||
                    facts.places[static_cast<std::size_t>(facts.themeSlot)].concept !=
                        support.concept);
            for (const Repeat &r : facts.repeats) {
                QVERIFY(!(r.opposite && r.concept == support.concept));
            }
            const QRegularExpression name(
                "(?<![\\w-])" + QRegularExpression::escape(bareNoun(*support.concept, l)) +
                    "(?![\\w-])",
                QRegularExpression::CaseInsensitiveOption |
                    QRegularExpression::UseUnicodePropertiesOption);
            // The synthesis names it before the closing does.
            QString before;
            for (std::size_t i = 0; i + 1 < in.synthesis.size(); ++i) {
                before += QString::fromStdString(in.synthesis[i]) + ' ';
            }
            QVERIFY2(before.contains(name), qPrintable(before));
            // The closing names it and no other help: the first of its two
            // sentences is the mood, with the support.
            const QString closing = QString::fromStdString(in.advice);
            if (facts.answers > 1) {
                QVERIFY2(closing.contains(name), qPrintable(closing));
                ++closingsNamingIt;
            }
            // Named fully once, then once more: the onde between them
            // leaves it out.
            QVERIFY2(!QString::fromStdString(in.onde.text).contains(name),
                     qPrintable(QString::fromStdString(in.onde.text)));
            // The closing agrees with what the page has just shown: no
            // "most of what comes favours you" after three Answers that
            // end on trouble or under a low onde, no "it could go either
            // way" under one of the lowest.
            const auto usedAny = [&](std::initializer_list<const Variants *> lists) {
                for (const auto &f : in.frames) {
                    for (const Variants *list : lists) {
                        for (std::string_view v : *list) {
                            if (f.first == v.data()) {
                                return true;
                            }
                        }
                    }
                }
                return false;
            };
            if (facts.adverse >= 3 || facts.ondeBand == 1) {
                QVERIFY2(!usedAny({&p.closing[3], &p.closing[4], &p.closingAgainst[0]}),
                         qPrintable(closing));
            }
            if (facts.ondeBand == 0) {
                QVERIFY2(
                    !usedAny({&p.closing[2], &p.closing[3], &p.closing[4], &p.closingAgainst[0]}),
                    qPrintable(closing));
            }
            if (facts.adverse >= 2) {
                QVERIFY2(!usedAny({&p.closing[4]}), qPrintable(closing));
            }
            // No "nothing will come easily" under a high onde, nor after a
            // page of strengths or of burdens leaving.
            const bool kindPage = facts.ondeBand >= 3 || facts.theme == ThemeKind::Relief ||
                                  facts.theme == ThemeKind::Strength;
            if (kindPage) {
                for (const auto &f : in.frames) {
                    for (std::string_view v : p.closing[0]) {
                        QVERIFY2(f.first != v.data(), qPrintable(closing));
                    }
                }
            }
        }
        QVERIFY(closingsNamingIt > 0);
    }

    // What a remark says of the cards is what the cards mean.
    void remarksRespectTheCards_data() { manyDrawsReadAsStories_data(); }

    void remarksRespectTheCards()
    {
        QFETCH(int, lang);
        const Lang l = static_cast<Lang>(lang);
        const PatternSet &p = patternsOf(l);
        std::mt19937 rng(7);
        int oneBand = 0;
        QString ownWords;
        for (const auto *lists : {&p.repeat, &p.repeats, &p.groupLean}) {
            eachPattern(*lists, [&](std::string_view v) {
                ownWords += QString::fromStdString(prose(std::string(v), l));
            });
        }
        eachPattern(p.opposite, [&](std::string_view v) {
            ownWords += QString::fromStdString(prose(std::string(v), l));
        });
        eachPattern(p.named, [&](std::string_view v) {
            ownWords += QString::fromStdString(prose(std::string(v), l));
        });
        for (std::string_view v : p.repeatTheme) {
            ownWords += QString::fromStdString(prose(std::string(v), l));
        }
        for (std::string_view v : p.weak) {
            ownWords += QString::fromStdString(prose(std::string(v), l));
        }
        for (int n = 0; n < kDraws; ++n) {
            const Reading reading = randomDraw(rng, l);
            const Interpretation in = interpret(reading, l);
            const DrawFacts facts = drawFacts(reading);
            std::map<const Concept *, int> remarked;
            // A few sentences, not a list of every echo.
            QVERIFY(in.remarks.size() <= 3);
            for (const Remark &r : in.remarks) {
                QVERIFY2(filled(r.text), r.text.c_str());
                QVERIFY2(r.text.find_first_of("0123456789") == std::string::npos, r.text.c_str());
                if (r.kind == RemarkKind::Repeat || r.kind == RemarkKind::Opposite) {
                    const QString text = QString::fromStdString(r.text);
                    for (const Repeat &rep : facts.repeats) {
                        // A whole word: « le savoir » is not « le savoir-faire ».
                        const QRegularExpression word(
                            "(?<![\\w-])" + QRegularExpression::escape(bareNoun(*rep.concept, l)) +
                                "(?![\\w-])",
                            QRegularExpression::CaseInsensitiveOption |
                                QRegularExpression::UseUnicodePropertiesOption);
                        remarked[rep.concept] += text.contains(word);
                    }
                }
                if (r.kind == RemarkKind::Opposite) {
                    for (const Repeat &rep : facts.repeats) {
                        if (!rep.opposite ||
                            r.text.rfind(prose(nounPhrase(*rep.concept, l, true), l), 0) != 0) {
                            continue;
                        }
                        // A quality that fades has not gone astray.
                        bool fadingOnly = true;
                        for (int i : rep.places) {
                            const int state = facts.places[static_cast<std::size_t>(i)].state;
                            fadingOnly = fadingOnly && (state == 0 || state == 2);
                        }
                        const std::string_view reversed = p.weak[2];
                        if (fadingOnly) {
                            QVERIFY2(r.text.find(reversed.substr(0, reversed.find('{'))) ==
                                         std::string::npos,
                                     r.text.c_str());
                        }
                    }
                    // All in one dimension, it is said once: "full as the
                    // Answer in your feelings, but fading as the Obstacle".
                    std::set<int> in;
                    for (const Repeat &rep : facts.repeats) {
                        if (rep.opposite &&
                            r.text.rfind(prose(nounPhrase(*rep.concept, l, true), l), 0) == 0) {
                            for (int i : rep.places) {
                                in.insert(i / 4);
                            }
                        }
                    }
                    for (std::string_view dimension : p.dimension) {
                        if (in.size() != 1) {
                            break;
                        }
                        const std::size_t first = r.text.find(dimension);
                        QVERIFY2(first == std::string::npos ||
                                     r.text.find(dimension, first + 1) == std::string::npos,
                                 r.text.c_str());
                    }
                }
                const bool measure =
                    r.text.find(l == Lang::French ? "juste mesure" : "right balance") !=
                    std::string::npos;
                if (measure) {
                    bool quality = false;
                    for (const Repeat &rep : facts.repeats) {
                        quality = quality ||
                                  (r.text.find(prose(nounPhrase(*rep.concept, l, true), l)) == 0 &&
                                   rep.concept->polarity == Polarity::Quality);
                    }
                    QVERIFY2(quality, r.text.c_str());
                }
            }
            // A meaning is said once at most, its repeat and its opposite
            // together; a meaning at odds with itself comes first.
            // Nor a meaning whose name is part of another's: « la
            // recherche du bonheur ».
            QString others;
            for (const Repeat &rep : facts.repeats) {
                others += QString::fromStdString(prose(nounPhrase(*rep.concept, l), l)) + '|';
            }
            for (const Repeat &rep : facts.repeats) {
                const QString noun = bareNoun(*rep.concept, l);
                if (others.count(noun, Qt::CaseInsensitive) > 1) {
                    continue;
                }
                // A meaning whose name the sentences use as a word of their
                // own ("help", « difficulté ») cannot be told apart.
                QVERIFY2(remarked[rep.concept] <= 1 ||
                             ownWords.contains(bareNoun(*rep.concept, l), Qt::CaseInsensitive),
                         rep.concept->key.c_str());
            }
            // A figure there in one place and missing in another has no
            // remark: only qualities and afflictions at odds with
            // themselves.
            const bool anyOpposite =
                std::any_of(facts.repeats.begin(), facts.repeats.end(), [](const Repeat &r) {
                    const Nature n = natureOf(*r.concept);
                    return r.opposite && (n == Nature::Quality || n == Nature::Affliction);
                });
            QCOMPARE(!in.remarks.empty() && in.remarks.front().kind == RemarkKind::Opposite,
                     anyOpposite);
            // A part of life remarked as going one way has all four of its
            // cards going that way: four fading afflictions are relief,
            // not "everything to build".
            for (int d = 0; d < 8; ++d) {
                const std::string_view name = p.dimension[static_cast<std::size_t>(d)];
                for (const Remark &r : in.remarks) {
                    const QString text = QString::fromStdString(r.text);
                    if (r.kind != RemarkKind::OneBand ||
                        !text.contains(QString::fromStdString(prose(std::string(name), l)),
                                       Qt::CaseInsensitive)) {
                        continue;
                    }
                    ++oneBand;
                    int good = 0;
                    int hard = 0;
                    for (int a = 0; a < 4; ++a) {
                        const int v = facts.places[static_cast<std::size_t>(d * 4 + a)].valence;
                        good += v > 0;
                        hard += v < 0;
                    }
                    // What the pattern says past the dimension, up to its
                    // colon.
                    const auto says = [&](Tone tone) {
                        for (std::string_view v : p.oneBand[static_cast<std::size_t>(tone)]) {
                            std::string tail(v.substr(v.find('}') + 1));
                            tail = prose(tail.substr(0, tail.find(':')), l);
                            while (!tail.empty() && tail.back() == ' ') {
                                tail.pop_back();
                            }
                            if (text.contains(QString::fromStdString(tail))) {
                                return true;
                            }
                        }
                        return false;
                    };
                    QVERIFY2(says(Tone::Hard) || says(Tone::Good) || says(Tone::Relief),
                             r.text.c_str());
                    if (says(Tone::Hard)) {
                        QVERIFY2(hard == 4, r.text.c_str());
                    } else {
                        QVERIFY2(good == 4, r.text.c_str());
                    }
                }
            }
        }
        QVERIFY(oneBand > 0);
    }

    // A dimension reads as one movement: its places are linked by what
    // their cards do. Fear (144) and anger (149) full are hard; awareness
    // (360) and wisdom (352) full are good.
    void placesAreLinkedByWhatTheCardsDo_data()
    {
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("opens");
        QTest::newRow("hard obstacle after a good start")
            << QList<int>{360, 144, 352, 360} << 1
            << QStringList{"But ", "The snag is that ", "What gets in the way is that ",
                           "What makes it harder is that ", "Yet ", "The trouble is that ",
                           "Against that, ", "Then the going gets harder, because ", "Still, ",
                           // Said in the opening's sentence.
                           ", but ", ", yet ", "; against that, ", "; the snag is that ", "; but ",
                           "; the trouble is that "};
        QTest::newRow("hard obstacle after a hard start") << QList<int>{149, 144, 352, 360} << 1
                                                          << QStringList{"What is more, ",
                                                                         "And ",
                                                                         "On top of this, ",
                                                                         "Worse, ",
                                                                         "It does not help that ",
                                                                         "Added to this, ",
                                                                         "Another weight is that ",
                                                                         "More than that, ",
                                                                         "Then, too, ",
                                                                         "Nor is that all, for ",
                                                                         ", and ",
                                                                         "; worse, ",
                                                                         "; nor does it help that ",
                                                                         ", while "};
        QTest::newRow("good reason after hard places")
            << QList<int>{149, 144, 352, 149} << 2
            << QStringList{"The root, though, is sound, for ",
                           "Behind the trouble, ",
                           "There is help further back, where ",
                           "Further back the picture softens, since ",
                           "Even so, ",
                           "Yet underneath, ",
                           "At the root, though, ",
                           "; underneath, though, ",
                           ", while deeper down ",
                           "; still, at the root ",
                           "; further back, though, "};
        QTest::newRow("hard reason after good places")
            << QList<int>{360, 352, 144, 360} << 2
            << QStringList{"Underneath, though, ",
                           "The weak point lies further back, where ",
                           "Yet beneath it, ",
                           "What weakens it all is that ",
                           "Look further back, though, and ",
                           "What undermines the rest is that ",
                           "Yet at bottom, ",
                           "The catch is that ",
                           ", though underneath ",
                           "; yet deeper down ",
                           ", even if further back ",
                           "; deeper down, though, ",
                           "; but at the root "};
        QTest::newRow("good answer after hard places")
            << QList<int>{149, 144, 149, 360} << 3
            << QStringList{"The way forward is more open, for ",
                           "Ahead, things look kinder, since ",
                           "Even so, ",
                           "What comes next is brighter, since ",
                           "And yet ",
                           "Things improve from here, as ",
                           "The way out lies here: ",
                           "Still, ",
                           "The way ahead eases, since ",
                           "Against all that, "};
        QTest::newRow("hard answer after good places")
            << QList<int>{360, 352, 360, 144} << 3
            << QStringList{"For all that, ",
                           "The hard part lies ahead, where ",
                           "But ahead, ",
                           "What follows is harder, because ",
                           "You will need more effort while ",
                           "Yet ",
                           "The road from here is harder, since "};
    }

    void placesAreLinkedByWhatTheCardsDo()
    {
        QFETCH(QList<int>, cards);
        QFETCH(int, place);
        QFETCH(QStringList, opens);
        const Interpretation in = firstDimensionOnly(cards, Lang::English);
        const QString sentence =
            QString::fromStdString(in.places[static_cast<std::size_t>(place)].sentence);
        bool found = false;
        // A place said in the sentence before it opens on its comma or
        // semicolon, inside that sentence.
        for (const QString &o : opens) {
            const bool inside = o.startsWith(u',') || o.startsWith(u';');
            found = found || (inside ? sentence.contains(o) : sentence.startsWith(o));
        }
        QVERIFY2(found, qPrintable(sentence));
    }

    // A hard obstacle after a start that leans neither way (consequence,
    // 291, a figure) takes no turn: neither "but" nor "worse".
    void aHardObstacleAfterANeutralStartTakesNoTurn_data() { manyDrawsReadAsStories_data(); }

    void aHardObstacleAfterANeutralStartTakesNoTurn()
    {
        QFETCH(int, lang);
        const Lang l = static_cast<Lang>(lang);
        const PatternSet &p = patternsOf(l);
        for (int seed = 0; seed < 12; ++seed) {
            const Interpretation in = firstDimensionOnly({291, 144, 352, 360}, l, seed);
            const std::string &sentence = in.places[1].sentence;
            // The frames of a turn, by what comes before their card.
            for (int turn : {0, 1}) {
                for (std::string_view frame : p.obstacle[static_cast<std::size_t>(turn)]) {
                    std::string before(frame.substr(0, frame.find_first_of("{")));
                    before.erase(std::remove(before.begin(), before.end(), '\x04'), before.end());
                    const std::string opening = prose(before, l);
                    QVERIFY2(opening.size() < 3 || sentence.rfind(opening, 0) != 0,
                             sentence.c_str());
                }
            }
        }
    }

    // The same meaning in the next place reads as one card come back:
    // patience waning (253) then reversed (12) is the card changed, not two
    // sentences that contradict each other; waning twice is the card
    // insisting, not its clause said twice.
    void theSameMeaningAgainReadsAsOneCard_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("changed");
        for (Lang l : {Lang::French, Lang::English}) {
            const char *name = l == Lang::French ? "fr" : "en";
            QTest::addRow("%s changed", name) << int(l) << 12 << true;
            QTest::addRow("%s again", name) << int(l) << 253 << false;
        }
    }

    void theSameMeaningAgainReadsAsOneCard()
    {
        QFETCH(int, lang);
        QFETCH(int, second);
        QFETCH(bool, changed);
        const Lang l = static_cast<Lang>(lang);
        const PatternSet &p = patternsOf(l);
        const Interpretation in = firstDimensionOnly({253, second, 352, 360}, l);
        const std::string &sentence = in.places[1].sentence;
        bool found = false;
        for (std::string_view frame : changed ? p.sameCardTurns : p.sameCardAgain) {
            // What the frame says past the card's name, if it opens on it.
            std::string_view words = frame.substr(
                frame.rfind('}', 4) == std::string_view::npos ? 0 : frame.rfind('}', 4) + 1);
            std::string said(words.substr(0, words.find('{')));
            grammarOf(l).finish(said);
            found = found || sentence.find(said) != std::string::npos;
        }
        QVERIFY2(found, sentence.c_str());
    }

    // A meaning met again two or three places on, with cards between, is
    // the card already named (« cette patience »), not a second patience;
    // where its state has changed, the Reason or the Answer says it is the
    // start come back changed rather than contradict it.
    void aMeaningFurtherOnIsTheCardAlreadyMet_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("changed");
        QTest::newRow("same state") << 2 << 253 << false;
        QTest::newRow("changed") << 2 << 12 << true;
        QTest::newRow("changed, as the answer") << 3 << 12 << true;
    }

    void aMeaningFurtherOnIsTheCardAlreadyMet()
    {
        QFETCH(int, place);
        QFETCH(int, code);
        QFETCH(bool, changed);
        const PatternSet &p = patternsOf(Lang::French);
        QList<int> codes = {253, 144, 352, 360};
        codes[place] = code;
        for (int seed = 0; seed < 8; ++seed) {
            const Interpretation in = firstDimensionOnly(codes, Lang::French, seed);
            const std::string &sentence = in.places[static_cast<std::size_t>(place)].sentence;
            QVERIFY2(QString::fromStdString(sentence).contains(QString::fromUtf8("ette patience")),
                     sentence.c_str());
            bool framed = false;
            for (std::string_view frame : p.sameCardLater) {
                std::string said(frame.substr(0, frame.find('{')));
                grammarOf(Lang::French).finish(said);
                framed = framed || sentence.rfind(said, 0) == 0;
            }
            QVERIFY2(framed == changed, sentence.c_str());
        }
    }

    // The words of a card's kind do not echo its name: « l'affirmation de
    // soi s'affirme », « l'acquis vous est acquis ».
    void aClauseDoesNotEchoItsCard_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("stem");
        QTest::newRow("affirmation") << 271 << "affirm";
        QTest::newRow("acquis") << 325 << "acquis";
    }

    void aClauseDoesNotEchoItsCard()
    {
        QFETCH(int, code);
        QFETCH(QString, stem);
        // Other cards beside it make other draws, whose choices differ.
        for (int other = 300; other < 340; ++other) {
            const Interpretation in = firstDimensionOnly({code, other, 360, 352}, Lang::French);
            // The card's own clause: an Obstacle may go on in the same
            // sentence, after a semicolon.
            const QString sentence = QString::fromStdString(in.places[0].sentence).toLower();
            const QString own = sentence.section(QChar(';'), 0, 0);
            QVERIFY2(own.count(stem) <= 1, qPrintable(sentence));
        }
    }

    // The advice's connective follows its card: "so" where the card goes
    // the Answers' way, "but" where it goes against them.
    void adviceFollowsTheLean_data() { manyDrawsReadAsStories_data(); }

    void adviceFollowsTheLean()
    {
        QFETCH(int, lang);
        const Lang l = static_cast<Lang>(lang);
        const PatternSet &p = patternsOf(l);
        std::mt19937 rng(11);
        int against = 0;
        for (int n = 0; n < kDraws; ++n) {
            const Reading reading = randomDraw(rng, l);
            const Interpretation in = interpret(reading, l);
            const DrawFacts facts = drawFacts(reading);
            const int v = facts.places[static_cast<std::size_t>(facts.adviceSlot)].valence;
            const bool expected = (facts.mood >= Lean::RatherGood && v < 0) ||
                                  (facts.mood <= Lean::RatherHard && v > 0);
            bool used = false;
            eachPattern(p.closingAgainst, [&](std::string_view f) {
                for (const auto &frame : in.frames) {
                    used = used || frame.first == f.data();
                }
            });
            QVERIFY2(used == expected, in.advice.c_str());
            against += used;
        }
        QVERIFY(against > 0);
    }

    // Every concept in every state and place, in both languages, fills
    // every pattern that can read it, and every other pattern fills too.
    void everyPatternFills()
    {
        std::set<const Concept *> concepts;
        for (int i = 1; i < kCardCount; ++i) {
            if (!cardCode(i).empty()) {
                concepts.insert(&conceptOfStem(stemOf(cardCode(i))));
            }
        }
        QVERIFY(concepts.size() > 100);
        std::set<QString> failures;
        for (Lang l : {Lang::French, Lang::English}) {
            const PatternSet &p = patternsOf(l);
            const Grammar &g = grammarOf(l);
            auto check = [&](std::string_view pattern, const Words &w, bool clauseOnly) {
                std::string out;
                fillPattern(out, pattern, w, g);
                g.finish(out);
                if (!filled(out) || out.find("  ") != std::string::npos ||
                    (!clauseOnly && out.back() != '.')) {
                    failures.insert(QString::fromStdString(out));
                }
                return out;
            };
            Words common;
            common.set('m', p.domain[4]).set('k', p.dimension[4]).set('d', p.dimension[4]);
            common.set('w', p.aspectPlain[0]).set('n', p.count[3]).set('g', "TEMPORAL");
            common.set('b', "low").set('p', "lower than half").set('a', "rest");
            common.set('u', p.aspectPlain[1]).set('v', p.aspectPlain[2]).set('t', "the knot");
            for (const Concept *c : concepts) {
                for (int m = 0; m < kMarkCount; ++m) {
                    const int state = stateIndex(natureOf(*c), stateOf(static_cast<Mark>(m)));
                    Words w = common;
                    w.x = w.y = w.z = c;
                    for (std::string_view clause : p.clause[static_cast<std::size_t>(state)]) {
                        const std::string cl = check(clause, w, true);
                        Words framed = w;
                        framed.set('c', cl);
                        eachPattern(p.opening,
                                    [&](std::string_view f) { check(f, framed, false); });
                        eachPattern(p.reason, [&](std::string_view f) { check(f, framed, false); });
                        eachPattern(p.answer, [&](std::string_view f) { check(f, framed, false); });
                        eachPattern(p.obstacle,
                                    [&](std::string_view f) { check(f, framed, false); });
                    }
                    if (const auto *own = p.ownWords(*c)) {
                        const int st = stateOf(static_cast<Mark>(m));
                        eachPattern(
                            std::array<Variants, 2>{own->clause[static_cast<std::size_t>(st)],
                                                    own->advice[static_cast<std::size_t>(st)]},
                            [&](std::string_view f) { check(f, w, true); });
                    }
                    for (std::string_view advice : p.advice[static_cast<std::size_t>(state)]) {
                        Words closing = w;
                        const std::string a = check(advice, w, true);
                        closing.set('a', a);
                        eachPattern(p.closing,
                                    [&](std::string_view f) { check(f, closing, false); });
                        eachPattern(p.closingAgainst,
                                    [&](std::string_view f) { check(f, closing, false); });
                        eachPattern(p.closingOne,
                                    [&](std::string_view f) { check(f, closing, false); });
                    }
                }
                // The synthesis and the onde name a card as its state
                // shows it ({s}, {t}): every state of the concept, and the
                // sentences filled with each.
                std::vector<std::string> namings;
                for (const Variants &list : p.named) {
                    for (std::string_view pattern : list) {
                        Words w = common;
                        w.x = c;
                        namings.push_back(check(pattern, w, true));
                    }
                }
                Words w = common;
                w.x = w.y = w.z = c;
                for (const std::string &n : namings) {
                    Words synthesis = w;
                    synthesis.set('s', n).set('t', n);
                    eachPattern(p.theme, [&](std::string_view f) { check(f, synthesis, false); });
                    for (const auto &byLean : p.onde) {
                        eachPattern(byLean,
                                    [&](std::string_view f) { check(f, synthesis, false); });
                    }
                    for (const Variants *list :
                         {&p.carriesAndWork, &p.carriesOnly, &p.workOnly, &p.even}) {
                        for (std::string_view f : *list) {
                            check(f, synthesis, false);
                        }
                    }
                }
                eachPattern(p.recurrence, [&](std::string_view f) { check(f, w, false); });
                eachPattern(p.opposite, [&](std::string_view f) { check(f, w, false); });
                // A meaning drawn twice on one side is named as its first
                // place shows it ({s}).
                for (const std::string &n : namings) {
                    Words shown = w;
                    shown.set('s', n);
                    eachPattern(p.repeat, [&](std::string_view f) { check(f, shown, false); });
                }
                eachPattern(p.repeats, [&](std::string_view f) { check(f, w, false); });
                for (const Variants *list :
                     {&p.repeatTheme, &p.unfinished, &p.unfinishedOne, &p.nothingDrawn}) {
                    for (std::string_view f : *list) {
                        check(f, w, false);
                    }
                }
            }
            Words w = common;
            eachPattern(p.blank, [&](std::string_view f) { check(f, w, false); });
            eachPattern(p.oneBand, [&](std::string_view f) { check(f, w, false); });
        }
        for (Lang l : {Lang::French, Lang::English}) {
            const PatternSet &p = patternsOf(l);
            Words w;
            w.x = &conceptOfStem("PATIE");
            w.set('n', "7").set('b', "low").set('p', "lower").set('w', "the reason");
            w.set('d', p.dimension[0]).set('m', p.domain[0]);
            for (std::string_view whole :
                 {p.ondeFigure, p.ondeNotRead, p.ondeNotYet, p.notDrawnAll, p.notDrawnMany[0],
                  p.notDrawnMany[1], p.noRemarks, p.notDrawnOne[1]}) {
                std::string out;
                fillPattern(out, whole, w, grammarOf(l));
                if (!filled(out) || out.back() != '.') {
                    failures.insert(QString::fromStdString(out));
                }
            }
            for (std::string_view part : {p.placeIn, p.placeAgain, p.placeSame}) {
                std::string out;
                fillPattern(out, part, w, grammarOf(l));
                if (!filled(out)) {
                    failures.insert(QString::fromStdString(out));
                }
            }
        }
        QVERIFY2(failures.empty(),
                 qPrintable(QStringList(failures.begin(), failures.end()).mid(0, 5).join('\n')));
    }

    void grammarPutsWordsTogether_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        const int fr = int(Lang::French);
        const int en = int(Lang::English);
        QTest::newRow("one colon a sentence")
            << en << "PATIE"
            << "{X} is next to face: be patient: it needs time. Then: wait."
            << "Patience is next to face: be patient; it needs time. Then: wait.";
        QTest::newRow("du") << fr << "PARDON"
                            << "loin {de x}."
                            << "loin du pardon.";
        QTest::newRow("au") << fr << "PARDON"
                            << "grâce {à x}."
                            << "grâce au pardon.";
        QTest::newRow("de l'") << fr << "ABONDA"
                               << "loin {de x}." << QString::fromUtf8("loin de l\u2019abondance.");
        QTest::newRow("agreement") << fr << "PATIE"
                                   << "{X} est là, intact{e x}."
                                   << "La patience est là, intacte.";
        QTest::newRow("elision") << fr << "PEUR"
                                 << "C'est que {il x} pèse."
                                 << QString::fromUtf8("C\u2019est qu\u2019elle pèse.");
        QTest::newRow("capital accent")
            << fr << "ECHEC"
            << "{X} recule." << QString::fromUtf8("L\u2019échec recule.");
        // An advice after its card's clause says the card by a pronoun; alone,
        // it names it.
        QTest::newRow("named before")
            << fr << "CAPTUR"
            << QString::fromUtf8("{X} est là : \x04\x01ne laissez pas {x} décider\x02ne {le x} "
                                 "laissez pas décider\x03.")
            << QString::fromUtf8("L\u2019emprise est là\u00A0: ne la laissez pas décider.");
        QTest::newRow("named here")
            << fr << "CAPTUR"
            << QString::fromUtf8("Alors \x01ne laissez pas {x} décider\x02ne "
                                 "{le x} laissez pas décider\x03.")
            << QString::fromUtf8("Alors ne laissez pas l\u2019emprise décider.");
        // A card named in the place just before is said by a pronoun where
        // the frame allows it, by its name where the frame has a noun that
        // the pronoun could stand for.
        QTest::newRow("pronoun opens")
            << fr << "PEUR" << QString::fromUtf8("\x04{Pro x} recule, puisque {pro x} pèse.")
            << QString::fromUtf8("Elle recule, puisqu\u2019elle pèse.");
        QTest::newRow("pronoun refused")
            << fr << "PEUR" << QString::fromUtf8("L'issue, elle, est là, car {pro x} recule.")
            << QString::fromUtf8("L\u2019issue, elle, est là, car la peur recule.");
        QTest::newRow("name opens") << fr << "PEUR" << QString::fromUtf8("{Pro x} recule.")
                                    << QString::fromUtf8("La peur recule.");
        QTest::newRow("she") << en << "MERE"
                             << "{X} plays {its x} part; {it x} stays."
                             << "Your mother plays her part; she stays.";
        QTest::newRow("he") << en << "PERE"
                            << "Talk with {x}, and {him x}."
                            << "Talk with your father, and him.";
        QTest::newRow("it") << en << "NOEUD"
                            << "{X} loses {its x} hold."
                            << "The knot loses its hold.";
    }

    void grammarPutsWordsTogether()
    {
        QFETCH(int, lang);
        QFETCH(QString, stem);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const Lang l = static_cast<Lang>(lang);
        Words w;
        w.x = &conceptOfStem(stem.toStdString());
        QVERIFY(!w.x->key.empty());
        std::string out;
        const QByteArray p = pattern.toUtf8();
        fillPattern(out, std::string_view(p.constData(), static_cast<std::size_t>(p.size())), w,
                    grammarOf(l));
        grammarOf(l).finish(out);
        QCOMPARE(QString::fromStdString(out), expected);
    }

    // An unfinished draw says once that its onde is not read, and ranks no
    // dimension whose four places are not drawn.
    void unfinishedDrawsSayTheOndeOnce_data() { rowsByLanguageAndCards({1, 6, 13, 31}); }

    void unfinishedDrawsSayTheOndeOnce()
    {
        QFETCH(int, lang);
        QFETCH(int, cards);
        const Lang l = static_cast<Lang>(lang);
        std::mt19937 rng(static_cast<unsigned>(cards));
        const Reading reading = randomDraw(rng, l, cards);
        const Interpretation in = interpret(reading, l);
        QVERIFY(in.unfinished);
        QVERIFY(!in.onde.text.empty());
        const std::string html =
            renderReading(PageContext{l, l == Lang::French ? "fr" : "en"}, reading, std::nullopt);
        const std::string said = in.onde.text.substr(7, 20); // past any apostrophe
        const auto first = html.find(said);
        QVERIFY(first != std::string::npos);
        QVERIFY2(html.find(said, first + 1) == std::string::npos, said.c_str());
        for (int d = 0; d < 8; ++d) {
            QCOMPARE(in.dimensions[static_cast<std::size_t>(d)].weight.has_value(),
                     in.dimensions[static_cast<std::size_t>(d)].drawn == 4);
        }
        for (const std::string &s : in.synthesis) {
            QVERIFY2(filled(s), s.c_str());
            QVERIFY2(s.find_first_of("0123456789") == std::string::npos, s.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(TestServiceReadingStory)
#include "tst_service_reading_story.moc"
