// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtSql>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

#include "cli/PortName.h"
#include "cli/Reporter.h"
#include "configfile/ConfigDocument.h"
#include "configfile/ConfigFile.h"
#include "configfile/ConfigJson.h"
#include "journal/JournalRecord.h"
#include "journal/JournalStore.h"
#include "tests/Fixtures.h"
#include "tools/unitsim/UnitSimulator.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(UnitFaults)

namespace {

constexpr int WatchdogMs = 30000;  // a run that outlives this has hung

struct Run {
    int code = -1;  // -2: killed by the watchdog, -1: crashed or did not start
    QByteArray out, err;
};

using fixtures::filled;

// The first `records` records of the file holding `set`; texts may hold CR LF, so records end
// at a CR LF outside quotes.
QByteArray recordFile(const ConfigurationSet& set, int records = 161) {
    const QByteArray all = ConfigFile::serialize(set);
    bool quoted = false;
    for (qsizetype i = 0, count = 0; i + 1 < all.size(); ++i) {
        if (all[i] == '"') quoted = !quoted;
        if (!quoted && all[i] == '\r' && all[i + 1] == '\n' && ++count == records)
            return all.left(i + 2);
    }
    return all;
}

// Edits the JSON form of filled("json", 3).
QByteArray editedJson(const std::function<void(QJsonObject&)>& edit) {
    QJsonObject root =
        QJsonDocument::fromJson(ConfigJson::serialize(filled(QStringLiteral("json"), 3))).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

void setChannel(QJsonObject& root, int index, const QString& key, const QJsonValue& value) {
    QJsonArray channels = root[QStringLiteral("channels")].toArray();
    QJsonObject channel = channels[index].toObject();
    channel[key] = value;
    channels[index] = channel;
    root[QStringLiteral("channels")] = channels;
}

}  // namespace

class tst_cli : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::vector<std::unique_ptr<UnitSimulator>> units;
    QHash<QString, QString> environment;  // for the programs cli() starts, on top of the rest

    QString path(const QString& name) const { return dir.filePath(name); }
    bool writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // A simulated unit on this thread's event loop, which keeps spinning while the tool runs.
    UnitSimulator* unit(const ConfigurationSet& set, const UnitFaults& faults = {}) {
        auto sim = std::make_unique<UnitSimulator>();
        sim->setConfiguration(set);
        sim->setFaults(faults);
        if (!sim->open()) return nullptr;
        units.push_back(std::move(sim));
        return units.back().get();
    }

    // Runs quellix-cli to the end while the event loop serves the simulated units. Standard
    // input gets `input`, the bytes from `pauseAt` on only after a pause, as a slow pipe gives
    // them; `inChild` runs in the child before the program starts. Its journal is the test's
    // own, never the user's.
    Run cli(const QStringList& args, const QByteArray& input = {}, qsizetype pauseAt = -1,
            const std::function<void()>& inChild = {}) const {
        Run run;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUELLIX_JOURNAL", path("journal.sqlite"));
        env.insert("XDG_DATA_HOME", path("data"));  // the local journal a server falls back on
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        process.setProgram(QStringLiteral(QX_CLI_PATH));
        process.setArguments(args);
        if (inChild) process.setChildProcessModifier(inChild);
        QEventLoop loop;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        connect(&watchdog, &QTimer::timeout, &loop, &QEventLoop::quit);
        process.start();
        if (!process.waitForStarted(5000)) return run;
        if (pauseAt >= 0) {
            process.write(input.left(pauseAt));
            QTest::qWait(500);
        }
        process.write(input.mid(qMax<qsizetype>(pauseAt, 0)));
        process.closeWriteChannel();
        watchdog.start(WatchdogMs);
        loop.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
            run.code = -2;
        } else if (process.exitStatus() == QProcess::NormalExit) {
            run.code = process.exitCode();
        }
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }
    // Runs quellix-cli like cli(), sending it `signal` at each time in `after` (ms from start).
    Run signalled(const QStringList& args, const QList<int>& after, int signal) const {
        Run run;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUELLIX_JOURNAL", path("journal.sqlite"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QX_CLI_PATH), args);
        if (!process.waitForStarted(5000)) return run;
        for (const int ms : after)
            QTimer::singleShot(ms, &process,
                               [&process, signal] { ::kill(pid_t(process.processId()), signal); });
        QEventLoop loop;
        connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(WatchdogMs, &loop, &QEventLoop::quit);
        loop.exec();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
            return run;
        }
        run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }
    // A journal file at `name` holding `records`, each given its id.
    bool journalWith(const QString& name, QList<journal::Record>& records,
                     const QString& pendingFor = {}) const {
        QString error;
        journal::Store store(journal::Target::parse(path(name), &error));
        for (journal::Record& record : records)
            if (!store.append(record, &error, pendingFor)) return false;
        return true;
    }
    // A database of its own on the test server; empty when there is none.
    QString serverUrl() const {
        const QString url = qEnvironmentVariable("QX_TEST_PG_URL");
        if (url.isEmpty()) return {};
        QString error;
        journal::Target target = journal::Target::parse(url, &error);
        const QString name = "quellix_cli_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "admin");
            db.setHostName(target.host);
            db.setPort(target.port);
            db.setUserName(target.user);
            db.setDatabaseName(target.database);
            QSqlQuery query(db);
            if (!db.open() || !query.exec("CREATE DATABASE " + name)) return {};
        }
        QSqlDatabase::removeDatabase("admin");
        target.database = name;
        return target.display();
    }
    // For runs whose every reply matters, slow enough that a busy machine makes none late.
    static QStringList steady(QStringList args) {
        return args << "--interval"
                    << "30";
    }
    static QStringList fast(QStringList args) {
        return args << "--interval"
                    << "15";
    }

private slots:
    void init() { QVERIFY(dir.isValid()); }
    void cleanup() {
        units.clear();
        environment.clear();
    }

    // --- pure functions ---

    void json_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("phones");  // 0: refused
        QTest::addColumn<QString>("error");
        const ConfigurationSet set = filled(QStringLiteral("json"), 3, true);
        QTest::newRow("round trip") << ConfigJson::serialize(set) << 32 << "";
        QTest::newRow("16 phones") << ConfigJson::serialize(set, 16) << 16 << "";
        QTest::newRow("broken") << QByteArray("{\"slaveId\": 3,") << 0 << "not valid JSON";
        QTest::newRow("stray key")
            << editedJson([](QJsonObject& r) { r["slaveID"] = 1; }) << 0 << "slaveID: unknown key";
        QTest::newRow("slave ID 32") << editedJson([](QJsonObject& r) { r["slaveId"] = 32; }) << 0
                                     << "slaveId: 32 is outside 0..31";
        QTest::newRow("slave ID 2.5") << editedJson([](QJsonObject& r) { r["slaveId"] = 2.5; }) << 0
                                      << "slaveId: not a whole number";
        QTest::newRow("17 phones") << editedJson([](QJsonObject& r) {
            QJsonArray phones = r["phones"].toArray();
            while (phones.size() > 17)
                phones.removeLast();
            r["phones"] = phones;
        }) << 0 << "phones: 17 entries, 16 or 32 expected";
        QTest::newRow("message not text")
            << editedJson([](QJsonObject& r) { setChannel(r, 12, "message", 5); }) << 0
            << "channels[12].message (channel 13): not a string";
        QTest::newRow("message over a record") << editedJson([](QJsonObject& r) {
            setChannel(r, 63, "message", QString(64 * 1024 + 1, u'm'));
        }) << 0 << "channels[63].message (channel 64): 65537 characters, at most 65536";
        QTest::newRow("outside Windows-1252")
            << editedJson([](QJsonObject& r) { setChannel(r, 2, "message", "\u03a9 ohm"); }) << 0
            << "channels[2].message (channel 3): holds a character Windows-1252 lacks";
        QTest::newRow("enabled as text")
            << editedJson([](QJsonObject& r) { setChannel(r, 5, "enabled", "yes"); }) << 0
            << "channels[5].enabled (channel 6): not true or false";
    }
    void json() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, phones);
        QFETCH(QString, error);
        const ConfigurationSet base = filled(QStringLiteral("base"), 9);
        const ConfigJson::ParseResult result = ConfigJson::parse(bytes, base);
        if (error.isEmpty())
            QCOMPARE(result.error, QString());
        else
            QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
        QCOMPARE(result.ok, phones != 0);
        QCOMPARE(result.phoneCount, phones);
        if (QByteArray(QTest::currentDataTag()) == "round trip")
            QCOMPARE(result.set, filled(QStringLiteral("json"), 3, true));
        if (phones == 16) {
            QCOMPARE(result.set.phoneNo[15], filled(QStringLiteral("json"), 3).phoneNo[15]);
            QCOMPARE(result.set.phoneNo[16], base.phoneNo[16]);  // not in the file
        }
    }

    // --- the program ---

    // Everything refused before a port or file is touched (none of these exist).
    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");  // on stdout for 0, stderr otherwise
        const struct {
            const char *tag, *args;  // the arguments split at blanks
            int code;
            const char* says;
        } rows[] = {
            {"version", "--version", 0, "quellix-cli 2.0\nLicense GPL-3.0-or-later"},
            // One usage block, named as the program is known rather than where it was built.
            {"help", "--help", 0, "Usage:\n  quellix-cli ports  [--json]\n"},
            {"ports as JSON", "ports --json", 0, "["},
            {"no command", "", 2, "no command given"},
            {"unknown option", "ports --frob", 2, "frob"},
            {"missing value", "read -p", 2, "'-p'"},
            {"read without -o", "read -p /x", 2, "-o FILE"},
            {"no port", "write f", 2, "needs -p PORT"},
            {"write without file", "write -p /x", 2, "1 file argument, 0 given"},
            {"several ports, no {port}", "read -p /x -p /y -o a.txt", 2, "{port}"},
            {"same file twice", "read -p /a/x -p /b/x -o {port}.txt", 2, "same file"},
            {"COM3 and com3 are one port", "read -p COM3 -p com3 -o {port}", 2, "given twice"},
            {"interval 0", "verify -p /x f --interval 0", 2, "'0'"},
            {"unknown pace", "verify -p /x f --pace quick", 2, "auto or fixed, not 'quick'"},
            {"file and sheet both on standard input", "write -p /x - --sheet -", 2,
             "the file and the sheet cannot both be standard input"},
            {"two sheets", "write -p /x f --sheet a --sheet b", 2,
             "--sheet is given more than once"},
            {"--set on verify", "verify -p /x f --set a=1", 2, "--set does not apply to verify"},
            {"option out of place", "show f --verify", 2, "--verify does not apply to show"},
            {"changed-only without a backup", "write -p /x f --changed-only", 2,
             "--changed-only needs a backup"},
            // A slip gets the name meant; a word far from every name gets none.
            {"swapped letters", "raed", 2, "unknown command 'raed'; did you mean 'read'?\n"},
            {"capitals", "SHOW", 2, "did you mean 'show'?"},
            {"far from all", "frob", 2, "unknown command 'frob'\n"},
            {"option letter missing", "show f --verfy", 2,
             "unknown option '--verfy'; did you mean '--verify'?\n"},
            {"control characters", "\x1b[2Jx\ty", 2, "unknown command '\\u001b[2Jx\\ty'\n"},
            {"journal: show and a listing", "journal --show 1 --csv", 2, "takes only -o FILE"},
            {"journal: JSON and CSV", "journal --json --csv", 2, "exclude each other"},
            {"journal: unknown action", "journal --action erase", 2, "not 'erase'"},
            {"journal: not a time", "journal --since yesterday", 2, "not 'yesterday'"},
            {"journal: changes alone", "journal --changes", 2, "--changes goes with"},
            {"journal: changes into a file", "journal --show 1 --changes -o f", 2,
             "--changes goes with"},
            {"journal: sync to a file", "journal --sync", 2, "sends to a server"},
            {"restore to two ports", "restore -p /x -p /y --from 1", 2, "one -p PORT"},
            {"restore without a record", "restore -p /x", 2, "needs --from ID"},
            {"restore without a journal", "restore -p /x --from 1 --no-journal", 2,
             "--no-journal does not apply to restore"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.tag) << QString(row.args).split(u' ', Qt::SkipEmptyParts) << row.code
                                   << QString::fromUtf8(row.says);
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, says);
        const Run run = cli(args);
        QCOMPARE(run.code, code);
        QVERIFY2((code == 0 ? run.out : run.err).contains(says.toUtf8()), run.err + run.out);
        QVERIFY2(!(run.out + run.err).contains(QX_CLI_PATH), run.err + run.out);
        if (code != 2) return;
        // Every usage error reads alike and points at the help; nothing goes to stdout.
        QVERIFY2(run.err.startsWith("quellix-cli: "), run.err);
        QVERIFY2(run.err.endsWith("\nTry 'quellix-cli --help'.\n"), run.err);
        QCOMPARE(run.out, QByteArray());
    }

    // A unit that answers 150 ms after each command: refused at the fixed pace, read right at
    // its own.
    void paces_data() {
        QTest::addColumn<QString>("pace");
        QTest::addColumn<int>("code");
        QTest::newRow("fixed") << "fixed" << 4;
        QTest::newRow("auto") << "auto" << 0;
    }
    void paces() {
        QFETCH(QString, pace);
        QFETCH(int, code);
        const ConfigurationSet held = filled(QStringLiteral("unit"), 6);
        UnitSimulator* sim = unit(held, UnitFaults{.latencyMs = 150});
        QVERIFY(sim);
        const QString saved = path(QStringLiteral("paced-%1.cfg").arg(pace));
        const Run run = cli({"read", "-p", sim->slavePath(), "-o", saved, "--pace", pace});
        QCOMPARE(run.code, code);
        if (code == 0) QVERIFY(ConfigFile::load(saved, {}).set == held);
    }

    // The window lists the first serial port as "COM 1"; the same names work here.
    void portNames_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("device");
        const char* const rows[][3] = {
            {"as listed", "COM 3", "/dev/ttyS2"},   {"no blank", "COM3", "/dev/ttyS2"},
            {"lower case", "com12", "/dev/ttyS11"}, {"highest", "COM255", "/dev/ttyS254"},
            {"no COM 0", "COM0", "COM0"},           {"no COM 256", "COM 256", "COM 256"},
            {"two blanks", "COM  3", "COM  3"},     {"a path", "/dev/pts/4", "/dev/pts/4"},
            {"inside a name", "xCOM3", "xCOM3"}};
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString(row[1]) << QString(row[2]);
    }
    void portNames() {
        QFETCH(QString, given);
        QFETCH(QString, device);
        QCOMPARE(cli::deviceForPort(given), device);
    }

    // Names from outside reach the messages unchanged, even when they look like placeholders.
    void nameTakenLiterally() {
        const QString port = QStringLiteral("/nonexist/p%1x");
        const Run run = cli(fast({"read", "-p", port, "-o", path("out.txt")}));
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.startsWith(port.toUtf8() + ": cannot open: "), run.err);
        QVERIFY2(run.err.endsWith("(exit 3)\n"), run.err);
    }

    // The live line of a port whose name holds "%1" shows the name, the stage and the count.
    void progressLine() {
        std::FILE* stream = std::tmpfile();
        QVERIFY(stream);
        {
            cli::Reporter reporter(stream, false, true);
            reporter.setPorts({"/dev/p%1%2"});
            reporter.progress(0, "reading", 5, 10);
        }
        std::rewind(stream);
        QByteArray text(4096, '\0');
        text.resize(qsizetype(std::fread(text.data(), 1, size_t(text.size()), stream)));
        std::fclose(stream);
        const QByteArray bar = "[" + QByteArray(15, '#') + QByteArray(15, ' ') + "] 5/10";
        QVERIFY2(
            text.contains("/dev/p%1%2  " + QByteArray("reading").leftJustified(20) + " " + bar),
            text);
    }

    void showAndDiff() {
        const ConfigurationSet a = filled(QStringLiteral("a"), 3);
        ConfigurationSet b = a;
        b.phoneNo[1] = "99";
        b.channelMessage[63] = "new";
        QVERIFY(writeFile("a.txt", recordFile(a)));
        QVERIFY(writeFile("a145.txt", recordFile(a, 145)));
        QVERIFY(writeFile("b.json", ConfigJson::serialize(b)));

        Run run = cli({"show", path("a.txt")});
        QCOMPARE(run.code, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 1 + 32 + 64 + 1);
        QCOMPARE(lines[0], "slave-id: 3");
        QCOMPARE(lines[2], "phone 2: \"a2\"");
        QCOMPARE(lines[33 + 8], "channel 9: no \"a\\r\\nline two \u00e9\u20ac\"");
        QCOMPARE(lines[33 + 9], "channel 10: yes \"a 10\"");

        // The JSON form reads back to the same values, 16 phones staying 16.
        run = cli({"show", path("a145.txt"), "--json"});
        QCOMPARE(run.code, 0);
        const ConfigDocument shown = ConfigDocument::parse(run.out);
        QVERIFY2(shown.ok, qPrintable(shown.error));
        QCOMPARE(shown.phoneCount, 16);
        QCOMPARE(::differences(a, shown.set, 16), QStringList());

        run = cli({"diff", path("a.txt"), path("b.json")});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, "phone 2: \"a2\" -> \"99\"\nchannel 64 message: \"a 64\" -> \"new\"\n");
        run = cli({"diff", path("a145.txt"), path("a.txt")});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, "");
    }

    // A 145-record file holds phones 1-16 only; the unit's 17-32 must survive a write.
    void write145KeepsUpperPhones() {
        const ConfigurationSet onUnit = filled(QStringLiteral("unit"), 6);
        const ConfigurationSet inFile = filled(QStringLiteral("file"), 2);
        UnitSimulator* sim = unit(onUnit);
        QVERIFY(sim);
        QVERIFY(writeFile("f145.txt", recordFile(inFile, 145)));
        const Run run = cli(fast({"write", "-p", sim->slavePath(), path("f145.txt"), "--verify"}));
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.contains("phone numbers 17-32 are not in " + path("f145.txt").toUtf8() +
                                  "; keeping the unit's"),
                 run.err);
        QVERIFY2(run.err.contains(sim->slavePath().toUtf8() + ": written and verified"), run.err);
        ConfigurationSet expected = inFile;
        for (int k = 16; k < 32; ++k)
            expected.phoneNo[k] = onUnit.phoneNo[k];
        QCOMPARE(sim->configuration(), expected);
    }

    // A unit holding texts longer than the window's editor takes (real units keep what they are
    // sent): its backup is saved and written back whole, with a note rather than a refusal.
    void longTextsRoundTrip() {
        ConfigurationSet onUnit = filled(QStringLiteral("unit"), 6);
        onUnit.phoneNo[19] = QString(20, u'2');
        onUnit.channelMessage[37] = QString(200, u'm');
        UnitFaults roomy;
        roomy.roomy = true;
        UnitSimulator* source = unit(onUnit, roomy);
        UnitSimulator* target = unit(filled(QStringLiteral("other"), 1), roomy);
        QVERIFY(source && target);
        const QString backup = path("backup.cfg");
        QCOMPARE(cli(fast({"read", "-p", source->slavePath(), "-o", backup})).code, 0);
        const Run run = cli(fast({"write", "-p", target->slavePath(), backup, "--verify"}));
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.contains("backup.cfg: phone 20: 20 characters; the window's editor "
                                  "cuts it to 15 when edited\n"),
                 run.err);
        QCOMPARE(target->configuration(), onUnit);
        QCOMPARE(ConfigFile::serialize(target->configuration()), readFile("backup.cfg"));
    }

    // JSON on standard input, after blanks, quiet, with the traffic logged.
    void writeFromStdinWithLog() {
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        const ConfigurationSet set = filled(QStringLiteral("json"), 1, true);
        const Run run =
            cli(fast({"write", "-p", sim->slavePath(), "-", "-q", "--log", path("traffic.log")}),
                " \r\n" + ConfigJson::serialize(set));  // JSON is found after blanks
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, "");
        QCOMPARE(sim->configuration(), set);
        // A command and a reply per exchange; the line format is the traffic log's own.
        const QList<QByteArray> lines = readFile("traffic.log").trimmed().split('\n');
        QCOMPARE(lines.size(), 2 * 99);
        QVERIFY(lines[0].endsWith(sim->slavePath().toUtf8() + " > ?\\r"));
        QVERIFY(readFile("traffic.log").contains("> &M08json\\r\\nline two \\xE9\\x80\\0\\r"));
    }

    // The unit changes between the write and the read-back: exit 1 and the difference shown.
    void writeVerifyFindsChange() {
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        const ConfigurationSet set = filled(QStringLiteral("file"), 2);
        QVERIFY(writeFile("f.txt", recordFile(set)));
        connect(sim, &UnitSimulator::commandReceived, this, [sim](const QByteArray& command) {
            if (command != "?A\r") return;  // only the read-back queries the slave ID
            ConfigurationSet changed = sim->configuration();
            changed.phoneNo[2] = "tampered";
            sim->setConfiguration(changed);
        });
        const Run run = cli(fast({"write", "-p", sim->slavePath(), path("f.txt"), "--verify"}));
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, "phone 3: \"fil3\" -> \"tampered\"\n");
        QVERIFY2(run.err.contains("written, but 1 differ on reading back"), run.err);
    }

    // Left is the file, right the unit; only what the file holds counts. The equal row runs at
    // the unit's own pace.
    void verify_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("out");
        const ConfigurationSet onUnit = filled(QStringLiteral("unit"), 6);
        ConfigurationSet other = onUnit;
        other.slaveId = 7;
        other.channelEnable[0] = other.enabled(0) ? FlagFalse : FlagTrue;
        ConfigurationSet upper = onUnit;
        upper.phoneNo[25] = "elsewhere";
        QTest::newRow("equal") << ConfigJson::serialize(onUnit) << 0 << QByteArray();
        QTest::newRow("two differ")
            << ConfigJson::serialize(other) << 1
            << QByteArray("slave-id: 7 -> 6\nchannel 1 enabled: no -> yes\n");
        QTest::newRow("145 records skip 17-32") << recordFile(upper, 145) << 0 << QByteArray();
    }
    void verify() {
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        QFETCH(QByteArray, out);
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        QVERIFY(writeFile("v.cfg", file));
        QStringList args{"verify", "-p", sim->slavePath(), path("v.cfg")};
        if (QByteArray(QTest::currentDataTag()) != "equal") args = fast(args);
        const Run run = cli(args);
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, out);
        if (code == 0)
            QCOMPARE(run.err, sim->slavePath().toUtf8() + ": equal\n");
        else
            QVERIFY2(run.err.contains("differences"), run.err);
        // A verify only reads.
        for (const QByteArray& command : sim->commands())
            QVERIFY(command.startsWith('?'));
    }

    // Whatever is wrong with a file, an output, --set or the sheet ends the run before the
    // first byte goes out: exit 2 for usage, 5 for files, naming where.
    void refusedBeforeSending_data() {
        QTest::addColumn<QString>("args");  // split at blanks; PORT is the unit, {dir} the folder
        QTest::addColumn<QByteArray>("file");   // {dir}/in.cfg; empty: none
        QTest::addColumn<QByteArray>("sheet");  // {dir}/units.csv; empty: none
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        ConfigurationSet nulCr = filled(QStringLiteral("file"), 2);
        nulCr.channelMessage[4] = QStringLiteral("a") + QChar(0) + QStringLiteral("\rb");
        const QByteArray site = recordFile(filled(QStringLiteral("site"), 2));
        const QString write = QStringLiteral("write -p PORT {dir}/in.cfg");
        const QString read = QStringLiteral("read -p PORT -o {dir}/");
        QTest::newRow("NUL CR in a message")
            << write << ConfigJson::serialize(nulCr) << QByteArray() << 5
            << "channels[4].message (channel 5): holds NUL followed by CR";
        ConfigurationSet overlong = filled(QStringLiteral("file"), 2);
        overlong.channelMessage[4] = QString(1022, u'm');
        QTest::newRow("a message whose reply could not be read back")
            << write << ConfigJson::serialize(overlong) << QByteArray() << 5
            << "in.cfg: the message of channel 5 holds 1022 characters, but the unit's reply to "
               "?M04 could not be read back beyond 1021";
        QTest::newRow("--set, a phone whose reply could not be read back")
            << write + " --set phone.2=" + QString(1022, u'1') << site << QByteArray() << 2
            << "--set (\"phone.2\"): 1022 characters, but the unit's reply could not be read "
               "back beyond 1021";
        QTest::newRow("short record file")
            << write << recordFile(filled("x", 1), 30) << QByteArray() << 5
            << "record 31 (the message of channel 7)";
        QTest::newRow("missing file") << "verify -p PORT {dir}/none.cfg" << QByteArray()
                                      << QByteArray() << 5 << "none.cfg: cannot be opened";
        // A read takes seconds; a file it could not save is refused first.
        QTest::newRow("output in a missing folder")
            << read + "no-dir/out.txt" << QByteArray() << QByteArray() << 5
            << "quellix-cli: {dir}/no-dir/out.txt: the folder {dir}/no-dir does not exist";
        QTest::newRow("output in a file")
            << read + "plain/out.txt" << QByteArray() << QByteArray() << 5
            << "quellix-cli: {dir}/plain/out.txt: {dir}/plain is not a folder";
        QTest::newRow("output is a folder") << read + "sub" << QByteArray() << QByteArray() << 5
                                            << "quellix-cli: {dir}/sub: is a folder";
        QTest::newRow("--set, a value the unit cannot hold")
            << write + " --set slave-id=32" << site << QByteArray() << 2
            << "--set (\"slave-id\"): \"32\" is not a slave ID; give a whole number 0 to 31";
        QTest::newRow("sheet, a port without a row")
            << write + " --sheet {dir}/units.csv" << site
            << QByteArray("port,phone.1\n/dev/ttyUSB9,1\n") << 5 << "\": no row in";
        QTest::newRow("sheet, a phone the file does not hold")
            << write + " --sheet {dir}/units.csv" << recordFile(filled("site", 2), 145)
            << QByteArray("port,phone.17\nPORT,1\n") << 5
            << "{dir}/units.csv line 2, column 2 (\"phone.17\"): {dir}/in.cfg holds phone numbers "
               "1-16 only";
    }
    void refusedBeforeSending() {
        QFETCH(QString, args);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, sheet);
        QFETCH(int, code);
        QFETCH(QString, says);
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        QVERIFY(writeFile("plain", "x") && QDir(dir.path()).mkpath("sub"));
        if (!file.isEmpty()) QVERIFY(writeFile("in.cfg", file));
        if (!sheet.isEmpty())
            QVERIFY(writeFile("units.csv", sheet.replace("PORT", sim->slavePath().toUtf8())));
        QStringList list = args.split(u' ');
        list.replaceInStrings(QStringLiteral("PORT"), sim->slavePath());
        list.replaceInStrings(QStringLiteral("{dir}"), dir.path());
        const Run run = cli(fast(list));
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.startsWith("quellix-cli: "), run.err);
        QVERIFY2(run.err.contains(says.replace(QStringLiteral("{dir}"), dir.path()).toUtf8()),
                 run.err);
        QTest::qWait(50);  // anything sent would have arrived by now
        QCOMPARE(sim->received(), QByteArray());
    }

    // Per-unit values: a sheet row per port (by its last part or its path) over the file, and
    // --set over both; a row for a port that was not given is only reported.
    void writePerUnit() {
        const ConfigurationSet site = filled(QStringLiteral("site"), 2);
        UnitSimulator* a = unit(filled(QStringLiteral("unit"), 6));
        UnitSimulator* b = unit(filled(QStringLiteral("unit"), 7));
        QVERIFY(a && b);
        QVERIFY(writeFile("site.cfg", recordFile(site)));
        QVERIFY(
            writeFile("units.csv", "port,slave-id,phone.1,channel.3.enabled,channel.4.message\r\n" +
                                       QFileInfo(a->slavePath()).fileName().toUtf8() +
                                       ",11,0111,,\"Door\r\nA\"\r\n" + b->slavePath().toUtf8() +
                                       ",12,,yes,\r\n/dev/ttyUSB9,13,,,\r\n"));
        const Run run = cli(fast({"write", "-p", a->slavePath(), "-p", b->slavePath(),
                                  path("site.cfg"), "--sheet", path("units.csv"), "--set",
                                  "phone.2=0999", "--set", "phone.1=0100", "--verify"}));
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.contains(path("units.csv").toUtf8() +
                                  " line 5: port \"/dev/ttyUSB9\" is not among the ports given; "
                                  "row left out\n"),
                 run.err);
        ConfigurationSet forA = site, forB = site;
        forA.slaveId = 11;
        forA.channelMessage[3] = "Door\r\nA";
        forB.slaveId = 12;
        forB.channelEnable[2] = FlagTrue;
        for (ConfigurationSet* set : {&forA, &forB}) {
            set->phoneNo[0] = "0100";
            set->phoneNo[1] = "0999";
        }
        QCOMPARE(a->configuration(), forA);
        QCOMPARE(b->configuration(), forB);
    }

    // A batch read names each file after its port; a failed port writes none.
    void batchRead() {
        UnitFaults silent;
        silent.silent = true;
        const ConfigurationSet set = filled(QStringLiteral("unit"), 6);
        UnitSimulator* a = unit(set);
        UnitSimulator* b = unit(set, silent);
        QVERIFY(a && b);
        const Run run = cli(fast({"read", "-p", a->slavePath(), "-p", b->slavePath(), "-p",
                                  "/dev/quellix-none", "-o", path("{port}.json")}));
        QCOMPARE(run.code, 4);  // 3 for the missing port, 4 for the silent one
        const ConfigDocument saved =
            ConfigDocument::load(path(QFileInfo(a->slavePath()).fileName() + ".json"));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(saved.set, set);
        QVERIFY(!QFile::exists(path(QFileInfo(b->slavePath()).fileName() + ".json")));
        QVERIFY(!QFile::exists(path("quellix-none.json")));
        QVERIFY2(run.err.contains("/dev/quellix-none: cannot open"), run.err);
        QVERIFY2(run.err.contains("(exit 3)"), run.err);
    }

    // What a unit, a file or the line may bring in that must not be saved, sent or taken
    // silently: replies that slip an exchange, a flood, a double quote for a record file, a
    // pipe as -o, a log that cannot be written.
    void untrusted_data() {
        QTest::addColumn<QStringList>("args");  // PORT and FILE stand for the unit and the file
        QTest::addColumn<UnitFaults>("faults");
        QTest::addColumn<bool>("quoteInUnit");
        QTest::addColumn<QByteArray>("file");  // the file argument's content, if any
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        const QStringList read{"read", "-p", "PORT", "-o", "FILE"};
        const QByteArray old("old");
        UnitFaults lateP5, flood, lateP17;
        lateP5.lateOnce = "?P05";
        flood.floodBytes = 1 << 20;
        lateP17.lateOnce = "?P10";
        QTest::newRow("read, a reply an exchange late")
            << read << lateP5 << false << old << 4
            << "no reply to ?P05: the unit answered late or not at all (exit 4)";
        QTest::newRow("read, flood after the probe")
            << read << flood << false << old << 4 << ": reply to ?A began with \"";
        QTest::newRow("write --verify, a reply late in reading phones 17-32")
            << QStringList{"write", "-p", "PORT", "FILE", "--verify"} << lateP17 << false
            << recordFile(filled(QStringLiteral("file"), 2), 145) << 4
            << "no reply to ?P10: the unit answered late";
        QTest::newRow("read, a double quote for a record file")
            << read << UnitFaults{} << true << old << 5
            << "the message of channel 10 holds a double quote (\"), which a record file cannot "
               "hold; save as JSON instead";
        UnitFaults notHex, flagsNotHex, late;
        notHex.answers = {{"?A", "AZZ"}};
        flagsNotHex.answers = {{"?E", "E" + QByteArray(16, 'Z') + "\r"}};
        late.delayMs = 60;
        QTest::newRow("read, a slave ID not of its form")
            << read << notHex << false << old << 4
            << "reply to ?A was \"AZZ\", which is no slave ID: A and a hex pair 00 to 1F (exit 4)";
        QTest::newRow("write --backup --changed-only --verify, flags not of their form")
            << QStringList{"write", "-p", "PORT", "FILE", "--backup", "--changed-only", "--verify"}
            << flagsNotHex << false << recordFile(filled(QStringLiteral("file"), 2)) << 4
            << "the backup read failed: reply to ?E was \"EZZZZZZZZZZZZZZZZ\\r\", which are no "
               "enable flags";
        // Told apart from a silent unit, with what to do about it.
        QTest::newRow("read, a unit that answers late")
            << read << late << false << old << 4
            << ": to read this unit at its own pace, use --pace auto (or a longer interval, such "
               "as --interval ";
        QTest::newRow("read -o a pipe") << read << UnitFaults{} << false << QByteArray("fifo") << 5
                                        << "exists and is not a regular file";
        QTest::newRow("read, log on a full disk")
            << QStringList{"read", "-p", "PORT", "-o", "FILE", "--log", "/dev/full"} << UnitFaults{}
            << false << old << 5 << "the log could not be written";
    }
    void untrusted() {
        QFETCH(QStringList, args);
        QFETCH(UnitFaults, faults);
        QFETCH(bool, quoteInUnit);
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        QFETCH(QString, says);
        const ConfigurationSet before = filled(QStringLiteral("unit"), 6, quoteInUnit);
        UnitSimulator* sim = unit(before, faults);
        QVERIFY(sim);
        const QString name = QStringLiteral("untrusted-%1").arg(QTest::currentDataTag());
        if (file == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
        else if (!file.isEmpty())
            QVERIFY(writeFile(name, file));
        args.replaceInStrings(QStringLiteral("PORT"), sim->slavePath());
        args.replaceInStrings(QStringLiteral("FILE"), path(name));
        // Long enough that a busy machine does not make other replies late as well.
        const Run run = cli(args << "--interval"
                                 << "25");
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(says.toUtf8()), run.err);
        if (code == 0) return;
        // Nothing saved, nothing written to the unit.
        if (file == "old") QCOMPARE(readFile(name), "old");
        if (file == "fifo") QVERIFY(!QFileInfo(path(name)).isFile());
        QCOMPARE(sim->configuration(), before);
        for (const QByteArray& command : sim->commands())
            QVERIFY2(command.startsWith('?'), command.constData());
        // The log is checked before each command goes out: none did.
        if (args.contains("/dev/full")) QCOMPARE(sim->received(), QByteArray());
    }

    // Standard input is read to its end, however slowly the pipe delivers it.
    void stdinInParts_data() {
        QTest::addColumn<qsizetype>("pauseAt");
        QTest::newRow("after 300 bytes") << qsizetype(300);
        QTest::newRow("after record 145")
            << recordFile(filled(QStringLiteral("file"), 2), 145).size();
    }
    void stdinInParts() {
        QFETCH(qsizetype, pauseAt);
        const ConfigurationSet set = filled(QStringLiteral("file"), 2);
        const Run run = cli({"show", "-", "--json"}, recordFile(set), pauseAt);
        QCOMPARE(run.code, 0);
        const ConfigJson::ParseResult shown = ConfigJson::parse(run.out);
        QVERIFY2(shown.ok, qPrintable(shown.error));
        QCOMPARE(shown.phoneCount, 32);
        QCOMPARE(shown.set, set);
    }

    // Control characters from a file reach neither standard output nor standard error raw.
    void controlCharactersEscaped() {
        ConfigurationSet set = filled(QStringLiteral("file"), 2);
        set.channelMessage[0] = QStringLiteral("\x1b[2J") + QChar(0x9d) + QChar(0x7f);
        QVERIFY(writeFile("c1.json", ConfigJson::serialize(set)));
        QJsonObject root = QJsonDocument::fromJson(ConfigJson::serialize(set)).object();
        root.insert(QStringLiteral("\x1b[2Jkey") + QChar(0x9b), 1);
        QVERIFY(writeFile("key.json", QJsonDocument(root).toJson()));
        auto raw = [](const QByteArray& bytes) {
            const QString text = QString::fromUtf8(bytes);
            return std::any_of(text.begin(), text.end(), [](QChar c) {
                return c != u'\n' && (c < u' ' || (c >= QChar(0x7f) && c <= QChar(0x9f)));
            });
        };
        for (const QStringList& args :
             {QStringList{"show", path("c1.json")}, QStringList{"show", path("c1.json"), "--json"},
              QStringList{"diff", path("c1.json"), path("key.json")}}) {
            const Run run = cli(args);
            QVERIFY2(!raw(run.out) && !raw(run.err), run.out + run.err);
            QVERIFY2((run.out + run.err).contains("\\u001b[2J"), run.out + run.err);
        }
        const Run shown = cli({"show", path("c1.json")});
        QVERIFY2(shown.out.contains("channel 1: no \"\\u001b[2J\\u009d\\u007f\""), shown.out);
        const Run refused = cli({"show", path("key.json")});
        QCOMPARE(refused.code, 5);
        QVERIFY2(refused.err.contains("\\u001b[2Jkey\\u009b: unknown key"), refused.err);
    }

    // Over a file size limit the save fails with its error (not the signal) and the old file
    // stays.
    void fileSizeLimit() {
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim && writeFile("limited.cfg", "old"));
        const Run run =
            cli(fast({"read", "-p", sim->slavePath(), "-o", path("limited.cfg")}), {}, -1, [] {
                const rlimit small{200, 200};
                ::setrlimit(RLIMIT_FSIZE, &small);
            });
        QCOMPARE(run.code, 5);
        QVERIFY2(run.err.contains("cannot save"), run.err);
        QCOMPARE(readFile("limited.cfg"), "old");
    }

    // A write of the changes from a backup, then a restore of that backup, gives the unit back;
    // a verify keeps no configuration, so there is nothing to restore from it. (What goes out
    // and what is read back is tst_unitrun's; here that the options reach the run.)
    void backupThenRestore() {
        const ConfigurationSet original = filled(QStringLiteral("unit"), 6);
        UnitSimulator* sim = unit(original);
        QVERIFY(sim);
        const QString port = sim->slavePath(), journal = path("restore.sqlite");
        QVERIFY(QDir(dir.path()).mkdir("backups"));
        ConfigurationSet edited = original;
        edited.phoneNo[0] = QStringLiteral("5550100");
        edited.channelMessage[63] = QStringLiteral("gate");
        QVERIFY(writeFile("new.json", ConfigJson::serialize(edited)));
        const Run write = cli(fast({"write", "-p", port, path("new.json"), "--backup-dir",
                                    path("backups"), "--changed-only", "--journal", journal}));
        QCOMPARE(write.code, 0);
        QVERIFY2(write.err.contains("written, 2 of 98 settings sent"), write.err);
        QVERIFY(sim->configuration() == edited);
        const QStringList saved = QDir(path("backups")).entryList(QDir::Files);
        QCOMPARE(saved.size(), 1);
        QVERIFY2(saved[0].startsWith(QFileInfo(port).fileName() + '-'), qPrintable(saved[0]));
        QCOMPARE(readFile("backups/" + saved[0]), ConfigJson::serialize(original));
        auto records = [&] {
            return QJsonDocument::fromJson(cli({"journal", "--json", "--journal", journal}).out)
                .array();
        };
        auto restoreFrom = [&](const QJsonValue& record) {
            sim->clearReceived();
            return cli(
                fast({"restore", "-p", port, "--from", QString::number(record["id"].toInteger()),
                      "--verify", "--journal", journal}));
        };
        const QJsonArray before = records();
        QCOMPARE(before.size(), 2);  // newest first
        QCOMPARE(before[1]["action"].toString(), "backup");
        QCOMPARE(before[1]["file"].toString(), path("backups/" + saved[0]));
        const Run restore = restoreFrom(before[1]);
        QCOMPARE(restore.code, 0);
        QVERIFY2(restore.err.contains("written and verified"), restore.err);
        QVERIFY(sim->configuration() == original);
        const QJsonArray after = records();
        QCOMPARE(after.size(), 4);  // the restore backed the unit up first
        QCOMPARE(after[1]["action"].toString(), "backup");
        QCOMPARE(after[0]["action"].toString(), "restore");
        QCOMPARE(after[0]["verified"].toBool(), true);
        QCOMPARE(after[0]["sha256"].toString(), journal::fingerprint(original, 32));

        QCOMPARE(cli(fast({"verify", "-p", port, path("new.json"), "--journal", journal})).code, 1);
        const Run refused = restoreFrom(records()[0]);
        QCOMPARE(refused.code, 5);
        QVERIFY2(refused.err.contains("holds no configuration"), refused.err);
        QVERIFY(sim->commands().isEmpty());
    }

    // Each unit run leaves one record, a port that would not open too; a record that holds a
    // configuration shows and saves it as the file the read saved does.
    void journalRecordsEachRun() {
        const ConfigurationSet onUnit = filled(QStringLiteral("unit"), 6);
        ConfigurationSet other = onUnit;
        other.slaveId = 7;
        UnitSimulator* sim = unit(onUnit);
        QVERIFY(sim);
        const QString port = sim->slavePath(), journal = path("runs.sqlite");
        QVERIFY(writeFile("other.json", ConfigJson::serialize(other)));
        const QList<QStringList> runs{{"read", "-p", port, "-o", path("got.cfg")},
                                      {"verify", "-p", port, path("other.json")},
                                      {"verify", "-p", "/nonexist/port", path("other.json")}};
        for (const QStringList& args : runs)
            QVERIFY(cli(fast(args) << "--journal" << journal).code >= 0);
        const Run list = cli({"journal", "--json", "--journal", journal});
        QCOMPARE(list.code, 0);
        const QJsonArray records = QJsonDocument::fromJson(list.out).array();
        QStringList got;  // newest first
        for (const QJsonValue& record : records)
            got << record["action"].toString() + ' ' + record["outcome"].toString();
        QCOMPARE(got, (QStringList{"verify failed", "verify differences", "read done"}));
        QVERIFY(records[0]["reason"].toString().contains("cannot open"));
        QCOMPARE(records[2]["file"].toString(), path("got.cfg"));
        QCOMPARE(records[2]["model"].toString(), "QX-ALARM-1");

        const QString readId = QString::number(records[2]["id"].toInteger());
        const Run shown = cli({"journal", "--show", readId, "--journal", journal});
        QCOMPARE(shown.code, 0);
        QCOMPARE(shown.out, cli({"show", path("got.cfg")}).out);
        QCOMPARE(
            cli({"journal", "--show", readId, "-o", path("back.json"), "--journal", journal}).code,
            0);
        QCOMPARE(ConfigDocument::load(path("back.json")).set, onUnit);
        const QString verifyId = records[1]["id"].toVariant().toString();
        const Run none = cli({"journal", "--show", verifyId, "--journal", journal});
        QCOMPARE(none.code, 5);
        QVERIFY2(none.err.contains("holds no configuration"), none.err);

        const Run csv =
            cli({"journal", "-p", port, "--action", "verify", "--csv", "--journal", journal});
        QCOMPARE(csv.code, 0);
        const QList<QByteArray> lines = csv.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);  // header and the one verify on that port
        QVERIFY2(lines[1].startsWith(verifyId.toUtf8() + ','), csv.out);
    }

    // A write's changes against its backup and a verify's differences, as the journal keeps
    // them, printed with nothing a terminal would act on.
    void journalChanges() {
        const ConfigurationSet original = filled(QStringLiteral("unit"), 6);
        UnitSimulator* sim = unit(original);
        QVERIFY(sim);
        const QString port = sim->slavePath(), journal = path("changes.sqlite");
        ConfigurationSet edited = original;
        edited.phoneNo[2] = QStringLiteral("5550100");
        edited.channelMessage[11] = QStringLiteral("gate\x1b]0;x\x07");
        QVERIFY(writeFile("new.json", ConfigJson::serialize(edited)));
        QVERIFY(writeFile("old.json", ConfigJson::serialize(original)));
        QCOMPARE(
            cli(fast({"write", "-p", port, path("new.json"), "--backup", "--journal", journal}))
                .code,
            0);
        QCOMPARE(cli(fast({"verify", "-p", port, path("old.json"), "--journal", journal})).code, 1);
        const QJsonArray records =
            QJsonDocument::fromJson(cli({"journal", "--json", "--journal", journal}).out).array();
        QCOMPARE(records.size(), 3);  // verify, write, backup: newest first
        auto changes = [&](int index) {
            return cli({"journal", "--show", QString::number(records[index]["id"].toInteger()),
                        "--changes", "--journal", journal});
        };
        const QByteArray phone = "phone 3: \"uni3\" -> \"5550100\"";
        const QByteArray message = "channel 12 message: \"unit 12\" -> \"gate\\u001b]0;x\\u0007\"";
        const Run write = changes(1);
        QCOMPARE(write.code, 0);
        QCOMPARE(write.out, "before: record " + QByteArray::number(records[2]["id"].toInteger()) +
                                '\n' + phone + '\n' + message + '\n');
        const Run verify = changes(0);
        QCOMPARE(verify.code, 0);
        // The file's values first, the unit's second.
        QCOMPARE(verify.out, phone + '\n' + message + '\n');
        const Run backup = changes(2);
        QCOMPARE(backup.code, 5);
        QVERIFY2(backup.err.contains("a read changes nothing"), backup.err);
        QCOMPARE(backup.out, QByteArray());
    }

    // A journal that cannot be what was meant is refused before any unit is touched, its
    // password never echoed; a mistyped URL is never taken for a file name.
    void journalTargetRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("says");
        QTest::newRow("a slash missing") << "postgresql:/tech@127.0.0.1/qx"
                                         << "USER@HOST";
        QTest::newRow("password, scheme in capitals") << "PostgreSQL://tech:s3cret@127.0.0.1:1/qx"
                                                      << "PGPASSWORD";
        QTest::newRow("other scheme with a password") << "mysql://root:s3cret@db/qx"
                                                      << "mysql://root@db/qx: only postgresql://";
    }
    void journalTargetRefused() {
        QFETCH(QString, target);
        QFETCH(QString, says);
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        const QStringList commands[] = {
            fast({"read", "-p", sim->slavePath(), "-o", path("refused.cfg"), "--journal", target}),
            {"journal", "--journal", target}};
        for (const QStringList& args : commands) {
            const Run run = cli(args);
            QCOMPARE(run.code, 2);
            QVERIFY2(run.err.contains(says.toUtf8()) && !run.err.contains("s3cret"), run.err);
        }
        QVERIFY(sim->commands().isEmpty());
        QVERIFY(!QFile::exists(path("refused.cfg")));
        QVERIFY(!QFileInfo::exists(target.section('/', 0, 0)));  // "postgresql:" in this folder
    }

    // Texts from a shared journal or a port name print escaped in every form, and the JSON
    // still reads back the text as stored.
    void journalOutputEscaped() {
        journal::Record record = journal::Record::begin(journal::Action::Read, "/dev/a\nb", "t");
        record.model = QStringLiteral("\x1b]0;pwned\x07") + QChar(0x9d);
        record.outcome = journal::Outcome::Failed;
        record.reason = QStringLiteral("lost\r\x1b[2J");
        QList<journal::Record> records{record};
        QVERIFY(journalWith("escaped.sqlite", records));
        auto raw = [](const QByteArray& bytes) {  // line ends and the listing's tabs aside
            const QString text = QString::fromUtf8(bytes);
            return std::any_of(text.begin(), text.end(), [](QChar c) {
                return c != u'\n' && c != u'\t' &&
                       (c < u' ' || (c >= QChar(0x7f) && c <= QChar(0x9f)));
            });
        };
        for (const QString form : {"--csv", "--json", "--limit=5"}) {
            const Run run = cli({"journal", form, "--journal", path("escaped.sqlite")});
            QCOMPARE(run.code, 0);
            QVERIFY2(
                !raw(run.out) && run.out.contains("/dev/a\\nb") && run.out.contains("\\u001b[2J"),
                run.out);
            // The plain listing leaves the model out.
            QVERIFY2(form == "--limit=5" || run.out.contains("\\u001b]0;pwned\\u0007\\u009d"),
                     run.out);
        }
        const Run json = cli({"journal", "--json", "--journal", path("escaped.sqlite")});
        QCOMPARE(QJsonDocument::fromJson(json.out).array()[0].toObject()["model"].toString(),
                 record.model);
        const Run summary = cli(fast({"read", "-p", "/nonexist/a\nb", "-o", path("x.cfg")}));
        QCOMPARE(summary.code, 3);
        QVERIFY2(summary.err.contains("/nonexist/a\\nb: ") && !summary.err.contains("a\nb"),
                 summary.err);
    }

    // A journal that cannot be written (a read-only mount; here a folder and file its user may
    // only read) still lists, shows and restores.
    void readOnlyJournal() {
        const ConfigurationSet original = filled(QStringLiteral("unit"), 6);
        UnitSimulator* sim = unit(original);
        QVERIFY(sim);
        QVERIFY(QDir(dir.path()).mkdir("ro"));
        const QString journal = path("ro/j.sqlite");
        QCOMPARE(cli(steady({"read", "-p", sim->slavePath(), "-o", path("ro/got.cfg"), "--journal",
                             journal}))
                     .code,
                 0);
        QCOMPARE(
            cli(steady({"write", "-p", sim->slavePath(), path("ro/got.cfg"), "--journal", journal}))
                .code,
            0);
        const QStringList writable = QDir(path("ro")).entryList(QDir::Files);
        QVERIFY(QFile::setPermissions(
            journal, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(
            path("ro"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(sim->slavePath(), QFile::ReadOther | QFile::WriteOther |
                                                            QFile::ReadOwner | QFile::WriteOwner));
        // Permissions bind root only as somebody else.
        const auto asNobody = [] {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        };
        const Run list = cli({"journal", "--json", "--journal", journal}, {}, -1, asNobody);
        QCOMPARE(list.code, 0);
        const QJsonArray records = QJsonDocument::fromJson(list.out).array();
        QCOMPARE(records.size(), 2);
        const QString readId = QString::number(records[1]["id"].toInteger());
        const Run shown =
            cli({"journal", "--show", readId, "--journal", journal}, {}, -1, asNobody);
        QCOMPARE(shown.code, 0);
        QVERIFY(shown.out.contains("slave-id:"));
        sim->clearReceived();
        const Run restore =
            cli(steady({"restore", "-p", sim->slavePath(), "--from", readId, "--journal", journal}),
                {}, -1, asNobody);
        QCOMPARE(restore.code, 0);
        QVERIFY2(restore.err.contains("not recorded"), restore.err);
        QVERIFY(!sim->commands().isEmpty());
        QCOMPARE(QDir(path("ro")).entryList(QDir::Files), writable);  // nothing left behind
        QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // journal --sync: exit 5 when the local journal cannot be read; what waits for another
    // server is named; two syncs at once each report only what they sent.
    void syncAgainstServer() {
        const QString url = serverUrl();
        if (url.isEmpty()) {
            QVERIFY2(qEnvironmentVariable("QX_REQUIRE_PG") != "1", "no test server");
            QSKIP("needs the test server (QX_TEST_PG_URL)");
        }
        QString error;
        journal::Target other = journal::Target::parse(url, &error);
        other.host = "localhost";
        constexpr int Waiting = 200;
        QList<journal::Record> mine,
            theirs{journal::Record::begin(journal::Action::Read, "B", "t")};
        for (int i = 0; i < Waiting; ++i)
            mine << journal::Record::begin(journal::Action::Read, QString("A%1").arg(i), "t");
        QVERIFY(QDir().mkpath(path("data/quellix")));
        QVERIFY(journalWith("data/quellix/journal.sqlite", mine, url));
        QVERIFY(journalWith("data/quellix/journal.sqlite", theirs, other.display()));
        const QStringList sync{"journal", "--sync", "--journal", url};
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
            db.setDatabaseName(path("data/quellix/journal.sqlite"));
            QSqlQuery query(db);
            QVERIFY(db.open() && query.exec("BEGIN IMMEDIATE"));
            const Run locked = cli(sync);
            QCOMPARE(locked.code, 5);
            QVERIFY2(locked.err.contains("cannot be read"), locked.err);
            query.exec("ROLLBACK");
        }
        QSqlDatabase::removeDatabase("locker");
        QList<std::shared_ptr<QProcess>> syncs;
        for (int i = 0; i < 2; ++i) {
            auto process = std::make_shared<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_DATA_HOME", path("data"));
            process->setProcessEnvironment(env);
            process->start(QStringLiteral(QX_CLI_PATH), sync);
            syncs << process;
        }
        int sent = 0;
        const QRegularExpression said("(\\d+) sent to .*, 0 still waiting");
        for (const auto& process : syncs) {
            QVERIFY(process->waitForFinished(WatchdogMs));
            QCOMPARE(process->exitCode(), 0);
            const QString err = QString::fromUtf8(process->readAllStandardError());
            QVERIFY2(err.contains("1 waiting for " + other.display()), qPrintable(err));
            const QRegularExpressionMatch match = said.match(err);
            QVERIFY2(match.hasMatch(), qPrintable(err));
            sent += match.captured(1).toInt();
        }
        QCOMPARE(sent, Waiting);
        journal::Store server(journal::Target::parse(url, &error));
        QVERIFY2(server.open(&error), qPrintable(error));
        QCOMPARE(server.list({}, &error).size(), Waiting);
    }

    // Ctrl-C or SIGTERM in the middle of a write ends it after the exchange in flight (or at
    // once on a second one), journaled as interrupted with how much was sent.
    void interruptedWrite_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QString>("interval");
        QTest::newRow("SIGTERM once") << int(SIGTERM) << QList<int>{1000} << "30";
        QTest::newRow("SIGINT twice, within one exchange")
            << int(SIGINT) << QList<int>{1500, 1700} << "1000";
    }
    void interruptedWrite() {
        QFETCH(int, signal);
        QFETCH(QList<int>, after);
        QFETCH(QString, interval);
        const ConfigurationSet before = filled(QStringLiteral("unit"), 6);
        UnitSimulator* sim = unit(before);
        QVERIFY(sim);
        QVERIFY(writeFile("new.json", ConfigJson::serialize(filled(QStringLiteral("new"), 2))));
        const QString journal = path(QString("interrupted%1.sqlite").arg(after.size()));
        const Run run = signalled({"write", "-p", sim->slavePath(), path("new.json"), "--interval",
                                   interval, "--journal", journal},
                                  after, signal);
        QCOMPARE(run.code, 4);
        QVERIFY2(run.err.contains("interrupted; the unit may hold part of it"), run.err);
        const QJsonArray records =
            QJsonDocument::fromJson(cli({"journal", "--json", "--journal", journal}).out).array();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0]["action"].toString(), "write");
        QCOMPARE(records[0]["outcome"].toString(), "failed");
        QCOMPARE(records[0]["reason"].toString(), "interrupted; the unit may hold part of it");
        const int sent = records[0]["settingsSent"].toInt(-1);
        QVERIFY2(sent >= 0 && sent < 98, qPrintable(QString::number(sent)));
        QCOMPARE(sim->commands().size() - 1, sent);  // the probe aside, the one in flight counted
        QVERIFY(records[0]["configuration"].isObject());
    }

    // A reason is kept as a code and in English whatever language the run spoke, and shown in
    // the reader's.
    void reasonInReadersLanguage() {
        const QString journal = path("language.sqlite");
        QVERIFY(writeFile("language.json", ConfigJson::serialize(filled(QStringLiteral("f"), 2))));
        const QStringList list{"journal", "--journal", journal};
        const QStringList german[] = {{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}};
        for (const QStringList& variable : german)
            environment.insert(variable[0], variable[1]);
        const Run run = cli(
            fast({"verify", "-p", "/nonexist/port", path("language.json"), "--journal", journal}));
        QCOMPARE(run.code, 3);
        QVERIFY2(run.err.contains("kann nicht geöffnet werden: "), run.err);
        const Run inGerman = cli(list);
        environment.clear();
        const QJsonArray records =
            QJsonDocument::fromJson(cli(QStringList(list) << "--json").out).array();
        QCOMPARE(records.size(), 1);
        const QString english = records[0]["reason"].toString();
        QVERIFY2(english.startsWith("cannot open: "), qPrintable(english));
        QCOMPARE(records[0]["reasonCode"].toString(), "cannot-open");
        // On one line in the listing; the system's words in whatever language they came.
        const QString detail = english.mid(QString("cannot open: ").size()).simplified();
        QVERIFY2(cli(list).out.contains(("failed: cannot open: " + detail).toUtf8()),
                 cli(list).out);
        QVERIFY2(inGerman.out.contains(("kann nicht geöffnet werden: " + detail).toUtf8()),
                 inGerman.out);
    }

    // A record kept from another port or model is written only with --force; a restore backs
    // the unit up first unless told not to, and names the record it restored.
    void restoreChecksTheUnit_data() {
        QTest::addColumn<QString>("keptFrom");  // PORT: the unit's own
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("actions");  // journaled, oldest first
        const QString own = "QX-ALARM-1";
        QTest::newRow("same unit")
            << "PORT" << own << QStringList() << 0 << QStringList{"backup done", "restore done"};
        QTest::newRow("same unit, --no-backup")
            << "PORT" << own << QStringList{"--no-backup"} << 0 << QStringList{"restore done"};
        QTest::newRow("another port")
            << "/dev/elsewhere" << own << QStringList() << 2 << QStringList();
        QTest::newRow("another model")
            << "PORT"
            << "QX-OTHER" << QStringList() << 2 << QStringList{"backup failed"};
        QTest::newRow("another port and model, --force")
            << "/dev/elsewhere"
            << "QX-OTHER" << QStringList{"--force"} << 0
            << QStringList{"backup done", "restore done"};
    }
    void restoreChecksTheUnit() {
        QFETCH(QString, keptFrom);
        QFETCH(QString, model);
        QFETCH(QStringList, options);
        QFETCH(int, code);
        QFETCH(QStringList, actions);
        const ConfigurationSet before = filled(QStringLiteral("unit"), 6);
        const ConfigurationSet kept = filled(QStringLiteral("kept"), 2);
        UnitSimulator* sim = unit(before);
        QVERIFY(sim);
        const QString journal = path(QString("restore-%1.sqlite").arg(QTest::currentDataTag()));
        journal::Record source = journal::Record::begin(
            journal::Action::Backup, keptFrom == "PORT" ? sim->slavePath() : keptFrom, "t");
        source.model = model;
        source.setConfiguration(kept, 32);
        QList<journal::Record> records{source};
        QVERIFY(journalWith(QFileInfo(journal).fileName(), records));
        const Run run =
            cli(steady(QStringList{"restore", "-p", sim->slavePath(), "--from",
                                   QString::number(records[0].id), "--journal", journal} +
                       options));
        QCOMPARE(run.code, code);
        if (code == 2) QVERIFY2(run.err.contains("--force writes it all the same"), run.err);
        QCOMPARE(sim->configuration(), code == 0 ? kept : before);
        const QJsonArray listed =
            QJsonDocument::fromJson(cli({"journal", "--json", "--journal", journal}).out).array();
        QStringList got;
        for (qsizetype i = listed.size() - 2; i >= 0; --i)  // oldest first, the source aside
            got << listed[i]["action"].toString() + ' ' + listed[i]["outcome"].toString();
        QCOMPARE(got, actions);
        if (code == 0) QCOMPARE(listed[0]["sourceId"].toInteger(), records[0].id);
    }

    // A journal that is off or cannot be written never changes how a transfer ends.
    void journalNeverStopsATransfer_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("warning");  // empty: none
        QTest::newRow("turned off")
            << QStringList{"--journal", path("off.sqlite"), "--no-journal"} << "";
        QTest::newRow("cannot be written")
            << QStringList{"--journal", path("got.cfg") + "/j.sqlite"} << "not recorded";
    }
    void journalNeverStopsATransfer() {
        QFETCH(QStringList, args);
        QFETCH(QString, warning);
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        QVERIFY(writeFile("got.cfg", "old"));
        const Run run = cli(fast({"read", "-p", sim->slavePath(), "-o", path("got.cfg")}) << args);
        QCOMPARE(run.code, 0);
        QVERIFY(ConfigDocument::load(path("got.cfg")).ok);
        QCOMPARE(run.err.count("quellix-cli: journal: "), warning.isEmpty() ? 0 : 1);
        QVERIFY2(run.err.contains(warning.toUtf8()), run.err);
        QVERIFY2(!run.err.contains("s3cret"), run.err);
        QVERIFY(!QFile::exists(path("off.sqlite")));
    }
};

QTEST_GUILESS_MAIN(tst_cli)
#include "tst_cli.moc"
