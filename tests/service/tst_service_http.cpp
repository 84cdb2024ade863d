// The service as the client meets it: the real binary on a loopback port,
// spoken to over HTTP, with its database checked from outside.

#include "http_client.hpp"
#include "service_process.hpp"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::HttpHeaders;
using tessarine::testing::HttpReply;
using tessarine::testing::httpRequest;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;

namespace {

// What the tests read from an HTTP reply: the status, the body and the four headers that are
// checked.
struct Reply
{
    int status = 0;
    QByteArray body;
    QByteArray location;
    QByteArray cacheControl;
    QByteArray setCookie;
    QByteArray contentLanguage;
};

// The owner a Set-Cookie header gives, as a Cookie header sends it back.
QByteArray cookieOf(const QByteArray &setCookie)
{
    // Keeps what comes before the first ';', so "tessarine_owner=…; Path=/vorelane/; HttpOnly"
    // gives "tessarine_owner=…", the name=value pair a Cookie header carries.
    return setCookie.left(setCookie.indexOf(';'));
}

// The private link a reading page shows.
QByteArray privateLinkOf(const QByteArray &html)
{
    // Captures the href of the private link, the reading path with a 32-hex-digit key. An empty
    // array comes back when the page has none.
    static const QRegularExpression re(
        "href=\"(/vorelane/reponse/[a-z]+/orbex\\.php\\?key=[0-9a-f]{32})\"");
    return re.match(QString::fromUtf8(html)).captured(1).toUtf8();
}

// The stylesheet address a page links, which names a hash of its content.
QByteArray linkedStylesheet(const QByteArray &html)
{
    // The 16 hex digits between "tessarine." and ".css" are the content hash that the stylesheet
    // tests read back.
    static const QRegularExpression re(
        "<link rel=\"stylesheet\" href=\"(/vorelane/assets/tessarine\\.[0-9a-f]{16}\\.css)\">");
    return re.match(QString::fromUtf8(html)).captured(1).toUtf8();
}

// The text a reader sees: no tags, and none of the messages users wrote,
// which are shown as they were typed.
QString visibleText(const QByteArray &html)
{
    // The match is greedy and spans lines, so everything from the first messages list to the last
    // closing tag goes before tags are stripped.
    static const QRegularExpression messages("<ol class=\"messages\">.*</ol>",
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag("<[^>]*>");
    return QString::fromUtf8(html).remove(messages).remove(tag);
}

// Escapes as the pages are expected to, with the apostrophe written as &#39;, so a title or name
// can be looked for in the HTML.
QString escaped(const QString &text)
{
    QString out = text.toHtmlEscaped(); // &, <, >, "
    return out.replace('\'', QStringLiteral("&#39;"));
}

} // namespace

// Runs one service process for the whole class, started in initTestCase and stopped in
// cleanupTestCase. All slots share its database and owner cookie, so row counts are compared
// before and after rather than as absolute numbers.
class TestServiceHttp : public QObject
{
    Q_OBJECT

    ServiceProcess service_;
    // Reads the service's database file from the test side. It is created only after the service
    // starts, because the path comes from the running process.
    std::unique_ptr<DatabaseProbe> db_;
    QByteArray cookie_; // this test's owner, kept for the run as the app's profile keeps it

    // Sends the target exactly as given, as the app's web view does with the
    // reading query: a "+" must reach the service as a "+". As this test's
    // owner, unless the headers name another.
    HttpReply raw(const QByteArray &target, HttpHeaders headers = {}) const
    {
        // Adds the class's owner cookie only when the caller sent no Cookie header and a cookie
        // exists. getAs always passes its own header, even an empty one.
        const bool hasCookie = std::any_of(headers.begin(), headers.end(),
                                           [](const auto &h) { return h.first == "Cookie"; });
        if (!hasCookie && !cookie_.isEmpty()) {
            headers.append(qMakePair(QByteArray("Cookie"), cookie_));
        }
        return httpRequest(service_.port(), "GET", target, headers);
    }

    static Reply reply(const HttpReply &r)
    {
        // The order follows Reply's fields: status and body, then Location, Cache-Control,
        // Set-Cookie and Content-Language.
        return {r.status,
                r.body,
                r.header("Location"),
                r.header("Cache-Control"),
                r.header("Set-Cookie"),
                r.header("Content-Language")};
    }

    Reply get(const QByteArray &target) const { return reply(raw(target)); }
    // As another owner: `cookie` names it, or is empty for a client without one.
    Reply getAs(const QByteArray &cookie, const QByteArray &target) const
    {
        // An empty cookie still sends a Cookie header, so raw adds nothing and the request carries
        // no owner.
        return reply(raw(target, {qMakePair(QByteArray("Cookie"), cookie)}));
    }
    // The first page a cookieless client loads hands out a new owner; its Set-Cookie, cut down to
    // name=value, is the value to send back.
    QByteArray newOwner() const { return cookieOf(getAs("", "/vorelane/en/index.php").setCookie); }

    Reply post(const QByteArray &path, const QByteArray &body, HttpHeaders headers = {}) const
    {
        // Posts pass as same-origin by default: the service's own base URL becomes the Origin
        // unless the caller sets one.
        const bool hasOrigin = std::any_of(headers.begin(), headers.end(),
                                           [](const auto &h) { return h.first == "Origin"; });
        if (!hasOrigin) {
            headers.append(qMakePair(QByteArray("Origin"), service_.baseUrl().toUtf8()));
        }
        headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
        // Unlike raw, the owner cookie is always appended, so every post comes from this test's
        // owner.
        headers.append(qMakePair(QByteArray("Cookie"), cookie_));
        return reply(httpRequest(service_.port(), "POST", path, headers, body));
    }

    // Each form token is good for one post, so every post takes a new one,
    // as a browser does by loading the form.
    QByteArray token() const
    {
        // Scrapes the hidden token field from the English writing page; the result is empty when
        // the pattern finds nothing.
        const Reply page = get("/vorelane/en/ecriture.php");
        static const QRegularExpression re("name=\"token\" value=\"([0-9a-f]+)\"");
        return re.match(QString::fromUtf8(page.body)).captured(1).toUtf8();
    }

    // Row counts of the three tables a write can touch, compared as a whole to show that a request
    // stored nothing.
    struct Counts
    {
        int readings, messages, signups;
        bool operator==(const Counts &o) const
        {
            return readings == o.readings && messages == o.messages && signups == o.signups;
        }
    };
    Counts counts() const
    {
        return {db_->count("readings"), db_->count("messages"), db_->count("signups")};
    }

private slots:
    // Order matters here. The service must be up before its database path is known, and the owner
    // cookie must exist before token() loads a form as that owner. The last check shows that a
    // form can be loaded at all.
    void initTestCase()
    {
        // Rate limits and connection caps have tests of their own; here
        // they would only get in the way of the many requests, fifty of
        // them at once, that each test makes from one address.
        QVERIFY2(service_.start({"--reading-rate", "0", "--signup-rate", "0", "--message-rate", "0",
                                 "--max-connections-per-client", "100"}),
                 qPrintable(service_.stderrText()));
        db_ = std::make_unique<DatabaseProbe>(service_.databasePath());
        QVERIFY(db_->isOpen());
        cookie_ = newOwner();
        // Every later get and post relies on this cookie; without it they would be anonymous.
        QVERIFY(!cookie_.isEmpty());
        QVERIFY(!token().isEmpty());
    }

    void cleanupTestCase() { QVERIFY(service_.stop()); }

    // Ten pages in five folders make fifty rows. Only "fr" expects French; es, it and ge are
    // expected to answer in English.
    void everyPathAnswersWithItsOwnPage_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("title");

        struct Page
        {
            const char *before, *after, *fr, *en;
        };
        const Page pages[] = {
            {"/vorelane/traitement/", "/orbex.php", "Votre tirage", "Your reading"},
            {"/vorelane/", "/index.php", "Aide", "Help"},
            {"/vorelane/pro_expert/", "/pro_expert.php", "Lecture experte", "Expert reading"},
            {"/vorelane/reponse/", "/orbex.php", "Tirages enregistrés", "Stored readings"},
            {"/vorelane/pro_expert/", "/reference.php", "Référence des cartes", "Card reference"},
            {"/vorelane/pro_expert/", "/inscription.php", "Inscription", "Sign up"},
            {"/vorelane/alire/", "/alire.html", "À lire", "Read me"},
            {"/vorelane/achat/achat_pro_", ".php", "Édition professionnelle",
             "Professional edition"},
            {"/vorelane/", "/lire.php", "Discussion", "Discussion"},
            {"/vorelane/", "/ecriture.php", "Écrire un message", "Write a message"},
        };
        for (const Page &p : pages) {
            for (const char *folder : {"fr", "en", "es", "it", "ge"}) {
                QByteArray target = QByteArray(p.before) + folder + p.after;
                // The reading page needs a full reading query, so its bare path is swapped for one
                // built by readingTarget, with one idd per folder, such as "paths-es".
                if (target.startsWith("/vorelane/traitement/")) {
                    target = readingTarget(folder, "paths-" + QByteArray(folder), "JEU", "191");
                }
                const bool fr = qstrcmp(folder, "fr") == 0;
                // Rows are named after the path pattern, for example
                // "/vorelane/achat/achat_pro_en.php".
                QTest::addRow("%s%s%s", p.before, folder, p.after)
                    << target << (fr ? "fr" : "en") << QString::fromUtf8(fr ? p.fr : p.en);
            }
        }
    }

    // Each page must state its language twice, in the html tag and in Content-Language. It must
    // also carry its own title and link the hashed stylesheet.
    void everyPathAnswersWithItsOwnPage()
    {
        QFETCH(QByteArray, target);
        QFETCH(QString, lang);
        QFETCH(QString, title);
        const Reply r = get(target);
        QCOMPARE(r.status, 200);
        const QString html = QString::fromUtf8(r.body);
        QVERIFY(html.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)));
        // The title goes through escaped to match how the page writes it. On failure, the first
        // 400 characters of the page are printed.
        QVERIFY2(html.contains(QStringLiteral("<title>%1 · Tessarine</title>").arg(escaped(title))),
                 qPrintable(html.left(400)));
        QVERIFY(!linkedStylesheet(r.body).isEmpty());
        QCOMPARE(QString::fromLatin1(r.contentLanguage), lang);
        // Readings, lists and forms change under the same address.
        QCOMPARE(r.cacheControl, QByteArray("no-store"));
    }

    void linkedStylesheetIsCachedForADay()
    {
        // Follows the link a page gives rather than building it, because only the service knows
        // the hash.
        const QByteArray href = linkedStylesheet(get("/vorelane/fr/index.php").body);
        QVERIFY(!href.isEmpty());
        const HttpReply res = raw(href);
        QCOMPARE(res.status, 200);
        const QByteArray cache = res.header("Cache-Control");
        QVERIFY2(cache.contains("public") && cache.contains("max-age=86400") &&
                     !cache.contains("no-cache") && !cache.contains("no-store"),
                 cache.constData());
        // The address names the content: the same bytes as the plain
        // address, and an ETag that is the hash in the address.
        QCOMPARE(res.body, raw("/vorelane/assets/tessarine.css").body);
        // The first '.' in "/vorelane/assets/tessarine.<16 hex>.css" is the one after "tessarine".
        // So mid gives "<16 hex>.css", and chopped(4) strips ".css" to leave the hash.
        const QByteArray hash = href.mid(href.indexOf('.') + 1).chopped(4);
        QCOMPARE(res.header("ETag"), '"' + hash + '"');
    }

    void stylesheetRevalidation_data()
    {
        QTest::addColumn<QByteArray>("ifNoneMatch");
        QTest::addColumn<int>("status");
        // A weak tag, the tag anywhere in a comma list, and "*" all count as a match; a tag
        // without quotes or an empty header does not.
        QTest::newRow("its tag") << QByteArray("\"HASH\"") << 304;
        QTest::newRow("weak") << QByteArray("W/\"HASH\"") << 304;
        QTest::newRow("in a list") << QByteArray("\"old\", W/\"x\" ,\"HASH\"") << 304;
        QTest::newRow("any") << QByteArray("*") << 304;
        QTest::newRow("another tag") << QByteArray("\"0123456789abcdef\"") << 200;
        QTest::newRow("unquoted") << QByteArray("HASH") << 200;
        QTest::newRow("empty") << QByteArray("") << 200;
    }

    void stylesheetRevalidation()
    {
        QFETCH(QByteArray, ifNoneMatch);
        QFETCH(int, status);
        const QByteArray href = linkedStylesheet(get("/vorelane/en/index.php").body);
        const QByteArray hash = href.mid(href.indexOf('.') + 1).chopped(4);
        // The hashed address and the plain one must honour the same condition.
        for (const QByteArray &address : {href, QByteArray("/vorelane/assets/tessarine.css")}) {
            const HttpReply res =
                raw(address, {{"If-None-Match", ifNoneMatch.replace("HASH", hash)}});
            QCOMPARE(res.status, status);
            // A 304 carries no body, while a 200 carries the stylesheet.
            QCOMPARE(res.body.isEmpty(), status == 304);
        }
    }

    void stylesheetIsServedFromTheBinary()
    {
        const HttpReply res = raw("/vorelane/assets/tessarine.css");
        QCOMPARE(res.status, 200);
        QCOMPARE(res.header("Content-Type"), QByteArray("text/css; charset=utf-8"));
        // band-middle is a class that reading pages use, so the sheet built into the binary covers
        // them.
        QVERIFY(res.body.contains(".band-middle"));
    }

    void readingIsStoredListedAndOpened()
    {
        // Thirty-two card values: "-EXIST-" fills every slot, then five slots take the cases under
        // test.
        std::array<QByteArray, 32> values;
        values.fill("-EXIST-");
        values[0] = "CONSCI";   // 360, green
        values[1] = "NOEUD";    // 23 (and 174), red
        values[2] = "";         // blank card
        values[3] = "Réponse";  // not drawn yet
        values[4] = "-COMPAT-"; // 114
        const Reply r = get(readingTarget("fr", "0964-140709-7", values, "180"));
        QCOMPARE(r.status, 200);
        const QString html = QString::fromUtf8(r.body);
        QVERIFY(html.contains("CONSCI"));
        QVERIFY(html.contains("class=\"slot band-high\""));
        // The empty code stands at 0 and 189: blue or orange on the board.
        QVERIFY(html.contains("class=\"slot band-blank band-middle two-bands\""));
        QVERIFY(html.contains("class=\"slot not-drawn\""));
        // One slot still holds its label: the onde belongs to an earlier draw.
        QVERIFY(html.contains("Onde reçue <strong>180</strong>"));
        QVERIFY(html.contains("Actif/Passif") && html.contains("STABILISATEUR"));

        const auto stored = db_->reading("0964-140709-7");
        QVERIFY(stored.has_value());
        // The stored row holds the 32 values as sent, in order, with the onde at index 32.
        for (int i = 0; i < 32; ++i) {
            QCOMPARE(stored->at(i), QString::fromUtf8(values[static_cast<std::size_t>(i)]));
        }
        QCOMPARE(stored->at(32), QStringLiteral("180"));

        const Reply list = get("/vorelane/reponse/en/orbex.php");
        QCOMPARE(list.status, 200);
        // The closing quote in the pattern keeps a longer idd that starts with the same text from
        // matching.
        QVERIFY(list.body.contains("?idd=0964-140709-7\""));

        const Reply opened = get("/vorelane/reponse/en/orbex.php?idd=0964-140709-7");
        QCOMPARE(opened.status, 200);
        QVERIFY(opened.body.contains("CONSCI"));
        // In the language it was made in, whichever list it was opened from.
        QVERIFY(opened.body.contains("Onde reçue <strong>180</strong>"));
        // An idd that was never stored gives 404, not an empty reading page.
        QCOMPARE(get("/vorelane/reponse/en/orbex.php?idd=never-stored").status, 404);
    }

    void reloadOfTheSameIddReplacesIt()
    {
        // Counts are relative, because other slots write to the same database.
        const int before = db_->count("readings");
        const Reply first = get(readingTarget("en", "reload-1", "AIDE", "318"));
        QCOMPARE(first.status, 200);
        // An owner's reload never asks for a new cookie.
        QVERIFY(first.setCookie.isEmpty());
        QCOMPARE(get(readingTarget("en", "reload-2", "AIDE", "318")).status, 200);
        QCOMPARE(get(readingTarget("fr", "reload-1", "PEUR", "144")).status, 200);
        // reload-1 is sent twice and reload-2 once, which adds two rows: the second reload-1
        // replaces the first.
        QCOMPARE(db_->count("readings"), before + 2);
        const auto stored = db_->reading("reload-1");
        QVERIFY(stored.has_value());
        // The row holds the last load's values, PEUR and onde 144, not the first load's.
        QCOMPARE(stored->at(0), QStringLiteral("PEUR"));
        QCOMPARE(stored->at(32), QStringLiteral("144"));
        // The replaced reading counts as the newest one.
        const QStringList newest =
            db_->column("SELECT idd FROM readings ORDER BY seq DESC LIMIT 1");
        // The newest row by seq is reload-1, even though reload-2 was first stored after
        // reload-1's first load.
        QCOMPARE(newest, QStringList{"reload-1"});
    }

    void valuesArriveWhole_data()
    {
        // sent is the raw query bytes, stored is what the database must hold, and shown is text
        // the page must contain.
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("NOEUD+ raw") << QByteArray("NOEUD+") << "NOEUD+"
                                    << "NOEUD+";
        QTest::newRow("RENCOM+ raw") << QByteArray("RENCOM+") << "RENCOM+"
                                     << "RENCOM+";
        // Whether escaped or sent as raw UTF-8, the value arrives as the same string and shows as
        // not drawn.
        QTest::newRow("Réponse escaped")
            << QByteArray("R%C3%A9ponse") << QStringLiteral("Réponse") << "Not drawn";
        QTest::newRow("Réponse raw UTF-8")
            << QStringLiteral("Réponse").toUtf8() << QStringLiteral("Réponse") << "Not drawn";
    }

    void valuesArriveWhole()
    {
        QFETCH(QByteArray, sent);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Hashing the sent bytes gives each row its own idd, so rows never replace one another.
        const QByteArray idd = "whole-" + QByteArray::number(qHash(sent));
        const Reply r = get(readingTarget("en", idd, sent, "143"));
        QCOMPARE(r.status, 200);
        QVERIFY(QString::fromUtf8(r.body).contains(shown));
        const auto row = db_->reading(idd);
        QVERIFY(row.has_value());
        // Checking the first and last slots shows the value reached both ends of the reading
        // unchanged.
        QCOMPARE(row->at(0), stored);
        QCOMPARE(row->at(31), stored);
    }

    void badInputGetsItsStatusAndStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");

        const QByteArray good = readingTarget("fr", "bad-input", "EXIST", "180");
        // Every GET row is built from one valid target by removing, repeating or spoiling one
        // part, so each row fails for a single reason.
        QTest::newRow("missing key")
            << QByteArray("GET") << QByteArray(good).replace("&obso=EXIST", "") << QByteArray()
            << 400;
        QTest::newRow("repeated key")
            << QByteArray("GET") << good + "&obso=EXIST" << QByteArray() << 400;
        QTest::newRow("unknown key") << QByteArray("GET") << good + "&x=1" << QByteArray() << 400;
        QTest::newRow("non-numeric onde")
            << QByteArray("GET") << QByteArray(good).replace("onde=180", "onde=abc") << QByteArray()
            << 400;
        QTest::newRow("unknown card")
            << QByteArray("GET") << QByteArray(good).replace("ouac=EXIST", "ouac=NOPE")
            << QByteArray() << 400;
        // 200 characters in one field get 414, the same status as an overlong address.
        QTest::newRow("overlong field")
            << QByteArray("GET")
            << QByteArray(good).replace("ouac=EXIST", "ouac=" + QByteArray(200, 'E'))
            << QByteArray() << 414;
        QTest::newRow("overlong address")
            << QByteArray("GET") << good + "&" + QByteArray(3000, 'a') << QByteArray() << 414;
        QTest::newRow("unknown path")
            << QByteArray("GET") << QByteArray("/vorelane/fr/nothing.php") << QByteArray() << 404;
        QTest::newRow("stylesheet under another hash")
            << QByteArray("GET") << QByteArray("/vorelane/assets/tessarine.0123456789abcdef.css")
            << QByteArray() << 404;
        QTest::newRow("no file outside the assets")
            << QByteArray("GET") << QByteArray("/vorelane/assets/../../etc/passwd") << QByteArray()
            << 404;
        // A 9000-byte body is refused for its size with 413. The next row's 1001-character text
        // fits the body but breaks the message cap, also with 413.
        QTest::newRow("oversized body")
            << QByteArray("POST") << QByteArray("/vorelane/en/ecriture.php")
            << "token=TOKEN&name=a&text=" + QByteArray(9000, 'a') << 413;
        QTest::newRow("message over its cap")
            << QByteArray("POST") << QByteArray("/vorelane/en/ecriture.php")
            << "token=TOKEN&name=a&text=" + QByteArray(1001, 'a') << 413;
        QTest::newRow("name over its cap")
            << QByteArray("POST") << QByteArray("/vorelane/pro_expert/en/inscription.php")
            << "token=TOKEN&email=a%40example.org&name=" + QByteArray(81, 'n') << 413;
        QTest::newRow("empty message")
            << QByteArray("POST") << QByteArray("/vorelane/fr/ecriture.php")
            << QByteArray("token=TOKEN&name=a&text=+++") << 400;
        QTest::newRow("control character in name")
            << QByteArray("POST") << QByteArray("/vorelane/fr/ecriture.php")
            << QByteArray("token=TOKEN&name=a%07b&text=hi") << 400;
        QTest::newRow("repeated form field")
            << QByteArray("POST") << QByteArray("/vorelane/fr/ecriture.php")
            << QByteArray("token=TOKEN&name=a&text=hi&text=again") << 400;
        QTest::newRow("invalid e-mail")
            << QByteArray("POST") << QByteArray("/vorelane/pro_expert/fr/inscription.php")
            << QByteArray("token=TOKEN&name=Ana&email=ana%40nowhere") << 400;
        QTest::newRow("post without token")
            << QByteArray("POST") << QByteArray("/vorelane/en/ecriture.php")
            << QByteArray("name=a&text=hi") << 403;
        QTest::newRow("post with a wrong token")
            << QByteArray("POST") << QByteArray("/vorelane/en/ecriture.php")
            << QByteArray("token=0123456789abcdef0123456789abcdef&name=a&text=hi") << 403;
        // Both databases alike: a byte that is not UTF-8 failed in one, and
        // a NUL cut the idd short there (opening "0964-140709-7", stored
        // above).
        QTest::newRow("idd with a byte that is not UTF-8")
            << QByteArray("GET") << QByteArray("/vorelane/reponse/en/orbex.php?idd=%FF")
            << QByteArray() << 404;
        QTest::newRow("idd with a NUL")
            << QByteArray("GET")
            << QByteArray("/vorelane/reponse/en/orbex.php?idd=0964-140709-7%00x") << QByteArray()
            << 404;
        // A page without a form refuses a POST with 405.
        QTest::newRow("post to a page without a form")
            << QByteArray("POST") << QByteArray("/vorelane/en/index.php")
            << QByteArray("token=TOKEN&name=a&text=hi") << 405;
    }

    // The counts before and after, plus the absent bad-input reading, show that nothing was
    // stored. The body must be an error page or carry an alert role.
    void badInputGetsItsStatusAndStoresNothing()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // Each row's body gets a fresh token, because one token serves one post; GET rows fetch
        // one too and leave it unused.
        body.replace("TOKEN", token());
        const Counts before = counts();
        const Reply r = method == "GET" ? get(target) : post(target, body);
        QCOMPARE(r.status, status);
        QVERIFY2(r.body.contains("<main class=\"page-error\">") ||
                     r.body.contains("role=\"alert\""),
                 r.body.left(300).constData());
        QVERIFY(counts() == before);
        QVERIFY(!db_->reading("bad-input").has_value());
    }

    // A HEAD answers what a GET would, and stores nothing.
    void headOnAReadingStoresNothing()
    {
        const QByteArray target = readingTarget("en", "head-only", "EXIST", "180");
        // Sent straight through httpRequest with the owner cookie, because raw always uses GET.
        const HttpReply head = httpRequest(service_.port(), "HEAD", target,
                                           {qMakePair(QByteArray("Cookie"), cookie_)});
        QCOMPARE(head.status, 200);
        QVERIFY(!db_->reading("head-only").has_value());
        // The GET afterwards does store the reading, which shows the HEAD alone did not.
        QCOMPARE(get(target).status, 200);
        QVERIFY(db_->reading("head-only").has_value());
    }

    // What the JSON echoes of a query is UTF-8 even when the query is not.
    void jsonErrorsAreValidUtf8()
    {
        // An unknown key is named in the error, as sent.
        const QByteArray target =
            readingTarget("en", "json-bytes", "EXIST", "180") + "&x%FF%C3%28=1";
        const HttpReply r =
            raw(target, {qMakePair(QByteArray("Accept"), QByteArray("application/json"))});
        QCOMPARE(r.status, 400);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(r.body, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Bytes that are not UTF-8 would not survive the round trip.
        QCOMPARE(QString::fromUtf8(r.body).toUtf8(), r.body);
        // The bad bytes are expected to appear as U+FFFD in the error text.
        QVERIFY(doc.object().value("error").toString().contains(QChar(0xFFFD)));
    }

    void refusedFormKeepsWhatWasTyped()
    {
        // The empty name gets the form refused. The text is sent with "+" for spaces and %22 for
        // quotes.
        const Reply r = post("/vorelane/en/ecriture.php",
                             "token=" + token() + "&name=&text=My+long+%22thought%22");
        QCOMPARE(r.status, 400);
        // The textarea is refilled with the text, its quotes escaped as &quot;.
        QVERIFY(r.body.contains("My long &quot;thought&quot;</textarea>"));
    }

    void scriptTagComesBackEscaped()
    {
        // Percent-encoded so that the tags arrive intact in both the name and the text.
        const QByteArray script = "%3Cscript%3Ealert(1)%3C%2Fscript%3E";
        const Reply posted = post("/vorelane/en/ecriture.php",
                                  "token=" + token() + "&name=" + script + "&text=hi+" + script);
        // An accepted message redirects with 303 to the form with sent=1.
        QCOMPARE(posted.status, 303);
        QCOMPARE(posted.location, QByteArray("/vorelane/en/ecriture.php?sent=1"));
        const Reply read = get("/vorelane/en/lire.php");
        QCOMPARE(read.status, 200);
        // Neither field comes back as a live tag; both show as escaped text.
        QVERIFY(!read.body.contains("<script>"));
        QVERIFY(read.body.contains("<strong class=\"name\">&lt;script&gt;alert(1)&lt;/script&gt;"));
        QVERIFY(read.body.contains("hi &lt;script&gt;alert(1)&lt;/script&gt;"));
    }

    void quoteLadenNameIsStoredAndShownAsTyped()
    {
        const QString name = QStringLiteral("Ana O'Brien \"Lu\" & Zoé");
        // An apostrophe, double quotes, an ampersand and an accented letter: each needs escaping
        // in HTML or encoding in a form body.
        const QByteArray encodedName = QUrl::toPercentEncoding(name);
        const Reply signedUp =
            post("/vorelane/pro_expert/fr/inscription.php",
                 "token=" + token() + "&name=" + encodedName + "&email=ana.lu%2Btag%40example.org");
        // A sign-up answers 200 with a page, where a message redirects with 303.
        QCOMPARE(signedUp.status, 200);
        QVERIFY(QString::fromUtf8(signedUp.body).contains(escaped(name)));
        // The welcome page shows the name but never the e-mail address.
        QVERIFY(!signedUp.body.contains("example.org"));
        QCOMPARE(db_->column("SELECT name FROM signups ORDER BY id DESC LIMIT 1"),
                 QStringList{name});
        QCOMPARE(db_->column("SELECT email FROM signups ORDER BY id DESC LIMIT 1"),
                 QStringList{"ana.lu+tag@example.org"});

        QCOMPARE(post("/vorelane/fr/ecriture.php",
                      "token=" + token() + "&name=" + encodedName + "&text=Bonjour+%C3%A0+tous")
                     .status,
                 303);
        QCOMPARE(db_->column("SELECT name FROM messages ORDER BY id DESC LIMIT 1"),
                 QStringList{name});
        const Reply read = get("/vorelane/fr/lire.php");
        QVERIFY(QString::fromUtf8(read.body).contains(escaped(name)));
        QVERIFY(QString::fromUtf8(read.body).contains(QStringLiteral("Bonjour à tous")));
        // No page ever lists an e-mail address.
        for (const QByteArray &page :
             {QByteArray("/vorelane/fr/lire.php"), QByteArray("/vorelane/reponse/fr/orbex.php"),
              QByteArray("/vorelane/pro_expert/fr/inscription.php")}) {
            QVERIFY(!get(page).body.contains("example.org"));
        }
    }

    void crossOriginPostIsRefused_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("status");
        // Rows that set Origin replace the one post() adds. The Sec-Fetch-Site rows still carry
        // post()'s same-origin Origin, so cross-site is refused on that header alone and
        // same-origin is accepted.
        QTest::newRow("foreign origin")
            << QByteArray("Origin") << QByteArray("http://evil.example") << 403;
        QTest::newRow("opaque origin") << QByteArray("Origin") << QByteArray("null") << 403;
        QTest::newRow("other port")
            << QByteArray("Origin") << QByteArray("http://127.0.0.1:1") << 403;
        QTest::newRow("cross-site fetch")
            << QByteArray("Sec-Fetch-Site") << QByteArray("cross-site") << 403;
        QTest::newRow("same origin")
            << QByteArray("Sec-Fetch-Site") << QByteArray("same-origin") << 303;
    }

    void crossOriginPostIsRefused()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, value);
        QFETCH(int, status);
        const HttpHeaders headers{{header, value}};
        const int before = db_->count("messages");
        const Reply r =
            post("/vorelane/en/ecriture.php", "token=" + token() + "&name=x&text=y", headers);
        QCOMPARE(r.status, status);
        // Only an accepted post adds a message.
        QCOMPARE(db_->count("messages"), before + (status == 303 ? 1 : 0));
    }

    void fiftyConcurrentReadingsAreAllStored()
    {
        const int before = db_->count("readings");
        std::atomic<int> ok{0};
        std::vector<std::thread> threads;
        // Fifty readings at once from one address and one owner, each with its own idd.
        for (int i = 0; i < 50; ++i) {
            // Threads call raw, a const member that only reads cookie_ and the port. Successes are
            // counted in the atomic and checked on the main thread after every join.
            threads.emplace_back([this, i, &ok] {
                const QByteArray target =
                    readingTarget("fr", "conc-" + QByteArray::number(i), "VERTU", "351");
                if (raw(target).status == 200) {
                    ++ok;
                }
            });
        }
        for (auto &t : threads) {
            t.join();
        }
        QCOMPARE(ok.load(), 50);
        // All fifty rows present shows that no concurrent write was lost.
        QCOMPARE(db_->count("readings"), before + 50);
        for (int i = 0; i < 50; ++i) {
            QVERIFY(db_->reading("conc-" + QByteArray::number(i)).has_value());
        }
    }

    void readingsArePagedByKey()
    {
        // An owner of its own, so that only these readings are listed.
        const QByteArray owner = newOwner();
        // Forty-five readings, from page-0 as the oldest to page-44 as the newest.
        for (int i = 0; i < 45; ++i) {
            QCOMPARE(
                getAs(owner, readingTarget("en", "page-" + QByteArray::number(i), "REVE", "190"))
                    .status,
                200);
        }
        const Reply first = getAs(owner, "/vorelane/reponse/en/orbex.php");
        // The first page shows the newest readings: it holds page-44 but not page-0.
        QVERIFY(first.body.contains("45 stored readings"));
        QVERIFY(first.body.contains("?idd=page-44\""));
        QVERIFY(!first.body.contains("?idd=page-0\""));
        // Walking the older links meets every reading exactly once.
        QMap<int, int> seen;
        static const QRegularExpression link("\\?idd=page-(\\d+)\"");
        static const QRegularExpression older("href=\"([^\"]*\\?before=\\d+)\"");
        QByteArray target = "/vorelane/reponse/en/orbex.php";
        // At twenty to a page, 45 readings take three pages (20, 20 and 5). A fourth fetch fails
        // the QVERIFY, which also stops a loop of links.
        for (int pages = 0; !target.isEmpty(); ++pages) {
            QVERIFY(pages < 3);
            const Reply r = getAs(owner, target);
            QCOMPARE(r.status, 200);
            auto it = link.globalMatch(QString::fromUtf8(r.body));
            while (it.hasNext()) {
                ++seen[it.next().captured(1).toInt()];
            }
            // The next target is the page's older link, or empty when there is none, which ends
            // the walk.
            target = older.match(QString::fromUtf8(r.body)).captured(1).toUtf8();
        }
        QCOMPARE(seen.size(), 45);
        for (int count : seen) {
            QCOMPARE(count, 1);
        }
        // The oldest page, straight away.
        const Reply oldest = getAs(owner, "/vorelane/reponse/en/orbex.php?after=0");
        QVERIFY(oldest.body.contains("?idd=page-0\""));
        QVERIFY(oldest.body.contains("?idd=page-19\""));
        QVERIFY(!oldest.body.contains("?idd=page-20\""));
    }

    void ownerCookieIsGivenOnceAndKeptPrivate()
    {
        const Reply first = getAs("", "/vorelane/fr/index.php");
        // The anchors require exactly these attributes in this order: 32 hex digits, Path
        // /vorelane/, HttpOnly and SameSite=Strict.
        static const QRegularExpression cookie(
            "^tessarine_owner=[0-9a-f]{32}; Path=/vorelane/; HttpOnly; SameSite=Strict$");
        QVERIFY2(cookie.match(QString::fromUtf8(first.setCookie)).hasMatch(),
                 first.setCookie.constData());
        // A client that has one is not given another; a forged one is replaced.
        QVERIFY(getAs(cookieOf(first.setCookie), "/vorelane/fr/index.php").setCookie.isEmpty());
        QVERIFY(!getAs("tessarine_owner=guessed", "/vorelane/fr/index.php").setCookie.isEmpty());
        // Every new owner gets a new value.
        QVERIFY(newOwner() != cookieOf(first.setCookie));
    }

    void anotherOwnerCanNeitherListOpenNorReplace()
    {
        // Stored as the class's own owner.
        const Reply mine = get(readingTarget("en", "owned-1", "CONSCI", "360"));
        QCOMPARE(mine.status, 200);
        const QByteArray privateLink = privateLinkOf(mine.body);
        QVERIFY(!privateLink.isEmpty());
        // A screen reader names the link rather than spelling out its key.
        QVERIFY(mine.body.contains("href=\"" + privateLink +
                                   "\" aria-label=\"Private link to this reading\">"));
        const QByteArray other = newOwner();

        // The other owner does not see the reading in its list and gets 404 when opening it by
        // idd.
        QVERIFY(!getAs(other, "/vorelane/reponse/en/orbex.php").body.contains("owned-1"));
        QCOMPARE(getAs(other, "/vorelane/reponse/en/orbex.php?idd=owned-1").status, 404);
        // The other owner's reading of the same idd is a reading of its own.
        QCOMPARE(getAs(other, readingTarget("en", "owned-1", "PEUR", "144")).status, 200);
        // The same idd from two owners makes two rows, one for each owner.
        QCOMPARE(db_->column("SELECT COUNT(*) FROM readings WHERE idd = 'owned-1'"),
                 QStringList{"2"});
        const Reply opened = get("/vorelane/reponse/en/orbex.php?idd=owned-1");
        QCOMPARE(opened.status, 200);
        // The first owner still opens its own reading, not the other owner's.
        QVERIFY(opened.body.contains("CONSCI") && !opened.body.contains("PEUR"));
        QVERIFY(get("/vorelane/reponse/en/orbex.php").body.contains("?idd=owned-1\""));

        // The private link opens it for anyone, even a client with no cookie.
        for (const QByteArray &who : {other, QByteArray()}) {
            const Reply shared = getAs(who, privateLink);
            QCOMPARE(shared.status, 200);
            QVERIFY(shared.body.contains("CONSCI"));
        }
        // A reload keeps the link it had.
        const Reply reloaded = get(readingTarget("en", "owned-1", "CONSCI", "360"));
        QCOMPARE(privateLinkOf(reloaded.body), privateLink);
        // A well-formed key that was never handed out gets 404, the same as a malformed key.
        QCOMPARE(get("/vorelane/reponse/en/orbex.php?key=0123456789abcdef0123456789abcdef").status,
                 404);
        QCOMPARE(get("/vorelane/reponse/en/orbex.php?key=not-a-key").status, 404);
    }

    // Fifteen pages in fr and en make thirty rows. Error pages and both outcomes of a sign-up are
    // included, because every answer's text must follow its language.
    void pagesFollowTheTypographyOfTheirLanguage_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("french");

        struct Page
        {
            const char *name, *method, *before, *after, *body;
            int status;
        };
        const Page pages[] = {
            {"help", "GET", "/vorelane/", "/index.php", "", 200},
            {"expert", "GET", "/vorelane/pro_expert/", "/pro_expert.php", "", 200},
            {"reference", "GET", "/vorelane/pro_expert/", "/reference.php", "", 200},
            {"readings", "GET", "/vorelane/reponse/", "/orbex.php", "", 200},
            {"sign-up", "GET", "/vorelane/pro_expert/", "/inscription.php", "", 200},
            {"read me", "GET", "/vorelane/alire/", "/alire.html", "", 200},
            {"purchase", "GET", "/vorelane/achat/achat_pro_", ".php", "", 200},
            {"discussion", "GET", "/vorelane/", "/lire.php", "", 200},
            {"writing", "GET", "/vorelane/", "/ecriture.php", "", 200},
            {"reading", "GET", "/vorelane/traitement/", "/orbex.php", "", 200},
            {"bad reading", "GET", "/vorelane/traitement/", "/orbex.php?idd=x&onde=1", "", 400},
            {"bad escape", "GET", "/vorelane/traitement/", "/orbex.php?idd=%zz", "", 400},
            {"unknown page", "GET", "/vorelane/", "/nothing.php", "", 404},
            {"sign-up refused", "POST", "/vorelane/pro_expert/", "/inscription.php",
             "token=TOKEN&name=Ana&email=ana%40nowhere", 400},
            {"sign-up welcomed", "POST", "/vorelane/pro_expert/", "/inscription.php",
             "token=TOKEN&name=Ana&email=ana%40example.org", 200},
        };
        for (const Page &p : pages) {
            for (const char *folder : {"fr", "en"}) {
                QByteArray target = QByteArray(p.before) + folder + p.after;
                if (qstrcmp(p.name, "reading") == 0) {
                    // One card in every place, which the remarks dwell on.
                    target = readingTarget(folder, "typography", "NOEUD+", "191");
                }
                QTest::addRow("%s %s", folder, p.name)
                    << QByteArray(p.method) << target << QByteArray(p.body) << p.status
                    << (qstrcmp(folder, "fr") == 0);
            }
        }
    }

    void pagesFollowTheTypographyOfTheirLanguage()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, french);
        const Reply r =
            method == "GET" ? get(target) : post(target, body.replace("TOKEN", token()));
        QCOMPARE(r.status, status);
        // French puts a no-break space before its high punctuation and
        // inside guillemets, so that none starts a line; English puts none.
        static const QRegularExpression frenchFault(" [:;!?»]|« ");
        // In English, any space before : ; ! or ? is a fault, whether ordinary, no-break (U+00A0)
        // or narrow no-break (U+202F). In French, only an ordinary space before those marks or
        // before », or after «, is a fault.
        static const QRegularExpression englishFault("[ \\x{00A0}\\x{202F}][:;!?]");
        // Messages are stripped first, because users type them as they like.
        const QString text = visibleText(r.body);
        const QRegularExpressionMatch fault = (french ? frenchFault : englishFault).match(text);
        QVERIFY2(!fault.hasMatch(),
                 qPrintable(text.mid(std::max(0, int(fault.capturedStart()) - 50), 100)));
        QCOMPARE(r.contentLanguage, QByteArray(french ? "fr" : "en"));
    }

    void quotaRefusesWritesWhilePagesAnswer()
    {
        // A second service with --max-db-size 1, so the class's shared service is left as it was.
        ServiceProcess full;
        QVERIFY(full.start({"--max-db-size", "1"}));
        const HttpReply reading =
            httpRequest(full.port(), "GET", readingTarget("en", "over-quota", "JEU", "191"));
        // The reading is refused with 503, a storage message and a Retry-After header.
        QCOMPARE(reading.status, 503);
        QVERIFY(reading.body.contains("storage limit"));
        QVERIFY(!reading.header("Retry-After").isEmpty());
        // Pages that only read still answer 200.
        QCOMPARE(httpRequest(full.port(), "GET", "/vorelane/en/index.php").status, 200);
        QCOMPARE(httpRequest(full.port(), "GET", "/vorelane/reponse/en/orbex.php").status, 200);
        // Stopped before its stderr is read and its database is opened from outside.
        QVERIFY(full.stop());
        QVERIFY(full.stderrText().contains("size limit"));
        // The refused reading left no row.
        QCOMPARE(DatabaseProbe(full.databasePath()).count("readings"), 0);
    }
};

QTEST_GUILESS_MAIN(TestServiceHttp)
#include "tst_service_http.moc"
