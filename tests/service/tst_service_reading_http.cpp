// The reading over HTTP: the same interpretation as a page and as JSON, both
// stored alike; a stored reading opened again; the list's counts and its
// unfinished draws.

#include "service_process.hpp"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QtTest>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;

namespace {

// Captures one finished reply. The status stays 0 when the reply carries no HTTP status attribute,
// because an invalid variant converts to 0.
struct Reply
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray contentLanguage;
};

// The first cell of the card table, which holds the first slot.
QByteArray firstCardCell(const QByteArray &html)
{
    // Finds the cards section first and searches for the slot cell only after it, so a cell of
    // class "slot" elsewhere on the page is not picked up.
    const int from = html.indexOf("<td class=\"slot", html.indexOf("<section class=\"cards\">"));
    // Yields the cell from its opening tag up to, but not including, "</td>". It is empty when no
    // slot cell is found.
    return from < 0 ? QByteArray() : html.mid(from, html.indexOf("</td>", from) - from);
}

// The smallest font size in one of the picture's drawings, with the width it
// is drawn at.
struct Drawing
{
    // The third number of a viewBox that starts at "0 0". It is 0 when no such viewBox is found.
    double width = 0;
    // Stays 0 when the drawing has no font-size attribute, which is why callers require it to be
    // above zero.
    double smallestFont = 0;
};

Drawing drawing(const QByteArray &html, const QByteArray &name)
{
    // Takes the first svg whose tag begins with exactly this class attribute, and cuts it off
    // before its closing tag.
    const int from = html.indexOf("<svg class=\"" + name + "\"");
    const QString svg = QString::fromUtf8(html.mid(from, html.indexOf("</svg>", from) - from));
    // Static, so the patterns are compiled once for all calls.
    static const QRegularExpression viewBox("viewBox=\"0 0 ([0-9.]+) [0-9.]+\"");
    static const QRegularExpression fontSize("font-size=\"([0-9.]+)\"");
    Drawing d;
    d.width = viewBox.match(svg).captured(1).toDouble();
    auto it = fontSize.globalMatch(svg);
    while (it.hasNext()) {
        const double size = it.next().captured(1).toDouble();
        // Zero stands for "nothing seen yet", so the first size is taken as it is and later ones
        // only lower it. For example, sizes 12, 9 and 14 give 12, then 9, then 9.
        d.smallestFont = d.smallestFont == 0 ? size : std::min(d.smallestFont, size);
    }
    return d;
}

QString escaped(const QString &text)
{
    // Lets JSON texts be searched for in the HTML. toHtmlEscaped covers &, <, > and double quotes,
    // and apostrophes are turned into &#39; here, so a text with an apostrophe matches only when
    // the page writes it that way.
    QString out = text.toHtmlEscaped();
    return out.replace('\'', QStringLiteral("&#39;"));
}

// The interpretation part of a page: from the synthesis to the cards.
QByteArray interpretationOf(const QByteArray &html)
{
    // The end marker is searched from the start of the page, not from the synthesis. A hint
    // paragraph placed before the synthesis therefore makes the result empty, as does a missing
    // synthesis.
    const int from = html.indexOf("<section class=\"synthesis");
    const int to = html.indexOf("<p class=\"hint\">");
    return from < 0 || to < from ? QByteArray() : html.mid(from, to - from);
}

std::array<QByteArray, 32> completeDraw()
{
    // Thirty-two codes in slot order; slot 4 holds the empty code. They are returned by value, so
    // each caller may overwrite slots freely.
    std::array<QByteArray, 32> v = {
        "CONSCI", "PATIE-", "-PATI-", "PATIEN", "",       "PEUR",   "-KARMA", "NOEUD+",
        "NOEUD",  "AIDE",   "-AIDE",  "JEU",    "MERE",   "PERE",   "VOYAGE", "REVE",
        "SOURIR", "CONFIA", "VERTU",  "AFFIRM", "-RESP-", "EGOIS-", "PEUR-",  "-CAPTU",
        "DEFAU-", "COLER-", "TRIST-", "-POUVO", "SALUT",  "ORDRE",  "-EXIST", "EXIST"};
    return v;
}

} // namespace

// One service is started for the whole class, and its database is opened for direct checks. Every
// test uses that shared service except the list test, which starts its own so that its counts
// begin from nothing.
class TestServiceReadingHttp : public QObject
{
    Q_OBJECT

    ServiceProcess service_;
    // Created only after the service has started, since it needs the service's database path.
    std::unique_ptr<DatabaseProbe> db_;
    QNetworkAccessManager net_;

    // Performs a blocking GET against the given service, or the shared one when none is given. The
    // Accept header is sent only when one is asked for.
    Reply get(const QByteArray &target, const QByteArray &accept = {},
              const ServiceProcess *service = nullptr)
    {
        const QString base = (service != nullptr ? service : &service_)->baseUrl();
        // The target is appended raw and parsed in StrictMode, so it must already be
        // percent-encoded.
        QNetworkRequest request(QUrl::fromEncoded(base.toUtf8() + target, QUrl::StrictMode));
        if (!accept.isEmpty()) {
            request.setRawHeader("Accept", accept);
        }
        QNetworkReply *reply = net_.get(request);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A local event loop runs until the reply finishes, so each call returns a complete body.
        loop.exec();
        Reply r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(),
                reply->rawHeader("Content-Language")};
        // The reply is read before deletion is scheduled. deleteLater frees it once control
        // returns to an event loop.
        reply->deleteLater();
        return r;
    }

private slots:
    void initTestCase()
    {
        // The service must be up before the probe can open its database.
        QVERIFY(service_.start());
        db_ = std::make_unique<DatabaseProbe>(service_.databasePath());
        QVERIFY(db_->isOpen());
    }

    void cleanupTestCase() { QVERIFY(service_.stop()); }

    void jsonAndPageSayTheSameAndAreStoredAlike_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<int>("drawn");
        // Each row's idds combine folder and drawn count, for example "page-fr32" or "json-en9",
        // so the rows never share stored readings.
        QTest::newRow("fr complete") << QByteArray("fr") << 32;
        QTest::newRow("en complete") << QByteArray("en") << 32;
        QTest::newRow("en unfinished") << QByteArray("en") << 9;
    }

    void jsonAndPageSayTheSameAndAreStoredAlike()
    {
        QFETCH(QByteArray, folder);
        QFETCH(int, drawn);
        std::array<QByteArray, 32> values = completeDraw();
        static const char *labels[] = {"Opening", "Obstacle", "Reason", "Answer"};
        // Slots from the drawn count onward get cycling labels. With drawn 9, slot 9 gets
        // labels[1] "Obstacle", slot 10 "Reason", 11 "Answer" and 12 "Opening".
        for (int i = drawn; i < 32; ++i) {
            values[static_cast<std::size_t>(i)] = labels[i % 4];
        }
        const QByteArray tag = folder + QByteArray::number(drawn);
        // The page and the JSON request send the same values and the same 187 under different
        // idds, so two separate stored readings exist to compare.
        const Reply page = get(readingTarget(folder, "page-" + tag, values, "187"));
        const Reply json =
            get(readingTarget(folder, "json-" + tag, values, "187"), "application/json");
        QCOMPARE(page.status, 200);
        QCOMPARE(json.status, 200);
        QVERIFY(json.contentType.startsWith("application/json"));

        // Stored exactly alike.
        const auto fromPage = db_->reading("page-" + tag);
        const auto fromJson = db_->reading("json-" + tag);
        QVERIFY(fromPage && fromJson);
        // Whatever DatabaseProbe::reading returns for the two idds must compare equal, whichever
        // format was asked for.
        QCOMPARE(*fromJson, *fromPage);

        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(json.body, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(o["idd"].toString(), QString::fromUtf8("json-" + tag));
        QCOMPARE(o["language"].toString(), QString::fromUtf8(folder));
        QCOMPARE(o["drawn"].toInt(), drawn);
        // A reading counts as unfinished exactly when fewer than 32 slots were drawn. The onde is
        // interpreted only for a complete draw.
        QCOMPARE(o["unfinished"].toBool(), drawn < 32);
        QCOMPARE(o["slots"].toArray().size(), 32);
        QCOMPARE(o["dimensions"].toArray().size(), 8);
        const QJsonObject onde = o["onde"].toObject();
        QCOMPARE(onde["value"].toInt(), 187);
        QCOMPARE(onde["interpreted"].toBool(), drawn == 32);

        // Every text of the JSON is in the page, word for word.
        const QString html = QString::fromUtf8(page.body);
        QStringList texts;
        for (const auto &s : o["synthesis"].toArray()) {
            texts << s.toString();
        }
        // Slot sentences are checked on the spot. A slot whose sentence is null is skipped.
        for (const auto &s : o["slots"].toArray()) {
            if (!s.toObject()["sentence"].isNull()) {
                QVERIFY(html.contains(escaped(s.toObject()["sentence"].toString())));
            }
        }
        for (const auto &d : o["dimensions"].toArray()) {
            texts << d.toObject()["paragraph"].toString();
        }
        for (const auto &r : o["remarks"].toArray()) {
            texts << r.toObject()["text"].toString();
        }
        // The onde's text is expected in the page only when it was interpreted.
        if (onde["interpreted"].toBool()) {
            texts << onde["text"].toString();
        }
        for (const QString &t : texts) {
            // On failure, the missing text is printed.
            QVERIFY2(html.contains(escaped(t)), qPrintable(t));
        }
        // Slot 0 always keeps the code from completeDraw, since every row draws at least 9 slots.
        const QJsonObject first = o["slots"].toArray().at(0).toObject();
        QCOMPARE(first["code"].toString(), QStringLiteral("CONSCI"));
        QCOMPARE(first["index"].toInt(), 360);
        QCOMPARE(first["band"].toString(), QStringLiteral("green"));
        QCOMPARE(first["mark"].toString(), QStringLiteral("full"));
    }

    void badRequestAskedAsJsonAnswersJson()
    {
        // The request omits the slot values, so a 400 is expected, and it must still be JSON
        // because JSON was asked for.
        const Reply r = get("/vorelane/traitement/en/orbex.php?idd=x&onde=1", "application/json");
        QCOMPARE(r.status, 400);
        QVERIFY(r.contentType.startsWith("application/json"));
        QVERIFY(QJsonDocument::fromJson(r.body).object()["error"].toString().contains("missing"));
    }

    void storedReadingOpensAsItWasMade()
    {
        // The reading is made in French, and then it is opened through the English path.
        const Reply made = get(readingTarget("fr", "again-1", completeDraw(), "187"));
        QCOMPARE(made.status, 200);
        // Opened from the English list, still in the language it was made in.
        const Reply opened = get("/vorelane/reponse/en/orbex.php?idd=again-1");
        QCOMPARE(opened.status, 200);
        // Content-Language follows the stored reading, not the path it is opened through.
        QCOMPARE(opened.contentLanguage, QByteArray("fr"));
        // Guards the next comparison against passing on two empty slices.
        QVERIFY(!interpretationOf(made.body).isEmpty());
        QCOMPARE(interpretationOf(opened.body), interpretationOf(made.body));
        const Reply json = get("/vorelane/reponse/en/orbex.php?idd=again-1", "application/json");
        QCOMPARE(json.contentLanguage, QByteArray("fr"));
        QCOMPARE(QJsonDocument::fromJson(json.body).object()["idd"].toString(),
                 QStringLiteral("again-1"));
    }

    void codeAtTwoIndicesShowsBothBands_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QStringList>("bands");
        QTest::addColumn<QByteArray>("classes");
        QTest::addColumn<QByteArray>("note");
        QTest::addColumn<QByteArray>("colours"); // the picture's two, or none

        // Columns are the code in slot 0, the bands the JSON should list, the cell's exact class
        // attribute, a text the cell must contain, and the gradient colours. The note uses
        // no-break spaces.
        QTest::newRow("DOMINA") << QByteArray("DOMINA") << QStringList{"red", "orange"}
                                << QByteArray("slot band-low band-middle two-bands")
                                << QByteArray(
                                       "Red (no.\u00A022) or orange (no.\u00A0135) indicator")
                                << QByteArray("#ff0000 #ff7d00");
        QTest::newRow("NOEUD") << QByteArray("NOEUD") << QStringList{"red", "orange"}
                               << QByteArray("slot band-low band-middle two-bands")
                               << QByteArray("Red (no.\u00A023) or orange (no.\u00A0174) indicator")
                               << QByteArray("#ff0000 #ff7d00");
        QTest::newRow("blank card")
            << QByteArray("") << QStringList{"blank", "orange"}
            << QByteArray("slot band-blank band-middle two-bands")
            << QByteArray("Blue (no.\u00A00) or orange (no.\u00A0189) indicator")
            << QByteArray("#0000ff #ff7d00");
        // A code of the same stem that stands once keeps its one band.
        QTest::newRow("NOEUD+") << QByteArray("NOEUD+") << QStringList{"orange"}
                                << QByteArray("slot band-middle") << QByteArray("no. 143")
                                << QByteArray();
    }

    void codeAtTwoIndicesShowsBothBands()
    {
        QFETCH(QByteArray, code);
        QFETCH(QStringList, bands);
        QFETCH(QByteArray, classes);
        QFETCH(QByteArray, note);
        QFETCH(QByteArray, colours);
        // Every other place holds a code that stands once.
        std::array<QByteArray, 32> values;
        // Every slot gets EXIST and only slot 0 gets the code under test, so any second band can
        // only come from that code.
        values.fill("EXIST");
        values[0] = code;
        // The code is hex-encoded in the idd, keeping the query valid. "NOEUD+" becomes
        // "twin-4e4f4555442b", and the empty code gives just "twin-".
        const QByteArray target = readingTarget("en", "twin-" + code.toHex(), values, "187");
        const Reply page = get(target);
        QCOMPARE(page.status, 200);

        const QByteArray cell = firstCardCell(page.body);
        // Class names must appear in exactly this order.
        QVERIFY2(cell.startsWith("<td class=\"" + classes + "\">"), cell.constData());
        QVERIFY2(cell.contains(note), cell.constData());
        QCOMPARE(cell.contains("<span class=\"bands\">"), !colours.isEmpty());

        // Both drawings of the picture split the cell between both colours.
        for (const QByteArray picture : {"draw-wide", "draw-narrow"}) {
            const QByteArray gradient = "<linearGradient id=\"" + picture + "-twin-";
            QCOMPARE(page.body.contains(gradient), !colours.isEmpty());
            if (!colours.isEmpty()) {
                const int at = page.body.indexOf(gradient);
                const QByteArray stops =
                    page.body.mid(at, page.body.indexOf("</linearGradient>", at) - at);
                // Each expected colour must appear as a stop of that gradient.
                for (const QByteArray &colour : colours.split(' ')) {
                    QVERIFY2(stops.contains("stop-color=\"" + colour + "\""), stops.constData());
                }
            }
        }

        const Reply json = get(target, "application/json");
        const QJsonObject first =
            QJsonDocument::fromJson(json.body).object()["slots"].toArray().at(0).toObject();
        QCOMPARE(first["bands"].toVariant().toStringList(), bands);
        // The single band field must agree with the first entry of the bands list.
        QCOMPARE(first["band"].toString(), bands.first());
    }

    void pictureStaysLegibleOnSmallScreens()
    {
        const Reply page = get(readingTarget("fr", "legible", completeDraw(), "187"));
        QCOMPARE(page.status, 200);
        const QString css = QString::fromUtf8(get("/vorelane/assets/tessarine.css").body);
        // Pages leave 18 pixels of margin on either side of the picture.
        constexpr double margins = 36;
        // A picture drawn across 360 minus 36 pixels is scaled by 324 divided by its viewBox
        // width. For example, a width of 648 with a smallest font of 20 gives 20 × 324 / 648 = 10
        // pixels.
        constexpr double smallestScreen = 360;
        const Drawing narrow = drawing(page.body, "draw-narrow");
        QVERIFY(narrow.width > 0 && narrow.smallestFont > 0);
        QVERIFY2(narrow.smallestFont * (smallestScreen - margins) / narrow.width >= 10,
                 qPrintable(QString::number(narrow.smallestFont)));
        // The wide drawing gives way to the narrow one below the width at
        // which its own smallest text would fall under 10 pixels.
        static const QRegularExpression switchover(
            "@media \\(max-width: (\\d+)px\\) \\{\\s*\\.draw-picture svg\\.draw-wide "
            "\\{\\s*display: "
            "none;");
        const QRegularExpressionMatch m = switchover.match(css);
        QVERIFY(m.hasMatch());
        const Drawing wide = drawing(page.body, "draw-wide");
        QVERIFY(wide.width > 0 && wide.smallestFont > 0);
        // One pixel above that width the wide drawing shows, and it is checked there. A breakpoint
        // of 799 leaves 800 − 36 = 764 pixels for it.
        QVERIFY(wide.smallestFont * (m.captured(1).toDouble() + 1 - margins) / wide.width >= 10);
    }

    void printKeepsEveryCardWholeAndTheLinkShown()
    {
        const QString css = QString::fromUtf8(get("/vorelane/assets/tessarine.css").body);
        // Only the first print block is parsed.
        const int print = css.indexOf("@media print {");
        QVERIFY(print >= 0);
        // The rules of the print block, in order: selectors and declarations.
        QList<QPair<QStringList, QString>> rules;
        int at = print + int(qstrlen("@media print {"));
        // Each step reads one rule from the current position. This assumes no nested braces inside
        // the print block.
        while (true) {
            const int open = css.indexOf('{', at);
            const int close = css.indexOf('}', at);
            // When the next closing brace comes before the next opening one, or no opening brace
            // is left, the block is over.
            if (open < 0 || close < open) {
                break; // the block's own closing brace
            }
            QStringList selectors;
            for (const QString &s : css.mid(at, open - at).split(',')) {
                // Comments are stripped from each selector so that it compares as bare text.
                selectors << s.trimmed().remove(QRegularExpression("/\\*.*\\*/")).trimmed();
            }
            rules.append({selectors, css.mid(open + 1, close - open - 1)});
            at = close + 1;
        }
        // Returns the index of the last rule that has the exact selector and contains the
        // declaration, or -1 when there is none. QStringList::contains matches whole selectors, so
        // ".hint" does not match ".hint.private-link".
        const auto lastRuleFor = [&rules](const QString &selector, const QString &declaration) {
            int found = -1;
            for (int i = 0; i < rules.size(); ++i) {
                if (rules[i].first.contains(selector) && rules[i].second.contains(declaration)) {
                    found = i;
                }
            }
            return found;
        };
        for (const QString selector : {"td.slot", ".group", ".dimension", "table tr"}) {
            QVERIFY2(lastRuleFor(selector, "break-inside: avoid") >= 0, qPrintable(selector));
        }
        // Hints are left off paper, but not the private link, which comes after.
        const int hidden = lastRuleFor(".hint", "display: none");
        QVERIFY(hidden >= 0);
        // The private link's rule must come after the rule hiding hints.
        QVERIFY(lastRuleFor(".hint.private-link", "display: block") > hidden);
    }

    void listCountsInWordsAndMarksUnfinishedDraws()
    {
        // A separate service keeps the shared one's readings out of these counts. It is stopped at
        // the end of the test.
        ServiceProcess fresh;
        QVERIFY(fresh.start());
        std::array<QByteArray, 32> values = completeDraw();
        QCOMPARE(get(readingTarget("en", "whole", values, "187"), {}, &fresh).status, 200);
        QVERIFY(
            get("/vorelane/reponse/en/orbex.php", {}, &fresh).body.contains("1 stored reading."));
        QVERIFY(get("/vorelane/reponse/fr/orbex.php", {}, &fresh)
                    .body.contains("1 tirage enregistré."));

        // Slots 12 to 31 are overwritten, getting "Réponse" when i % 4 is 3 and "Raison"
        // otherwise. That leaves 12 of 32 drawn.
        for (int i = 12; i < 32; ++i) {
            values[static_cast<std::size_t>(i)] =
                i % 4 == 3 ? QStringLiteral("Réponse").toUtf8() : QByteArray("Raison");
        }
        QCOMPARE(get(readingTarget("fr", "half", values, "187"), {}, &fresh).status, 200);
        const QByteArray en = get("/vorelane/reponse/en/orbex.php", {}, &fresh).body;
        QVERIFY(en.contains("2 stored readings, newest first."));
        QVERIFY(get("/vorelane/reponse/fr/orbex.php", {}, &fresh)
                    .body.contains("2 tirages enregistrés, du plus récent au plus ancien."));
        // Only the unfinished draw carries the mark, with its count.
        QCOMPARE(en.count("unfinished, "), 1);
        const int half = en.indexOf("?idd=half\"");
        // The mark must follow the half reading's link and come before the whole reading's link.
        // Newest first puts "half", made second, above "whole".
        QVERIFY(half > 0 && en.indexOf("unfinished, 12/32") > half);
        QVERIFY(en.indexOf("unfinished, 12/32") < en.indexOf("?idd=whole\""));
        QVERIFY(fresh.stop());
    }
};

QTEST_GUILESS_MAIN(TestServiceReadingHttp)
#include "tst_service_reading_http.moc"
