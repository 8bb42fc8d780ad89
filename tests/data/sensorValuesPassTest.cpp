// Passes over the receive queue: test, count, log, parse; the line-rate tick.
#include <QDir>
#include <QFile>
#include <QTimer>
#include <stdexcept>
#include <utility>

#include "data/logFileWriter.h"
#include "data/logging.h"
#include "liveDataFixture.h"

namespace {

// The two payloads differ in DIR (45 against 90), so directionOf shows which line was parsed last.
const QByteArray Payload1 = "Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,";
const QByteArray Payload2 = "Q,090,004.00,1000.0,050.0,+022.00,+009.00,+12.1,0001,";

// The last character flips from '0' to '1', and any other character becomes '0', so the result
// always differs from the line that queued built.
QString badChecksum(const QByteArray& payload) {
    QString line = queued(payload);
    line[line.size() - 1] = line.at(line.size() - 1) == u'0' ? u'1' : u'0';
    return line;
}

QByteArray readAll(const QString& name) {
    QFile file(name);
    // A file that cannot be opened yields a marker text, so a later comparison fails with a
    // readable value.
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

class Passes : public LiveData {
protected:
    void SetUp() override {
        LiveData::SetUp();
        useProfile(SensorProfiles::presetWind());
        logPath = dir.filePath(QStringLiteral("run.log"));
    }
    // This returns -1 when DIR has no valid value, which lets the tests compare a single number.
    double directionOf(TfrmSensorValues& store) {
        double value = -1;
        return store.GetDir(value) == ERR_NONE ? value : -1;
    }

    // This is the receive queue the store pops from. Tests fill lines.lines and may hook each pop
    // through onPop.
    QueuedLines lines;
    QString logPath;
};

TEST_F(Passes, BadChecksumEndsThePassAndTheLineBehindWaits) {
    logTo(logPath, false);
    auto store = makeStore(&lines);
    lines.lines = {queued(Payload1), badChecksum(Payload2), queued(Payload2)};

    announce(store.get());
    // The bad line was taken off the queue but not counted, so the count stays at the one good
    // line.
    EXPECT_EQ(store->GetLineNumber(), 1);
    EXPECT_EQ(directionOf(*store), 45);
    ASSERT_EQ(lines.lines.size(), 1u);  // the line behind the bad one waits

    announce(store.get());
    EXPECT_EQ(store->GetLineNumber(), 2);
    EXPECT_EQ(directionOf(*store), 90);
    EXPECT_TRUE(lines.lines.empty());

    // Only the two good lines were logged and counted.
    EXPECT_EQ(readAll(logPath),
              "Header\r\n" + SimSensor::frame(Payload1) + SimSensor::frame(Payload2));
    store->TimerDataRateTimer();
    // The rate is the lines counted over the eight-second period: two good lines give 2 / 8 =
    // 0.25.
    EXPECT_DOUBLE_EQ(store->GetDataRate(), 2 / 8.0);
}

TEST_F(Passes, ShortLineIsCountedAndLoggedButLeavesEverythingInvalid) {
    logTo(logPath, false);
    auto store = makeStore(&lines);
    const QString shortLine = queued("Q,045,002.31,1013.2,045.0,+021.30,+008.90,0000,");
    lines.lines = {queued(Payload1), shortLine};
    announce(store.get());
    // The short line is counted and written raw with CRLF, yet its field-count failure leaves even
    // Payload1's values invalid.
    EXPECT_EQ(store->GetLineNumber(), 2);
    EXPECT_TRUE(store->IsLoggingOk());
    for (const ReportFieldDescriptor& row : reportFieldTable) {
        EXPECT_FALSE(store->Values().isValid(row.field)) << row.keyword;
    }
    EXPECT_EQ(readAll(logPath),
              "Header\r\n" + SimSensor::frame(Payload1) + shortLine.toLatin1() + "\r\n");
    store->TimerDataRateTimer();
    // Both lines count toward the rate, giving 2 / 8.
    EXPECT_DOUBLE_EQ(store->GetDataRate(), 2 / 8.0);
}

TEST_F(Passes, RateTickWithoutLinesMakesEveryGetterStale) {
    useFormat("NODE,DIR,SPEED,W-AXIS,PRECIPS,ZORIENT,USERINF,STATUS,DIG1,CHECK",
              "-,-,MS,MS,-,-,-,-,-,-");
    auto store = makeStore(&lines);
    for (int i = 0; i < 5; ++i) {
        // This splits into ten pieces for the ten keywords, with USERINF and CHECK empty.
        lines.lines.push_back(queued("Q,045,002.31,-0.5,Y,1,,OK,3,"));
    }
    announce(store.get());
    ASSERT_EQ(store->GetLineNumber(), 5);
    double value = -1;
    FieldUnit unit;
    ASSERT_EQ(store->GetWAxis(value, unit), ERR_NONE);
    // The rate stays 0 until the first tick of the timer.
    EXPECT_DOUBLE_EQ(store->GetDataRate(), 0.0);  // no tick yet

    // A period with lines keeps the values.
    store->TimerDataRateTimer();
    // Five lines in one period give 5 / 8 = 0.625.
    EXPECT_DOUBLE_EQ(store->GetDataRate(), 5 / 8.0);
    EXPECT_EQ(store->GetWAxis(value, unit), ERR_NONE);

    // A period without any makes every getter answer 17.
    store->TimerDataRateTimer();
    EXPECT_DOUBLE_EQ(store->GetDataRate(), 0.0);
    for (const ReportFieldDescriptor& row : reportFieldTable) {
        EXPECT_FALSE(store->Values().isValid(row.field)) << row.keyword;
    }
    value = -1;
    bool yes = false;
    QString text = QStringLiteral("untouched");
    EXPECT_EQ(store->GetWAxis(value, unit), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetDir(value), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetPrecipS(yes), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetZOrient(text), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetUserInf(text), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetDigital(0, value, unit), ERR_NO_VALID_VALUE);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(text, QStringLiteral("untouched"));

    // The next line brings them back.
    lines.lines.push_back(queued("Q,045,002.31,-0.5,Y,1,,OK,3,"));
    announce(store.get());
    EXPECT_EQ(store->GetDir(value), ERR_NONE);
}

TEST_F(Passes, RateTimerRunsEveryEightSecondsFromCreation) {
    auto store = makeStore(&lines);
    ASSERT_NE(store->TimerDataRate, nullptr);
    EXPECT_TRUE(store->TimerDataRate->isActive());
    // The timer is started when the store is built, with an 8000 ms interval.
    EXPECT_EQ(store->TimerDataRate->interval(), 8000);
}

TEST_F(Passes, UnwritableLogGives25AndLoggingNotOk) {
    // A plain file named "file" makes "file/run.log" impossible to create, just as a missing
    // directory does for the first path.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString& path : {dir.filePath(QStringLiteral("missing/run.log")),
                                dir.filePath(QStringLiteral("file/run.log"))}) {
        SCOPED_TRACE(path.toStdString());
        logTo(path);
        auto store = makeStore(&lines);
        // A failed write gives ERR_LOG_WRITE_FAILED, yet the pass still parses the line.
        EXPECT_EQ(store->Logging()->WriteLogLine(queued(Payload1)), ERR_LOG_WRITE_FAILED);
        lines.lines = {queued(Payload1)};
        announce(store.get());
        EXPECT_FALSE(store->IsLoggingOk());
        EXPECT_EQ(directionOf(*store), 45);  // still parsed
    }
}

TEST_F(Passes, LoggingOkFollowsTheLastWrite) {
    // Without logTo, logging is off. IsLoggingOk is then false, and a direct write answers
    // ERR_LOGGING_DISABLED.
    auto store = makeStore(&lines);  // logging off (the preset)
    lines.lines = {queued(Payload1)};
    announce(store.get());
    EXPECT_FALSE(store->IsLoggingOk());
    EXPECT_EQ(directionOf(*store), 45);
    EXPECT_EQ(store->Logging()->WriteLogLine(queued(Payload1)), ERR_LOGGING_DISABLED);

    logTo(logPath);
    auto logging = makeStore(&lines);
    lines.lines = {queued(Payload1)};
    announce(logging.get());
    EXPECT_TRUE(logging->IsLoggingOk());
    // With logging on, the first file is created at the numbered path with index 0.
    EXPECT_TRUE(QFile::exists(LogFileWriter::numberedPath(logPath, 0)));
}

// A reader of a digital input that adds up what it reads, once per line.
struct SummingReader {
    double total = 0;
    std::int64_t lastLine = -1;
    void tick(const TfrmSensorValues& store) {
        double count = 0;
        FieldUnit unit;
        if (store.GetDigital(0, count, unit) != ERR_NONE) return;
        // The line number is the same across ticks until a new line is parsed, so only the first
        // tick after each line adds to the total.
        if (store.GetLineNumber() == lastLine) return;
        lastLine = store.GetLineNumber();
        total += count;
    }
};

TEST_F(Passes, EveryReaderOfADigitalInputSeesTheLinesCount) {
    useProfile(SensorProfiles::substitutedInputs());
    auto store = makeStore(&lines);
    lines.lines = {queued("Q,045,010,+21.0,1.5,2.5,3,0000,")};
    announce(store.get());

    SummingReader rain;
    for (int tick = 0; tick < 4; ++tick) {
        for (int panel = 0; panel < 2; ++panel) {
            double count = -1;
            FieldUnit unit;
            ASSERT_EQ(store->GetDigital(0, count, unit), ERR_NONE);
            // Reading the digital input does not consume it, so both panels see 3 on every tick.
            EXPECT_EQ(count, 3) << "tick " << tick << " panel " << panel;
            EXPECT_EQ(unit.measurement, QStringLiteral("RAIN"));
        }
        rain.tick(*store);
    }
    EXPECT_EQ(rain.total, 3);

    lines.lines = {queued("Q,045,010,+21.0,1.5,2.5,2,0000,")};
    announce(store.get());
    double count = -1;
    FieldUnit unit;
    ASSERT_EQ(store->GetDigital(0, count, unit), ERR_NONE);
    EXPECT_EQ(count, 2);
    rain.tick(*store);
    rain.tick(*store);
    // The second line adds its 2 once, despite the two ticks: 3 + 2 = 5.
    EXPECT_EQ(rain.total, 5);
}

TEST_F(Passes, AnAnnouncementDuringAPassRunsAfterIt) {
    // The receive thread announces the next line while the pass runs, or a
    // caller asks for a pass directly.
    const std::pair<const char*, std::function<void(TfrmSensorValues&)>> entries[] = {
        {"announced",
         [](TfrmSensorValues& store) {
             // Posting the line event and pumping events inside onPop asks for a pass while the
             // first pass is still popping.
             QCoreApplication::postEvent(&store, new QEvent(WM_LINE_RECEIVED));
             QCoreApplication::processEvents();
         }},
        {"called", [](TfrmSensorValues& store) { store.ProcessRx(); }},
    };
    for (const auto& [name, enter] : entries) {
        SCOPED_TRACE(name);
        auto store = makeStore(&lines);
        // This is cleared before each entry, so the check below reflects only this run.
        lines.nestedPass = false;
        lines.lines = {queued(Payload1), badChecksum(Payload2), queued(Payload2)};
        bool entered = false;
        // Only the first pop re-enters, which keeps the hook from recursing on the pass it starts.
        lines.onPop = [&](const QString&) {
            if (entered) return;
            entered = true;
            enter(*store);
        };
        announce(store.get());
        EXPECT_FALSE(lines.nestedPass);
        // The first pass ended at the bad line; the pass asked for during it
        // took the line behind.
        EXPECT_EQ(store->GetLineNumber(), 2);
        EXPECT_EQ(directionOf(*store), 90);
        EXPECT_TRUE(lines.lines.empty());
        // The nested request ran only after the outer pass stopped at the bad line, and it took
        // Payload2.
        EXPECT_FALSE(store->IsProcessing());
    }
}

TEST_F(Passes, AnErrorInAPassIsShownAndTheNextPassRuns) {
    auto store = makeStore(&lines);
    lines.lines = {queued(Payload1), queued(Payload2)};
    lines.onPop = [](const QString& line) {
        // Popping the second line throws, which ends the pass with the exception.
        if (line.contains(u"090")) throw std::runtime_error("queue broken");
    };
    announce(store.get());
    // The exception's text is shown in exactly one message box, and the processing flag is cleared
    // again.
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("queue broken"));
    EXPECT_FALSE(store->IsProcessing());

    // With the hook removed, the following pass runs normally and parses Payload2.
    lines.onPop = nullptr;
    lines.lines = {queued(Payload2)};
    announce(store.get());
    EXPECT_EQ(directionOf(*store), 90);
}

}  // namespace
