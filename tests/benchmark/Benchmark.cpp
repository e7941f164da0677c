// Measures the real window on the bench line and prints each figure beside its goal.
// Needs an X display with a window manager; ./benchmark provides one.

#include "console/Program.h"
#include "engine/Serialclasses.h"
#include "tests/benchmark/BareClient.h"
#include "tests/desktop/Driver.h"
#include "tests/desktop/RunningProgram.h"

#include <cstdio>
#include <fstream>

using namespace std::chrono_literals;

namespace {

using TSamples = std::vector<double>;

constexpr int PollCount = 100;
constexpr int WriteCount = 50;

// The two larger jobs both bring 250 bytes of data in a 255-byte reply, which takes about 44 ms at
// 57600 baud with ten bits to the byte.
constexpr TPollJob Jobs[] = {
    {"10 registers at 9600 baud", 9600, false, 10},
    {"125 registers at 57600 baud", 57600, false, 125},
    {"2000 coils at 57600 baud", 57600, true, 2000},
};

double Milliseconds(TClock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double TimeOf(const std::function<void()>& work)
{
    const auto start = TClock::now();
    work();
    return Milliseconds(TClock::now() - start);
}

// Takes the nearest rank, rounded up: for 98 samples and 95 percent, (9310 + 99) / 100 is 94, so
// the 94th smallest is returned. With no samples the index wraps round and at() throws.
double Percentile(TSamples samples, int percent)
{
    std::ranges::sort(samples);
    return samples.at((samples.size() * percent + 99) / 100 - 1);
}

// Small values keep two decimals and others none, so 1.234 becomes "1.23" and 70.6 becomes "71".
QString Figure(double value, const char* unit)
{
    return QString::number(value, 'f', value < 10 ? 2 : 0) + unit;
}

QString Share(std::ptrdiff_t part, int whole)
{
    return QString("%1 of %2").arg(part).arg(whole);
}

void Print(const QString& name, const QString& measured = {}, const QString& goal = {},
           const QString& bare = {})
{
    const QString row =
        name.leftJustified(48) + measured.leftJustified(14) + goal.leftJustified(10) + bare;
    std::puts(qPrintable(row));
    // Without the flush, rows would sit in the buffer until the end whenever the output goes to a
    // pipe or a file.
    std::fflush(stdout);
}

// Nothing here catches the exception, so a failed step ends the run instead of leading to a figure
// measured in the wrong state.
void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the window did not get as far as expected");
}

// Waits in an event loop, not in a sleep, so that the window's timers, queued signals and painting
// go on meanwhile.
void Idle(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits from 0 to one millisecond less than `longest`, which must be above zero. The fixed seed
// gives the same series of delays in each run.
void IdleUpTo(std::chrono::milliseconds longest)
{
    static std::minstd_rand random(1);
    Idle(std::chrono::milliseconds(random() % longest.count()));
}

void Open(const TPollJob& job)
{
    Paste(frmInitialParameters->cbBaudRate, QString::number(job.BaudRate));
    Paste(frmVN->edtFAScanRate, QString::number(ScanRate.count()));
    Paste(frmVN->edtScanRate, QString::number(ScanRate.count()));
    Paste(frmVN->edtMdLength, QString::number(job.Quantity));
    // Item 0 reads coils and item 2 holding registers, the same two reads that the bare client
    // makes.
    Choose(frmVN->cbMdFunction, job.Coils ? 0 : 2);
    Choose(frmVN->cbFormat, 0);
    Click(frmVN->tbOpenPort);
    Require(frmVN->tbClosePort->isEnabled());
}

/// The first period is left out: the first poll goes out on a tick that was left over.
QString PeriodError(const TLineLog& log)
{
    TSamples errors;
    for (std::size_t poll = 2; poll < log.Requests.size(); ++poll) {
        const auto period = log.Requests[poll].Arrival - log.Requests[poll - 1].Arrival;
        errors.push_back(std::abs(Milliseconds(period - ScanRate)));
    }
    return Figure(Percentile(errors, 95), " ms");
}

/// Takes the time from each reply's last byte until the grid has been painted with its values.
class TLatencyMeter : public QObject {
public:
    // The line must outlive the meter, because the connection keeps a reference to it.
    explicit TLatencyMeter(const TLine& line)
    {
        connect(frmVN->vleModbusView->model(), &QAbstractItemModel::dataChanged, this,
                [this, &line] { unpainted = line.Log().LastReplyEnd; });
        frmVN->vleModbusView->viewport()->installEventFilter(this);
    }

    TSamples Samples;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && unpainted) {
            // The filter sees the paint event before the viewport does, so the clock is read in a
            // zero timer, which fires once the painting is over. Emptying `unpainted` here gives
            // one sample for each update and none for a repaint without new values.
            QTimer::singleShot(0, this, [this, since = *std::exchange(unpainted, {})] {
                Samples.push_back(Milliseconds(TClock::now() - since));
            });
        }
        return false;
    }

    std::optional<TClock::time_point> unpainted;
};

void MeasurePolling(const TPollJob& job)
{
    const TLine line;
    Click(frmVN->btnRebClear);
    Open(job);
    // Lets a tick pass before polling starts, so the first poll finds one waiting. That is why
    // PeriodError skips the first period.
    Require(AwaitTicks(frmVN->tmrPoll, 1));
    Click(frmVN->btnMdPoll);
    const TLatencyMeter latency(line);
    // The limit is 60 s, twice the 30 s that 100 polls should take.
    Require(Await([&] { return line.Log().Replies == PollCount; }, 2 * PollCount * ScanRate));
    Idle(ScanRate * 2 / 3); // long enough for the last verdict, and no further poll
    Click(frmVN->tbClosePort);

    // The bare client runs after the window has closed its port and on a line of its own, so
    // neither the load nor the log of one run touches the other's.
    const TLine bareLine;
    const int accepted = PollWithBareClient(bareLine, job, PollCount);

    Print(job.Name);
    Print("  good replies shown as valid",
          Share(std::ranges::count(MonitorColors(), clBlack), line.Log().Replies), "all",
          Share(accepted, bareLine.Log().Replies));
    Print("  error of the poll period, 95th percentile", PeriodError(line.Log()), "5 ms",
          PeriodError(bareLine.Log()));
    Print("  last byte to grid, median", Figure(Percentile(latency.Samples, 50), " ms"), "70 ms");
    Print("  last byte to grid, 95th percentile", Figure(Percentile(latency.Samples, 95), " ms"),
          "170 ms");
}

void MeasureWrites()
{
    const TLine line;
    Open(Jobs[0]);
    Click(frmVN->btnMdPoll);
    DoubleClickCell(0);

    int arrived = 0;
    // Each value differs from the one before, and the first from the zero that a new slave holds,
    // so finding it in register 1 proves that this very write arrived.
    for (std::uint16_t value = 1; value <= WriteCount; ++value) {
        Paste(frmWriteValue->edtValue, QString::number(value));
        // A random delay of up to three scan periods makes the writes fall at different points of
        // the poll cycle.
        IdleUpTo(3 * ScanRate);
        Click(frmWriteValue->Button2);
        arrived +=
            Await([&] { return line.Slave.Get(TTable::HoldingRegisters, 1, 1)[0] == value; }, 3s);
    }
    Click(frmWriteValue->btnWriteCancel);
    Click(frmVN->tbClosePort);
    Print("writes that reach the slave while polling", Share(arrived, WriteCount), "all");
    // Two requests that arrive in one piece look merely garbled, so every lost one counts.
    Print("  collisions on the line meanwhile", QString::number(line.Log().Lost), "none");
}

void MeasureClosing()
{
    QAbstractButton* const idle = frmVN->btnRebClear;
    const std::pair<QAbstractButton*, TCondition> states[] = {
        {idle, TCondition::Sound},
        {frmVN->btnMdPoll, TCondition::Sound},
        {frmVN->btnSndCnt, TCondition::Sound},
        {frmVN->btnStartFA, TCondition::Silent},
        {frmVN->btnMdPoll, TCondition::Noisy},
        {frmVN->btnMdPoll, TCondition::Babbling},
        {frmVN->btnMdPoll, TCondition::Stalled},
        {frmVN->btnMdPoll, TCondition::Gone},
    };
    TSamples times;
    for (const auto& [command, condition] : states) {
        for (int round = 0; round < 3; ++round) {
            // Each round gets a new line, because the condition set below would spoil the next
            // opening. It is set after Open, so that the port always opens on a sound line.
            TLine line;
            Open(Jobs[0]);
            line.SetCondition(condition);
            Click(command);
            Idle(ScanRate);
            // The extra random wait spreads the closings over a whole scan period. Three rounds in
            // eight states give 24 times, of which the worst is reported.
            IdleUpTo(ScanRate);
            times.push_back(TimeOf([] { Click(frmVN->tbClosePort); }));
        }
    }
    Print("\"Close Port\", slowest of eight states", Figure(std::ranges::max(times), " ms"),
          "150 ms");
}

/// The median time to add a line to a monitor of that length, and to paint it.
double MonitorLineTime(int lines)
{
    const QString text = "[01][03][00][00][00][0A][C5][CD]";
    TRichEdit* monitor = frmVN->richRead;
    // The monitor has to be on the visible page, since a hidden widget is not painted.
    TurnTo(monitor);
    monitor->clear();
    while (monitor->blockCount() < lines)
        monitor->AddLine(text, clBlue);
    Idle(200ms);

    TSamples times;
    for (int round = 0; round < 50; ++round) {
        times.push_back(TimeOf([&] {
            monitor->AddLine(text, clBlue);
            // repaint() paints before it returns, while update() would leave the painting to the
            // event loop, outside the measured time.
            monitor->viewport()->repaint();
        }));
        Idle(10ms);
    }
    return Percentile(times, 50);
}

void MeasureMonitor()
{
    // The goal is a ratio, so it does not depend on the speed of the machine: if 100 lines take
    // 0.20 ms, 100,000 may take 0.30 ms.
    const double few = MonitorLineTime(100);
    Print("a monitor line at 100,000 lines, against 100",
          Figure(MonitorLineTime(100'000) / few, " times"), "1.5 times");
    Click(frmVN->btnRebClear);
}

void MeasureLongGrid()
{
    // The quantity goes straight into the request, so the time covers the rebuilding, filling and
    // painting but no handling of typed text.
    ModbusRequest->ReadQuantity = 65536;
    ValueSource = vsZeros;
    TurnTo(frmVN->vleModbusView);
    const double time = TimeOf([] {
        const TMonitorLock lock;
        RebuildValueRows();
        ShowValues();
        frmVN->repaint();
    });
    Print("building and filling 65,536 grid rows", Figure(time, " ms"));
}

// Gives the processor time that all threads of the process have used since it began, so a caller
// needs the difference of two readings.
TClock::duration ProcessorTime(qint64 process)
{
    clockid_t clock{};
    timespec used{};
    Require(clock_getcpuclockid(static_cast<pid_t>(process), &clock) == 0 &&
            clock_gettime(clock, &used) == 0);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

double ResidentMegabytes(qint64 process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:")
            status >> kibibytes;
    }
    // The kernel gives this figure in units of 1024 bytes, so 78125 becomes 80 MB. If the entry is
    // not found, the result is 0.
    return kibibytes * 1024 / 1e6;
}

void MeasureOwnProcess()
{
    const TLine line;
    std::optional<TRunningProgram> tolvex;
    TSamples starts;
    for (int round = 0; round < 5; ++round) {
        // The previous program is ended before the clock starts, so its shutdown is not counted.
        // The fifth one stays alive for the measurements below.
        tolvex.reset();
        starts.push_back(TimeOf([&] { tolvex.emplace(); }));
    }

    tolvex->Activate("Tolvex 1.1");
    // The widgets named here belong to this process, while the program under test runs in another,
    // so they can only tell which control is meant.
    tolvex->Click(frmVN->edtScanRate);
    tolvex->Press({"ctrl+a", "3", "0", "0"});
    tolvex->Click(frmVN->tbOpenPort);
    tolvex->Click(frmVN->btnMdPoll);
    Require(Await([&] { return line.Log().Replies > 3; }));

    const auto before = ProcessorTime(tolvex->ProcessID());
    // The share is taken of the time that really passed: 400 ms used in 20,000 ms is 2%.
    const double elapsed = TimeOf([] { Idle(20s); });
    const double used = Milliseconds(ProcessorTime(tolvex->ProcessID()) - before);
    // The division gives 66 whole periods, so more than 66 replies must be in. Otherwise polling
    // had faltered and the low load would mean nothing.
    Require(line.Log().Replies > 20s / ScanRate);

    Print("processor time while polling", Figure(100 * used / elapsed, "% core"), "2%");
    Print("start to first window, median of 5", Figure(Percentile(starts, 50), " ms"), "300 ms");
    Print("resident memory while polling", Figure(ResidentMegabytes(tolvex->ProcessID()), " MB"),
          "80 MB");
}

} // namespace

int main(int argc, char* argv[])
{
    CreateSerialObjects();
    const QApplication application(argc, argv);
    const TProgram program;
    // Simulated typing needs an active window, so nothing is measured before that.
    Require(QTest::qWaitForWindowActive(frmVN));

    Print("at a scan rate of 300 ms", "Tolvex", "goal", "bare libmodbus");
    for (const TPollJob& job : Jobs)
        MeasurePolling(job);
    MeasureWrites();
    MeasureClosing();
    MeasureMonitor();
    MeasureLongGrid();
    MeasureOwnProcess();
}
