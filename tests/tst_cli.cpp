// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ConfigDocument.h"
#include "ConfigFile.h"
#include "ConfigJson.h"
#include "JournalRecord.h"
#include "PortName.h"
#include "Reporter.h"
#include "Spelling.h"
#include "UnitSimulator.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(UnitFaults)
Q_DECLARE_METATYPE(ConfigurationSet)

namespace {

constexpr int WatchdogMs = 30000;  // a run that outlives this has hung

struct Run {
    int code = -1;  // -2: killed by the watchdog, -1: crashed or did not start
    QByteArray out, err;
};

// A configuration where every value differs from filled() with another tag. Texts carry what
// escaping must survive; the record file cannot carry a double quote, so `quote` is optional.
ConfigurationSet filled(const QString& tag, int slaveId, bool quote = false) {
    ConfigurationSet set;
    set.slaveId = slaveId;
    for (int k = 0; k < ConfigurationSet::PhoneCount; ++k)
        set.phoneNo[k] = QStringLiteral("%1%2").arg(tag.left(3)).arg(k + 1);
    for (int i = 0; i < ConfigurationSet::ChannelCount; ++i) {
        set.channelEnable[i] = (i + slaveId) % 3 == 0 ? FlagTrue : FlagFalse;
        set.channelMessage[i] = QStringLiteral("%1 %2").arg(tag).arg(i + 1);
    }
    set.channelMessage[8] = tag + QStringLiteral("\r\nline two \u00e9\u20ac");
    if (quote) set.channelMessage[9] = tag + QStringLiteral(" \"quoted\" \\ \t");
    return set;
}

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
    if (value.isUndefined())
        channel.remove(key);
    else
        channel[key] = value;
    channels[index] = channel;
    root[QStringLiteral("channels")] = channels;
}

}  // namespace

class tst_cli : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::vector<std::unique_ptr<UnitSimulator>> units;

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
    static QStringList fast(QStringList args) {
        return args << "--interval"
                    << "15";
    }

private slots:
    void init() { QVERIFY(dir.isValid()); }
    void cleanup() { units.clear(); }

    // --- pure functions ---

    void json_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("phones");  // 0: refused
        QTest::addColumn<QString>("error");
        const ConfigurationSet set = filled(QStringLiteral("json"), 3, true);
        QTest::newRow("round trip") << ConfigJson::serialize(set) << 32 << "";
        QTest::newRow("16 phones") << ConfigJson::serialize(set, 16) << 16 << "";
        QTest::newRow("broken") << QByteArray("{\"slaveId\": 3,") << 0 << "not valid JSON";
        QTest::newRow("not an object") << QByteArray("[1]") << 0 << "not a JSON object";
        QTest::newRow("stray key")
            << editedJson([](QJsonObject& r) { r["slaveID"] = 1; }) << 0 << "slaveID: unknown key";
        QTest::newRow("slave ID missing")
            << editedJson([](QJsonObject& r) { r.remove("slaveId"); }) << 0 << "slaveId: missing";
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
        QTest::newRow("phone longer than the window's box") << editedJson([](QJsonObject& r) {
            QJsonArray phones = r["phones"].toArray();
            phones[3] = QString(16, u'1');
            r["phones"] = phones;
        }) << 32 << "";
        QTest::newRow("message not text")
            << editedJson([](QJsonObject& r) { setChannel(r, 12, "message", 5); }) << 0
            << "channels[12].message (channel 13): not a string";
        QTest::newRow("message 161")
            << editedJson([](QJsonObject& r) { setChannel(r, 63, "message", QString(161, u'm')); })
            << 32 << "";
        QTest::newRow("message over a record") << editedJson([](QJsonObject& r) {
            setChannel(r, 63, "message", QString(64 * 1024 + 1, u'm'));
        }) << 0 << "channels[63].message (channel 64): 65537 characters, at most 65536";
        QTest::newRow("message 160")
            << editedJson([](QJsonObject& r) { setChannel(r, 63, "message", QString(160, u'm')); })
            << 32 << "";
        QTest::newRow("outside Windows-1252")
            << editedJson([](QJsonObject& r) { setChannel(r, 2, "message", "\u03a9 ohm"); }) << 0
            << "channels[2].message (channel 3): holds a character Windows-1252 lacks";
        QTest::newRow("enabled as text")
            << editedJson([](QJsonObject& r) { setChannel(r, 5, "enabled", "yes"); }) << 0
            << "channels[5].enabled (channel 6): not true or false";
        QTest::newRow("misspelt key")
            << editedJson([](QJsonObject& r) { setChannel(r, 5, "mesage", ""); }) << 0
            << "channels[5].mesage (channel 6): unknown key";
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

    // Record files and JSON through the one loader: what they hold, and the limits refused.
    void document_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("phones");  // 0: refused
        QTest::addColumn<QString>("error");
        const ConfigurationSet set = filled(QStringLiteral("rec"), 4);
        auto broken = [&](const std::function<void(ConfigurationSet&)>& edit) {
            ConfigurationSet copy = set;
            edit(copy);
            return recordFile(copy);
        };
        QTest::newRow("161 records") << recordFile(set) << 32 << "";
        QTest::newRow("145 records") << recordFile(set, 145) << 16 << "";
        QTest::newRow("JSON after blanks") << " \r\n" + ConfigJson::serialize(set) << 32 << "";
        QTest::newRow("ends early") << recordFile(set, 100) << 0
                                    << "Loading stopped at record 101 (the message of channel 42): "
                                       "the file ends early.";
        QTest::newRow("slave ID 40") << broken([](ConfigurationSet& s) { s.slaveId = 40; }) << 0
                                     << "record 1 (the slave ID): outside 0..31";
    }
    void document() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, phones);
        QFETCH(QString, error);
        const ConfigDocument doc = ConfigDocument::parse(bytes);
        QCOMPARE(doc.error, error);
        QCOMPARE(doc.ok, phones != 0);
        if (!doc.ok) return;
        QCOMPARE(doc.phoneCount, phones);
        const ConfigurationSet set = filled(QStringLiteral("rec"), 4);
        QCOMPARE(::differences(set, doc.set, phones), QStringList());
    }

    void differences_data() {
        QTest::addColumn<ConfigurationSet>("right");
        QTest::addColumn<int>("phones");
        QTest::addColumn<QStringList>("lines");
        const ConfigurationSet left = filled(QStringLiteral("a"), 3);
        auto with = [&](const std::function<void(ConfigurationSet&)>& edit) {
            ConfigurationSet copy = left;
            edit(copy);
            return copy;
        };
        QTest::newRow("equal") << left << 32 << QStringList();
        QTest::newRow("every kind, in order")
            << with([](ConfigurationSet& s) {
                   s.channelMessage[11] = "x\"y\r\n";
                   s.channelEnable[11] = s.enabled(11) ? FlagFalse : FlagTrue;
                   s.phoneNo[6] = "";
                   s.slaveId = 5;
               })
            << 32
            << QStringList{"slave-id: 3 -> 5", "phone 7: \"a7\" -> \"\"",
                           "channel 12 enabled: no -> yes",
                           "channel 12 message: \"a 12\" -> \"x\\\"y\\r\\n\""};
        QTest::newRow("phone 20 outside 16")
            << with([](ConfigurationSet& s) { s.phoneNo[19] = "9"; }) << 16 << QStringList();
        QTest::newRow("phone 20 inside 32")
            << with([](ConfigurationSet& s) { s.phoneNo[19] = "9"; }) << 32
            << QStringList{"phone 20: \"a20\" -> \"9\""};
        QTest::newRow("non-ASCII as is")
            << with([](ConfigurationSet& s) { s.channelMessage[0] = "\u00e9\u20ac"; }) << 32
            << QStringList{"channel 1 message: \"a 1\" -> \"\u00e9\u20ac\""};
    }
    void differences() {
        QFETCH(ConfigurationSet, right);
        QFETCH(int, phones);
        QFETCH(QStringList, lines);
        QCOMPARE(::differences(filled(QStringLiteral("a"), 3), right, phones), lines);
    }

    // --- the program ---

    // Everything refused before a port or file is touched (none of these exist).
    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");  // on stdout for 0, stderr otherwise
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "quellix-cli 2.0\nLicense GPL-3.0-or-later";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "quellix-cli verify -p PORT";
        QTest::newRow("ports as JSON") << QStringList{"ports", "--json"} << 0 << "[";
        QTest::newRow("no command") << QStringList{} << 2 << "no command given";
        QTest::newRow("unknown command") << QStringList{"frob"} << 2 << "unknown command 'frob'";
        QTest::newRow("unknown option") << QStringList{"ports", "--frob"} << 2 << "frob";
        QTest::newRow("read without -o") << QStringList{"read", "-p", "/x"} << 2 << "-o FILE";
        QTest::newRow("several ports, no {port}")
            << QStringList{"read", "-p", "/x", "-p", "/y", "-o", "a.txt"} << 2 << "{port}";
        QTest::newRow("same file twice")
            << QStringList{"read", "-p", "/a/x", "-p", "/b/x", "-o", "{port}.txt"} << 2
            << "same file";
        QTest::newRow("no port") << QStringList{"write", "f"} << 2 << "needs -p PORT";
        QTest::newRow("interval 0")
            << QStringList{"verify", "-p", "/x", "f", "--interval", "0"} << 2 << "'0'";
        QTest::newRow("file and sheet both on standard input")
            << QStringList{"write", "-p", "/x", "-", "--sheet", "-"} << 2
            << "FILE and --sheet cannot both be standard input";
        QTest::newRow("--set on verify") << QStringList{"verify", "-p", "/x", "f", "--set", "a=1"}
                                         << 2 << "--set does not apply to verify";
        QTest::newRow("write without file")
            << QStringList{"write", "-p", "/x"} << 2 << "1 file argument, 0 given";
        QTest::newRow("option out of place")
            << QStringList{"show", "f", "--verify"} << 2 << "--verify does not apply to show";
        QTest::newRow("file to ports")
            << QStringList{"ports", "f"} << 2 << "ports takes 0 file arguments, 1 given";
        QTest::newRow("COM3 and COM 3 are one port")
            << QStringList{"read", "-p", "COM3", "-p", "COM 3", "-o", "{port}"} << 2
            << "a port is given twice";
        QTest::newRow("missing value") << QStringList{"read", "-p"} << 2 << "'-p'";
        // A slip gets the name meant; a word far from every name gets none.
        QTest::newRow("swapped letters")
            << QStringList{"raed"} << 2 << "unknown command 'raed'; did you mean 'read'?\n";
        QTest::newRow("capitals") << QStringList{"SHOW"} << 2 << "did you mean 'show'?";
        QTest::newRow("far from all") << QStringList{"frob"} << 2 << "unknown command 'frob'\n";
        QTest::newRow("option letter missing")
            << QStringList{"show", "f", "--verfy"} << 2
            << "unknown option '--verfy'; did you mean '--verify'?\n";
        QTest::newRow("control characters")
            << QStringList{"\x1b[2Jx\ty"} << 2 << "unknown command '\\x1b[2Jx\\x09y'\n";
        QTest::newRow("short option") << QStringList{"ports", "-x"} << 2 << "unknown option '-x'\n";
        QTest::newRow("journal: show and a listing")
            << QStringList{"journal", "--show", "1", "--csv"} << 2 << "takes only -o FILE";
        QTest::newRow("journal: JSON and CSV")
            << QStringList{"journal", "--json", "--csv"} << 2 << "exclude each other";
        QTest::newRow("journal: unknown action")
            << QStringList{"journal", "--action", "erase"} << 2 << "not 'erase'";
        QTest::newRow("journal: not a time")
            << QStringList{"journal", "--since", "yesterday"} << 2 << "not 'yesterday'";
        QTest::newRow("journal: limit 0") << QStringList{"journal", "--limit", "0"} << 2 << "'0'";
        QTest::newRow("journal: sync to a file")
            << QStringList{"journal", "--sync"} << 2 << "sends to a server";
        QTest::newRow("changed-only without a backup")
            << QStringList{"write", "-p", "/x", "f", "--changed-only"} << 2 << "needs --backup";
        QTest::newRow("backup on verify") << QStringList{"verify", "-p", "/x", "f", "--backup"} << 2
                                          << "--backup does not apply to verify";
        QTest::newRow("restore to two ports")
            << QStringList{"restore", "-p", "/x", "-p", "/y", "--from", "1"} << 2 << "one -p PORT";
        QTest::newRow("restore without a record")
            << QStringList{"restore", "-p", "/x"} << 2 << "needs --from ID";
        QTest::newRow("restore from no number")
            << QStringList{"restore", "-p", "/x", "--from", "1x"} << 2
            << "--from takes a record number, not '1x'";
        QTest::newRow("restore without a journal")
            << QStringList{"restore", "-p", "/x", "--from", "1", "--no-journal"} << 2
            << "--no-journal does not apply to restore";
        QTest::newRow("journal option elsewhere")
            << QStringList{"show", "f", "--since", "2026-01-01"} << 2
            << "--since does not apply to show";
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, says);
        const Run run = cli(args);
        QCOMPARE(run.code, code);
        QVERIFY2((code == 0 ? run.out : run.err).contains(says.toUtf8()), run.err + run.out);
        if (code != 2) return;
        // Every usage error reads alike and points at the help; nothing goes to stdout.
        QVERIFY2(run.err.startsWith("quellix-cli: "), run.err);
        QVERIFY2(run.err.endsWith("\nTry 'quellix-cli --help'.\n"), run.err);
        QCOMPARE(run.out, QByteArray());
    }

    // One usage block, named as the program is known rather than where it was built.
    void help() {
        const Run run = cli({"--help"});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.startsWith("Usage:\n  quellix-cli ports  [--json]\n"), run.out);
        QCOMPARE(run.out.count("Usage"), 1);
        QVERIFY2(!run.out.contains(QX_CLI_PATH), run.out);
        for (const char* command : {"read", "write", "verify", "diff", "show"})
            QVERIFY2(run.out.contains(QByteArray("\n  quellix-cli ") + command), command);
        for (const char* option : {"--port PORT", "--output FILE", "--interval MS", "--quiet"})
            QVERIFY2(run.out.contains(option), option);
    }

    void nearestName_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("meant");
        QTest::newRow("swap") << "wirte"
                              << "write";
        QTest::newRow("missing letter") << "verfy"
                                        << "verify";
        QTest::newRow("extra letter") << "shoow"
                                      << "show";
        QTest::newRow("two slips") << "dfif"
                                   << "diff";
        QTest::newRow("three slips") << "xyzrt"
                                     << "";
        QTest::newRow("one letter") << "x"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void nearestName() {
        QFETCH(QString, word);
        QFETCH(QString, meant);
        const QStringList known{"ports", "read", "write", "verify", "diff", "show"};
        QCOMPARE(cli::nearestName(word, known), meant);
    }

    // The window lists the first serial port as "COM 1"; the same names work here.
    void portNames_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("device");
        QTest::newRow("as listed") << "COM 3"
                                   << "/dev/ttyS2";
        QTest::newRow("no blank") << "COM3"
                                  << "/dev/ttyS2";
        QTest::newRow("lower case") << "com12"
                                    << "/dev/ttyS11";
        QTest::newRow("highest") << "COM255"
                                 << "/dev/ttyS254";
        QTest::newRow("no COM 0") << "COM0"
                                  << "COM0";
        QTest::newRow("no COM 256") << "COM 256"
                                    << "COM 256";
        QTest::newRow("two blanks") << "COM  3"
                                    << "COM  3";
        QTest::newRow("a path") << "/dev/pts/4"
                                << "/dev/pts/4";
        QTest::newRow("inside a name") << "xCOM3"
                                       << "xCOM3";
    }
    void portNames() {
        QFETCH(QString, given);
        QFETCH(QString, device);
        QCOMPARE(cli::deviceForPort(given), device);
    }

    // Names from outside reach the messages unchanged, even when they look like placeholders.
    void namesTakenLiterally_data() {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("says");
        QTest::newRow("COM 3") << "COM 3"
                               << "/dev/ttyS2: ";
        QTest::newRow("COM3") << "COM3"
                              << "/dev/ttyS2: ";
        QTest::newRow("placeholder") << "/nonexist/p%1x"
                                     << "/nonexist/p%1x: cannot open: ";
        QTest::newRow("placeholders") << "/nonexist/%2%3"
                                      << "/nonexist/%2%3: cannot open: ";
    }
    void namesTakenLiterally() {
        QFETCH(QString, port);
        QFETCH(QString, says);
        const Run run = cli(fast({"read", "-p", port, "-o", path("out.txt")}));
        // Whatever the port does on this machine, the run fails naming the device.
        QVERIFY2(run.code == 3 || run.code == 4, run.err);
        QVERIFY2(run.err.startsWith(says.toUtf8()), run.err);
        QVERIFY2(run.err.endsWith(QStringLiteral("(exit %1)\n").arg(run.code).toUtf8()), run.err);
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
        run = cli({"show", "-", "--json"}, ConfigJson::serialize(b));
        QCOMPARE(run.out, ConfigJson::serialize(b));

        run = cli({"diff", path("a.txt"), path("b.json")});
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, "phone 2: \"a2\" -> \"99\"\nchannel 64 message: \"a 64\" -> \"new\"\n");
        run = cli({"diff", path("a145.txt"), path("a.txt")});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, "");
        run = cli({"diff", path("a.txt"), path("missing.txt")});
        QCOMPARE(run.code, 5);
        QVERIFY2(run.err.contains("missing.txt: cannot be opened"), run.err);
    }

    // A read saves only what arrived completely; a failed read leaves the old file alone.
    void read_data() {
        QTest::addColumn<QString>("port");  // empty: a simulated unit
        QTest::addColumn<UnitFaults>("faults");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        UnitFaults silent;
        silent.silent = true;
        QTest::newRow("record file") << "" << UnitFaults{} << "out.txt" << 0 << "read, saved to";
        QTest::newRow("json") << "" << UnitFaults{} << "out.json" << 0 << "read, saved to";
        QTest::newRow("silent unit") << "" << silent << "out.txt" << 4 << "no unit answered";
    }
    void read() {
        QFETCH(QString, port);
        QFETCH(UnitFaults, faults);
        QFETCH(QString, output);
        QFETCH(int, code);
        QFETCH(QString, says);
        const ConfigurationSet set = filled(QStringLiteral("unit"), 6);
        if (port.isEmpty()) {
            UnitSimulator* sim = unit(set, faults);
            QVERIFY(sim);
            port = sim->slavePath();
        }
        QVERIFY(writeFile("out.txt", "old"));
        const Run run = cli(fast({"read", "-p", port, "-o", path(output)}));
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(says.toUtf8()), run.err);
        if (code != 0) {
            QCOMPARE(readFile("out.txt"), "old");
            return;
        }
        const ConfigDocument saved = ConfigDocument::load(path(output));
        QVERIFY2(saved.ok, qPrintable(saved.error));
        QCOMPARE(saved.set, set);
    }

    // A read takes seconds; a file it could not save is refused before anything is sent.
    void readOutputCheckedFirst_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing folder") << "no-dir/out.txt"
                                        << "no-dir does not exist";
        QTest::newRow("folder is a file") << "plain/out.txt"
                                          << "plain is not a folder";
        QTest::newRow("output is a folder") << "sub"
                                            << "sub: is a folder";
        QTest::newRow("read-only folder") << "locked/out.txt"
                                          << "locked cannot be written";
    }
    void readOutputCheckedFirst() {
        QFETCH(QString, output);
        QFETCH(QString, says);
        if (QByteArray(QTest::currentDataTag()) == "read-only folder" && ::geteuid() == 0)
            QSKIP("root writes to any folder");
        QVERIFY(writeFile("plain", "x"));
        QVERIFY(QDir(dir.path()).mkpath("sub"));
        QVERIFY(QDir(dir.path()).mkpath("locked"));
        QVERIFY(QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner));
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        const Run run = cli(fast({"read", "-p", sim->slavePath(), "-o", path(output)}));
        QFile::setPermissions(path("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(run.code, 5);
        QVERIFY2(run.err.startsWith("quellix-cli: " + path(output).toUtf8()), run.err);
        QVERIFY2(run.err.contains(says.toUtf8()), run.err);
        QTest::qWait(50);  // anything sent would have arrived by now
        QCOMPARE(sim->received(), QByteArray());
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
    // sent): its backup is shown, compared, verified and written back whole, with a note each
    // time rather than a refusal.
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
        Run run = cli(fast({"read", "-p", source->slavePath(), "-o", backup}));
        QCOMPARE(run.code, 0);
        const QList<QStringList> commands{
            {"show", backup},
            {"diff", backup, backup},
            fast({"verify", "-p", source->slavePath(), backup}),
            fast({"write", "-p", target->slavePath(), backup, "--verify"}),
        };
        for (const QStringList& args : commands) {
            run = cli(args);
            QCOMPARE(run.code, 0);
            QVERIFY2(run.err.contains("backup.cfg: phone 20: 20 characters; the window's editor "
                                      "cuts it to 15 when edited\n"),
                     run.err);
            QVERIFY2(run.err.contains("backup.cfg: channel 38 message: 200 characters; the "
                                      "window's editor cuts it to 160 when edited\n"),
                     run.err);
        }
        QCOMPARE(target->configuration(), onUnit);
        QCOMPARE(ConfigFile::serialize(target->configuration()), readFile("backup.cfg"));
    }

    // JSON on standard input, quiet, with the traffic logged.
    void writeFromStdinWithLog() {
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        const ConfigurationSet set = filled(QStringLiteral("json"), 1, true);
        const Run run =
            cli(fast({"write", "-p", sim->slavePath(), "-", "-q", "--log", path("traffic.log")}),
                ConfigJson::serialize(set));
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

    // Left is the file, right the unit; only what the file holds counts.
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
        QTest::newRow("equal") << recordFile(onUnit) << 0 << QByteArray();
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
        const Run run = cli(fast({"verify", "-p", sim->slavePath(), path("v.cfg")}));
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, out);
        QVERIFY2(run.err.contains(code == 0 ? "equal" : "differences"), run.err);
        // A verify only reads.
        for (const QByteArray& command : sim->commands())
            QVERIFY(command.startsWith('?'));
    }

    // A bad file ends the run before the first byte goes out.
    void badFileSendsNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("file");  // empty: no such file
        QTest::addColumn<QString>("says");
        QTest::newRow("bad JSON") << "write" << editedJson([](QJsonObject& r) {
            setChannel(r, 12, "message", true);
        }) << "channels[12].message (channel 13): not a string";
        QTest::newRow("short record file")
            << "write" << recordFile(filled("x", 1), 30) << "record 31 (the message of channel 7)";
        QTest::newRow("missing file") << "verify" << QByteArray() << "cannot be opened";
    }
    void badFileSendsNothing() {
        QFETCH(QString, command);
        QFETCH(QByteArray, file);
        QFETCH(QString, says);
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        const QString name = QStringLiteral("bad-%1.cfg").arg(QTest::currentDataTag());
        if (!file.isEmpty()) QVERIFY(writeFile(name, file));
        const Run run = cli(fast({command, "-p", sim->slavePath(), path(name)}));
        QCOMPARE(run.code, 5);
        QVERIFY2(run.err.contains(says.toUtf8()), run.err);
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

    // Whatever is wrong with the values is found before a port is opened: exit 2 for --set,
    // 5 for the sheet, naming where.
    void perUnitRefusedFirst_data() {
        QTest::addColumn<QStringList>("options");  // "{sheet}" stands for the sheet's path
        QTest::addColumn<QByteArray>("csv");       // "{A}" stands for the unit's path; empty: none
        QTest::addColumn<int>("records");          // of the file written
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        const QStringList sheet{"--sheet", "{sheet}"};
        QTest::newRow("value the unit cannot hold")
            << QStringList{"--set", "slave-id=32"} << QByteArray() << 161 << 2
            << "--set (\"slave-id\"): \"32\" is not a slave ID; give a whole number 0 to 31";
        QTest::newRow("no equals sign") << QStringList{"--set", "slave-id"} << QByteArray() << 161
                                        << 2 << "--set needs NAME=VALUE, not \"slave-id\"";
        QTest::newRow("phone the file does not hold")
            << QStringList{"--set", "phone.20=1"} << QByteArray() << 145 << 2
            << "--set (\"phone.20\"): {file} holds phone numbers 1-16 only";
        QTest::newRow("unterminated quote")
            << sheet << QByteArray("port,phone.1\n{A},\"1\n") << 161 << 5
            << "{sheet} line 2, column 2: the quote that opens this cell is never closed";
        QTest::newRow("port twice") << sheet << QByteArray("port,phone.1\n{A},1\n{A},2\n") << 161
                                    << 5 << "{sheet} line 3, column 1: port";
        QTest::newRow("port without a row")
            << sheet << QByteArray("port,phone.1\n/dev/ttyUSB9,1\n") << 161 << 5 << "\": no row in";
        QTest::newRow("sheet phone the file does not hold")
            << sheet << QByteArray("port,phone.17\n{A},1\n") << 145 << 5
            << "{sheet} line 2, column 2 (\"phone.17\"): {file} holds phone numbers 1-16 only";
        QTest::newRow("no sheet") << sheet << QByteArray() << 161 << 5
                                  << "{sheet}: cannot be opened";
        QTest::newRow("two sheets") << sheet + sheet << QByteArray("port\n") << 161 << 2
                                    << "--sheet is given more than once";
    }
    void perUnitRefusedFirst() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, csv);
        QFETCH(int, records);
        QFETCH(int, code);
        QFETCH(QString, says);
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString file = path(tag + ".cfg"), sheet = path(tag + ".csv");
        QVERIFY(writeFile(tag + ".cfg", recordFile(filled(QStringLiteral("site"), 2), records)));
        if (!csv.isEmpty())
            QVERIFY(writeFile(tag + ".csv", csv.replace("{A}", sim->slavePath().toUtf8())));
        options.replaceInStrings(QStringLiteral("{sheet}"), sheet);
        const Run run = cli(fast(QStringList{"write", "-p", sim->slavePath(), file} + options));
        QCOMPARE(run.code, code);
        says.replace(QStringLiteral("{sheet}"), sheet).replace(QStringLiteral("{file}"), file);
        QVERIFY2(run.err.contains(says.toUtf8()), run.err);
        QTest::qWait(50);  // anything sent would have arrived by now
        QCOMPARE(sim->received(), QByteArray());
    }

    // One of three units hangs up mid-write: the others finish, the worst code wins.
    void batchWithHangUp() {
        UnitFaults hangUp;
        hangUp.hangUpAfter = 30;
        const ConfigurationSet before = filled(QStringLiteral("unit"), 6);
        UnitSimulator* a = unit(before);
        UnitSimulator* b = unit(before, hangUp);
        UnitSimulator* c = unit(before);
        QVERIFY(a && b && c);
        const ConfigurationSet set = filled(QStringLiteral("file"), 2);
        QVERIFY(writeFile("f.txt", recordFile(set)));
        const Run run = cli(fast({"write", "-p", a->slavePath(), "-p", b->slavePath(), "-p",
                                  c->slavePath(), path("f.txt"), "--verify"}));
        QCOMPARE(run.code, 4);
        QCOMPARE(a->configuration(), set);
        QCOMPARE(c->configuration(), set);
        QVERIFY2(run.err.contains(a->slavePath().toUtf8() + ": written and verified\n"), run.err);
        QVERIFY2(run.err.contains(b->slavePath().toUtf8() + ": the line was lost"), run.err);
        QVERIFY2(run.err.contains("(exit 4)\n"), run.err);
        QVERIFY2(run.err.contains(c->slavePath().toUtf8() + ": written and verified\n"), run.err);
        QVERIFY2(!run.err.contains('\x1b'), run.err);  // no live lines off a terminal
        QCOMPARE(run.out, "");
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
    // pipe as -o, NUL CR in a text, a log that cannot be written.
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
        ConfigurationSet nulCr = filled(QStringLiteral("file"), 2);
        nulCr.channelMessage[4] = QStringLiteral("a") + QChar(0) + QStringLiteral("\rb");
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
        QTest::newRow("read, a double quote as JSON")
            << QStringList{"read", "-p", "PORT", "-o", "FILE.json"} << UnitFaults{} << true
            << QByteArray() << 0 << "read, saved to";
        QTest::newRow("read -o a pipe") << read << UnitFaults{} << false << QByteArray("fifo") << 5
                                        << "exists and is not a regular file";
        QTest::newRow("write, NUL CR in a message")
            << QStringList{"write", "-p", "PORT", "FILE"} << UnitFaults{} << false
            << ConfigJson::serialize(nulCr) << 5
            << "channels[4].message (channel 5): holds NUL followed by CR";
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

    // Once at the unit's own pace.
    void verifyAtRealInterval() {
        const ConfigurationSet set = filled(QStringLiteral("unit"), 6);
        UnitSimulator* sim = unit(set);
        QVERIFY(sim);
        QVERIFY(writeFile("f.json", ConfigJson::serialize(set)));
        const Run run = cli({"verify", "-p", sim->slavePath(), path("f.json")});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.err, sim->slavePath().toUtf8() + ": equal\n");
    }

    // A write with a backup, then a restore of that backup, gives the unit back byte for byte.
    void backupThenRestore() {
        const ConfigurationSet original = filled(QStringLiteral("unit"), 6);
        UnitSimulator* sim = unit(original);
        QVERIFY(sim);
        const QString port = sim->slavePath(), journal = path("restore.sqlite");
        QVERIFY(QDir(dir.path()).mkdir("backups"));
        QVERIFY(writeFile("new.json", ConfigJson::serialize(filled(QStringLiteral("new"), 2))));
        const Run write = cli(fast({"write", "-p", port, path("new.json"), "--backup-dir",
                                    path("backups"), "--journal", journal}));
        QCOMPARE(write.code, 0);
        QVERIFY(sim->configuration() == filled(QStringLiteral("new"), 2));
        const QStringList saved = QDir(path("backups")).entryList(QDir::Files);
        QCOMPARE(saved.size(), 1);
        QVERIFY2(saved[0].startsWith(QFileInfo(port).fileName() + '-'), qPrintable(saved[0]));
        QCOMPARE(readFile("backups/" + saved[0]), ConfigJson::serialize(original));

        const Run list = cli({"journal", "--json", "--journal", journal});
        const QJsonArray records = QJsonDocument::fromJson(list.out).array();
        QCOMPARE(records.size(), 2);  // newest first
        QCOMPARE(records[1]["action"].toString(), "backup");
        QCOMPARE(records[1]["file"].toString(), path("backups/" + saved[0]));
        QCOMPARE(records[1]["sha256"].toString(), journal::fingerprint(original, 32));
        QCOMPARE(records[0]["action"].toString(), "write");
        const QString backupId = QString::number(records[1]["id"].toInteger());

        sim->clearReceived();
        const Run restore = cli(
            fast({"restore", "-p", port, "--from", backupId, "--verify", "--journal", journal}));
        QCOMPARE(restore.code, 0);
        QVERIFY2(restore.err.contains("written and verified"), restore.err);
        QVERIFY(sim->configuration() == original);
        const QJsonArray after =
            QJsonDocument::fromJson(cli({"journal", "--json", "--journal", journal}).out).array();
        QCOMPARE(after.size(), 3);
        QCOMPARE(after[0]["action"].toString(), "restore");
        QCOMPARE(after[0]["verified"].toBool(), true);
        QCOMPARE(after[0]["sha256"].toString(), journal::fingerprint(original, 32));

        // A verify keeps no configuration, so there is nothing to restore from it.
        QVERIFY(cli(fast({"verify", "-p", port, path("new.json"), "--journal", journal})).code ==
                1);
        const QJsonArray newest =
            QJsonDocument::fromJson(
                cli({"journal", "--json", "--limit", "1", "--journal", journal}).out)
                .array();
        const QString verifyId = QString::number(newest[0].toObject()["id"].toInteger());
        sim->clearReceived();
        const Run refused =
            cli(fast({"restore", "-p", port, "--from", verifyId, "--journal", journal}));
        QCOMPARE(refused.code, 5);
        QVERIFY2(refused.err.contains("holds no configuration"), refused.err);
        QVERIFY(sim->commands().isEmpty());
    }

    // After the backup read only what differs goes out; the read-back still checks everything.
    void changedOnly() {
        const ConfigurationSet onUnit = filled(QStringLiteral("unit"), 6);
        UnitSimulator* sim = unit(onUnit);
        QVERIFY(sim);
        ConfigurationSet edited = onUnit;
        edited.phoneNo[0] = QStringLiteral("5550100");
        edited.channelMessage[63] = QStringLiteral("gate");
        QVERIFY(writeFile("edited.cfg", ConfigFile::serialize(edited)));
        const Run run = cli(fast({"write", "-p", sim->slavePath(), path("edited.cfg"), "--backup",
                                  "--changed-only", "--verify"}));
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.contains("written and verified, 2 of 98 settings sent"), run.err);
        QVERIFY(sim->configuration() == edited);
        QStringList commands;
        for (const QByteArray& command : sim->commands())
            commands << QString::fromLatin1(command.left(4));
        QCOMPARE(commands.count("?\r"), 3);  // backup, write and read-back each start with it
        QCOMPARE(commands.filter(QRegularExpression("^&")), (QStringList{"&P00", "&M3F"}));
        QCOMPARE(commands.filter(QRegularExpression("^\\?M")).size(), 2 * 64);
        // The write's record says how few went out.
        const Run list = cli({"journal", "--json", "--action", "write", "--limit", "1"});
        QCOMPARE(list.code, 0);
        const QJsonArray records = QJsonDocument::fromJson(list.out).array();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].toObject()["settingsSent"].toInt(-1), 2);
    }

    // Each unit run leaves one record, and a record gives back what the unit held.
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
                                      {"write", "-p", port, path("other.json"), "--verify"},
                                      {"verify", "-p", "/nonexist/port", path("other.json")}};
        for (const QStringList& args : runs)
            QVERIFY(cli(fast(args) << "--journal" << journal).code >= 0);
        const Run list = cli({"journal", "--json", "--journal", journal});
        QCOMPARE(list.code, 0);
        const QJsonArray records = QJsonDocument::fromJson(list.out).array();
        QCOMPARE(records.size(), 4);
        // Newest first: action, outcome, verified, differences, the unit's configuration.
        const QList<QStringList> want{{"verify", "failed", "false", "0", "none"},
                                      {"write", "done", "true", "0", "other"},
                                      {"verify", "differences", "false", "1", "none"},
                                      {"read", "done", "null", "0", "unit"}};
        for (int i = 0; i < 4; ++i) {
            const QJsonObject record = records[i].toObject();
            const QJsonValue verified = record["verified"];
            const QStringList got{
                record["action"].toString(), record["outcome"].toString(),
                verified.isNull()   ? "null"
                : verified.toBool() ? "true"
                                    : "false",
                QString::number(record["differences"].toInt(-1)),
                record["configuration"].isNull() ? "none"
                : ConfigJson::parse(QJsonDocument(record["configuration"].toObject()).toJson())
                            .set == other
                    ? "other"
                    : "unit"};
            QCOMPARE(got, want[i]);
        }
        QCOMPARE(records[3]["sha256"].toString(), journal::fingerprint(onUnit, 32));
        QCOMPARE(records[3]["file"].toString(), path("got.cfg"));
        QCOMPARE(records[3]["model"].toString(), "QX-ALARM-1");
        QVERIFY(records[0]["reason"].toString().contains("cannot open"));

        // The read's configuration shows as the file it saved does, and saves as JSON.
        const QString readId = QString::number(records[3]["id"].toInteger());
        const Run shown = cli({"journal", "--show", readId, "--journal", journal});
        QCOMPARE(shown.code, 0);
        QCOMPARE(shown.out, cli({"show", path("got.cfg")}).out);
        const QString writeId = QString::number(records[1]["id"].toInteger());
        QCOMPARE(
            cli({"journal", "--show", writeId, "-o", path("back.json"), "--journal", journal}).code,
            0);
        QCOMPARE(ConfigDocument::load(path("back.json")).set, other);
        const Run none = cli(
            {"journal", "--show", records[2]["id"].toVariant().toString(), "--journal", journal});
        QCOMPARE(none.code, 5);
        QVERIFY2(none.err.contains("holds no configuration"), none.err);

        const Run csv =
            cli({"journal", "-p", port, "--action", "verify", "--csv", "--journal", journal});
        QCOMPARE(csv.code, 0);
        const QList<QByteArray> lines = csv.out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);  // header and the one verify on that port
        QVERIFY2(lines[1].startsWith(records[2]["id"].toVariant().toString().toUtf8() + ','),
                 csv.out);
    }

    // With a team's server: the run is recorded there and listed from there.
    void journalOnServer() {
        const QString url = qEnvironmentVariable("QX_TEST_PG_URL");
        if (url.isEmpty()) QSKIP("no test server (QX_TEST_PG_URL)");
        UnitSimulator* sim = unit(filled(QStringLiteral("unit"), 6));
        QVERIFY(sim);
        const QString since = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        const Run read =
            cli(fast({"read", "-p", sim->slavePath(), "-o", path("got.cfg"), "--journal", url}));
        QCOMPARE(read.code, 0);
        QVERIFY2(!read.err.contains("journal"), read.err);
        const Run list =
            cli({"journal", "-p", sim->slavePath(), "--since", since, "--json", "--journal", url});
        QCOMPARE(list.code, 0);
        const QJsonArray records = QJsonDocument::fromJson(list.out).array();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0]["action"].toString(), "read");
        const Run sync = cli({"journal", "--sync", "--journal", url});
        QCOMPARE(sync.code, 0);
        QVERIFY2(sync.err.contains("0 still waiting"), sync.err);
    }

    // A journal that is off or cannot be written never changes how a transfer ends.
    void journalNeverStopsATransfer_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("warning");  // empty: none
        QTest::newRow("turned off")
            << QStringList{"--journal", path("off.sqlite"), "--no-journal"} << "";
        QTest::newRow("cannot be written")
            << QStringList{"--journal", path("got.cfg") + "/j.sqlite"} << "not recorded";
        QTest::newRow("password in the URL")
            << QStringList{"--journal", "postgresql://ann:s3cret@127.0.0.1:1/db"} << "PGPASSWORD";
        QTest::newRow("server away")
            << QStringList{"--journal", "postgresql://ann@127.0.0.1:1/db"} << "cannot be reached";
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
