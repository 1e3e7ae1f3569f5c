// The whole run of the real program, as a student starts it, per record mode
// and source file: one child process per measurement, driven by console
// input (menu item 1, the file name, Enter, 123), reading, checking,
// linking, writing both dump files and running the program. The child's CPU
// time (user + system) and peak resident memory come from wait4.
//
//   whole_run_bench --sources DIR [--binary PATH] [--reference PATH]
//                   [--modes WP,NWW,NaW,AP,NA,NH] [--files big,multi10,...]
//                   [--repeat N | --pairs N] [--no-growth] [--no-small]
//
// DIR holds the files that `make_sources.py DIR` writes (nop*, lad*, big,
// multi10, nh_*). Without --files the matrix is: every nop* and lad* file,
// big and multi10 in WP, NWW, NaW, AP and NA, and the nh_* files in NH.
// --binary is the program to measure (default: the Orvane beside the bench's
// own folder, i.e. build/Orvane). --reference measures a second binary on the
// same matrix in the same session (e.g. one built from an earlier commit) and
// prints the ratio of each figure; both are run alternately per cell.
// --repeat N keeps the smallest CPU time of N runs (default 1).
// --pairs N (with --reference) runs the two binaries N times per cell in
// interleaved pairs (the order swapped from pair to pair), each in a folder
// of its own kept from run to run, so that the dumps are replaced as a
// student's are; a cell shows the medians of wall time, CPU time, minor page
// faults and peak memory, and the median of the pairs' ratios; it
// prints only that table. Run it pinned to one core (taskset -c N): the
// children keep the pinning.
//
// Besides the table it prints:
//  - growth: CPU time per source line of lad* and nop* at 7,500, 15,000 and
//    30,000 lines, and the ratio of the per-line time at 30,000 to 7,500;
//  - small: the link time of a 10-line program as the program prints it in
//    its time line, "(read, assemble, link) msec", per mode (the best of 20).
// A run that does not reach "Successfully Assembled!" is reported as FAIL.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Figures {
    bool ok = false;
    double cpu_s = 0;      // user + system of the child
    double wall_s = 0;
    double max_rss_mb = 0; // peak resident set
    long minor_faults = 0;
    double read_ms = -1, assemble_ms = -1, link_ms = -1;  // as printed by the program
};

struct Options {
    std::string binary;
    std::string reference;
    std::string sources;
    std::vector<std::string> modes;
    std::vector<std::string> files;
    int repeat = 1;
    int pairs = 0;
    bool growth = true;
    bool small = true;
};

std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string Settings(const std::string& mode, const std::string& file)
{
    return "[Mode]\nLangStr=ENU\nLangInt=1\nFightFunc=" + mode +
           "\nTimeFuncStr=QPC\nTimeFuncInt=0\nSimpleTitleIndex=0\nBusyModeIndex=1\nSilentModeIndex=0\n"
           "[Src]\nLastSrcFile=src/" + file +
           "\n[Editor]\nTextEditorIndex=0\nTextEditorPath1=\nTextEditorPath2=\n";
}

// The phase times of the line "(r, a, l) msec =(ReadFile, Assemble, Link)Time".
void ReadPhaseTimes(const std::string& console, Figures& f)
{
    const std::size_t end = console.find(") msec =(ReadFile, Assemble, Link)Time");
    if (end == std::string::npos) return;
    const std::size_t start = console.rfind('(', end);
    if (start == std::string::npos) return;
    std::sscanf(console.c_str() + start, "(%lf, %lf, %lf)", &f.read_ms, &f.assemble_ms, &f.link_ms);
}

// A fresh folder holding orvane.ini, src/<file> and the console input; empty
// when none could be made.
fs::path MakeRunFolder(const std::string& mode, const fs::path& source)
{
    char pattern[] = "/tmp/orvane_whole_run_XXXXXX";
    if (mkdtemp(pattern) == nullptr) return {};
    const fs::path dir = pattern;
    fs::create_directory(dir / "src");
    const std::string name = source.filename().string();
    fs::copy_file(source, dir / "src" / name);
    WriteFile(dir / "orvane.ini", Settings(mode, name));
    WriteFile(dir / "stdin.txt", "\n1\nsrc/" + name + "\n\n123\n");
    return dir;
}

// One run of `binary` in `dir` (see MakeRunFolder).
Figures RunIn(const std::string& binary, const fs::path& dir)
{
    Figures f;

    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        const int in = open("stdin.txt", O_RDONLY);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        char* const argv[] = {const_cast<char*>(binary.c_str()), nullptr};
        char home[4096];
        std::snprintf(home, sizeof home, "HOME=%s", dir.c_str());
        char* const envp[] = {const_cast<char*>("PATH=/usr/bin:/bin"), home, nullptr};
        execve(binary.c_str(), argv, envp);
        _exit(127);
    }
    if (pid > 0) {
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        f.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        f.cpu_s = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        f.max_rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
        f.minor_faults = usage.ru_minflt;
        const std::string console = Slurp(dir / "stdout.txt");
        ReadPhaseTimes(console, f);
        f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
               console.find("Successfully Assembled!") != std::string::npos &&
               fs::exists(dir / "aaAssembledRegMry.txt") && fs::exists(dir / "aaResultantRegMry.txt");
    }
    return f;
}

// One run of `binary` in a fresh folder, removed after it.
Figures RunOnce(const std::string& binary, const std::string& mode, const fs::path& source)
{
    const fs::path dir = MakeRunFolder(mode, source);
    if (dir.empty()) return {};
    const Figures f = RunIn(binary, dir);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    return f;
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// --pairs: the binary and the reference alternately, each in its folder.
void RunPairs(const Options& o, const std::string& mode, const fs::path& source)
{
    const std::string* binaries[] = {&o.binary, &o.reference};
    fs::path dirs[2];
    std::vector<Figures> runs[2];
    bool ok = true;
    for (int k = 0; k < 2 && ok; ++k) {
        dirs[k] = MakeRunFolder(mode, source);
        // The first run leaves the dumps that the measured ones replace.
        ok = !dirs[k].empty() && RunIn(*binaries[k], dirs[k]).ok;
    }
    for (int i = 0; i < o.pairs && ok; ++i) {
        for (int j = 0; j < 2 && ok; ++j) {
            const int k = (i + j) % 2;
            runs[k].push_back(RunIn(*binaries[k], dirs[k]));
            ok = runs[k].back().ok;
        }
    }
    for (const fs::path& dir : dirs) {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
    std::printf("%-10s %-4s", source.stem().string().c_str(), mode.c_str());
    if (!ok) {
        std::printf(" FAIL\n");
        return;
    }
    std::vector<double> wall[2], cpu[2], faults[2], peak[2], wall_ratio, cpu_ratio;
    for (int k = 0; k < 2; ++k) {
        for (const Figures& f : runs[k]) {
            wall[k].push_back(f.wall_s * 1e3);
            cpu[k].push_back(f.cpu_s * 1e3);
            faults[k].push_back(static_cast<double>(f.minor_faults));
            peak[k].push_back(f.max_rss_mb);
        }
    }
    for (int i = 0; i < o.pairs; ++i) {
        wall_ratio.push_back(wall[0][static_cast<std::size_t>(i)] / wall[1][static_cast<std::size_t>(i)]);
        if (cpu[1][static_cast<std::size_t>(i)] > 0) {
            cpu_ratio.push_back(cpu[0][static_cast<std::size_t>(i)] / cpu[1][static_cast<std::size_t>(i)]);
        }
    }
    for (int k = 0; k < 2; ++k) {
        std::printf("  %8.2f %8.2f %7.0f %6.2f", Median(wall[k]), Median(cpu[k]), Median(faults[k]), Median(peak[k]));
    }
    std::printf("  %6.3fx %6.3fx  %6.3fx %6.3fx\n", Median(wall[0]) / Median(wall[1]), Median(cpu[0]) / Median(cpu[1]),
                Median(wall_ratio), Median(cpu_ratio));
}

Figures Run(const std::string& binary, const std::string& mode, const fs::path& source, int repeat)
{
    Figures best;
    for (int i = 0; i < repeat; ++i) {
        const Figures f = RunOnce(binary, mode, source);
        if (!f.ok) return f;
        if (!best.ok || f.cpu_s < best.cpu_s) {
            const double rss = std::max(best.max_rss_mb, f.max_rss_mb);
            best = f;
            best.max_rss_mb = rss;
        }
    }
    return best;
}

long LineCount(const fs::path& path)
{
    const std::string text = Slurp(path);
    return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
}

bool IsNh(const std::string& file) { return file.rfind("nh_", 0) == 0; }

std::string DefaultBinary(const char* argv0)
{
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    const fs::path base = ec ? fs::path(argv0) : self;
    return (base.parent_path().parent_path() / "Orvane").string();
}

void Usage()
{
    std::puts("usage: whole_run_bench --sources DIR [--binary PATH] [--reference PATH]\n"
              "                       [--modes WP,NWW,NaW,AP,NA,NH] [--files big,multi10,...]\n"
              "                       [--repeat N | --pairs N] [--no-growth] [--no-small]\n"
              "DIR: the files of make_sources.py DIR. See the head of bench/whole_run_bench.cpp.");
}

std::optional<Options> Parse(int argc, char** argv)
{
    Options o;
    o.binary = DefaultBinary(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--binary") o.binary = value();
        else if (a == "--reference") o.reference = value();
        else if (a == "--sources") o.sources = value();
        else if (a == "--modes") o.modes = Split(value());
        else if (a == "--files") o.files = Split(value());
        else if (a == "--repeat") o.repeat = std::max(1, std::atoi(value().c_str()));
        else if (a == "--pairs") o.pairs = std::max(1, std::atoi(value().c_str()));
        else if (a == "--no-growth") o.growth = false;
        else if (a == "--no-small") o.small = false;
        else return std::nullopt;
    }
    if (o.sources.empty() || !fs::is_directory(o.sources)) return std::nullopt;
    if (o.pairs > 0 && o.reference.empty()) return std::nullopt;
    if (o.modes.empty()) o.modes = {"WP", "NWW", "NaW", "AP", "NA", "NH"};
    if (o.files.empty()) {
        for (const char* f : {"nop7500", "nop15000", "nop30000", "nop60000", "lad3750", "lad7500", "lad15000",
                              "lad30000", "big", "multi10", "nh_nop", "nh_lad", "nh_big", "nh_multi"})
            if (fs::exists(fs::path(o.sources) / (std::string(f) + ".cas"))) o.files.push_back(f);
    }
    return o;
}

void PrintCell(const Figures& f)
{
    if (!f.ok) {
        std::printf(" %9s %8s %22s", "FAIL", "", "");
        return;
    }
    std::printf(" %8.3fs %6.1fMB (%7.1f,%7.1f,%6.1f)", f.cpu_s, f.max_rss_mb, f.read_ms, f.assemble_ms,
                f.link_ms);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> parsed = Parse(argc, argv);
    if (!parsed) {
        Usage();
        return 2;
    }
    const Options& o = *parsed;
    const bool with_reference = !o.reference.empty();
    std::printf("binary: %s\n", o.binary.c_str());
    if (with_reference) std::printf("reference: %s\n", o.reference.c_str());
    if (o.pairs > 0) {
        std::printf("%d interleaved pairs per cell: medians of wall ms, CPU ms (user+sys), minor faults, peak RSS MB\n\n",
                    o.pairs);
        std::printf("%-10s %-4s  %8s %8s %7s %6s  %8s %8s %7s %6s  %7s %7s  %7s %7s\n", "file", "mode", "wall", "cpu",
                    "minflt", "peak", "ref wall", "ref cpu", "minflt", "peak", "wall x", "cpu x", "pairs:w", "cpu");
        for (const std::string& file : o.files) {
            for (const std::string& mode : o.modes) {
                if ((mode == "NH") != IsNh(file)) continue;
                RunPairs(o, mode, fs::path(o.sources) / (file + ".cas"));
                std::fflush(stdout);
            }
        }
        return 0;
    }
    std::printf("CPU = user+sys of the whole run; MB = peak RSS; (read, assemble, link) ms as printed\n\n");
    std::printf("%-10s %-4s %38s", "file", "mode", "binary: cpu, rss, (read, asm, link)");
    if (with_reference) std::printf(" %38s %9s %9s", "reference", "cpu x", "rss x");
    std::printf("\n");

    std::map<std::pair<std::string, std::string>, Figures> results;
    for (const std::string& file : o.files) {
        const fs::path source = fs::path(o.sources) / (file + ".cas");
        for (const std::string& mode : o.modes) {
            if ((mode == "NH") != IsNh(file)) continue;
            const Figures f = Run(o.binary, mode, source, o.repeat);
            results[{file, mode}] = f;
            std::printf("%-10s %-4s", file.c_str(), mode.c_str());
            PrintCell(f);
            if (with_reference) {
                const Figures r = Run(o.reference, mode, source, o.repeat);
                PrintCell(r);
                if (f.ok && r.ok && r.cpu_s > 0 && r.max_rss_mb > 0)
                    std::printf(" %8.3fx %8.3fx", f.cpu_s / r.cpu_s, f.max_rss_mb / r.max_rss_mb);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }

    if (o.growth) {
        std::printf("\ngrowth: CPU microseconds per source line (whole run), and 30,000 against 7,500\n");
        for (const char* kind : {"lad", "nop"}) {
            for (const std::string& mode : o.modes) {
                if (mode == "NH") continue;
                std::vector<double> per_line;
                std::printf("%-4s %-4s", kind, mode.c_str());
                for (const int n : {7500, 15000, 30000}) {
                    const std::string file = kind + std::to_string(n);
                    const fs::path source = fs::path(o.sources) / (file + ".cas");
                    if (!fs::exists(source)) continue;
                    auto it = results.find({file, mode});
                    const Figures f = it != results.end() ? it->second : Run(o.binary, mode, source, o.repeat);
                    if (!f.ok) {
                        std::printf("  %6d: FAIL", n);
                        continue;
                    }
                    const double us = f.cpu_s * 1e6 / static_cast<double>(LineCount(source));
                    per_line.push_back(us);
                    std::printf("  %6d: %7.2f", n, us);
                }
                if (per_line.size() == 3) std::printf("   30000/7500: %.2fx", per_line[2] / per_line[0]);
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }

    if (o.small) {
        // Ten lines: a program that calls a second one, a label and a literal.
        char pattern[] = "/tmp/orvane_small_XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            const fs::path source = fs::path(pattern) / "small10.cas";
            WriteFile(source,
                      "MAIN    START\n        LAD     GR1,DATA\n        CALL    SUB\n        LD      GR2,=5\n"
                      "        RET\nDATA    DC      3\n        END\nSUB     START\n        RET\n        END\n");
            std::printf("\nsmall: link time of a 10-line program as printed (best of 20 runs), ms\n");
            for (const std::string& mode : o.modes) {
                double best = -1;
                double best_ref = -1;
                for (int i = 0; i < 20; ++i) {
                    const Figures f = RunOnce(o.binary, mode, source);
                    if (f.ok && (best < 0 || f.link_ms < best)) best = f.link_ms;
                    if (with_reference) {
                        const Figures r = RunOnce(o.reference, mode, source);
                        if (r.ok && (best_ref < 0 || r.link_ms < best_ref)) best_ref = r.link_ms;
                    }
                }
                std::printf("%-4s link %7.2f ms", mode.c_str(), best);
                if (with_reference) std::printf("   reference %7.2f ms", best_ref);
                std::printf("\n");
            }
            std::error_code ignored;
            fs::remove_all(pattern, ignored);
        }
    }
    return 0;
}
