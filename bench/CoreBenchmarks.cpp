// Word-list reading, a whole test start, the evaluation and the countdown
// text, each beside a baseline on the same bytes: a plain read() plus a
// memchr split into (offset, length) pairs.
#include "AnswerCheck.h"
#include "Countdown.h"
#include "RandomGenerator.h"
#include "TestDraw.h"
#include "TimeFormat.h"
#include "WordList.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// These values index kEndingNames and kEncodingNames, so the order of the enums and of the name
// arrays must match.
enum Ending { LF, CRLF, CR, Mixed };
enum Encoding { Utf8, Cp1250 };
const char *const kEndingNames[] = {"LF", "CRLF", "CR", "mixed"};
const char *const kEncodingNames[] = {"UTF-8", "Windows-1250"};

QTemporaryDir &folder()
{
    // A function-local static is created on first use and removed with its files when the program
    // exits. Every generated list shares this one folder.
    static QTemporaryDir dir;
    return dir;
}

// A list of Czech words with accents, one per line, in the given form.
QString listFile(int lines, Ending ending, Encoding encoding, const char *side = "cz")
{
    // The name encodes side, line count, ending and encoding, so "cz-1000-1-0.dat" is 1,000 lines
    // with CRLF in UTF-8.
    const QString path = folder().filePath(QStringLiteral("%1-%2-%3-%4.dat").arg(QLatin1String(side)).arg(lines)
                                               .arg(int(ending)).arg(int(encoding)));
    // A file already generated is reused by every benchmark and argument set that asks for the
    // same name.
    if (QFile::exists(path))
        return path;
    QString text;
    const char *const ends[] = {"\n", "\r\n", "\r"};
    for (int i = 0; i < lines; ++i) {
        // The "en" side gets the same Czech text and differs only in its file name.
        text += QStringLiteral("slovíčko č. %1").arg(i);
        text += QLatin1String(ending == Mixed ? ends[i % 3] : ends[int(ending)]);
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    if (encoding == Utf8) {
        file.write(text.toUtf8());
    } else {
        // Windows-1250 can encode the accented Czech letters, so the text is written in that
        // single-byte form.
        QStringEncoder encoder("windows-1250");
        file.write(encoder.encode(text));
    }
    return path;
}

struct Span
{
    size_t offset;
    size_t length;
};

// The baseline: read the bytes, split at LF with memchr.
size_t baselineSplit(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    struct stat status {};
    ::fstat(fd, &status);
    std::vector<char> bytes(size_t(status.st_size));
    [[maybe_unused]] const ssize_t read = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    std::vector<Span> spans;
    const char *begin = bytes.data();
    const char *p = begin;
    const char *end = begin + bytes.size();
    // The baseline splits at LF only. A CR-only file therefore comes out as one span, and CRLF
    // spans keep their CR, so this measures raw splitting cost, not the word list's line rules.
    while (const char *lineEnd = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))) {
        spans.push_back({size_t(p - begin), size_t(lineEnd - p)});
        p = lineEnd + 1;
    }
    // A last line without a line end still counts.
    if (p < end)
        spans.push_back({size_t(p - begin), size_t(end - p)});
    benchmark::DoNotOptimize(spans.data());
    return spans.size();
}

int maxLines()
{
    // Setting the variable to, say, 100000 skips the million-line cases. A value toInt cannot
    // parse gives 0, which skips every size.
    const QByteArray limit = qgetenv("BRELANO_BENCH_MAX_LINES");
    return limit.isEmpty() ? 1'000'000 : limit.toInt();
}

void ReadList(benchmark::State &state)
{
    const auto ending = Ending(state.range(1));
    const auto encoding = Encoding(state.range(2));
    const QString path = listFile(int(state.range(0)), ending, encoding);
    qsizetype overhead = 0;
    qsizetype entries = 0;
    for (auto _ : state) {
        const WordList list = WordList::readFile(path);
        // The overhead and count kept are those of the last iteration.
        overhead = list.overheadBytes();
        entries = list.count();
        benchmark::DoNotOptimize(entries);
    }
    // max with 1 avoids dividing by zero for an empty list.
    state.counters["overhead_bytes_per_entry"] = double(overhead) / double(std::max<qsizetype>(entries, 1));
    state.SetLabel(std::string(kEndingNames[ending]) + " " + kEncodingNames[encoding]);
    // Bytes processed are iterations × file size, so the report shows throughput.
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(path).size());
}

void BaselineSplit(benchmark::State &state)
{
    const auto ending = Ending(state.range(1));
    const auto encoding = Encoding(state.range(2));
    const QString path = listFile(int(state.range(0)), ending, encoding);
    for (auto _ : state)
        benchmark::DoNotOptimize(baselineSplit(path));
    state.SetLabel(std::string(kEndingNames[ending]) + " " + kEncodingNames[encoding]);
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(path).size());
}

void listArguments(benchmark::internal::Benchmark *benchmark)
{
    // This gives 3 sizes × 4 endings × 2 encodings = 24 argument sets, fewer when capped.
    for (int lines : {1'000, 100'000, 1'000'000}) {
        if (lines > maxLines())
            continue;
        for (int ending : {LF, CRLF, CR, Mixed})
            for (int encoding : {Utf8, Cp1250})
                benchmark->Args({lines, ending, encoding});
    }
}

struct Rows : TestRows
{
    // Rows arrive numbered 1–10 and are stored at row − 1.
    QString questions[kTestRowCount];
    QString answers[kTestRowCount];
    void setQuestion(int row, const QString &word) override { questions[row - 1] = word; }
    void setCorrectAnswer(int row, const QString &word) override { answers[row - 1] = word; }
};

// A test start: both lists read anew, ten rows drawn.
void TestStart(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const QString czech = listFile(lines, LF, Utf8, "cz");
    const QString foreign = listFile(lines, LF, Utf8, "en");
    // The generator is made once, so its state carries over from one draw to the next.
    RandomGenerator generator;
    Rows rows;
    for (auto _ : state) {
        const WordList czechList = WordList::readFile(czech);
        const WordList foreignList = WordList::readFile(foreign);
        drawTestRows(czechList, foreignList, Direction::CzechToForeign, generator, rows);
        benchmark::DoNotOptimize(rows.answers[9].size());
    }
}

void BaselineTestStart(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const QString czech = listFile(lines, LF, Utf8, "cz");
    const QString foreign = listFile(lines, LF, Utf8, "en");
    for (auto _ : state) {
        benchmark::DoNotOptimize(baselineSplit(czech));
        benchmark::DoNotOptimize(baselineSplit(foreign));
    }
}

void testStartArguments(benchmark::internal::Benchmark *benchmark)
{
    for (int lines : {1'000, 1'000'000})
        if (lines <= maxLines())
            benchmark->Arg(lines);
}

void Evaluation(benchmark::State &state)
{
    // The typed answers cover upper case, a trailing blank, č written as c plus a combining caron,
    // and an empty row set against "kniha".
    const QString typed[kTestRowCount] = {QStringLiteral("PES"), QStringLiteral("KOČKA"), QStringLiteral("dům"), QStringLiteral("škola "), QStringLiteral("c\u030Caj"),
                                          QStringLiteral("jablko"), QStringLiteral(""), QStringLiteral("ŘEKA"), QStringLiteral("slunce"), QStringLiteral("přítel")};
    const QString correct[kTestRowCount] = {QStringLiteral("pes"), QStringLiteral("kočka"), QStringLiteral("dům"), QStringLiteral("škola"), QStringLiteral("čaj"),
                                            QStringLiteral("jablko"), QStringLiteral("kniha"), QStringLiteral("řeka"), QStringLiteral("slunce"), QStringLiteral("přítel")};
    for (auto _ : state) {
        int errors = 0;
        for (int row = 0; row < kTestRowCount; ++row)
            errors += answersMatch(typed[row].toUpper(), correct[row]) ? 0 : 1;
        benchmark::DoNotOptimize(gradeForErrors(errors));
    }
}

void RemainingTimeText(benchmark::State &state)
{
    const TimeFormat format;
    // 299,000 ms divided by 86,400,000 ms per day is 4 min 59 s expressed in days.
    double remaining = 299'000 / 86'400'000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(remainingTimeStatusText(remaining, format));
        // Each step removes 1e-9 day, about 86.4 µs, so every iteration formats a slightly
        // different value.
        remaining -= 1e-9;
    }
}

} // namespace

BENCHMARK(ReadList)->Apply(listArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineSplit)->Apply(listArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(TestStart)->Apply(testStartArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineTestStart)->Apply(testStartArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(Evaluation)->Unit(benchmark::kMicrosecond);
BENCHMARK(RemainingTimeText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
